/*
 * Holds the defaults for a kind of field without a text, and the chained settings of `FormField`.
 * A kind must supply `run` and overrides the rest as needed. Each setting changes a temporary and
 * moves it into the result, so a named field has to be passed through `std::move` first.
 */
#include "common/forms/field.hpp"

namespace nuv {

std::string FieldKind::show(int) const {
    return {};
}

std::optional<EditLine> FieldKind::begin_edit(int) const {
    return std::nullopt;
}

// The insert mode does not matter here, because `control` types no characters.
EditOutcome FieldKind::key(EditLine& line, KeyCode key, bool) const {
    return line.control(key);
}

bool FieldKind::offered_to_form_first(KeyCode key) const {
    return key == key::keypad_star || key == key::keypad_plus;
}

void FieldKind::store(std::string_view) {}

FormField FormField::protect(bool is_protected) && {
    // Kept apart from the condition of `protected_when`, which `protect(false)` does not remove.
    protected_ = is_protected;
    return std::move(*this);
}

FormField FormField::protected_when(std::function<bool()> condition) && {
    // A second call replaces the earlier condition instead of adding to it.
    protected_when_ = std::move(condition);
    return std::move(*this);
}

FormField FormField::read_only() && {
    read_only_ = true;
    return std::move(*this);
}

FormField FormField::auto_edit() && {
    auto_edit_ = true;
    return std::move(*this);
}

FormField FormField::coloured(Colouring colouring) && {
    colouring_ = std::move(colouring);
    return std::move(*this);
}

FormField FormField::covered_by(std::function<std::optional<std::string>()> cover) && {
    cover_ = std::move(cover);
    return std::move(*this);
}

FormField FormField::on_change(FormCallback callback) && {
    on_change_ = std::move(callback);
    return std::move(*this);
}

FormField FormField::on_key(std::function<bool(Form&, KeyCode)> callback) && {
    on_key_ = std::move(callback);
    return std::move(*this);
}

} // namespace nuv
