#pragma once

#include "common/forms/colours.hpp"
#include "common/forms/edit_line.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace nuv {

class Form;

/// What a sort of field does with its value. Each object is bound to one value.
class FieldKind {
public:
    virtual ~FieldKind() = default;

    /// The value as a field of `width` slots shows it.
    virtual std::string show(int width) const;

    /// Acts on a key that the form has not taken, while the field is current and not being edited.
    virtual void run(Form& form, KeyCode key) = 0;

    /// The line on which the value is edited; nothing for a kind that is not typed into.
    virtual std::optional<EditLine> begin_edit(int width) const;

    /// Applies one key to the edit.
    virtual EditOutcome key(EditLine& line, KeyCode key, bool insert) const;

    /// Whether the form sees a key before the edit does. Keypad * and + are characters, but a key hook may move the
    /// cursor with them.
    virtual bool offered_to_form_first(KeyCode key) const;

    /// Takes an edited text as the value. It is called after each key that alters the text, and at no other time.
    virtual void store(std::string_view text);

    /// Whether the first letter of the field's text leads to the field.
    virtual bool has_hot_key() const { return false; }
};

using FormCallback = std::function<void(Form&)>;

/// One field of a form: a kind, and what sets the field apart. The named settings chain:
///
///     float_field(scale.max).protected_when([&] { return scale.automatic(); })
class FormField {
public:
    /// Gives the attribute of a field in a state.
    using Colouring = std::function<Attribute(const FormColours&, FieldState)>;

    explicit FormField(std::shared_ptr<FieldKind> kind) : kind_(std::move(kind)) {}

    /// The cursor passes over the field.
    FormField protect(bool is_protected = true) &&;
    /// The cursor passes over the field whenever the condition holds.
    FormField protected_when(std::function<bool()> condition) &&;
    /// The cursor stops at the field, but the value cannot be changed.
    FormField read_only() &&;
    /// The field is edited as soon as it is current. The form sees each key first, Esc and Enter too.
    FormField auto_edit() &&;
    /// The field has colours of its own.
    FormField coloured(Colouring colouring) &&;
    /// Whenever `cover` gives a text, that stands in place of the whole field, such as "AUTOMATIC".
    FormField covered_by(std::function<std::optional<std::string>()> cover) &&;
    /// Runs after each change of the value, before the form's own `on_change`.
    FormField on_change(FormCallback callback) &&;
    /// Sees each key while the field is current, before the form's own `on_key`, and tells whether it took it.
    FormField on_key(std::function<bool(Form&, KeyCode)> callback) &&;

private:
    friend class Form;

    std::shared_ptr<FieldKind> kind_;
    std::function<bool()> protected_when_;
    Colouring colouring_;
    std::function<std::optional<std::string>()> cover_;
    FormCallback on_change_;
    std::function<bool(Form&, KeyCode)> on_key_;
    bool protected_ = false;
    bool read_only_ = false;
    bool auto_edit_ = false;
    bool marked_ = false;
};

} // namespace nuv
