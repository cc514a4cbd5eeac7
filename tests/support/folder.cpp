/*
 * Ties a temporary directory to the life of an object and maps names inside it to real paths.
 * Operations on a named file resolve it through path(). Data files come from running the build's
 * own converter through run_shell, with CSV text first parked in a second scratch folder.
 * DiskLimit lowers a process-wide limit for a scope and puts back the value it found.
 */
#include "tests/support/folder.hpp"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <utility>

namespace nuv::test {

namespace fs = std::filesystem;

Folder::Folder() : root_(fs::temp_directory_path() / "nuv-test-XXXXXX") {
    // mkdtemp replaces the six X's in the buffer itself, so root_ holds the real name from here
    // on.
    if (mkdtemp(root_.data()) == nullptr)
        throw std::runtime_error("cannot make " + root_);
}

Folder::~Folder() {
    // With an error code remove_all reports a failed deletion instead of throwing, which in a
    // destructor would end the program.
    std::error_code error;
    fs::remove_all(root_, error);
}

std::string Folder::path(std::string_view name) const {
    return name.empty() ? root_ : root_ + '/' + std::string(name);
}

bool Folder::has(std::string_view name) const {
    return fs::exists(path(name));
}

std::string Folder::read(std::string_view name) const {
    const std::ifstream file(path(name), std::ios::binary);
    if (!file)
        throw std::runtime_error("there is no file " + std::string(name));
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void Folder::write(std::string_view name, std::string_view contents) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    // The flush belongs to the condition: buffered bytes reach the disk here, so a full disk or a
    // size limit fails the test instead of passing unnoticed when the stream closes.
    if (!(std::ofstream(path(name), std::ios::binary) << contents << std::flush))
        throw std::runtime_error("cannot write " + std::string(name));
}

void Folder::remove(std::string_view name) const {
    fs::remove_all(path(name));
}

std::vector<std::string> Folder::list(std::string_view folder) const {
    std::vector<std::string> names;
    if (fs::is_directory(path(folder)))
        for (const auto& entry : fs::directory_iterator(path(folder)))
            names.push_back(entry.path().filename());
    // A directory iterator promises no order; sorting lets tests compare the whole list.
    std::ranges::sort(names);
    return names;
}

void Folder::add_samples() const {
    for (const auto& entry : fs::directory_iterator(NUV_SAMPLES))
        if (entry.path().extension() == ".nuv")
            fs::copy(entry.path(), root_, fs::copy_options::overwrite_existing);
}

void Folder::add_data(std::string_view name, std::string_view csv, std::string_view options) const {
    const Folder scratch;
    scratch.write("data.csv", csv);
    add_data_file(name, scratch.path("data.csv"), options);
}

void Folder::add_data_file(std::string_view name, const std::string& csv_path, std::string_view options) const {
    // Quotes keep blanks in the paths together, while the options stay bare so that they can be
    // several words.
    const CommandResult result = run_shell("'" + program_path("nuvdata") + "' " + std::string(options) + " '" +
                                           csv_path + "' '" + path(name) + "'");
    if (result.status != 0)
        throw std::runtime_error(result.output);
}

DiskLimit::DiskLimit(std::uint64_t bytes) {
    // By default this signal kills the writer. Ignored, it turns the oversized write into an
    // ordinary error, and programs started later inherit that.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The hard limit stays as it is, since an unprivileged process could not raise it again.
    previous_ = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

DiskLimit::~DiskLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previous_;
    setrlimit(RLIMIT_FSIZE, &limit);
}

CommandResult run_shell(const std::string& command) {
    // The parentheses make the redirection cover a whole list such as "a; b", not just its last
    // command.
    FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    if (pipe == nullptr)
        throw std::runtime_error("cannot run " + command);
    std::string output;
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(character);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string program_path(std::string_view name) {
    return NUV_PROGRAMS "/" + std::string(name);
}

} // namespace nuv::test
