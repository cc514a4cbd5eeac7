/*
 * Puts into words what a conversion made: a report with a line or more per variable, and warnings
 * about columns that probably should have been read otherwise. Both are built from the counts and
 * samples that the survey left in the Summary; the CSV file is not read again. Names and labels
 * are held in code page 437 and become UTF-8 here, while entries, words and the name of the case
 * column are UTF-8 already. The warnings suggest options that can be pasted into a shell.
 */
#include "package/nuvdata/summary.hpp"

#include "common/text/strings.hpp"
#include "platform/machine/code_page.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

namespace nuv::nuvdata {
namespace {

// A column of categories differs on nearly every row when it has at least ten filled cells and as many categories as
// nine in ten of them.
constexpr long fewest_cells_for_row_names = 10;
constexpr long categories_in_ten_cells = 9;

std::string quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

/// As a shell takes it: as it stands when it is safe so, else in single quotes, each single quote closing, escaping
/// and reopening them.
std::string shell_quoted(std::string_view text) {
    const auto is_safe = [](char c) {
        // strchr also finds the zero that ends its list, so a zero character has to be ruled out
        // first. A "?" is not in the list and comes out as '?', which keeps the shell from
        // expanding it.
        return std::isalnum(static_cast<unsigned char>(c)) || (c != 0 && std::strchr("_-+.,/:@%", c));
    };
    if (!text.empty() && std::ranges::all_of(text, is_safe))
        return std::string(text);
    // An empty text becomes '' and so remains an argument; it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char character : text)
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return quoted + '\'';
}

// Zero takes the plural: "0 labels".
std::string counted(long count, std::string_view one, std::string_view many) {
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

// Missing cells are left out, so the tests below compare only entries that say something.
long filled_cells(const VariableSummary& variable) {
    return variable.contents.number_cells + variable.contents.words.count;
}

/// Mostly numbers, with fewer entries that are not: those are likely missing values, yet they made the column
/// categories.
bool has_stray_entries(const VariableSummary& variable) {
    const ColumnContents& contents = variable.contents;
    // Both kinds are counted even in a column of categories. With 90 numbers and 3 words the words
    // are strays; with 5 of each they are not.
    return variable.has_categories && contents.number_cells > contents.words.count;
}

/// Categories that hardly group the cases: dates, times, identifiers.
bool differs_on_nearly_every_row(const VariableSummary& variable) {
    const long filled = filled_cells(variable);
    // Leaving out columns with strays keeps the two warnings apart. The share is compared in whole
    // numbers: of 20 filled cells, 18 categories give 180 >= 180 and count, 17 give 170 and do
    // not.
    return variable.has_categories && !has_stray_entries(variable) && filled >= fewest_cells_for_row_names &&
           variable.label_count * long{10} >= filled * categories_in_ten_cells;
}

std::string naming_note(const VariableSummary& variable) {
    const std::string column = quoted(machine::to_utf8(variable.column));
    switch (variable.naming) {
    case Naming::AsInFile: return "";
    case Naming::Cut:
        return "   name cut to 8 characters from " + column +
               (variable.long_label_cut ? "; its label keeps the first 40" : "");
    case Naming::MadeUnique: return "   name made unique, as another column is also " + column;
    case Naming::Given: return "   the column has no name";
    }
    return "";
}

std::string kind_text(const VariableSummary& variable) {
    return variable.has_categories ? "category, " + counted(variable.label_count, "label", "labels") : "number";
}

std::string variable_lines(const VariableSummary& variable) {
    constexpr int kind_width = 22;
    // The name is padded before it becomes UTF-8, while each character is still one byte. Padded
    // afterwards, a name with an accented letter would come out too short on the screen.
    std::string lines = "  " + machine::to_utf8(str_pad_blank(variable.name, variable_name_length)) + "  " +
                        str_pad_blank(kind_text(variable), kind_width) +
                        counted(variable.contents.missing_cells, "missing", "missing") + naming_note(variable) + '\n';

    // Two blanks, the name's width and two more put the label lines under the kind of the
    // variable.
    const std::string indent(2 + variable_name_length + 2, ' ');
    const FirstFew<ChangedLabel>& changed = variable.contents.changed_labels;
    for (const ChangedLabel& label : changed.first)
        lines += indent + "label " + machine::to_utf8(label.label) + " stands for " + quoted(label.word) + '\n';
    // Only the first five changed labels are kept, but all are counted: with 8 of them, five are
    // listed and the line says "and 3 more labels".
    if (const long more = changed.count - std::ssize(changed.first); more > 0)
        lines += indent + "and " + counted(more, "more label", "more labels") + " cut to 8 characters or made unique\n";
    return lines;
}

std::string stray_warning(const std::string& input, const VariableSummary& variable) {
    const FirstFew<Entry>& words = variable.contents.words;
    std::string text = "nuvdata: warning: column " + quoted(machine::to_utf8(variable.column)) +
                       " holds numbers, but " +
                       (words.count == 1 ? "1 entry is not one" : std::to_string(words.count) + " entries are not") +
                       ", so the column is stored as " + std::to_string(variable.label_count) + " categories:\n";
    std::set<std::string> texts;
    for (const Entry& entry : words.first) {
        text += "  " + input + ':' + std::to_string(entry.line) + ": " + quoted(entry.text) + '\n';
        texts.insert(entry.text);
    }
    if (const long more = words.count - std::ssize(words.first); more > 0)
        text += "  and " + std::to_string(more) + " more\n";
    std::string options;
    // The options cover the entries listed above, not those behind "and 3 more".
    for (const std::string& entry : texts)
        options += " --missing " + shell_quoted(entry);
    return text + "  If " + (words.count == 1 ? "it means" : "they mean") + " a missing value, give" + options + ".\n";
}

std::string row_names_warning(const VariableSummary& variable) {
    const std::string column = machine::to_utf8(variable.column);
    return "nuvdata: warning: column " + quoted(column) +
           " has a different category on nearly every row: " + std::to_string(variable.label_count) +
           " categories in " + counted(filled_cells(variable), "cell", "cells") +
           ".\n  If it names the cases, give --case-names " + shell_quoted(column) +
           ". A date or a time is better written as numbers.\n";
}

} // namespace

std::string summary_text(const Summary& summary) {
    std::string text = summary.output + ": " + counted(summary.case_count, "case", "cases") + " of " +
                       counted(std::ssize(summary.variables), "variable", "variables");
    if (summary.case_name_column) {
        // This is the name as given on the command line, so unlike the variables' names it needs
        // no conversion.
        text += ", named by the column " + quoted(*summary.case_name_column);
        if (summary.case_names_cut > 0)
            text += " (" + counted(summary.case_names_cut, "name", "names") + " cut to 20 characters)";
    }
    text += '\n';
    for (const VariableSummary& variable : summary.variables)
        text += variable_lines(variable);
    return text;
}

std::string warning_text(const Summary& summary) {
    std::string text;
    for (const VariableSummary& variable : summary.variables) {
        // Strays are tested first, and a column gets one warning at most. Once the strays are
        // declared missing, the column may turn out to be plain numbers.
        if (has_stray_entries(variable))
            text += stray_warning(summary.input, variable);
        else if (differs_on_nearly_every_row(variable))
            text += row_names_warning(variable);
    }
    return text;
}

} // namespace nuv::nuvdata
