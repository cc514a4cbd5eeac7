/*
 * Turns a file name into numbered lines by trying one kind of file after another: a data file,
 * then a condition file, then plain text. A DataFileError moves the search on to the next kind.
 * Text holds its whole content and splits it once, while Table fetches a case when its line is
 * asked for. Each kind counts a shift in its own unit, 8 columns for text and one variable for a
 * table, and largest_shift() is given in that same unit.
 */
#include "package/viewer/document.hpp"

#include "common/data/case_reader.hpp"
#include "common/data/condition_file.hpp"
#include "platform/machine/screen.hpp"

#include <algorithm>
#include <map>

namespace nuv::viewer {
namespace {

class Text : public Document {
public:
    // The lines are views into text_, not copies, so the splitting works on the member and not on
    // the argument, and the object must not be copied or moved afterwards.
    Text(std::string text, std::string summary) : text_(std::move(text)), summary_(std::move(summary)) {
        for (std::string_view rest = text_; !rest.empty();) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            // The last line may lack its newline, and then size + 1 is one more than is left. A
            // newline at the very end adds no empty line: "a\nb\n" gives two lines.
            rest.remove_prefix(std::min(line.size() + 1, rest.size()));
            lines_.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
            widest_ = std::max(widest_, static_cast<int>(without_tabs(lines_.back()).size()));
        }
    }

    std::string summary() const override { return summary_; }
    int line_count() const override { return static_cast<int>(lines_.size()); }
    // Rounds up, so that the last columns can be reached: with 80 columns and a widest line of
    // 100, (100 - 80 + 7) / 8 gives 3 shifts, or 24 columns.
    int largest_shift() const override { return std::max(widest_ - machine::text_columns + step - 1, 0) / step; }

    std::string line(int index, int shift) override {
        // Tabs are expanded before the cut, so that columns stay aligned at any shift. A line
        // shorter than the shift becomes empty.
        return without_tabs(lines_[static_cast<std::size_t>(index)]).erase(0, static_cast<std::size_t>(shift) * step);
    }

private:
    /// Both the distance of the tab stops and the width of a shift.
    static constexpr int step = 8;

    static std::string without_tabs(std::string_view line) {
        std::string result;
        for (const char character : line) {
            // Fills up to the next stop: after 3 characters a tab adds 5 blanks, after 8 it adds
            // 8.
            if (character == '\t')
                result.append(step - result.size() % step, ' ');
            else
                result += character;
        }
        return result;
    }

    std::string text_;
    std::string summary_;
    std::vector<std::string_view> lines_;
    int widest_ = 0;
};

/// A case to a line and a variable to a step. Only the cases in view are read.
class Table : public Document {
public:
    explicit Table(std::string_view name) : file_(name), reader_(file_) {
        for (int variable = 1; variable <= file_.variable_count(); ++variable) {
            // A variable without labels gets an empty map too, because cell() finds the map by the
            // variable's number minus 1.
            auto& labels = labels_.emplace_back();
            for (const ValueLabel& label : file_.read_value_labels(variable))
                if (!std::isnan(label.value))
                    labels.try_emplace(label.value, label.text);
        }
    }

    std::string summary() const override {
        return formatted("%d cases, %d variables   %s", file_.case_count(), file_.variable_count(),
                         file_.header().c_str());
    }
    int line_count() const override { return file_.case_count(); }
    // At this shift the last variable stands in the last cell, so the loops over shift +
    // shown_variables() stay within the file.
    int largest_shift() const override { return file_.variable_count() - shown_variables(); }

    std::string heading(int shift) const override {
        std::string text = margin("case", "");
        for (int variable = shift + 1; variable <= shift + shown_variables(); ++variable)
            text += str_right_justify(formatted("%d-%s", variable, file_.variable_name(variable).c_str()), cell_width);
        return text;
    }

    std::string line(int index, int shift) override {
        // Lines count from 0 and cases from 1.
        const Case* current = reader_.read(index + 1);
        if (!current)
            return margin(std::to_string(index + 1), "") + "  (the file is cut short)";
        std::string text = margin(std::to_string(index + 1), current->name());
        for (int variable = shift + 1; variable <= shift + shown_variables(); ++variable)
            text += str_right_justify(cell(*current, variable), cell_width);
        return text;
    }

private:
    static constexpr int cell_width = 13;
    static constexpr int longest_name = 20;

    std::string margin(std::string_view number, std::string_view name) const {
        // At least four digits, the width of the heading "case", and one blank before them: 12345
        // cases make the column 6 wide.
        const int digits = static_cast<int>(std::to_string(file_.case_count()).size());
        return str_right_justify(number, std::max(digits, 4) + 1) + ' ' +
               str_pad_blank(name, std::min(file_.layout().name_bytes, longest_name));
    }

    int shown_variables() const {
        // With 80 columns and names of 8 bytes the margin takes 5 + 1 + 8 = 14, and the 66 left
        // hold 5 cells of 13.
        const int room = machine::text_columns - static_cast<int>(margin("", "").size());
        return std::min(room / cell_width, file_.variable_count());
    }

    std::string cell(const Case& current, int variable) const {
        if (current.has_missing_code(variable) || std::isnan(current.value(variable)))
            return "--";
        const auto& labels = labels_[static_cast<std::size_t>(variable - 1)];
        if (const auto label = labels.find(current.single(variable)); label != labels.end())
            return label->second;
        const std::string number = formatted("%.7g", current.value(variable));
        // A number must stay shorter than its cell, or it would touch its neighbour: -1.234567e-05
        // fills all 13 places and is written as -1.2346e-05 instead.
        return number.size() < cell_width ? number : formatted("%.5g", current.value(variable));
    }

    // reader_ is built from file_, so file_ has to be declared first.
    DataFile file_;
    CaseReader reader_;
    std::vector<std::map<float, std::string>> labels_;
};

std::unique_ptr<Document> open_condition(std::string_view name) {
    constexpr std::size_t line_width = 76;
    const ConditionFile condition = condfile_read_program(Container(name, DataFileKind::Select));
    std::string text = "  " + condition.header + (condition.include ? "\n\n  INCLUDE if:\n" : "\n\n  exclude IF:\n");
    // Cuts at a fixed width and not between words: 100 characters become lines of 76 and 24.
    for (std::size_t start = 0; start < condition.text.size(); start += line_width)
        text += "  " + condition.text.substr(start, line_width) + '\n';
    return std::make_unique<Text>(text, "case selection condition");
}

std::unique_ptr<Document> open_text(std::string_view name) {
    auto text = machine::read_file(name);
    if (!text)
        return std::make_unique<Text>("  This file was not found or cannot be read.", "");
    return std::make_unique<Text>(*std::move(text), "");
}

} // namespace

std::unique_ptr<Document> open_document(std::string_view name) {
    try {
        // Another type of exception is not caught here and reaches the caller.
        return std::make_unique<Table>(name);
    } catch (const DataFileError&) {
        // Perhaps a condition file, then.
    }
    try {
        return open_condition(name);
    } catch (const DataFileError&) {
        return open_text(name);
    }
}

} // namespace nuv::viewer
