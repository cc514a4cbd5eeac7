#include "common/data/data_writer.hpp"

namespace nuv {
namespace {

std::string long_label_area(std::span<const VariableDescription> variables) {
    std::string area;
    std::int16_t number = 0;
    for (const VariableDescription& variable : variables) {
        ++number;
        const std::string label = variable.label.substr(0, variable_label_length);
        if (label.empty())
            continue;
        append_stored(area, LongLabelHead{.variable = number, .length = static_cast<std::uint8_t>(label.size())});
        area += label;
    }
    return area;
}

/// The value-label area and the two sections that lead into it.
struct ValueLabelTables {
    std::string counts, offsets, area;
};

ValueLabelTables value_label_tables(std::span<const VariableDescription> variables) {
    ValueLabelTables tables;
    for (const VariableDescription& variable : variables) {
        append_stored(tables.counts, static_cast<std::int16_t>(variable.value_labels.size()));
        append_stored(tables.offsets, static_cast<std::int32_t>(tables.area.size()));
        for (const ValueLabel& label : variable.value_labels) {
            ValueLabelEntry entry{.value = label.value, .long_label_offset = -1};
            entry.text.fill(' ');
            label.text.copy(entry.text.data(), entry.text.size());
            append_stored(tables.area, entry);
        }
    }
    return tables;
}

} // namespace

std::string datafile_front(const DataFileDescription& description) {
    const std::string long_labels = long_label_area(description.variables);
    const ValueLabelTables value_labels = value_label_tables(description.variables);

    std::string information, header, names, formats, missing_codes;
    append_stored(information,
                  DataFileInformation{.long_label_bytes = static_cast<std::int32_t>(long_labels.size()),
                                      .value_label_bytes = static_cast<std::int32_t>(value_labels.area.size()),
                                      .case_name_bytes = description.case_name_bytes});
    header += str_pad_blank(description.header, file_header_length);
    for (const VariableDescription& variable : description.variables) {
        names += str_pad_blank(variable.name, variable_name_length);
        append_stored(formats, std::int16_t{0});
        append_value(missing_codes, variable.missing_code, description.value_bytes);
    }

    std::vector<std::string> sections = {information, header, names, formats, missing_codes};
    if (!value_labels.area.empty())
        sections.insert(sections.end(), {value_labels.counts, value_labels.offsets});

    const ContainerShape shape = {.kind = DataFileKind::Raw,
                                  .case_count = description.case_count,
                                  .variable_count = static_cast<int>(description.variables.size()),
                                  .value_bytes = description.value_bytes};
    std::string bytes = container_bytes(shape, sections) + long_labels + value_labels.area;
    bytes.resize(static_cast<std::size_t>(aligned_for_cases(std::ssize(bytes))), '\0');
    return bytes;
}

void datafile_append_case(std::string& bytes, const DataFileDescription& description, std::string_view name,
                          std::span<const double> values) {
    bytes += str_pad_blank(name, description.case_name_bytes);
    for (const double value : values)
        append_value(bytes, value, description.value_bytes);
}

} // namespace nuv
