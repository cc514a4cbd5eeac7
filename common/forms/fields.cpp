/*
 * Implements buttons, markable entries, texts and choices, which other code gets only through the
 * factory functions at the end. `run` receives a key and answers by calling back into the form: to
 * follow a hot key, toggle a mark, start an edit or announce a new value. A text is changed in two
 * stages: `key` alters the `EditLine`, and `store` copies the result to the bound value. A choice
 * has no edit and writes its index directly.
 */
#include "common/forms/fields.hpp"

#include "common/forms/form.hpp"
#include "common/text/strings.hpp"

namespace nuv {

namespace {

class Button : public FieldKind {
public:
    void run(Form& form, KeyCode key) override {
        // The letter may belong to another field, so the form does the search.
        if (is_plain_character(key))
            form.follow_hot_key(key);
    }

    bool has_hot_key() const override { return true; }
};

// The mark is kept in the `FormField`, not in a bound value, so there is nothing to show or store.
class MarkableEntry : public FieldKind {
public:
    void run(Form& form, KeyCode key) override {
        if (key == key::space || key == key::backspace || key == key::mouse_left)
            form.toggle_mark();
    }
};

// `Cut` limits typing to the width of the field, `Scroll` only to what the value can hold.
enum class Overflow { Cut, Scroll };

class Text : public FieldKind {
public:
    Text(TextRef text, Overflow overflow) : text_(std::move(text)), overflow_(overflow) {}

    std::string show(int) const override { return text_.get(); }

    void run(Form& form, KeyCode key) override {
        // Space is a plain character too and must be ruled out, or it would empty the text.
        if (key != key::space && is_plain_character(key))
            form.edit_afresh(key);
        else
            form.edit();
    }

    std::optional<EditLine> begin_edit(int width) const override {
        // For a `std::string` in a field of 32 slots, `Cut` gives 32 and `Scroll` 255. An older
        // text beyond the limit is shortened in the edit line, but the value keeps it until
        // `store` is called.
        const int capacity = overflow_ == Overflow::Scroll ? text_.capacity() : std::min(text_.capacity(), width);
        return EditLine(text_.get(), width, capacity);
    }

    EditOutcome key(EditLine& line, KeyCode key, bool insert) const override {
        // Comes first, so that a key which moves, deletes or ends the edit is not typed as a
        // character.
        const EditOutcome outcome = line.control(key);
        if (outcome != EditOutcome::NotTaken || !is_plain_character(key))
            return outcome;
        line.type(static_cast<char>(key::character_of(key)), insert);
        return EditOutcome::Applied;
    }

    /// A typed character may be a key of the form's.
    bool offered_to_form_first(KeyCode key) const override {
        return is_plain_character(key) || FieldKind::offered_to_form_first(key);
    }

    void store(std::string_view text) override { text_.set(text); }

private:
    TextRef text_;
    Overflow overflow_;
};

class Choice : public FieldKind {
public:
    Choice(IntegerRef index, ChoiceTexts entries, const ChoiceStyle& style)
        : index_(std::move(index)), entries_(std::move(entries.texts)), style_(style) {}

    std::string show(int width) const override {
        // The bound number may lie outside the entries; the field is then blank and the vector is
        // not indexed.
        if (!is_valid())
            return {};
        const std::string& entry = entries_[index_.get()];
        return style_.centred ? str_centre(entry, width) : entry;
    }

    void run(Form& form, KeyCode key) override {
        const std::optional<int> wanted = index_for(key);
        // An empty list must stop here, as the remainder below would divide by zero.
        if (!wanted || entries_.empty())
            return;
        // Adding the count first lets -1 wrap to the end: with 3 entries, -1 gives 2 and 3 gives
        // 0. A digit past the last entry wraps as well, so 5 gives 2.
        index_.set((*wanted + count()) % count());
        // Follows the store, because the callbacks expect the new value to be in place.
        form.value_changed();
    }

private:
    int count() const { return static_cast<int>(entries_.size()); }
    bool is_valid() const { return index_.get() >= 0 && index_.get() < count(); }

    std::optional<int> index_for(KeyCode key) const {
        // From an index that is not valid, going forward starts at the first entry and going back
        // at the last.
        if (key == key::space || key == key::page_down || key == key::mouse_left)
            return is_valid() ? index_.get() + 1 : 0;
        if (key == key::backspace || key == key::page_up)
            return is_valid() ? index_.get() - 1 : -1;
        const int digit = key::character_of(key) - '0';
        // With a first digit of 1, key 3 gives index 2 and key 0 gives nothing.
        return digit >= style_.first_digit && digit <= 9 ? std::optional(digit - style_.first_digit) : std::nullopt;
    }

    IntegerRef index_;
    std::vector<std::string> entries_;
    ChoiceStyle style_;
};

} // namespace

FormField button() {
    return FormField(std::make_shared<Button>());
}

FormField markable_entry() {
    return FormField(std::make_shared<MarkableEntry>());
}

FormField text_field(TextRef text) {
    return FormField(std::make_shared<Text>(std::move(text), Overflow::Cut));
}

FormField scrolling_text_field(TextRef text) {
    return FormField(std::make_shared<Text>(std::move(text), Overflow::Scroll));
}

FormField choice_field(IntegerRef index, ChoiceTexts entries, const ChoiceStyle& style) {
    return FormField(std::make_shared<Choice>(std::move(index), std::move(entries), style));
}

} // namespace nuv
