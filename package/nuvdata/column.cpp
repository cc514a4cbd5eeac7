/*
 * Decides whether a CSV column holds numbers or categories, then turns its cells into values to
 * store. The survey must see the rows first, as it fills the codes and labels that describe and
 * convert read. One word makes the whole column categories; if numbers came before it, mixed tells
 * the caller to survey again from the first row.
 */
#include "package/nuvdata/column.hpp"

#include "common/text/strings.hpp"
#include "platform/machine/code_page.hpp"

#include <algorithm>
#include <cfloat>
#include <charconv>

namespace nuv::nuvdata {
namespace {

constexpr std::size_t most_value_labels = INT16_MAX;

/// The cell as a number, infinite when no double holds it. "inf" and "nan" are words.
std::optional<double> number_in(std::string_view cell) {
    if (cell.starts_with('+') && !cell.starts_with("+-"))
        cell.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
    // For "1e400" from_chars reports an error but leaves number at 0, so this test passes and the
    // result is infinity, which note_number rejects. "12 kg" is not read to its end, so it is a
    // word.
    if (error == std::errc::invalid_argument || end != cell.data() + cell.size() || !std::isfinite(number))
        return std::nullopt;
    return error == std::errc() ? number : HUGE_VAL;
}

} // namespace

std::string ShortNames::take(const std::string& text) {
    const std::string stem(unpadded(std::string_view(text).substr(0, variable_name_length)));
    std::string name = stem;
    while (!taken_.insert(name).second) {
        // A second "TEMPERATURE" finds "TEMPERAT" taken and becomes "TEMPERA2"; if that is taken
        // too, the loop tries 3.
        const std::string suffix = std::to_string(++last_suffix_.try_emplace(stem, 1).first->second);
        name = stem.substr(0, variable_name_length - suffix.size()) + suffix;
    }
    return name;
}

void Column::survey(const CsvReader& csv) {
    const std::string& cell = csv.cells()[index_];
    if (missing_.contains(cell)) {
        ++contents_.missing_cells;
        return;
    }
    const auto number = number_in(cell);
    if (number)
        ++contents_.number_cells;
    else
        contents_.words.add({.line = csv.line(), .text = cell});
    if (number && !has_words_)
        note_number(*number, csv);
    else
        note_word(cell, csv);
}

void Column::note_number(double number, const CsvReader& csv) {
    if (std::abs(number) > (double_precision_ ? DBL_MAX : FLT_MAX))
        csv.fail("the number " + csv.cells()[index_] + " is out of range");
    has_numbers_ = true;
}

void Column::note_word(const std::string& word, const CsvReader& csv) {
    has_words_ = true;
    // Codes count from 1 in order of first appearance. "ab" and "AB" get a code each, but their
    // capitals agree, so the second label becomes "AB2".
    const int code = static_cast<int>(labels_.size()) + 1;
    if (!codes_.try_emplace(word, code).second)
        return;
    if (labels_.size() == most_value_labels)
        csv.fail("column " + std::to_string(index_ + 1) + " has more than " + std::to_string(most_value_labels) +
                 " different words; if they name the cases, use --case-names");
    const std::string capitals = str_upper(machine::from_utf8(word));
    std::string label = label_texts_.take(capitals);
    if (label != capitals)
        contents_.changed_labels.add({.word = word, .label = label});
    labels_.push_back({static_cast<float>(code), std::move(label)});
}

void Column::restart() {
    // has_words_ stays set, so the next survey codes numbers as words too: cells 1, 2, x get the
    // codes 1, 2, 3, and mixed stays false.
    has_numbers_ = false;
    contents_ = {};
    codes_.clear();
    labels_.clear();
    label_texts_ = {};
}

VariableDescription Column::describe() const {
    return {.value_labels = labels_};
}

double Column::convert(const CsvReader& csv) const {
    const std::string& cell = csv.cells()[index_];
    if (missing_.contains(cell))
        return missing_mark_double(1);
    if (const auto code = codes_.find(cell); code != codes_.end())
        return code->second;
    // In a column of categories, a cell without a code was not there during the survey, even if it
    // reads as a number.
    const auto number = has_words_ ? std::nullopt : number_in(cell);
    if (!number)
        csv.fail("the file changed while it was read");
    return *number;
}

} // namespace nuv::nuvdata
