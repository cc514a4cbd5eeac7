/*
 * Checks file access by DOS names against a real folder that stands for drive C. Names go in
 * through the machine's functions, and the outcome is read back through the folder itself, so that
 * a mistake in name handling cannot hide itself. The tests also cover replacing files without
 * losing the old contents, directory lists, and ports whose jobs end up as files in the spool
 * folder.
 */
#include "platform/machine/directories.hpp"
#include "platform/machine/files.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace nuv::machine {
namespace {

using testing::ElementsAre;

struct Files : testing::Test {
    test::TestMachine pc;
    // Refers into pc, so the machine has to be declared first.
    const test::Folder& c = pc.drive_c();
};

TEST_F(Files, NamesIgnoreCaseAndSlashesAndNeverLeaveTheDrive) {
    c.write("Data/Iris.NUV", "flowers");
    // Trailing spaces are dropped, a ".." at the root stays at the root, and the folder x in the
    // last name does not even have to exist.
    for (const char* name :
         {"data\\iris.nuv", "C:/DATA/IRIS.NUV  ", "..\\..\\data\\.\\iris.nuv", "\\x\\..\\data\\iris.nuv"})
        EXPECT_EQ(read_file(name).value_or("?"), "flowers") << name;
    // The path is cut back to \etc\passwd on the drive, where there is no such folder. The errors
    // tell a missing folder from a missing file and from a folder used as a file.
    EXPECT_EQ(read_file("../../../../etc/passwd").error(), DosError::PathNotFound);
    EXPECT_EQ(read_file("data\\none").error(), DosError::FileNotFound);
    EXPECT_EQ(read_file("data").error(), DosError::AccessDenied);
    EXPECT_EQ(read_file("A:iris.nuv").error(), DosError::InvalidDrive);

    EXPECT_EQ(replace_file("DATA\\NEW.TXT", ""), DosError::None);
    EXPECT_EQ(replace_file("data\\iris.nuv", "petals"), DosError::None);
    // A replaced file keeps the spelling it had, while a new one gets a name in small letters.
    EXPECT_THAT(c.list("Data"), ElementsAre("Iris.NUV", "new.txt"));
}

TEST_F(Files, TheInstallationAndReadOnlyFilesCannotBeChanged) {
    c.write("kept", "old");
    c.write("other", "");
    std::filesystem::permissions(c.path("kept"), std::filesystem::perms::owner_read);
    for (const char* name : {"kept", "N:\\new.txt"}) {
        EXPECT_EQ(replace_file(name, "new"), DosError::AccessDenied);
        EXPECT_EQ(File::create(name).error(), DosError::AccessDenied);
        EXPECT_EQ(remove_file(name), DosError::AccessDenied);
        EXPECT_EQ(rename_file("other", name), DosError::AccessDenied);
    }
    // Needs "other" to have survived the refused renames above.
    EXPECT_EQ(File::create_new("other").error(), DosError::FileExists);
    // A refusal must come before the file is emptied, not after.
    EXPECT_EQ(c.read("kept"), "old");
}

TEST_F(Files, BufferedReadsSeeWritesAndStopAtTheEnd) {
    File file = *File::create("f");
    ASSERT_EQ(file.write(std::string(40000, 'a') + "bcd"), DosError::None);
    const auto read_at = [&](std::uint64_t position) {
        std::string text(4, '?');
        // Shrinks the text to the number of bytes actually read, so a read across the end gives a
        // shorter text.
        text.resize(*file.read_at(position, std::as_writable_bytes(std::span(text))));
        return text;
    };
    EXPECT_EQ(read_at(39999), "abcd");
    EXPECT_EQ(read_at(40001), "cd");
    file.seek(40002);
    // Overwrites the d at 40002 and adds one byte. The reads before it may have filled a buffer,
    // which must not return the old bytes now.
    ASSERT_EQ(file.write("XY"), DosError::None);
    EXPECT_EQ(read_at(40001), "cXY");
    ASSERT_EQ(file.truncate(2), DosError::None);
    EXPECT_EQ(read_at(0), "aa");
    // Reading beyond the end gives no bytes, but is not an error.
    EXPECT_EQ(read_at(50000), "");
}

TEST_F(Files, AFailedOrAbandonedReplacementKeepsTheOldFileAndLeavesNothing) {
    c.write("graph.ngf", "old");
    // The temporary file object ends with this statement without being committed, which abandons
    // the replacement even though the write succeeded.
    EXPECT_EQ(File::replace("graph.ngf")->write("abandoned"), DosError::None);
    std::array<DosError, 2> errors{};
    {
        const test::DiskLimit full(100);
        // An append that runs out of room must be undone as well, as the file still reads "old"
        // afterwards.
        errors = {replace_file("graph.ngf", std::string(200, 'x')), append_file("graph.ngf", std::string(200, 'x'))};
    }
    EXPECT_THAT(errors, testing::Each(DosError::DiskFull));
    EXPECT_EQ(c.read("graph.ngf"), "old");
    EXPECT_THAT(c.list(), ElementsAre("graph.ngf"));
}

TEST_F(Files, ListsShowWhatMatchesAndFits) {
    for (const char* name : {"b.nuv", "A.NUV", "ab.nu", "toolongname.nuv", "a.b.nuv", "plain", "sub/x"})
        c.write(name, "12345");
    const auto names = [](std::string_view pattern) {
        std::string all;
        for (const DirectoryEntry& entry : find_files(pattern))
            all += entry.name + ' ';
        return all;
    };
    // Left out are toolongname.nuv, with more than 8 letters before the dot, and a.b.nuv, with two
    // dots.
    EXPECT_EQ(names("*.nuv"), "A.NUV B.NUV ");
    // A question mark also matches no character at the end of a part: "a?" finds A, and "nu?"
    // finds NU.
    EXPECT_EQ(names("c:\\a?.nu?"), "A.NUV AB.NU ");
    // A pattern ending in a dot asks for names without an extension. The folder sub would match
    // too but is not listed.
    EXPECT_EQ(names("*."), "PLAIN ");
    EXPECT_EQ(names("sub\\*.*"), "X ");
    EXPECT_EQ(names("none\\*.*"), "");
}

TEST_F(Files, EachJobToAPortBecomesAFileAndReachesThePrintProgram) {
    c.write("print", "#!/bin/sh\ncat \"$1\" >> " + c.path("printed") + "\n");
    std::filesystem::permissions(c.path("print"), std::filesystem::perms::owner_all);
    setenv("NUV_PRINT", c.path("print").c_str(), 1);
    EXPECT_EQ(replace_file("PRN", "%!PS "), DosError::None);
    EXPECT_EQ(replace_file("com5:", "IN; "), DosError::None);
    EXPECT_EQ(File::open("lpt2", Access::ReadWrite)->write("text"), DosError::None);
    // A job that is never committed takes no number and is not printed.
    EXPECT_EQ(File::replace("prn")->write("broken off"), DosError::None);
    EXPECT_EQ(replace_file("nul", "lost"), DosError::None);
    // Numbers run on across all ports. The extension is not fixed by the port: PRN gives .ps here
    // and .txt for the plain job in the next test.
    EXPECT_THAT(c.list("spool"), ElementsAre("job00001.ps", "job00002.plt", "job00003.txt"));
    EXPECT_EQ(c.read("printed"), "%!PS IN; text");

    // The command false always exits with a failure, which has to come back as a write fault.
    setenv("NUV_PRINT", "false", 1);
    EXPECT_EQ(replace_file("prn", "refused"), DosError::WriteFault);
    // The environment belongs to the whole process and would otherwise reach the tests that run
    // later.
    unsetenv("NUV_PRINT");
}

TEST_F(Files, APortThatIsNotReadyAsksTheCriticalErrorHandler) {
    // A plain file where the spool folder belongs keeps the port from accepting jobs.
    c.write("spool", "a file in the way");
    EXPECT_EQ(printer_status(0), 0x08);
    EXPECT_EQ(replace_file("prn", "job"), DosError::WriteFault);
    set_critical_error_handler([&](const CriticalError& error) {
        EXPECT_EQ(error.device, "PRN");
        // The handler clears the obstacle before asking for another try, otherwise the retry would
        // meet the same error. The job still gets number 1, so failed attempts use up none.
        c.remove("spool");
        return CriticalAnswer::Retry;
    });
    EXPECT_EQ(replace_file("prn", "job"), DosError::None);
    EXPECT_EQ(c.read("spool/job00001.txt"), "job");
}

} // namespace
} // namespace nuv::machine
