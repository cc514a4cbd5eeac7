/*
 * Opens a raw data file and looks up its variables' names, labels and missing codes. The
 * constructor fills the layout before it calls check_sections and read_label_areas, because both
 * calculate with it, and the latter also finds where the cases start. Sections and label areas
 * stay in memory, so later lookups slice strings and do not touch the file. Value labels take two
 * steps: value_label_owner follows references to the variable that holds them, and that variable's
 * count and offset then lead into the label area.
 */
#include "common/data/data_file.hpp"

#include <algorithm>

namespace nuv {
namespace {

using Reason = DataFileError::Reason;

/// A variable's entry in a section that has a T for each of them.
template <class T>
std::optional<T> entry_of(std::string_view section, int variable) {
    // Variables count from 1, so the 2-byte entry of variable 3 starts at byte 4. A section that
    // is absent or too short gives nothing.
    return stored_at<T>(section, (variable - 1) * std::int64_t{sizeof(T)});
}

/// Where the label areas start. This follows from the counts, whatever the section table says.
std::int64_t label_areas_start(const CaseLayout& layout, const DataFileInformation& information) {
    const int variables = layout.variable_count;
    const bool value_labels = information.value_label_bytes > 0;
    const bool value_long_labels = information.value_long_label_bytes > 0;
    const DataSection last = value_long_labels ? DataSection::ValueLongLabelOffsets
                             : value_labels    ? DataSection::ValueLabelOffsets
                                               : DataSection::MissingCodes;
    constexpr int word = sizeof(le::i16), offset = sizeof(le::i32);

    std::int64_t end = sizeof(DataFileHead) + sizeof(DataFileInformation) + file_header_length;
    end += word * (static_cast<int>(last) + 1);
    // Each variable has a name, one word and a missing code: with 8-byte names and 4-byte values
    // that makes 14 bytes.
    end += (variable_name_length + word + layout.value_bytes) * variables;
    if (value_labels)
        end += (word + offset) * variables;
    if (value_long_labels)
        end += offset * (variables + 1);
    return end;
}

} // namespace

DataFile::DataFile(std::string_view path) : container_(path, DataFileKind::Raw) {
    layout_ = {.name_bytes = std::max<int>(static_cast<std::int16_t>(container_.information().case_name_bytes), 0),
               .value_bytes = container_.shape().value_bytes,
               .variable_count = container_.shape().variable_count};
    check_sections();
    read_label_areas();

    // All ones is a missing mark, so a variable without a stored code loses none of its numbers.
    missing_codes_ = container_.section(DataSection::MissingCodes);
    // check_sections has ruled out a longer section, so this only extends: two 4-byte codes for
    // three variables gain four bytes of ones. CaseReader keeps a pointer to these bytes, so they
    // must not be resized afterwards.
    missing_codes_.resize(static_cast<std::size_t>(layout_.variable_count) * layout_.value_bytes, '\xFF');
}

void DataFile::check_sections() const {
    const auto size = [&](DataSection section) { return std::ssize(container_.section(section)); };
    // The names need their exact size because variable_name cuts them out by position. Formats and
    // missing codes may be shorter or absent.
    const bool fits = size(DataSection::Information) == sizeof(DataFileInformation) &&
                      size(DataSection::Header) <= file_header_length &&
                      size(DataSection::Names) == variable_count() * variable_name_length &&
                      size(DataSection::Formats) <= variable_count() * int{sizeof(le::i16)} &&
                      size(DataSection::MissingCodes) <= variable_count() * layout_.value_bytes;
    if (!fits)
        throw DataFileError{Reason::NotStandard};
}

void DataFile::read_label_areas() {
    const DataFileInformation& sizes = container_.information();
    // The areas follow each other without gaps, so the position must advance after each read. A
    // negative size makes read throw.
    std::int64_t position = label_areas_start(layout_, sizes);
    long_labels_ = container_.read(position, static_cast<std::int16_t>(sizes.long_label_bytes));
    position += std::ssize(long_labels_);
    value_labels_ = container_.read(position, sizes.value_label_bytes);
    position += std::ssize(value_labels_);
    if (sizes.value_long_label_bytes < 0)
        throw DataFileError{Reason::NotStandard};
    value_long_labels_ = container_.read(position, sizes.value_long_label_bytes);
    // Cases start at a multiple of 512: label areas that end at 1000 put them at 1024.
    data_start_ = aligned_for_cases(position + sizes.value_long_label_bytes);
}

std::string DataFile::header() const {
    return std::string(unpadded(container_.section(DataSection::Header)));
}

std::string DataFile::variable_name(int variable) const {
    if (!has_variable(variable))
        return {};
    const auto start = (static_cast<std::size_t>(variable) - 1) * variable_name_length;
    return std::string(unpadded(container_.section(DataSection::Names).substr(start, variable_name_length)));
}

std::vector<std::string> DataFile::variable_names() const {
    std::vector<std::string> names;
    for (int variable = 1; variable <= variable_count(); ++variable)
        names.push_back(variable_name(variable));
    return names;
}

std::string DataFile::read_var_label(int variable) const {
    std::string_view rest = long_labels_;
    // Entries vary in length and lie end to end, so a variable is found only by walking past those
    // before it. A remainder too short for a head ends the search.
    while (const auto head = stored_at<LongLabelHead>(rest, 0)) {
        rest.remove_prefix(sizeof(LongLabelHead));
        // substr stops at the end of the area, so a length that runs past it shortens the label
        // and keeps the later remove_prefix in range.
        const std::string_view label = rest.substr(0, head->length);
        if (head->variable == variable)
            return std::string(unpadded(label.substr(0, variable_label_length)));
        rest.remove_prefix(label.size());
    }
    return {};
}

/// The variable whose entries hold the labels. References that are still not at an end after a step per variable form
/// a circle.
std::optional<int> DataFile::value_label_owner(int variable) const {
    for (int step = 0; step < variable_count() && has_variable(variable); ++step) {
        // A positive count marks an owner, 0 means no labels, and a negative count refers to
        // another variable. With the counts 3, -1 and -2, variable 3 leads to 2 and then to 1,
        // which is the owner.
        const int count = entry_of<le::i16>(container_.section(DataSection::ValueLabelCounts), variable).value_or(0);
        if (count == 0)
            break;
        if (count > 0)
            return variable;
        variable = -count;
    }
    return std::nullopt;
}

std::vector<ValueLabel> DataFile::read_value_labels(int variable) const {
    const auto owner = value_label_owner(variable);
    if (!owner)
        return {};
    // The owner was found through this same entry, so the count exists and is above 0.
    const int count = *entry_of<le::i16>(container_.section(DataSection::ValueLabelCounts), *owner);
    const auto start = entry_of<le::i32>(container_.section(DataSection::ValueLabelOffsets), *owner);

    std::vector<ValueLabel> labels;
    for (int i = 0; start && i < count; ++i) {
        const auto entry =
            stored_at<ValueLabelEntry>(value_labels_, *start + i * std::int64_t{sizeof(ValueLabelEntry)});
        // One entry outside the label area voids the whole list; a partial list is not returned.
        if (!entry)
            return {};
        labels.push_back({.value = entry->value,
                          .text = std::string(unpadded({entry->text.data(), entry->text.size()})),
                          .long_label_offset = entry->long_label_offset});
    }
    return labels;
}

std::optional<std::string> DataFile::value_long_label(int variable, const ValueLabel& label) const {
    const auto owner = value_label_owner(variable);
    const auto start =
        owner ? entry_of<le::i32>(container_.section(DataSection::ValueLongLabelOffsets), *owner) : std::nullopt;
    // The offset of the first variable's long labels is never 0, so 0 stands for none.
    if (!start || *start <= 0 || label.long_label_offset < 0)
        return std::string();
    // The label's offset counts from its owner's start: with 90 and 45 the text begins at byte
    // 135, and the area must hold at least 180 bytes.
    const std::int64_t at = std::int64_t{*start} + label.long_label_offset;
    if (at + value_long_label_bytes > std::ssize(value_long_labels_))
        return std::nullopt;
    return value_long_labels_.substr(static_cast<std::size_t>(at), value_long_label_bytes);
}

std::optional<float> DataFile::value_label_lookup(int variable, std::string_view label) const {
    // Stored texts come back without padding, so the label searched for is stripped as well and
    // padded input still matches.
    for (const ValueLabel& entry : read_value_labels(variable))
        if (entry.text == unpadded(label))
            return entry.value;
    return std::nullopt;
}

} // namespace nuv
