/*
 * Turns lines of mark-up into rows of coloured cells and a list of field places, and quotes text
 * so that it survives that parsing. The parser eats rest_ from the front and put() appends to the
 * last row in the current colour, so column() is where the next character will land. A field's
 * text is put as cells too. finish() comes last, since the full width is known only then and the
 * result is moved out.
 */
#include "common/forms/markup.hpp"

#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"

#include <algorithm>

namespace nuv {

namespace {

constexpr double largest_count = 32767;

/// The number between a code's brackets; 0 when there is none.
int number_in(std::string_view argument) {
    // Clamped while still a double, so that a huge number cannot overflow the int: 40000 becomes
    // 32767.
    return static_cast<int>(std::clamp(numconv_parse(argument, {.integer = true}).value, 0.0, largest_count));
}

class MarkupParser {
public:
    explicit MarkupParser(const FormColours& colours) : colours_(colours), attribute_(colours.text) {}

    void add_line(std::string_view line) {
        rest_ = line;
        // A count of 0 drops the line altogether.
        const int repeats = take("^r[") ? number_in(take_argument()) : 1;
        const std::string_view row = rest_;
        // The row is parsed anew for each repeat, so every copy gets fields of its own: three
        // repeats of a row with one field make three fields.
        for (int repeat = 0; repeat < repeats; ++repeat)
            add_row(row);
    }

    FormText finish() {
        // Short rows are filled in the colour that held at their own end, not the one that later
        // lines switched to.
        for (std::size_t row = 0; row < text_.rows.size(); ++row)
            text_.rows[row].resize(static_cast<std::size_t>(text_.width), {' ', closing_attributes_[row]});
        return std::move(text_);
    }

private:
    void add_row(std::string_view row) {
        text_.rows.emplace_back();
        fields_on_row_ = 0;
        for (rest_ = row; !rest_.empty();)
            add_piece();
        text_.width = std::max(text_.width, column());
        closing_attributes_.push_back(attribute_);
    }

    void add_piece() {
        if (take("^c["))
            set_colour(take_argument());
        else if (take("^a["))
            put(static_cast<char>(number_in(take_argument())));
        else if (take("^f["))
            add_field(take_field({}));
        else if (take("^p["))
            add_field(take_field({.is_protected = true}));
        else if (take("^w["))
            add_field(blank_field(std::min(number_in(take_argument()), machine::text_columns)));
        else
            put(take_character());
    }

    void set_colour(std::string_view argument) {
        const std::string_view letter = str_skip_blanks(argument);
        if (const int number = number_in(argument))
            attribute_ = static_cast<Attribute>(number);
        else
            attribute_ = colours_.named(letter.empty() ? 't' : letter.front());
    }

    // Stops at an unquoted closing bracket or at the end of the line. Other codes have no effect
    // inside a field. The field text a_^_ becomes an a, a blank and an underscore, with its one
    // slot at 1.
    FieldPlace take_field(FieldPlace field) {
        while (!rest_.empty() && !take("]")) {
            if (take("_"))
                add_slot(field);
            else
                field.text += take_character();
        }
        return field;
    }

    static FieldPlace blank_field(int width) {
        FieldPlace field;
        while (field.width() < width)
            add_slot(field);
        return field;
    }

    static void add_slot(FieldPlace& field) {
        // The slot's index is the width before its blank is added, so this must come first.
        field.slots.push_back(field.width());
        field.text += ' ';
    }

    void add_field(FieldPlace field) {
        field.row = static_cast<int>(text_.rows.size()) - 1;
        // Taken before the text is put, as each character moves column() on.
        field.column = column();
        field.line_index = fields_on_row_++;
        for (const char character : field.text)
            put(character);
        text_.fields.push_back(std::move(field));
    }

    bool take(std::string_view prefix) {
        if (!rest_.starts_with(prefix))
            return false;
        rest_.remove_prefix(prefix.size());
        return true;
    }

    /// One character, quoted or not.
    char take_character() {
        // A caret quotes only if something follows it; as the last character of a line it stands
        // for itself. The rest must not be empty here, which the callers' loops ensure.
        if (rest_.size() > 1)
            take("^");
        const char character = rest_.front();
        rest_.remove_prefix(1);
        return character;
    }

    std::string_view take_argument() {
        // Without a closing bracket the argument runs to the end of the line.
        const std::string_view argument = rest_.substr(0, rest_.find(']'));
        rest_.remove_prefix(argument.size());
        take("]");
        return argument;
    }

    int column() const { return static_cast<int>(text_.rows.back().size()); }
    void put(char character) { text_.rows.back().push_back({character, attribute_}); }

    const FormColours& colours_;
    Attribute attribute_;
    std::string_view rest_;
    int fields_on_row_ = 0;
    FormText text_;
    std::vector<Attribute> closing_attributes_; ///< Per row, the colour of the blanks that fill it up.
};

} // namespace

FormText markup_parse(const FormMarkup& lines, const FormColours& colours) {
    MarkupParser parser(colours);
    for (const std::string& line : lines)
        parser.add_line(line);
    return parser.finish();
}

std::string markup_quote(std::string_view text) {
    std::string quoted;
    for (const char character : text) {
        // An opening bracket needs no quoting, as it has a meaning only in a code, whose caret is
        // quoted: a_b] becomes a^_b^].
        if (character == '^' || character == '_' || character == ']')
            quoted += '^';
        quoted += character;
    }
    return quoted;
}

std::string markup_without_fields(std::string_view line) {
    constexpr std::string_view field_codes[] = {"^f[", "^p[", "^w["};
    std::string kept;
    while (!line.empty()) {
        // The extra caret turns ^f[ab] into ^^f[ab], which shows as ^f[ab].
        if (std::ranges::any_of(field_codes, [&](std::string_view code) { return line.starts_with(code); }))
            kept += '^'; // a doubled caret stands for itself
        // A code and the character after its caret go together, so that a quoted caret opens nothing.
        const std::size_t piece = line.starts_with('^') ? std::min<std::size_t>(2, line.size()) : 1;
        kept += line.substr(0, piece);
        line.remove_prefix(piece);
    }
    return kept;
}

} // namespace nuv
