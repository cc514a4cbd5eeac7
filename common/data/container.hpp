#pragma once

#include "platform/machine/files.hpp"
#include "records/data_file.hpp"

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nuv {

/// Thrown when a data file or a condition file cannot be used.
struct DataFileError {
    enum class Reason { NotFound, OtherKind, NotStandard, TooManyVariables, Empty, Unreadable };

    Reason reason;
    DataFileKind found_kind = DataFileKind::Raw; ///< With OtherKind.
    int variable_count = 0;                      ///< With TooManyVariables.
};

/// The counts in the head of a container.
struct ContainerShape {
    DataFileKind kind = DataFileKind::Raw;
    int case_count = 0;
    int variable_count = 0;
    int value_bytes = 4;
};

/// The framing that data files and condition files share: an open file with its checked head and sections.
class Container {
public:
    /// Opens the file and reads up to the end of its sections. Throws DataFileError.
    Container(std::string_view path, DataFileKind expected);

    const ContainerShape& shape() const { return shape_; }
    const DataFileInformation& information() const { return information_; }

    /// A section's bytes; empty when it is absent.
    std::string_view section(DataSection section) const;

    /// The file position behind the last section.
    std::int64_t sections_end() const { return sections_end_; }

    /// `count` bytes from `position`. Throws DataFileError when the file does not hold them.
    std::string read(std::int64_t position, std::int64_t count) const;

    /// Fills as much of `buffer` as the file has from `position`, and returns how much that was.
    std::size_t read_some(std::int64_t position, std::span<char> buffer) const;

private:
    int read_head(DataFileKind expected);
    void read_sections(int count);

    mutable machine::File file_; ///< Reading changes only its buffer.
    std::int64_t size_ = 0;
    ContainerShape shape_;
    DataFileInformation information_{};
    std::vector<std::string> sections_;
    std::int64_t sections_end_ = 0;
};

/// The head, the section table and the sections of a container, as they are stored.
std::string container_bytes(const ContainerShape& shape, std::span<const std::string> sections);

/// The T that is stored at `offset`, if all of it lies within `bytes`.
template <class T>
std::optional<T> stored_at(std::string_view bytes, std::int64_t offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) + sizeof(T) > bytes.size())
        return std::nullopt;
    T record;
    std::memcpy(&record, bytes.data() + offset, sizeof(T));
    return record;
}

/// Appends a record or a number as it is stored.
template <class T>
void append_stored(std::string& bytes, const T& record) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof(T));
}

/// Appends a data value in single or double precision. A missing mark stays the mark of its code.
void append_value(std::string& bytes, double value, int value_bytes);

/// The first multiple of 512 at or after `position`.
constexpr std::int64_t aligned_for_cases(std::int64_t position) {
    return (position + case_data_alignment - 1) / case_data_alignment * case_data_alignment;
}

} // namespace nuv
