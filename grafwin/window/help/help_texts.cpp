/*
 * Keeps the wording of the help windows in constant arrays of mark-up lines, one for each topic.
 * help_texts joins each array to a page of the tutorial, and help_text picks the row by the number
 * of the topic. Nothing is copied on the way: the spans point to arrays that last as long as the
 * program, so a caller may keep the reference it gets.
 */
#include "grafwin/window/help/help_texts.hpp"

namespace nuv::grafwin {
namespace {

// clang-format off
constexpr std::string_view bar_3d_help[] = {
    "                  INTERNAL MENU: 3D GRAPHS  (F9-more help) ",
    " PRINT - produce hard copy; save/retrieve 3D graph styles",
    "   and defaults (colors, patterns, fonts, output settings)",
    " FILE - review, load, merge, save NUV graph files (.NGF)",
    " GENERAL/LAYOUT - call general graph specifications screen",
    " ROTATE - call mini-graph \x1A rotate (cursors) \x1A press <cr>",
    " DRAW - draw and write on-screen (NUV drawing tools)",
    " META - place on-screen graphs and art from .NGF files",
    " <esc> - exit to the NUV:GRAPHICS opening menu",
};

// The lines follow the fields of bar_2d in command_bar.cpp, without its Help button. DATA/LAYOUT
// stands where the 3D text has ROTATE, just as own_command differs between the two bars, so a
// command added to a bar needs its line here.
constexpr std::string_view bar_2d_help[] = {
    "                  INTERNAL MENU: 2D GRAPHS  (F9-more help) ",
    " PRINT - produce hard copy; save/retrieve 2D graph styles",
    "   and defaults (colors, patterns, fonts, output settings)",
    " FILE - review, load, merge, save NUV graph files (.NGF)",
    " GENERAL/LAYOUT - call general graph specifications screen",
    " DATA/LAYOUT - call data spreadsheet, individual plot specs",
    " DRAW - draw and write on-screen (NUV drawing tools)",
    " META - place on-screen graphs and art from .NGF files",
    " <esc> - exit to the NUV:GRAPHICS opening menu",
};

// One line shorter than the 2D and 3D texts, because this bar's own_command is None. The title is
// padded on the left to the same 59 characters: 8 blanks and 51 characters here, 18 and 41 there.
constexpr std::string_view bar_multivariate_help[] = {
    "        INTERNAL MENU: MULTIVARIATE GRAPHS  (F9-more help) ",
    " PRINT - produce hard copy; save/retrieve mVar graph styles",
    "   and defaults (colors, patterns, fonts, output settings)",
    " FILE - review, load, merge, save NUV graph files (.NGF)",
    " GENERAL/LAYOUT - call general graph specifications screen",
    " DRAW - draw and write on-screen (NUV drawing tools)",
    " META - place on-screen graphs and art from .NGF files",
    " <esc> - exit to the NUV:GRAPHICS opening menu",
};

// Each string is one row of the window, so paragraphs are broken by hand and their further rows
// start with three blanks.
constexpr std::string_view print_help[] = {
    "                        POP-UP MENU: PRINT  (F9-more help) ",
    " PRINTER, PLOTTER - print or plot graph (or export it to a",
    "   foreign file format, such as HPGL, Postscript, etc)",
    " METAFILE - save graph to the currently installed metafile",
    "   format (such as CGM, DXF, etc)",
    " OPTIONS - call menu for: (a) selecting orientation, size,",
    "   proportions and 'color=pattern' settings for printouts;",
    "   (b) saving/retrieving styles and defaults for the",
    "   current type of graphs (colors, patterns, fonts, etc)",
};

// The warning about overwriting is the question in ask_save_name; ask_load_name asks only about
// the file to be loaded. F1 must agree with review_key in command_bar.cpp.
constexpr std::string_view file_help[] = {
    "                         POP-UP MENU: FILE  (F9-more help) ",
    " F1 - review directory of .NGF (NUV graphics format) files",
    " SAVE - save graph in a .NGF format file",
    " MERGE - replace data from the current graph with data from",
    "   a merged .NGF graphics file (preserve all graph specs)",
    " LOAD - load a .NGF graphics file;  Note: a warning is",
    "   issued only to prevent overwriting disk files; no",
    "   warning is issued when an unsaved graph is replaced by",
    "   a new graph loaded from a disk file.",
};

// F2 and F4 are explained again in object_help, so a change to either key belongs in both texts.
constexpr std::string_view draw_help[] = {
    "                         POP-UP MENU: DRAW  (F9-more help) ",
    " ENTER - enter an object (line, text..); a miniature object",
    "   will appear on the screen; press F2 to change object, or",
    "   use cursors/mouse to drag it; <Insert> toggles between",
    "   quick/fine movements; press F4 or (left button) to turn",
    "   off the drag mode and resize the object; press F1..10 to",
    "   change object styles; press <Enter> to place the object",
    " MODIFY - select an object from screen to be changed/edited",
    " CANCEL - select an object from screen to be deleted",
};

// An escaped quote takes two characters in the source but one on the screen, so the row with
// "box-drawing" is shorter than it looks.
constexpr std::string_view meta_help[] = {
    "                    PULL-UP MENU: META graphics management ",
    " To embed a graph, enter its file name (assumed extension",
    " is .NGF), and press <Enter>; the \"box-drawing\" icon will",
    " appear allowing you to select the graph position and size;",
    " options available while draging/resizing the box allow you",
    " to set background (overlay/clear/pattern) and other specs.",
    " MODIFY, CANCEL - select graph from screen to change/delete",
    " CLEAR GRAPH - clear entire screen (for new graph/drawing)",
    " F1 - review/select a .NGF graph file from disk directory",
};

constexpr std::string_view object_help[] = {
    " F2 (or double-click left mouse button) - change the object",
    "   type: BOX, ELLIPSE, ARROW, POLYLINE, TEXT",
    " F3 - mode: DYNAMIC - object is dynamically attached to XY",
    "   scale coordinates of the graph; FIXED - object is fixed",
    "   on the screen (independent of changes made to graph)",
    " F4 (or click left button) - drag: ON - drag the object;",
    "   OFF - resize, expand object; press <Insert> to toggle",
    "   between quick and fine cursor movements;",
    " F5, F6, F7, F8 - pattern, background, thickness, color",
};

// These 24 narrow rows are too many for the 12 lines up of show_help_window's own place, so the
// window needs a top_left. Without the ^c codes each row has 23 characters, with dots filling the
// gap: 4 for <F9>, 10 dots and 9 for "more Help". A changed word must take or give dots to keep
// the right edge straight. A hex escape such as \x1A ends only at a character that is no hex
// digit, so a letter from a to f must not follow it directly.
constexpr std::string_view text_help[] = {
    "<^c[k]F9^c[t]>..........more Help",
    "<^c[k]F5^c[t]>........font tables",
    "^c[k]\x1B\x18\x19\x1A^c[t],^c[k] Ctrl+\x1B^c[t], ^c[k]Ctrl+\x1A^c[t]...",
    "...cursor (if drag:OFF)",
    "^c[k]Alt+L^c[t], ^c[k]Alt+C^c[t], ^c[k]Alt+R^c[t],   ",
    "^c[k]Alt+T^c[t], ^c[k]Alt+H^c[t], ^c[k]Alt+B^c[t]....",
    ".vert & horiz alignment",
    "<^c[k]GREY+^c[t]>.....Superscript",
    "<^c[k]GREY-^c[t]>.......Subscript",
    "<^c[k]GREY*^c[t]>....Explode (*2)",
    "<^c[k]PgUp^c[t]>........\xAE Line Up",
    "<^c[k]PgDn^c[t]>......\xAE Line Down",
    "<^c[k]Ctrl+PgUp^c[t]>.....Line Up",
    "<^c[k]Ctrl+PgDn^c[t]>...Line Down",
    "<^c[k]End^c[t]>.....Local Newline",
    "<^c[k]Ctrl+End^c[t]>......Newline",
    "<^c[k]Home^c[t]>...Previous Level",
    "<^c[k]Ctrl+Home^c[t]>..Main Level",
    "<^c[k]Ctrl+Q^c[t]>....Close Local",
    "<^c[k]Ctrl+S^c[t]>......STOP code",
    "<^c[k]Ctrl+BackSp^c[t]>...Go back",
    "<^c[k]Tab^c[t]>.........Underline",
    "<^c[k]Shift+Tab^c[t]>...Upperline",
    "<^c[k]Alt+[n+1]^c[t]>....n-Legend",
};

// F3 and F4 work as in object_help, but F2 switches the frame here instead of changing the type of
// the object.
constexpr std::string_view meta_box_help[] = {
    "       DRAW A BOX (LOCATION) FOR THE GRAPH TO BE EMBEDDED: ",
    " F3 - mode: DYNAMIC - the embedded graph position will be",
    "   dynamically attached to the main graph XY scale; FIXED -",
    "   the embedded graph will be independent of main graph;",
    " F4 (or click left button) - drag: ON - drag the rectangle;",
    "   OFF - resize, expand rectangle; press <Insert> to toggle",
    "   between quick and fine cursor movements;",
    " F6 - background for embedded graph: clear or use a pattern",
    " F2, F7/F8 - embedded graph frame: ON/OFF, thickness, color",
};

// Two rows reach 60 characters, the widest in these texts. The window starts 63 columns from the
// right edge of the screen, which limits how far a row may grow.
constexpr std::string_view font_tables_help[] = {
    "                 FONT TABLES MENU (review font/symbol sets)",
    "  Use the FONT and SIZE toggle switches to select a desired ",
    " font/symbol table.  Use the SHOW or PRINTER/F4 switches to ",
    " display the requested font/symbol table or print it (the ",
    " current graph color and hard copy options will be used). ",
    "  In order to enter a special letter or symbol that is not ",
    " supported directly by your keyboard, hold down the <Alt> ",
    " key and enter its number (the sum of its row and column ",
    " numbers in the font table) using the numeric keypad keys. ",
};

// The rows must stand in the order of HelpTopic, whose number is the index. The static_assert
// below checks only the count: 11 rows need FontTables to be 10, but two swapped rows would still
// compile and show the wrong text. A topic added after FontTables needs the assert changed as
// well. The three bars share page 1 and the other topics have pages 2 to 9.
constexpr HelpText help_texts[] = {
    {.lines = bar_3d_help,           .tutorial_page = 1},
    {.lines = bar_2d_help,           .tutorial_page = 1},
    {.lines = bar_multivariate_help, .tutorial_page = 1},
    {.lines = print_help,            .tutorial_page = 2},
    {.lines = file_help,             .tutorial_page = 3},
    {.lines = draw_help,             .tutorial_page = 4},
    {.lines = meta_help,             .tutorial_page = 5},
    {.lines = object_help,           .tutorial_page = 6},
    {.lines = text_help,             .tutorial_page = 7},
    {.lines = meta_box_help,         .tutorial_page = 8},
    {.lines = font_tables_help,      .tutorial_page = 9},
};
// clang-format on
static_assert(std::size(help_texts) == static_cast<std::size_t>(HelpTopic::FontTables) + 1);

} // namespace

// The index is not checked, so topic must be one of the enumerators that have a row.
const HelpText& help_text(HelpTopic topic) {
    return help_texts[static_cast<std::size_t>(topic)];
}

} // namespace nuv::grafwin
