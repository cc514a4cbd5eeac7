/*
 * Joins pieces of form mark-up with the fields that fill their slots. Each operation appends
 * mark-up and fields together, so the fields stay in the order of their slots.
 */
#include "editors/shared/layout/form_row.hpp"

#include "common/text/strings.hpp"

namespace nuv::editors {

FormRow& FormRow::operator+=(const FormRow& more) {
    markup += more.markup;
    fields.insert(fields.end(), more.fields.begin(), more.fields.end());
    return *this;
}

FormRow operator+(FormRow left, const FormRow& right) {
    left += right;
    return left;
}

FormRow slot(int width, FormField field) {
    return {formatted("^w[%d]", width), {std::move(field)}};
}

FormRow spread(const FormRow& left, const FormRow& right, int width) {
    // Measured on the parsed mark-up, since a code such as "^w[3]" has a different length from the
    // columns it takes.
    const int taken = markup_parse({left.markup + right.markup}, {}).width;
    // Parts that are too wide together are joined without a gap, not cut.
    return left + str_pad_blank("", std::max(width - taken, 0)) + right;
}

FormRow padded(const FormRow& part, int width) {
    return spread(part, "", width);
}

FormSpec with_rows(FormSpec spec, const std::vector<FormRow>& rows) {
    for (const FormRow& row : rows) {
        spec.lines.push_back(row.markup);
        spec.fields.insert(spec.fields.end(), row.fields.begin(), row.fields.end());
    }
    return spec;
}

} // namespace nuv::editors
