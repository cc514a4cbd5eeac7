/*
 * Writes to a draft beside the target and renames it over the target on commit, so a failure
 * before that leaves the old file untouched.
 */
#include "package/nuvdata/output_file.hpp"

#include "package/nuvdata/csv_reader.hpp"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace nuv::nuvdata {

OutputFile::OutputFile(std::string path)
    : path_(std::move(path)), draft_path_(path_ + ".draft-" + std::to_string(getpid())),
      file_(std::fopen(draft_path_.c_str(), "wbx")) {
    if (!file_)
        fail();
}

OutputFile::~OutputFile() {
    if (file_)
        std::fclose(file_);
    std::remove(draft_path_.c_str());
}

void OutputFile::write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        fail();
}

void OutputFile::commit() {
    // file_ becomes null before the result is known, so the destructor does not close it again if
    // closing fails.
    if (std::fclose(std::exchange(file_, nullptr)) != 0 || std::rename(draft_path_.c_str(), path_.c_str()) != 0)
        fail();
}

void OutputFile::fail() const {
    throw ConversionError(path_ + ": " + std::strerror(errno));
}

} // namespace nuv::nuvdata
