/*
 * Keeps one block of whole cases in a buffer, which fill() reloads whenever a requested case lies
 * outside it.
 */
#include "common/data/case_reader.hpp"

#include <algorithm>

namespace nuv {
namespace {

/// Large enough to make system calls rare, small enough to stay in the processor's cache.
constexpr std::size_t block_bytes = 128 * 1024;

} // namespace

CaseReader::CaseReader(const DataFile& file)
    : file_(&file), case_bytes_(static_cast<std::size_t>(file.layout().case_bytes())) {
    const auto cases = std::min(block_bytes / case_bytes_, static_cast<std::size_t>(file.case_count()));
    buffer_.resize(cases * case_bytes_);
    case_.layout_ = file.layout();
    case_.missing_codes_ = file.missing_codes_.data();
}

bool CaseReader::fill(int first) {
    // A number outside the file leaves the block that is already buffered intact.
    if (first < 1 || first > file_->case_count())
        return false;
    const std::int64_t position = file_->data_start_ + (first - 1) * static_cast<std::int64_t>(case_bytes_);
    // The division drops a case that is cut short: with cases of 100 bytes, 250 bytes read count
    // as 2.
    const auto whole_cases = static_cast<int>(file_->container_.read_some(position, buffer_) / case_bytes_);
    first_buffered_ = first;
    buffered_ = std::min(whole_cases, file_->case_count() - first + 1);
    return buffered_ > 0;
}

} // namespace nuv
