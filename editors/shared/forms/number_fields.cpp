/*
 * Shows, edits and stores whole numbers and floats in form fields. Number holds the key handling
 * and its subclasses supply show and store; an edit begins with the text that show gives, except
 * in Digits, which starts empty. Text goes back through leading_number, which clamps it to the
 * type's limits. Floats are laid out by field_float_format and then fitted to the field's width.
 */
#include "editors/shared/forms/number_fields.hpp"

#include "common/forms/form.hpp"
#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"

#include <cmath>

namespace nuv::editors {

namespace {

constexpr int float_digits = 7;

/// What may be typed besides digits, and what Ctrl-Backspace leaves.
struct NumberKeys {
    bool minus = false;
    bool point = false;
    std::string_view cleared = "0";
};

char character_of(KeyCode key) {
    return static_cast<char>(key::character_of(key));
}

/// The number at the start of a text, held within the limits of a T; 0 when there is none.
template <class T>
T leading_number(std::string_view text) {
    using Limits = std::numeric_limits<T>;
    // The clamp is done in double before the cast, because casting an out-of-range value is
    // undefined.
    return static_cast<T>(std::clamp<double>(numconv_parse(text).value, Limits::lowest(), Limits::max()));
}

class Number : public FieldKind {
public:
    explicit Number(const NumberKeys& keys) : keys_(keys) {}

    void run(Form& form, KeyCode key) override {
        if (key == key::ctrl_backspace || accepts(character_of(key)))
            form.edit_afresh(key);
        else
            form.edit();
    }

    std::optional<EditLine> begin_edit(int width) const override { return EditLine(show(width), width, width); }

    EditOutcome key(EditLine& line, KeyCode key, bool insert) const override {
        const char character = character_of(key);
        if (key == key::ctrl_backspace)
            line.replace(keys_.cleared, 1);
        else if (!accepts(character))
            return line.control(key);
        else if (character == '-')
            turn_sign(line);
        else if (character != '.' || line.text().find('.') == std::string::npos)
            line.type(character, insert);
        // A second point is swallowed: it changes nothing, yet counts as applied.
        return EditOutcome::Applied;
    }

private:
    bool accepts(char character) const {
        return is_digit(character) || (character == '-' && keys_.minus) || (character == '.' && keys_.point);
    }

    // The cursor moves with the text: at 2 in "-12" it goes to 1 in "12", still before the 2.
    static void turn_sign(EditLine& line) {
        if (line.text().starts_with('-'))
            line.replace(line.text().substr(1), line.cursor() - 1);
        else
            line.replace("-" + line.text(), line.cursor() + 1);
    }

    NumberKeys keys_;
};

class WholeNumber : public Number {
public:
    WholeNumber(IntegerRef value, const NumberKeys& keys) : Number(keys), value_(std::move(value)) {}

    std::string show(int) const override { return std::to_string(value_.get()); }
    void store(std::string_view text) override { value_.set(leading_number<int>(text)); }

private:
    IntegerRef value_;
};

// Keeps the digits in fixed places: typing overwrites, as insert is passed as false, and Backspace
// becomes a step left that erases nothing.
class Digits : public WholeNumber {
public:
    explicit Digits(IntegerRef value) : WholeNumber(std::move(value), {}) {}

    std::string show(int width) const override { return str_right_justify(WholeNumber::show(width), width); }

    // An edit begins with an empty line, so keys other than space and digits do not open one and
    // cannot blank the number.
    void run(Form& form, KeyCode key) override {
        if (key == key::space || is_digit(character_of(key)))
            WholeNumber::run(form, key);
    }

    std::optional<EditLine> begin_edit(int width) const override { return EditLine("", width, width); }

    EditOutcome key(EditLine& line, KeyCode key, bool) const override {
        if (key == key::space || key == key::mouse_left)
            return EditOutcome::Ends;
        return WholeNumber::key(line, key == key::backspace && line.cursor() > 0 ? key::left : key, false);
    }
};

/// The text cut to the field; where that would hide the magnitude, the most precise exponent form that fits.
std::string fitted_float(float value, std::size_t width) {
    const std::string text = field_float_format(value);
    // Without a point the whole text is the integer part. In 5 columns 1234567 fails this test and
    // becomes "1E+06".
    const bool shows_integer_part = std::min(text.find('.'), text.size()) <= width;
    // Zero has no digit 1 to 9, so it needs its own test. 0.00012345 in 5 columns would show only
    // zeros and becomes "1E-04".
    if (value == 0 || (shows_integer_part && text.find_first_of("123456789") < width))
        return text.substr(0, width);
    for (int decimals = float_digits - 1; decimals >= 0; --decimals)
        if (std::string scientific = formatted("%.*E", decimals, value); scientific.size() <= width)
            return scientific;
    // Even the shortest exponent form is too wide, as "1E+06" is for 4 columns.
    return std::string(width, '*');
}

enum class WhenEmpty { Zero, Missing };

class Float : public Number {
public:
    Float(le::f32& value, WhenEmpty empty)
        : Number({.minus = true, .point = true, .cleared = empty == WhenEmpty::Zero ? "0" : ""}), value_(value),
          empty_(empty) {}

    std::string show(int width) const override {
        return is_missing_value(value_) ? "" : fitted_float(value_, static_cast<std::size_t>(width));
    }

    // An empty text becomes the missing value only in an optional field; elsewhere, and for a text
    // without a number, 0 is stored.
    void store(std::string_view text) override {
        value_ = text.empty() && empty_ == WhenEmpty::Missing ? missing_value : leading_number<float>(text);
    }

private:
    // Refers to the caller's setting, which must outlive the field.
    le::f32& value_;
    WhenEmpty empty_;
};

} // namespace

std::string field_float_format(float value) {
    if (is_missing_value(value))
        return {};
    const std::string scientific = formatted("%.*e", float_digits - 1, std::abs(value));
    // Digits before the point, read after rounding: 123.45 gives "1.234500e+02" and so 3;
    // 0.00012345 gives e-04 and so -3.
    const int integer_digits = std::stoi(scientific.substr(scientific.find('e') + 1)) + 1;
    std::string text = scientific.substr(0, 1) + scientific.substr(2, float_digits - 1);
    // Zeros at the end carry magnitude here and must not be stripped: with 9 integer digits
    // "1234568" grows to "123456800".
    if (integer_digits >= float_digits) {
        text.resize(static_cast<std::size_t>(integer_digits), '0');
    } else {
        // For -3 this puts 4 zeros in front and the point goes after the first: "0.0001234500",
        // then stripped to "0.00012345".
        text.insert(0, static_cast<std::size_t>(std::max(1 - integer_digits, 0)), '0');
        text.insert(static_cast<std::size_t>(std::max(integer_digits, 1)), ".");
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return value < 0 ? "-" + text : text;
}

FormField byte_field(IntegerRef value) {
    return FormField(std::make_shared<WholeNumber>(std::move(value), NumberKeys{}));
}

FormField word_field(IntegerRef value) {
    return FormField(std::make_shared<WholeNumber>(std::move(value), NumberKeys{.minus = true}));
}

FormField integer_field(IntegerRef value) {
    return FormField(std::make_shared<Digits>(std::move(value)));
}

FormField float_field(le::f32& value) {
    return FormField(std::make_shared<Float>(value, WhenEmpty::Zero));
}

FormField optional_float_field(le::f32& value) {
    return FormField(std::make_shared<Float>(value, WhenEmpty::Missing));
}

} // namespace nuv::editors
