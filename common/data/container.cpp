/*
 * Opens a file, checks its head and loads its sections, and builds the same framing for writing.
 * The order in the constructor matters: read_head fills the shape and yields the section count,
 * read_sections uses that count and finds where the sections end, and only then can the
 * information section be looked up. File access goes through read_some, which reports how much
 * arrived, while read turns a shortfall into an exception.
 */
#include "common/data/container.hpp"

#include "common/data/case.hpp"

#include <algorithm>

namespace nuv {
namespace {

using Reason = DataFileError::Reason;

constexpr int fewest_sections = 2;

} // namespace

Container::Container(std::string_view path, DataFileKind expected) {
    auto opened = machine::File::open(path);
    if (!opened)
        throw DataFileError{Reason::NotFound};
    file_ = *std::move(opened);
    size_ = static_cast<std::int64_t>(file_.size());

    read_sections(read_head(expected));

    const auto information = stored_at<DataFileInformation>(section(DataSection::Information), 0);
    if (!information)
        throw DataFileError{Reason::NotStandard};
    information_ = *information;

    // A file without cases is accepted if it is a matrix or if its content class is high enough;
    // one without variables is refused either way.
    const bool needs_cases =
        shape_.kind != DataFileKind::Matrix && information_.content_class < DataFileInformation::content_without_cases;
    if (shape_.variable_count <= 0 || (shape_.case_count == 0 && needs_cases))
        throw DataFileError{Reason::Empty};
}

/// Fills in the shape and returns the number of sections.
int Container::read_head(DataFileKind expected) {
    if (size_ < std::int64_t{sizeof(DataFileHead)})
        throw DataFileError{Reason::NotStandard};
    const DataFileHead head = *stored_at<DataFileHead>(read(0, sizeof(DataFileHead)), 0);
    if (head.magic != data_file_magic)
        throw DataFileError{Reason::NotStandard};

    // A negative case count becomes 0 and a value size below 4, such as 0, becomes 4. The size
    // check further down therefore refuses only sizes above 4 other than 8.
    shape_ = {.kind = static_cast<DataFileKind>(head.file_kind.get()),
              .case_count = std::max(head.case_count.get(), 0),
              .variable_count = static_cast<std::int16_t>(head.var_count.get()),
              .value_bytes = std::max(head.value_bytes.get(), 4)};
    // Tested before the counts, so that a file of another kind is reported with the kind found and
    // not as oversized or damaged.
    if (shape_.kind != expected)
        throw DataFileError{.reason = Reason::OtherKind, .found_kind = shape_.kind};
    if (shape_.variable_count > max_variables)
        throw DataFileError{.reason = Reason::TooManyVariables, .variable_count = shape_.variable_count};
    if ((shape_.value_bytes != 4 && shape_.value_bytes != 8) || shape_.case_count > max_cases)
        throw DataFileError{Reason::NotStandard};
    return head.section_count;
}

void Container::read_sections(int count) {
    constexpr int known_sections = static_cast<int>(DataSection::ValueLongLabelOffsets) + 1;
    if (count < fewest_sections || count > INT16_MAX)
        throw DataFileError{Reason::NotStandard};

    const std::string table = read(sizeof(DataFileHead), count * std::int64_t{sizeof(le::i16)});
    sections_end_ = static_cast<std::int64_t>(sizeof(DataFileHead) + table.size());
    for (int i = 0; i < count; ++i) {
        const int length = std::max<int>(*stored_at<le::i16>(table, i * std::int64_t{sizeof(le::i16)}), 0);
        // Sections beyond the known ones are not loaded, but their lengths still move the end.
        // That end is compared with the file size only after the loop.
        if (i < known_sections)
            sections_.push_back(read(sections_end_, length));
        sections_end_ += length;
    }
    if (sections_end_ > size_)
        throw DataFileError{Reason::NotStandard};
}

std::string_view Container::section(DataSection section) const {
    const auto index = static_cast<std::size_t>(section);
    return index < sections_.size() ? sections_[index] : std::string_view();
}

std::string Container::read(std::int64_t position, std::int64_t count) const {
    if (count < 0 || position + count > size_)
        throw DataFileError{Reason::NotStandard};
    std::string bytes(static_cast<std::size_t>(count), '\0');
    // The range fits the size taken at opening, so a shortfall here means that reading failed, not
    // that the file is too short.
    if (read_some(position, bytes) != bytes.size())
        throw DataFileError{Reason::Unreadable};
    return bytes;
}

std::size_t Container::read_some(std::int64_t position, std::span<char> buffer) const {
    // A failed read counts as 0 bytes, which callers see just as they see the end of the file.
    return file_.read_at(static_cast<std::uint64_t>(position), std::as_writable_bytes(buffer)).value_or(0);
}

std::string container_bytes(const ContainerShape& shape, std::span<const std::string> sections) {
    std::string bytes;
    append_stored(bytes, DataFileHead{.magic = data_file_magic,
                                      .file_kind = static_cast<std::int32_t>(shape.kind),
                                      .case_count = shape.case_count,
                                      .var_count = shape.variable_count,
                                      .value_bytes = shape.value_bytes,
                                      .section_count = static_cast<std::int32_t>(sections.size())});
    // The whole table of lengths precedes the first section, as read_sections expects: sections of
    // 10 and 20 bytes give the entries 10 and 20, then 30 bytes.
    for (const std::string& section : sections)
        append_stored(bytes, static_cast<std::int16_t>(section.size()));
    for (const std::string& section : sections)
        bytes += section;
    return bytes;
}

// In single precision a mark is stored as the integer bits of its negated code. Code 1 becomes
// 0xFFFFFFFF, whose exponent bits are all set, so CaseReader takes it as missing.
void append_value(std::string& bytes, double value, int value_bytes) {
    if (value_bytes == sizeof(double))
        append_stored(bytes, value);
    else if (const int code = double_mark_code(value))
        append_stored(bytes, std::int32_t{-code});
    else
        append_stored(bytes, static_cast<float>(value));
}

} // namespace nuv
