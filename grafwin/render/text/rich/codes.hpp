#pragma once

namespace nuv::grafwin {

/// The control characters in the text of a drawing object. The others below 32 mean nothing.
enum class RichTextCode : char {
    FirstLegendSymbol = 1, ///< The symbol of the first plot; the codes up to `LastLegendSymbol` are those of the next.
    LastLegendSymbol = 10,
    LocalNewline = 12, ///< A further line under the current line or level, which makes that a local block.
    Newline = 13,      ///< A further main line.
    CloseLocal = 17,   ///< On behind the widest line of the local block.
    Stop = 19,         ///< Marks a new start for `GoBack`, `LocalNewline` and the bars.
    Superscript = 20,
    Subscript = 21,
    HalfLineUp = 22,
    HalfLineDown = 23,
    LineUp = 24,
    LineDown = 25,
    Explode = 26, ///< Doubles the size.
    PreviousLevel = 27,
    MainLevel = 28,
    GoBack = 29,    ///< Back to the start of the current line or level.
    Underline = 30, ///< A bar under what was written since that start.
    Upperline = 31, ///< And one over it.
};

/// Whether a character is a code rather than a letter.
constexpr bool is_control_code(char character) {
    return static_cast<unsigned char>(character) < ' ';
}

/// Whether a character stands for the legend symbol of a plot.
constexpr bool is_legend_code(char character) {
    const auto code = static_cast<RichTextCode>(character);
    return code >= RichTextCode::FirstLegendSymbol && code <= RichTextCode::LastLegendSymbol;
}

/// The plot, counted from 0, whose symbol a legend code stands for.
constexpr int legend_plot(RichTextCode code) {
    return static_cast<int>(code) - static_cast<int>(RichTextCode::FirstLegendSymbol);
}

} // namespace nuv::grafwin
