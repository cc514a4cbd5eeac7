/*
 * Installs the program into a temporary folder and runs the installed copy through shell commands.
 * One test moves the tree after installing and plays two scripts from there; the other places a
 * further module beside the program and checks how nuv ends. Exit status, output and the files
 * left behind are what is compared.
 */
#include "tests/support/nuv.hpp"

#include <gmock/gmock.h>

namespace nuv::test {
namespace {

TEST(Installation, PlaysTheTourWhereverItIsMoved) {
    const Folder folder;
    // The tree is renamed after installation, to a name with a space, so a path fixed at install
    // time or left unquoted would make the tour fail. The samples are copied to work, where the
    // tour leaves its spool folder and pictures.
    const CommandResult installed = run_shell("cd " + folder.path() +
                                              " && " NUV_INSTALL " --prefix first && mv first 'moved on' && "
                                              "cp -r 'moved on/share/nuv-samples' work");
    ASSERT_EQ(installed.status, 0) << installed.output;

    const CommandResult tour = run_shell("cd " + folder.path("work") + " && '../moved on/bin/nuv' --script tour.txt");
    ASSERT_EQ(tour.status, 0) << tour.output;
    EXPECT_THAT(tour.output, testing::EndsWith("ended grafmenu 211\nok none\n"));
    EXPECT_THAT(folder.list("work/spool"), testing::ElementsAre("job00001.ps", "job00002.plt", "job00003.ps"));
    EXPECT_GT(read_png(folder.path("work/5-surface.png")).ink(), 100'000);

    // The viewer is reached through a link on drive N:.
    folder.write("view", "key F9 F1 Ctrl+Backspace\ntype cars.nuv\nkey Enter\nexpect Mazda RX4\n");
    const CommandResult viewed = run_shell("cd " + folder.path() + " && 'moved on/bin/nuv' --script view work");
    EXPECT_EQ(viewed.status, 0) << viewed.output;
}

TEST(Installation, HandsOverToAModuleOfThePackageThatIsInstalledBeside) {
    const Folder folder;
    folder.write("c/none", "");
    folder.write("switch", "key a Enter\n");
    const CommandResult installed =
        run_shell("cd " + folder.path() + " && " NUV_INSTALL " --prefix tree && : > tree/share/nuv/NUV_DIA.EXE");
    ASSERT_EQ(installed.status, 0) << installed.output;

    // The analysis diagrams are module 6, and the end of the graphics: nuv runs none of the package's other modules.
    const CommandResult switched = run_shell("cd " + folder.path() + " && tree/bin/nuv --script switch c");
    EXPECT_EQ(switched.status, 0) << switched.output;
    EXPECT_THAT(switched.output, testing::EndsWith("ended grafmenu 217\nok none\n"));
}

} // namespace
} // namespace nuv::test
