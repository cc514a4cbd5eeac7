/*
 * Edits a file name in place. The first key of an edit decides: a plain character wipes the old
 * name, another key leaves it to be edited; untouched_ carries this from begin_edit to key.
 */
#include "editors/shared/forms/name_field.hpp"

#include "common/forms/form.hpp"

#include <utility>

namespace nuv::editors {

namespace {

class FileName : public FieldKind {
public:
    explicit FileName(TextRef name) : name_(std::move(name)) {}

    std::string show(int) const override { return name_.get(); }

    void run(Form& form, KeyCode key) override {
        if (is_plain_character(key))
            form.edit_afresh(key);
        else
            form.edit();
    }

    std::optional<EditLine> begin_edit(int width) const override {
        untouched_ = true;
        return EditLine(name_.get(), width, std::min(name_.capacity(), width));
    }

    EditOutcome key(EditLine& line, KeyCode key, bool insert) const override {
        // The exchange clears the flag on any first key, so after an arrow key a typed character
        // joins the old name.
        const bool replaces = std::exchange(untouched_, false) && is_plain_character(key);
        if (replaces)
            line.replace("", 0);
        // After a wipe the character must still be typed, so line.control is skipped and the
        // outcome counts as not taken.
        const EditOutcome outcome = replaces ? EditOutcome::NotTaken : line.control(key);
        if (outcome != EditOutcome::NotTaken || !is_plain_character(key))
            return outcome;
        line.type(static_cast<char>(key::character_of(key)), insert);
        return EditOutcome::Applied;
    }

    void store(std::string_view text) override { name_.set(text); }

private:
    TextRef name_;
    mutable bool untouched_ = true; ///< Whether the edit has had no key yet.
};

} // namespace

FormField file_name_field(TextRef name) {
    return FormField(std::make_shared<FileName>(std::move(name))).auto_edit();
}

} // namespace nuv::editors
