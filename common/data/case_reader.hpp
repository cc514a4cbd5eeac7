#pragma once

#include "common/data/case.hpp"
#include "common/data/data_file.hpp"

#include <vector>

namespace nuv {

/// Reads the cases of a data file a block at a time. Going forward costs a few nanoseconds a case, in flat memory.
class CaseReader {
public:
    /// The file must outlive the reader.
    explicit CaseReader(const DataFile& file);

    /// Case `number`, counted from 1, valid until the next call. Null when the file has no such case or is cut short.
    const Case* read(int number) {
        if ((number < first_buffered_ || number - first_buffered_ >= buffered_) && !fill(number))
            return nullptr;
        const auto index = static_cast<std::size_t>(number - first_buffered_);
        case_.values_ = buffer_.data() + index * case_bytes_ + case_.layout_.name_bytes;
        case_.number_ = number;
        return &case_;
    }

private:
    bool fill(int first);

    const DataFile* file_;
    std::size_t case_bytes_;
    std::vector<char> buffer_;
    int first_buffered_ = 1;
    int buffered_ = 0;
    Case case_;
};

} // namespace nuv
