#pragma once

#include "common/data/data_writer.hpp"
#include "package/nuvdata/csv_reader.hpp"

#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace nuv::nuvdata {

/// Cuts texts to the 8 characters of a name or a value label, and never gives the same result twice.
class ShortNames {
public:
    std::string take(const std::string& text);

private:
    std::set<std::string> taken_;
    std::unordered_map<std::string, int> last_suffix_;
};

/// One column of the CSV file on its way to a variable. It sees all its cells before it converts any.
class Column {
public:
    Column(std::size_t index, bool double_precision) : index_(index), double_precision_(double_precision) {}

    /// Takes note of the column's cell in the reader's current row.
    void survey(const CsvReader& csv);

    /// Whether words turned up after numbers. Those numbers are words too, so the survey must start again.
    bool mixed() const { return has_words_ && has_numbers_; }

    /// Forgets the survey, except that the column holds words.
    void restart();

    /// The value labels. The variable has no missing-data code: a missing cell is stored as the missing mark.
    VariableDescription describe() const;

    /// The value to store for the column's cell in the current row: the missing mark when it is missing.
    double convert(const CsvReader& csv) const;

private:
    void note_number(double number, const CsvReader& csv);
    void note_word(const std::string& word, const CsvReader& csv);

    std::size_t index_;
    bool double_precision_;
    bool has_numbers_ = false;
    bool has_words_ = false;
    std::unordered_map<std::string, int> codes_;
    std::vector<ValueLabel> labels_;
    ShortNames label_texts_;
};

} // namespace nuv::nuvdata
