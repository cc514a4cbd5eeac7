#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nuv::test {

/// A temporary folder. Names are Linux paths within it, so the programs' files are in lower case.
class Folder {
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::string path(std::string_view name = "") const;
    bool has(std::string_view name) const;
    /// Throws when there is no such file.
    std::string read(std::string_view name) const;
    /// Makes the folders on the way too.
    void write(std::string_view name, std::string_view contents) const;
    void remove(std::string_view name) const;
    /// The sorted names in a sub-folder; none when it does not exist.
    std::vector<std::string> list(std::string_view folder = "") const;

    /// Copies in the sample data files: iris.nuv, cars.nuv and the others.
    void add_samples() const;
    /// Makes a data file from CSV text with `nuvdata`.
    void add_data(std::string_view name, std::string_view csv, std::string_view options = "") const;
    /// The same from a CSV file, which may be larger than this process should hold.
    void add_data_file(std::string_view name, const std::string& csv_path, std::string_view options = "") const;

private:
    std::string root_;
};

/// While it lives, no file of this process, or of one that it starts, grows beyond a size: the disk is full.
class DiskLimit {
public:
    explicit DiskLimit(std::uint64_t bytes);
    ~DiskLimit();

private:
    std::uint64_t previous_;
};

/// What a command line printed, on both streams, and its exit status.
struct CommandResult {
    int status;
    std::string output;
};
CommandResult run_shell(const std::string& command);

/// The path of an executable of the build.
std::string program_path(std::string_view name);

} // namespace nuv::test
