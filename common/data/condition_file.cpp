/*
 * Converts a selection condition between its stored form and ConditionFile. Reading starts behind
 * the container's sections and moves one position through the program head, the constants, the
 * codes and the text with its mark, so the order of the reads is the layout of the file. Writing
 * appends the same parts in the same order, and condfile_bytes puts the container's framing in
 * front of them.
 */
#include "common/data/condition_file.hpp"

#include "common/data/case.hpp"

namespace nuv {
namespace {

/// The header section ends in two bytes that are not text.
constexpr int header_text_length = file_header_length - 2;
constexpr char recompile_mark = '?';

/// Reads `count` values of type Stored and moves the position behind them.
template <class Stored, class Value>
std::vector<Value> read_values(const Container& file, std::int64_t& position, int count) {
    constexpr std::int64_t size = sizeof(Stored);
    // The counts come from subtractions on stored numbers, so a damaged head can make them
    // negative. They are refused before they size a read or a vector.
    if (count < 0 || count > condition_text_length)
        throw DataFileError{DataFileError::Reason::NotStandard};
    const std::string bytes = file.read(position, count * size);
    position += count * size;

    std::vector<Value> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = *stored_at<Stored>(bytes, i * size);
    return values;
}

} // namespace

ConditionFile condfile_read_program(const Container& file) {
    std::int64_t position = file.sections_end();
    const auto head = *stored_at<SelectionProgramHead>(file.read(position, sizeof(SelectionProgramHead)), 0);
    position += sizeof(SelectionProgramHead);

    ConditionFile condition;
    condition.header = unpadded(file.section(DataSection::Header).substr(0, header_text_length));
    // Only the low byte decides: a stored 0x0100 reads as false.
    condition.include = (head.include & 0xFF) != 0;
    const int constants = head.next_constant - first_constant_code;
    condition.constants = file.shape().value_bytes == sizeof(double)
                              ? read_values<double, double>(file, position, constants)
                              : read_values<float, double>(file, position, constants);
    // The stored end lies one past the last code, counted from 1, so 5 means 4 codes and 1 means
    // none.
    condition.codes = read_values<std::int16_t, std::int16_t>(file, position, head.code_end - 1);

    // One byte more than the text, because the recompile mark follows it directly.
    const std::string field = file.read(position, condition_text_length + 1);
    condition.text = unpadded(std::string_view(field).substr(0, condition_text_length));
    condition.recompile = field.back() == recompile_mark;
    return condition;
}

void condfile_write_program(std::string& bytes, const ConditionFile& condition, int value_bytes) {
    append_stored(bytes,
                  SelectionProgramHead{
                      .include = condition.include,
                      .next_constant = static_cast<std::int16_t>(first_constant_code + condition.constants.size()),
                      .code_end = static_cast<std::int16_t>(condition.codes.size() + 1),
                  });
    for (const double constant : condition.constants)
        append_value(bytes, constant, value_bytes);
    for (const std::int16_t code : condition.codes)
        append_stored(bytes, code);
    bytes += str_pad_blank(condition.text, condition_text_length) + (condition.recompile ? recompile_mark : ' ');
}

std::string condfile_bytes(const ConditionFile& condition, ContainerShape data_shape) {
    const std::string sections[] = {std::string(sizeof(DataFileInformation), '\0'),
                                    str_pad_blank(condition.header.substr(0, header_text_length), file_header_length)};
    // The shape is a copy, so the caller's kind stays as it was. The data file's value size still
    // decides how the constants are stored.
    data_shape.kind = DataFileKind::Select;
    std::string bytes = container_bytes(data_shape, sections);
    condfile_write_program(bytes, condition, data_shape.value_bytes);
    return bytes;
}

} // namespace nuv
