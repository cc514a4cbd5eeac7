#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace nuv::nuvdata {

/// A file that is written beside its place and takes it only when complete. Failures throw ConversionError.
class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::string_view bytes);
    void commit();

private:
    [[noreturn]] void fail() const;

    std::string path_;
    std::string draft_path_;
    std::FILE* file_;
};

} // namespace nuv::nuvdata
