#pragma once

#include "common/forms/form.hpp"

namespace nuv::editors {

/// A row of a form, or a part of one: mark-up together with its fields. Parts join with `+`:
///
///     "Legend: " + slot(3, switch_field(on)) + " " + text_style_slots(style)
struct FormRow {
    std::string markup;
    std::vector<FormField> fields;

    FormRow(const char* text = "") : markup(text) {}
    FormRow(std::string text, std::vector<FormField> its_fields = {})
        : markup(std::move(text)), fields(std::move(its_fields)) {}

    FormRow& operator+=(const FormRow& more);
};

FormRow operator+(FormRow left, const FormRow& right);

/// One field of `width` slots.
FormRow slot(int width, FormField field);

/// Two parts at the two ends of `width` columns, with blanks between.
FormRow spread(const FormRow& left, const FormRow& right, int width);

/// The part with blanks after it, up to `width` columns.
FormRow padded(const FormRow& part, int width);

/// The description with the rows as its lines and fields.
FormSpec with_rows(FormSpec spec, const std::vector<FormRow>& rows);

} // namespace nuv::editors
