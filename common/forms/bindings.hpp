#pragma once

#include "records/fields.hpp"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

/// References to the values that fields edit. They convert from the record members themselves, which must outlive the
/// form.
namespace nuv {

/// A whole number: a byte, a one-byte enum, a `Flag`, a `bool`, an `le::i16` or an `int`.
class IntegerRef {
public:
    template <Stored T>
    requires(sizeof(T) == 1) IntegerRef(T& value) : IntegerRef(byte_of(value), std::type_identity<u8>{}) {}
    IntegerRef(le::i16& value) : IntegerRef(value, std::type_identity<std::int16_t>{}) {}
    IntegerRef(int& value) : IntegerRef(value, std::type_identity<int>{}) {}

    /// A number that is worked out from others, such as one choice for a switch and a style.
    IntegerRef(std::function<int()> get, std::function<void(int)> set) : get_(std::move(get)), set_(std::move(set)) {}

    int get() const { return get_(); }

    /// Stores the number, or the nearest that the value can hold.
    void set(int number) const { set_(number); }

private:
    template <class T, class Number>
    IntegerRef(T& value, std::type_identity<Number>)
        : get_([&value]() -> int { return value; }), set_([&value](int number) {
              using Limits = std::numeric_limits<Number>;
              value = static_cast<Number>(std::clamp<int>(number, Limits::min(), Limits::max()));
          }) {}

    std::function<int()> get_;
    std::function<void(int)> set_;
};

/// A text: a `FixedText`, a `PaddedText` or a `std::string` of up to 255 characters.
class TextRef {
public:
    template <class T>
    requires Stored<T> && requires(T text) { text.str(); }
    TextRef(T& text)
        : get_([&text] { return text.str(); }), set_([&text](std::string_view typed) { text = T(typed); }),
          capacity_(static_cast<int>(T::capacity)) {}

    TextRef(std::string& text)
        : get_([&text] { return text; }), set_([&text](std::string_view typed) { text = typed; }), capacity_(255) {}

    std::string get() const { return get_(); }
    void set(std::string_view text) const { set_(text); }
    int capacity() const { return capacity_; }

private:
    std::function<std::string()> get_;
    std::function<void(std::string_view)> set_;
    int capacity_;
};

/// The entries of a choice: a list in braces, or any range of texts. They are copied.
struct ChoiceTexts {
    std::vector<std::string> texts;

    ChoiceTexts(std::initializer_list<std::string_view> entries) : texts(entries.begin(), entries.end()) {}

    template <class Range>
    requires requires(const Range& range) { std::string(*std::begin(range)); }
    ChoiceTexts(const Range& entries) : texts(std::begin(entries), std::end(entries)) {}
};

} // namespace nuv
