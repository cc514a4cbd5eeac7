#pragma once

#include "common/data/data_writer.hpp"
#include "package/nuvdata/csv_reader.hpp"

#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace nuv::nuvdata {

/// The entries that stand for a missing value, the empty one among them.
using MissingEntries = std::set<std::string, std::less<>>;

/// An entry of the CSV file and the line on which its row begins.
struct Entry {
    long line = 0;
    std::string text;
};

/// A value label that is not simply its word in capitals, because it was cut to fit or made unique.
struct ChangedLabel {
    std::string word;  ///< As in the file, UTF-8.
    std::string label; ///< As stored, code page 437.
};

/// How many of a kind there are, and the first few of them.
template <typename T>
struct FirstFew {
    static constexpr std::size_t kept = 5;

    long count = 0;
    std::vector<T> first;

    void add(T item) {
        if (++count <= static_cast<long>(kept))
            first.push_back(std::move(item));
    }
};

/// Cuts texts to the 8 characters of a name or a value label, and never gives the same result twice.
class ShortNames {
public:
    std::string take(const std::string& text);

private:
    std::set<std::string> taken_;
    std::unordered_map<std::string, int> last_suffix_;
};

/// What a survey of a column's cells found.
struct ColumnContents {
    long missing_cells = 0;
    long number_cells = 0;
    /// The filled cells that do not read as numbers.
    FirstFew<Entry> words;
    FirstFew<ChangedLabel> changed_labels;
};

/// One column of the CSV file on its way to a variable. It sees all its cells before it converts any.
class Column {
public:
    Column(std::size_t index, bool double_precision, const MissingEntries& missing)
        : index_(index), double_precision_(double_precision), missing_(missing) {}

    /// Takes note of the column's cell in the reader's current row.
    void survey(const CsvReader& csv);

    /// Whether words turned up after numbers. Those numbers are words too, so the survey must start again.
    bool mixed() const { return has_words_ && has_numbers_; }

    /// Forgets the survey, except that the column holds words.
    void restart();

    /// Whether the variable is one of categories, whose values are codes with labels.
    bool has_categories() const { return has_words_; }

    const ColumnContents& contents() const { return contents_; }

    /// The value labels. The variable has no missing-data code: a missing cell is stored as the missing mark.
    VariableDescription describe() const;

    /// The value to store for the column's cell in the current row: the missing mark when it is missing.
    double convert(const CsvReader& csv) const;

private:
    void note_number(double number, const CsvReader& csv);
    void note_word(const std::string& word, const CsvReader& csv);

    std::size_t index_;
    bool double_precision_;
    const MissingEntries& missing_;
    bool has_numbers_ = false;
    bool has_words_ = false;
    ColumnContents contents_;
    std::unordered_map<std::string, int> codes_;
    std::vector<ValueLabel> labels_;
    ShortNames label_texts_;
};

} // namespace nuv::nuvdata
