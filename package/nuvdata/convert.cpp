/*
 * Turns a CSV file into a data file in several passes over the input, so that the rows need not be
 * kept in memory. The first row gives the titles and columns, one or two surveys settle what each
 * column holds, and a last pass converts and writes case by case. The passes share one reader and
 * the column objects, so each begins by rewinding and skipping the titles. The description is made
 * from the finished survey, and the summary reuses it once the output is in place.
 */
#include "package/nuvdata/convert.hpp"

#include "package/nuvdata/column.hpp"
#include "package/nuvdata/output_file.hpp"
#include "platform/machine/code_page.hpp"
#include "platform/machine/directories.hpp"

#include <algorithm>
#include <filesystem>

namespace nuv::nuvdata {
namespace {

namespace fs = std::filesystem;

/// As much as a graph shows of a case's name.
constexpr int longest_case_name = 20;

/// Names that fit are taken first, so that a cut name never displaces one of them.
void name_variables(std::vector<VariableDescription>& variables, const std::vector<std::string>& titles) {
    // With the titles "TEMPERATURE" and "TEMPERAT", the first round gives the second column its
    // own name, and the second round makes "TEMPERA2" of the first. An empty title counts as one
    // that fits: the third column becomes "VAR3", or "VAR32" if that is taken.
    ShortNames names;
    for (const bool cut : {false, true}) {
        for (std::size_t i = 0; i < titles.size(); ++i) {
            if ((titles[i].size() > variable_name_length) != cut)
                continue;
            variables[i].name = names.take(titles[i].empty() ? "VAR" + std::to_string(i + 1) : titles[i]);
            // The long label keeps the title wherever the name departs from it; for an empty title
            // it stays empty.
            if (variables[i].name != titles[i])
                variables[i].label = titles[i];
        }
    }
}

Naming naming(const std::string& title, const std::string& name) {
    if (title.empty())
        return Naming::Given;
    // This comes before the comparison because a cut name also differs from its title and would
    // otherwise pass for one made unique.
    if (title.size() > variable_name_length)
        return Naming::Cut;
    return name == title ? Naming::AsInFile : Naming::MadeUnique;
}

MissingEntries missing_entries(const Conversion& conversion) {
    MissingEntries entries(conversion.missing_entries.begin(), conversion.missing_entries.end());
    entries.insert({"", "NA"});
    return entries;
}

/// Goes through the CSV file once to learn what the columns hold, and once more to write the cases.
class Converter {
public:
    explicit Converter(const Conversion& conversion)
        : conversion_(conversion), missing_(missing_entries(conversion)), csv_(conversion.input) {
        read_titles();
        survey();
        // Codes given before the first word turned up leave out the numbers above it. One more
        // survey is enough, as the columns now know that they hold words and treat every filled
        // cell as one.
        if (std::ranges::any_of(columns_, &Column::mixed))
            survey();
    }

    /// Writes the data file and says what it holds.
    Summary write();

private:
    void read_titles();
    void survey();
    void start_pass();
    bool next_case();
    // Empty when no column names the cases, which also keeps case_name_bytes_ at 0.
    std::string case_name() const { return name_column_ ? machine::from_utf8(csv_.cells()[*name_column_]) : ""; }
    DataFileDescription describe() const;
    Summary summarize(const DataFileDescription& description) const;

    const Conversion& conversion_;
    // Each Column keeps a reference to this set, so it is declared before columns_ and must
    // outlive them.
    const MissingEntries missing_;
    CsvReader csv_;
    std::size_t row_width_ = 0;
    std::optional<std::size_t> name_column_;
    // titles_ and columns_ run in parallel and leave out the column of case names. If that is cell
    // 0, entry 0 of both belongs to cell 1, which is why a Column keeps its own cell index.
    std::vector<std::string> titles_;
    std::vector<Column> columns_;
    int case_count_ = 0;
    int case_name_bytes_ = 0;
    long case_names_cut_ = 0;
};

void Converter::read_titles() {
    if (!csv_.next_row())
        csv_.fail("no rows");
    row_width_ = csv_.cells().size();
    for (std::size_t i = 0; i < row_width_; ++i) {
        // Only the first column with this title names the cases; another with the same title
        // becomes a variable. The comparison is false for all columns when the option was not
        // given.
        if (!name_column_ && csv_.cells()[i] == conversion_.case_name_column) {
            name_column_ = i;
            continue;
        }
        titles_.push_back(machine::from_utf8(csv_.cells()[i]));
        columns_.emplace_back(i, conversion_.double_precision, missing_);
    }
    if (conversion_.case_name_column && !name_column_)
        csv_.fail("no column is named " + *conversion_.case_name_column);
    if (columns_.empty())
        csv_.fail("no column is left for a variable");
    if (columns_.size() > max_variables)
        csv_.fail(std::to_string(columns_.size()) + " columns; a data file holds up to " +
                  std::to_string(max_variables));
}

void Converter::start_pass() {
    csv_.rewind();
    // The row of titles is read again only to step over it.
    csv_.next_row();
}

/// An empty line is skipped, except in a file of one column, where it is a missing value.
bool Converter::next_case() {
    while (csv_.next_row()) {
        const auto& cells = csv_.cells();
        // The width is tested first, so that in a file of one column an empty line counts as a
        // case. In a wider file, a line of blanks also reads as one empty cell and is skipped,
        // while any other count of cells ends the conversion.
        if (cells.size() == row_width_)
            return true;
        if (cells.size() > 1 || !cells.front().empty())
            csv_.fail(std::to_string(cells.size()) + " cells, but the first row has " + std::to_string(row_width_));
    }
    return false;
}

void Converter::survey() {
    std::ranges::for_each(columns_, &Column::restart);
    start_pass();
    // A second survey would otherwise count the cut names twice. case_name_bytes_ needs no reset,
    // being a maximum over the same names.
    case_names_cut_ = 0;
    for (case_count_ = 0; next_case(); ++case_count_) {
        // Tested before the row is counted, so a file of exactly max_cases rows passes.
        if (case_count_ == max_cases)
            csv_.fail("too many rows");
        for (Column& column : columns_)
            column.survey(csv_);
        const std::size_t name_bytes = case_name().size();
        // Names of 12 and 25 bytes leave one name cut and case_name_bytes_ at 20.
        case_names_cut_ += name_bytes > longest_case_name;
        case_name_bytes_ =
            std::max(case_name_bytes_, static_cast<int>(std::min<std::size_t>(name_bytes, longest_case_name)));
    }
    if (case_count_ == 0)
        csv_.fail("no rows of data below the names");
}

DataFileDescription Converter::describe() const {
    DataFileDescription description = {.header = machine::from_utf8(fs::path(conversion_.input).filename().string()),
                                       .case_count = case_count_,
                                       .value_bytes = conversion_.double_precision ? 8 : 4,
                                       .case_name_bytes = case_name_bytes_};
    for (const Column& column : columns_)
        description.variables.push_back(column.describe());
    // Names come after the loop, as fitting titles of later columns take precedence over cut ones
    // of earlier columns.
    name_variables(description.variables, titles_);
    return description;
}

Summary Converter::summarize(const DataFileDescription& description) const {
    Summary summary = {.input = conversion_.input,
                       .output = conversion_.output,
                       .case_count = case_count_,
                       .case_name_column = conversion_.case_name_column,
                       .case_names_cut = case_names_cut_};
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const VariableDescription& variable = description.variables[i];
        summary.variables.push_back({.column = titles_[i],
                                     .name = variable.name,
                                     .naming = naming(titles_[i], variable.name),
                                     .long_label_cut = variable.label.size() > variable_label_length,
                                     .has_categories = columns_[i].has_categories(),
                                     .label_count = static_cast<int>(variable.value_labels.size()),
                                     .contents = columns_[i].contents()});
    }
    return summary;
}

Summary Converter::write() {
    const DataFileDescription description = describe();
    // If anything below throws, the destructor of output removes the draft and the old file stays.
    OutputFile output(conversion_.output);
    output.write(datafile_front(description));

    std::vector<double> values(columns_.size());
    std::string bytes;
    start_pass();
    for (int written = 0; written < case_count_; ++written) {
        // The description already written gives case_count_ cases, so running out of rows earlier
        // must stop the conversion.
        if (!next_case())
            csv_.fail("the file changed while it was read");
        for (std::size_t i = 0; i < columns_.size(); ++i)
            values[i] = columns_[i].convert(csv_);
        // The buffer is emptied but used again, so memory stays at about one case however long the
        // file is.
        bytes.clear();
        datafile_append_case(bytes, description, case_name(), values);
        output.write(bytes);
    }
    output.commit();
    return summarize(description);
}

} // namespace

Summary convert(const Conversion& conversion) {
    if (!machine::fits_8_3(fs::path(conversion.output).filename().string()))
        throw ConversionError(conversion.output + ": the name must be 8.3: up to 8 characters, a dot and up to 3 more");
    // Finds the same file also through a link or another spelling of the path. An output that does
    // not exist yet sets the error code and gives false, so the conversion goes on.
    if (std::error_code no_such_file; fs::equivalent(conversion.input, conversion.output, no_such_file))
        throw ConversionError(conversion.output + ": this is the input file");
    return Converter(conversion).write();
}

} // namespace nuv::nuvdata
