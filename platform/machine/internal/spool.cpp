/*
 * Turns what a program prints into numbered files under C:\SPOOL. A job arrives whole, gets the
 * next free number and an extension judged by its first bytes, and is written to a file that must
 * not exist yet. Once closed, the file goes to the print program, whose outcome becomes that of
 * the job. No count is kept in memory: each job looks for the highest number in the folder again.
 */
#include "platform/machine/internal/spool.hpp"

#include "platform/machine/directories.hpp"
#include "platform/machine/internal/attachment.hpp"
#include "platform/machine/internal/paths.hpp"
#include "platform/machine/internal/process.hpp"

#include <algorithm>
#include <charconv>
#include <sys/stat.h>

namespace nuv::machine {
namespace {

const std::string spool_directory = "C:\\SPOOL";

std::string_view extension_for(std::string_view job) {
    constexpr char cgm_begin_metafile = 0x20;
    if (job.starts_with("%!"))
        return ".ps";
    if (job.starts_with("IN;"))
        return ".plt";
    // A binary CGM starts with a zero byte, then 001 in the top three bits. The low five bits hold
    // a length and are masked off, so 0x21 and 0x3F both match.
    if (job.size() >= 2 && job[0] == 0 && (job[1] & 0xE0) == cgm_begin_metafile)
        return ".cgm";
    return ".txt";
}

bool make_spool_directory() {
    const auto directory = resolve_path(spool_directory);
    // mkdir also fails when the folder is already there, hence the second test.
    return directory && (mkdir(directory->path.c_str(), 0777) == 0 || directory_exists(spool_directory));
}

/// The highest number among the jobs "JOBnnnnn.*".
int last_job_number() {
    int last = 0;
    for (const DirectoryEntry& entry : find_files(spool_directory + "\\JOB*.*")) {
        int number = 0;
        // Parsing stops at the first character that is no digit: "JOB00042.PS" gives 42. Without
        // digits the number stays 0.
        std::from_chars(entry.name.data() + 3, entry.name.data() + entry.name.size(), number);
        last = std::max(last, number);
    }
    return last;
}

std::string job_name(int number, std::string_view extension) {
    constexpr std::size_t digits = 5;
    std::string text = std::to_string(number);
    // 42 becomes "00042". The min keeps the unsigned subtraction from wrapping for numbers of more
    // than five digits, which stay whole.
    text.insert(0, digits - std::min(digits, text.size()), '0');
    return spool_directory + "\\job" + text + std::string(extension);
}

DosError hand_to_print_program(const std::string& name) {
    const char* program = std::getenv("NUV_PRINT");
    if (program == nullptr || *program == '\0')
        return DosError::None;
    Process printing({.command = {program, resolve_path(name)->path}});
    const auto end = printing.started() ? printing.wait() : std::nullopt;
    return end && end->code == 0 && end->signal == 0 ? DosError::None : DosError::WriteFault;
}

} // namespace

std::string port_of(std::string_view name) {
    name = clean_name(name);
    if (name.ends_with(':'))
        name.remove_suffix(1);
    name = last_component(name);
    std::string port = ascii_upper(name.substr(0, name.find('.')));
    // "LPT1" and "COM2" pass; "COM10" is too long and counts as a file.
    const bool numbered = port.size() == 4 && (port.starts_with("LPT") || port.starts_with("COM")) &&
                          port.back() >= '0' && port.back() <= '9';
    return numbered || port == "PRN" || port == "AUX" || port == "NUL" ? port : "";
}

DosError spool_job(std::string_view port, std::string_view job) {
    if (job.empty() || port == "NUL")
        return DosError::None;
    while (!make_spool_directory()) {
        const auto& ask = Attachment::current().critical_error_handler;
        // Any answer but Fail tries the folder again.
        if (!ask || ask({.code = CriticalError::Code::NotReady, .device = port}) == CriticalAnswer::Fail)
            return DosError::WriteFault;
    }
    // Another nuv on the same folder may take a number first.
    for (int number = last_job_number() + 1;; ++number) {
        const std::string name = job_name(number, extension_for(job));
        auto file = File::create_new(name);
        if (file.error() == DosError::FileExists)
            continue;
        if (!file)
            return file.error();
        const DosError written = file->write(job);
        // The close is checked as well, since a write error may show only then. After either
        // failure the partial file is removed, and the write's error is reported first.
        const DosError closed = file->close();
        if (!failed(written) && !failed(closed))
            return hand_to_print_program(name);
        (void)remove_file(name);
        return failed(written) ? written : closed;
    }
}

bool is_port_name(std::string_view name) {
    return !port_of(name).empty();
}

std::uint8_t printer_status(int port) {
    constexpr std::uint8_t ready = 0x90;
    constexpr std::uint8_t fault = 0x08;
    constexpr int parallel_ports = 3;
    return port >= 0 && port < parallel_ports && make_spool_directory() ? ready : fault;
}

} // namespace nuv::machine
