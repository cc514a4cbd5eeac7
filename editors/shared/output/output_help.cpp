/*
 * Builds the help popup for the output screen from a block on page options and printed patterns,
 * which is shown for every family, and a block on style files, which is added for families other
 * than Page.
 */
#include "editors/shared/output/output_help.hpp"

#include "common/dialogs/popups.hpp"
#include "editors/shared/layout/screen_parts.hpp"
#include "editors/shared/style/style_file.hpp"

namespace nuv::editors {

void outopt_help(FormKit& kit, GraphFamily family) {
    // clang-format off
    FormMarkup lines = drawn_lines({
        " ^c[k]PRINTOUT OPTIONS^c[t]",
        " ┌────────────────────┐",
        " │         ↓ Y        │  Origin: the top left corner of the ",
        " │ X ┌───────────┐    │    graph; here X = 20 %, Y = 25 %",
        " │ → │    ▄ █ ▄  │    │  Width: of the largest that fits the ",
        " │   │  ▄ █ █ █  │    │    page; here 60 %",
        " │   └───────────┘    │  Height: at 100 %, as here, the graph ",
        " │    ←─ width ─→     │    has the proportions of the screen",
        " │                    │",
        " └────────────────────┘",
        " The COLOR=PATTERN assignments represent solid color fills",
        " in black-and-white printouts and on mono screens.",
        " Sequencing gives each output file the next free number.",
    });
    // Kept apart because one line is put together at run time with the family's default name.
    const FormMarkup styles = {
        " ",
        " ^c[k]SAVE/RETRIEVE CURRENT GRAPH CATEGORY STYLE^c[t]",
        " A style holds the colors, sizes and patterns of a graph;",
        " the options of this screen are saved with it. Saving under",
        " the default configuration file name, ^c[n]" + default_style_name(family) + "^c[t], makes",
        " the current style the default for new graphs.",
    };
    // clang-format on
    if (family != GraphFamily::Page)
        lines.insert(lines.end(), styles.begin(), styles.end());
    form_popup_any_key(kit, lines, {.column = 10, .row = 1, .frame = Frame::Double, .title = "NUV:GRAPHICS"});
}

} // namespace nuv::editors
