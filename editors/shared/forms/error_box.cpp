/*
 * Builds and shows the boxes that report numbered errors. A number is looked up in one of two
 * tables, its text is centred into a list of mark-up lines, and a popup shows them in a fixed
 * window until a key is pressed. The two show functions part ways at the edges: a settings error
 * without a text is passed on as fatal and Ctrl-C ends the program, while a file error without a
 * text still gets its box and its key is ignored.
 */
#include "editors/shared/forms/error_box.hpp"

#include "common/dialogs/popups.hpp"
#include "common/text/strings.hpp"
#include "editors/shared/program/error_exit.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::editors {

namespace {

// Columns that a text is centred in, and the length of the blank line that replaces a missing
// second text.
constexpr int text_width = 52;

struct SettingsError {
    ErrorNumber number;
    std::string_view text;
};

// clang-format off
constexpr SettingsError settings_errors[] = {
    {ErrorNumber::BadXScale,          "Improper x axis description values"},
    {ErrorNumber::BadLeftYScale,      "Improper left y axis description values"},
    {ErrorNumber::BadRightYScale,     "Improper right y axis description values"},
    {ErrorNumber::BadXScaleValues,    "Improper variable x axis description values"},
    {ErrorNumber::BadYScaleValues,    "Improper variable y axis description values"},
    {ErrorNumber::NegativeBoxWidth,   "Improper box width; should not be negative"},
    {ErrorNumber::BadFrameNumber,     "Improper frame number in variable"},
    {ErrorNumber::BadVariableNumbers, "Improper variable numbers"},
    {ErrorNumber::LogNotPositive,     "Not positive values for logarithms"},
    {ErrorNumber::BadVariableRange,   "Improper variable range"},
    {ErrorNumber::BadImportFile,      "Problem with specified file"},
    {ErrorNumber::NothingToExport,    "Empty variables to export"},
    {ErrorNumber::NotImported,        "No room, data not imported"},
    {ErrorNumber::PartlyImported,     "No room, data partially imported"},
    {ErrorNumber::SplineTooLong,      "Too many elements for spline"},
    {ErrorNumber::TooManyTicks,       "Too many elements for tms/axis desc, check step"},
    {ErrorNumber::FitImpossible,      "Function cannot be fitted to these data"},
    {ErrorNumber::FitTooFew,          "Too few points or range too small for fitting"},
    {ErrorNumber::BadCustomFit,       "Problem with custom fitting: check expression"},
    {ErrorNumber::NoCategorization,   "No data on categorization"},
    {ErrorNumber::PieNegativeValues,  "Negative values for pie"},
    {ErrorNumber::PieNoRoom,          "No room for pie working area"},
    {ErrorNumber::PieNegativeRadius,  "Negative radius for pie"},
    {ErrorNumber::FitNoMemory,        "Cannot allocate memory for fitting"},
    {ErrorNumber::PieOutOfFrame,      "Pie out of frame; check scale limits"},
    {ErrorNumber::NotPositive,        "Not positive value"},
};
// clang-format on

constexpr SettingsError file_errors[] = {
    {ErrorNumber::CreateFile, "Cannot create file"},
    {ErrorNumber::WriteFile, "Cannot write file"},
};

// Puts text_width / 2 - size / 2 blanks in front: "Cannot create file" has 18 characters and gets
// 26 - 9 = 17. The subtraction is unsigned, so a text must not exceed 53 characters; at 54 the
// count would wrap.
std::string centred(std::string_view text) {
    return std::string(text_width / 2 - text.size() / 2, ' ').append(text);
}

// The first match counts. The tables hold literals, so the returned view stays valid.
std::optional<std::string_view> text_in(std::span<const SettingsError> errors, ErrorNumber number) {
    for (const SettingsError& error : errors)
        if (error.number == number)
            return error.text;
    return std::nullopt;
}

} // namespace

Placement error_box_window(std::string title) {
    return {.column = 10, .row = 5, .frame = Frame::Double, .title = std::move(title)};
}

FormMarkup error_box_lines(ErrorNumber number, const ErrorText& text, KeyHint hint) {
    // The full stop goes on after centring, so it does not shift the text. A missing second text
    // becomes a blank line, which keeps the number of lines the same.
    const bool one_line = text.second.empty();
    FormMarkup lines = {"^c[112]",
                        " ",
                        formatted("                  Error No  %d.", static_cast<int>(number)),
                        " ",
                        centred(text.first) + (one_line ? "." : ""),
                        one_line ? std::string(text_width, ' ') : centred(text.second),
                        " "};
    if (hint == KeyHint::Shown)
        lines.emplace_back("                                ^c[240]Press any key.^c[112]       ");
    return lines;
}

// CreateFile and WriteFile stand in the other table, so they yield nothing here.
std::optional<std::string_view> settings_error_text(ErrorNumber number) {
    return text_in(settings_errors, number);
}

void show_file_error(FormKit& kit, ErrorNumber number, KeyHint hint) {
    machine::beep();
    // A number missing from the table leaves an empty text, so the box shows the number and a lone
    // full stop.
    form_popup_any_key(kit, error_box_lines(number, {text_in(file_errors, number).value_or("")}, hint),
                       error_box_window("NUV:GRAPHICS"));
}

void show_settings_error(FormKit& kit, ErrorNumber number, KeyHint hint) {
    const std::optional<std::string_view> text = settings_error_text(number);
    // This comes before the beep and must end the program, because the text is dereferenced below.
    if (!text)
        exit_with_error(number);
    machine::beep();
    if (form_popup_any_key(kit, error_box_lines(number, {*text}, hint), error_box_window("NUV:GRAPHICS")) ==
        key::ctrl_c)
        exit_program(ExitCode::GraphicsMenu);
}

} // namespace nuv::editors
