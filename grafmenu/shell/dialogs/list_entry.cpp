/*
 * Edits two kinds of typed lists and turns them into numbers: whole numbers with ranges, and
 * decimal category boundaries. Both entries loop over editing, parsing and checking; a fault is
 * shown with a beep, the cursor is set, and the typed text stays for correction. `numlist_entry`
 * reports the first fault its parser meets, while `cut_points_entry` first gathers the readable
 * numbers and then judges the list as a whole.
 */
#include "grafmenu/shell/dialogs/list_entry.hpp"

#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"

#include <algorithm>
#include <cmath>

namespace nuv::grafmenu {
namespace {

/// How many characters a list of category boundaries may have.
constexpr int boundary_list_capacity = 151;

/// Why a list is refused.
struct Complaint {
    std::string_view text;
    /// The character at fault, counted from 0.
    std::size_t index;
};

/// Reads a list such as "1-5 8 10".
class NumberListParser {
public:
    // Only a view of the text is kept, so the text must outlive the parser.
    NumberListParser(std::string_view text, NumberListRules rules) : text_(text), rules_(rules) {}

    /// Appends the numbers, up to the first fault.
    std::optional<Complaint> parse(std::vector<int>& numbers) {
        // "1-5 8 10" takes three rounds and gives 1 2 3 4 5 8 10. Blank text gives no numbers and
        // no complaint, and a number given twice is kept twice.
        while (skip_blanks()) {
            const std::size_t start = index_;
            int first = 0;
            if (const auto complaint = read_number(first))
                return complaint;
            int last = first;
            if (const auto complaint = read_range_end(last))
                return complaint;
            // The range adds `last - first + 1` numbers, hence `>=`: with room for 5 and 1 already
            // held, "3-7" gives 1 + 4 >= 5 and is refused before anything is appended.
            if (std::ssize(numbers) + (last - first) >= rules_.max_count)
                return Complaint{" TOO MANY  ", start};
            for (int number = first; number <= last; ++number)
                numbers.push_back(number);
        }
        return std::nullopt;
    }

private:
    /// False at the end of the text.
    bool skip_blanks() {
        // At the end of the text the search gives `npos`, which `min` turns into the size, so
        // `index_` stays usable as a position.
        index_ = std::min(text_.find_first_not_of(' ', index_), text_.size());
        return index_ < text_.size();
    }

    std::optional<Complaint> read_number(int& number) {
        const std::size_t start = index_;
        // Callers must have had true from `skip_blanks`, or this would read past the end. The
        // second "-" of "1-5-8" ends up here, because a range takes just one.
        if (!is_digit(text_[start]))
            return Complaint{text_[start] == '-' ? " UNEXP. \"-\"" : " CHARACTER ", start};
        for (number = 0; index_ < text_.size() && is_digit(text_[index_]); ++index_) {
            number = number * 10 + (text_[index_] - '0');
            // Testing after each digit stops a long row of digits early: with a limit of 99,
            // "123456" is given up at 123, well before the `int` could overflow.
            if (number > rules_.max_value)
                return Complaint{" TOO LARGE ", start};
        }
        if (number == 0)
            return Complaint{" TOO SMALL ", start};
        return std::nullopt;
    }

    /// Raises `last` to the end of a range, if one follows. A "-" at the very end is dropped.
    std::optional<Complaint> read_range_end(int& last) {
        if (!skip_blanks() || text_[index_] != '-')
            return std::nullopt;
        ++index_;
        if (!skip_blanks())
            return std::nullopt;
        const std::size_t start = index_;
        // `read_number` overwrites `last`, so the start of the range is saved first.
        const int first = last;
        if (const auto complaint = read_number(last))
            return complaint;
        // "5-5" is refused as well as "5-3". The text of the complaint is split in two because a
        // hex escape takes in all hex digits that follow, and the "a" would become part of it.
        if (last <= first)
            return Complaint{"b\xF3"
                             "a IN: a-b",
                             start};
        return std::nullopt;
    }

    std::string_view text_;
    NumberListRules rules_;
    std::size_t index_ = 0;
};

std::optional<float> boundary_value(std::string_view word) {
    const ParsedNumber number = numconv_parse(word);
    // The whole word must be used up by the parser, and the size is tested before the value is
    // narrowed to `float`.
    if (!number.ok() || number.end < word.size() || std::abs(number.value) > largest_entered_number)
        return std::nullopt;
    return static_cast<float>(number.value);
}

/// What is wrong with a list of boundaries; an empty text when it is sound.
std::string_view boundary_fault(const BoundaryList& list, const CutPointsField& field) {
    constexpr std::size_t fewest = 3;
    // Order is judged first, so an unsorted list gets this message even if a bad character
    // follows. Equal neighbours pass.
    if (!std::ranges::is_sorted(list.values))
        return " a > b ";
    if (std::ssize(list.values) > field.max_count)
        return " too many  ";
    // This comes before the count, so that "1 x" is reported for its character and not for its
    // missing categories.
    if (list.unexpected)
        return " Unexpected character ";
    if (list.values.size() < fewest)
        return " Define at least 2 categories ";
    // A case at or below the first boundary, or above the last, is in no category.
    if (field.values && list.values.back() < field.values->lowest)
        return " too small ";
    // Boundaries 1 3 5 suit values that reach 2, but not values that end at 1, since 1 itself lies
    // outside the first category. The last boundary is inside its category, hence `<` in the test
    // above.
    if (field.values && list.values.front() >= field.values->highest)
        return " too large ";
    return {};
}

} // namespace

NumberListAnswer numlist_entry(Console& console, TextField& field, NumberListRules rules, int message_row) {
    std::optional<Window> message;
    for (;;) {
        const KeyCode key = text_edit(console, field);
        if (key == key::esc || key == key::f(10))
            return {.key = key};
        if (key != key::enter)
            continue;
        if (field.text.find('*') != std::string::npos) {
            // A "*" anywhere replaces the whole text. With a limit of 1 the range would be "1-1",
            // which the parser refuses, so a single "1" is written.
            field.text = rules.max_value > 1 ? formatted("1-%d", rules.max_value) : "1";
            text_edit_show(console.screen, field);
        }
        // A fresh answer in each round drops the numbers read before a fault.
        NumberListAnswer answer{.key = key};
        const std::optional<Complaint> complaint = NumberListParser(field.text, rules).parse(answer.numbers);
        if (!complaint)
            return answer;
        // Assignment alone would create the new label while the old one still stood.
        message.reset();
        message = Window::label(console.screen, {message_row, 69}, complaint->text);
        field.cursor = static_cast<int>(complaint->index);
        field.selected = false;
        console.beep();
    }
}

BoundaryList read_boundaries(std::string_view text) {
    constexpr std::size_t most_values = 75;
    text = text.substr(0, boundary_list_capacity);
    BoundaryList list;
    std::size_t start = text.find_first_not_of(' ');
    // `npos` is never less than the size, so empty text, blank text and the end of the list all
    // end the loop here.
    while (start < text.size() && list.values.size() < most_values) {
        const std::size_t end = text.find_first_not_of("0123456789.+-", start);
        // A number that the text cuts off is not read: it may go on beyond the characters read.
        if (end == std::string_view::npos && text.size() == boundary_list_capacity)
            break;
        // A letter where a number should begin gives length 0. `boundary_value` has to refuse the
        // empty word, or `start` would not move on. In ".5 1.5 x" two values are kept and
        // `unexpected` becomes 7.
        const std::size_t length = std::min(end, text.size()) - start;
        const std::optional<float> value = boundary_value(text.substr(start, length));
        if (!value) {
            list.unexpected = static_cast<int>(start);
            break;
        }
        list.values.push_back(*value);
        start = text.find_first_not_of(' ', start + length);
    }
    return list;
}

std::optional<CutPoints> cut_points_entry(Console& console, const CutPointsField& field) {
    Screen& screen = console.screen;
    const int top = screen.rows() - 5;
    const Window rows(screen, screen.from_row(top));
    screen.write({screen.rows(), 1}, " Example: \".5 1.5 3.5 4.5 10.5\" (4 cat.: from .5 to 1.5, from 1.5 to 3.5 ...)");

    TextWindow window{.at = {top, 1}, .title = field.title, .capacity = boundary_list_capacity, .text = field.text};
    while (const std::optional<std::string> text = text_entry_window(console, window)) {
        BoundaryList list = read_boundaries(*text);
        const std::string_view fault = boundary_fault(list, field);
        if (fault.empty())
            return CutPoints{*text, std::move(list.values)};
        const int message_row = screen.rows() - 1;
        screen.blank_row({message_row, 1}, screen_columns);
        // The fault ends in the last column: on 80 columns a text of 10 characters starts at
        // column 71.
        screen.write({message_row, screen_columns + 1 - static_cast<int>(fault.size())}, fault, Ink::Prompt);
        console.beep();
        window.text = *text;
        // Without an unexpected character there is no place to point at, and the capacity is
        // handed over as the cursor.
        window.cursor = list.unexpected.value_or(window.capacity);
    }
    return std::nullopt;
}

} // namespace nuv::grafmenu
