/*
 * Holds the texts of three help boxes and hands them to the shared routines that show them. The
 * two with line-drawing characters go through drawn_lines first; the import and export text is
 * passed as it is. The layouts are positional, so an edit to a line has to keep its visible width,
 * and in the data help also its row.
 */
#include "editors/spec2d/help.hpp"

#include "common/dialogs/popups.hpp"
#include "editors/shared/layout/screen_parts.hpp"

namespace nuv::editors {

// clang-format off
void gen2d_help(FormKit& kit) {
    constexpr int help_row = 4;
    // The ^c[...] marks are markup and take no columns, so the rules between the two halves line
    // up by visible characters, not in the source.
    const FormMarkup lines = drawn_lines({
        " ",
        " ^c[k]Columns^c[t]  specs for the left-Y, lower-X, right-Y and top-X axis.",
        "          MANUAL frees Max, Step and Min; /0 counts steps from 0;",
        "          TEXT takes scale values of your own; \"6.3\" is a format",
        "          of 6 characters with 3 decimals.",
        " ^c[k]TYPE^c[t]     of all plots; DATA/LAYOUT sets each plot by itself.",
        " ^c[k]MODE^c[t]     regular, layered, or categorized (opens its window).",
        " ^c[k]FONT^c[t]     of all texts in the graph.",
        " ^c[k]Titles^c[t]                          │ ^c[k]Global specs^c[t]",
        " t:  = Top title      (5 lines)  │ gridlines, values on all scales, ",
        " X:  = Bottom title   (2 lines)  │ figures in graph, picture",
        " Yl: = Vertical left  (2 lines)  │ borders, general background",
        " Yr: = Vertical right (2 lines)  │ ^c[k]Control limits^c[t]",
        " @df = formula of a fit          │ lines, or a box between them",
    });
    show_layout_help(kit, lines, help_row);
}

void data2d_help(FormKit& kit) {
    // The blank lines hold the later notes beside their fields, so adding or removing one shifts
    // what follows. The 23 lines and the two of the frame make 25 rows. The sketch plots the small
    // table: Y is 2, 4, 3 and 1 for X from 1 to 4, which gives columns of those heights.
    const FormMarkup lines = drawn_lines({
        " ← Plot number (0 to 9); ← → bring in others",
        " ← Plot legend (line 1)",
        " ← Plot legend (line 2)",
        " ← Y-scale (left or right)",
        " ",
        "      X   Y         4 ┤    ██",
        "      1   2         3 ┤    ██ ██",
        "      2   4         2 ┤ ██ ██ ██",
        "      3   3         1 ┤ ██ ██ ██ ██",
        "      4   1           └─1──2──3──4──",
        " ",
        "   <Ctrl>D switch Data/Menu",
        "   <PgUp> <PgDn> scroll; <Ctrl>: to the end",
        "   <Ctrl><Backspace> empties a cell",
        " ",
        " ",
        " ← Type of this plot",
        " ← Plot pattern/color/size",
        " ← Print figures in plot?",
        " ← Fit a function to data?",
        " ┐",
        " ├ Further options depend on the plot type",
        " ┘",
    });
    form_popup_any_key(kit, lines, {.column = 31, .row = 0, .frame = Frame::Double});
}

void impexp_help(FormKit& kit) {
    // Each line is padded to 52 characters. The one with "plots" looks two longer here because its
    // quotes are escaped.
    const FormMarkup lines = {
        "                                      EXPORT/IMPORT ",
        " EXPORT - can be used to export the current data    ",
        "   (from the NUV:GRAPH spreadsheet) to a text file  ",
        "   available to other programs (you can specify a   ",
        "   range of columns to be exported);                ",
        " IMPORT - can be used to load data from a text file ",
        "   produced by another program (you can select a    ",
        "   range of \"plots\" where the imported data will be ",
        "   placed in the NUV:GRAPH spreadsheet);            ",
        " Export/import is provided to exchange graph data   ",
        " with other applications; to access NUV data files  ",
        " use NUV:GRAPHICS module (press F1 in its menu).    ",
    };
    form_popup_any_key(kit, lines, {.column = 10, .row = 5, .frame = Frame::Double});
}
// clang-format on

} // namespace nuv::editors
