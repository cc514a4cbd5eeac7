/*
 * Writes the points of a range of plots as rows of text, and appends such text to plots. Both ways
 * use the same order, row by row and within a row the x and y of one plot after the other, and the
 * same number for a missing value. An append first makes room in each plot, then stores each pair
 * before it reads the next, so an error leaves the earlier pairs in place.
 */
#include "editors/spec2d/data/text_data.hpp"

#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"
#include "editors/spec2d/data/plot_data.hpp"

#include <charconv>
#include <cmath>
#include <deque>

namespace nuv::editors {

namespace {

constexpr float missing_in_text = -9999;

/// Reads numbers that white space divides; one comma may follow each.
class NumberReader {
public:
    // Without an end mark `find` gives npos, and `substr` keeps the whole text.
    explicit NumberReader(std::string_view text) : rest_(text.substr(0, text.find(end_of_file_mark))) {}

    /// Nothing at the end, and at a word that is no float.
    std::optional<float> next() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(white_space), rest_.size()));
        const std::string_view word =
            rest_.substr(0, std::min(rest_.find_first_of(white_space_or_comma), rest_.size()));
        const char* const end = word.data() + word.size();
        double number = 0;
        // `from_chars` takes no leading plus sign, so one is skipped. It does take "inf" and
        // "nan", which the negated comparison below refuses along with numbers too large for a
        // float.
        const auto [stop, error] = std::from_chars(word.data() + word.starts_with('+'), end, number);
        if (error != std::errc{} || stop != end || !(std::abs(number) <= std::numeric_limits<float>::max()))
            return std::nullopt;
        // A refused word is not removed, so `at_end` can tell it from the end of the text.
        rest_.remove_prefix(word.size());
        rest_.remove_prefix(rest_.starts_with(','));
        return number == missing_in_text ? missing_value : static_cast<float>(number);
    }

    /// After `next` has given nothing: whether that was the end.
    bool at_end() const { return rest_.empty(); }

private:
    static constexpr char end_of_file_mark = '\x1A';
    static constexpr std::string_view white_space = " \t\r\n\f\v";
    static constexpr std::string_view white_space_or_comma = ", \t\r\n\f\v";

    std::string_view rest_;
};

/// In the fixed form, unless that loses some of the seven digits.
std::string number_text(float value) {
    constexpr NumberLayout layout{.width = 15, .decimals = 6, .bare_integers = true, .wide_fractions = true};
    const double number = is_missing_value(value) ? missing_in_text : value;
    const std::string fixed = numconv_put_real(number, layout);
    // The fixed form is read back, and both are compared at seven digits; where they differ, the
    // scientific form is used.
    const std::string scientific = formatted("%15.6E", number);
    return formatted("%15.6E", numconv_parse(fixed).value) == scientific ? fixed : scientific;
}

int longest_of(const Editor2D& editor, PlotRange range) {
    int longest = 0;
    for (int slot = range.from; slot <= range.to; ++slot)
        longest = std::max(longest, PointList::open_first(editor.plot(slot)).count());
    return longest;
}

} // namespace

std::string text_of_plots(const Editor2D& editor, PlotRange range) {
    std::vector<PointList> lists;
    for (int slot = range.from; slot <= range.to; ++slot)
        lists.push_back(PointList::open_first(editor.plot(slot)));
    std::string text;
    for (int row = 0, rows = longest_of(editor, range); row < rows; ++row) {
        for (const PointList& list : lists)
            text += " " + number_text(list.read_at(row).x) + " " + number_text(list.read_at(row).y) + " ";
        text += " \r\n";
    }
    return text;
}

ErrorNumber append_text_to_plots(Editor2D& editor, PlotRange range, std::string_view text) {
    const int first_row = longest_of(editor, range);
    // A deque builds each PlotData in place and does not move it when more are added.
    std::deque<PlotData> plots;
    for (int slot = range.from; slot <= range.to; ++slot)
        if (!plots.emplace_back(editor, slot).make_room(first_row))
            return ErrorNumber::NotImported;

    NumberReader numbers(text);
    for (std::size_t read = 0; const std::optional<float> x = numbers.next(); ++read) {
        // `read` counts pairs: with two plots and a first row of 5, pair 3 goes to the second
        // plot, row 6. The range must hold at least one slot, as the number of plots is the
        // divisor.
        const int row = first_row + static_cast<int>(read / plots.size());
        // An x without a y gets a missing one. If a bad word stood there, the next call meets it
        // again and ends the loop.
        if (!plots[read % plots.size()].put(row, {*x, numbers.next().value_or(missing_value)}))
            return ErrorNumber::PartlyImported;
    }
    return numbers.at_end() ? ErrorNumber::None : ErrorNumber::BadImportFile;
}

} // namespace nuv::editors
