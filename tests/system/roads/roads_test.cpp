/*
 * Each row of a table is played as one test. A fresh Nuv is started over a folder of samples and
 * taken by keys to the start of the road. The programs that ended on the way are then dropped from
 * the list, so that only the row's own keys count. After those keys the test compares three
 * things: the programs that ended with their codes, the program that now waits, and the request
 * left in the shared record. The keys are put together from named fragments, which end in a space
 * where another may follow.
 */
#include "codes/request_code.hpp"
#include "records/shared_block.hpp"
#include "records/shared_record.hpp"

#include "tests/support/graph_table.hpp"
#include "tests/support/key_names.hpp"

#include <gtest/gtest.h>

#include <limits>

// Every way from one program to the next: who ends with which code, and what the next one is asked for.
namespace nuv::test {
namespace {

using enum RequestCode;

/// What is amiss before the road is taken.
enum class Trouble { None, FullDisk, BreakAtOnce };

// The rows fill these fields by position, so a new field belongs at the end with a default, as
// with the trouble, or every row has to change.
struct Road {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores only.
    std::string name;
    std::string from; ///< The keys from the main menu to where the road starts.
    std::string keys;
    // Every program that ends on the road with its code, in the order of ending and parted by a
    // comma and a space, just as ended_since joins them.
    std::string ended;
    RequestCode request; ///< In the shared record, when a program waits again.
    // The first word of Nuv's state. It is "none" in the rows where the road ends everything.
    std::string waiting;
    Trouble trouble = Trouble::None;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of Road. The
// names of the tests come from it too.
void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

// Four ways to a first graph. The way of "plane" passes through surfcalc and that of "points" does
// not, so Edited3D can leave spec3d straight for grafwin with code 205.
const std::string flat = "s 1 Enter Enter Enter ", points = "c 1 Enter Enter Enter ", plane = "t 1 Enter Enter Enter ",
                  icons = "i 2 Enter '1-4' Enter Enter t '6' Enter Enter ";
// Keys for the graph window, to be added after one of the graphs above.
const std::string leave = "Space Esc ", layout = "Space g ", options = "Space o ";
// These strings are built at run time in the order in which they stand here. A fragment must
// therefore be defined above the ones that use it: "saved" needs both "flat" and "leave", which
// would still be empty if they stood further down.
const std::string print_and_return = "F4 F4 PgUp z r Esc ", layout_first = "z t Esc ",
                  saved = flat + "Space f 'a' Enter " + leave;

/// Ways to get an error. Two cases are too few for a polynomial or a surface, and large titles leave a graph no room.
const std::string two_cases = "F1 Ctrl+Backspace 'two' Enter ", failed_fit = two_cases + "f 5 Enter Enter Enter ";
// The logarithm has no real value where x is 1000 or less.
const std::string bad_formula = "Down 6 'log(x-1000)' Enter ";
// Each pass goes down one line and ends with Left Left, which undoes its Right Right, so that the
// next Down starts from the same column.
const std::string large_titles = times(7, "Down 'Large' Enter Right Right 9 Left Left");
/// A 2D graph keeps room for its plot under seven such titles; under all eleven and scale values of size 9 it has none.
const std::string crowded_2d_layout =
    times(12, "Down 'Large' Enter Right Right 9 Left Left") + " Up Up Up Up Up Up Up Up Up Right Right Right Right 9";
/// On a full disk the environment's box comes first; the editor goes on to the style, which it cannot save.
const std::string save_on_full_disk = options + "Ctrl+S 'a' Enter Enter Space",
                  zero_step = "Right Up Up Up Up Up 0 Enter Esc", y_max_below_min = "Up Up Up Up Up Up 0 Enter Esc";

// clang-format off
const Road roads[] = {
    // From the front end.
    {"Prepare2D",        "",               flat,  "grafmenu 202, scale2d 205",               ShowGraph,       "grafwin"},
    {"Prepare3D",        "",               plane, "grafmenu 203, surfcalc 205",              ShowGraph,       "grafwin"},
    {"PrepareIcons",     "",               icons, "grafmenu 204, mvdefs 205",                ShowGraph,       "grafwin"},
    {"Print2D",          print_and_return, flat,  "grafmenu 202, scale2d 205, grafwin 213",  PrintAndReturn,  "grafmenu"},
    {"Print3D",          print_and_return, plane, "grafmenu 203, surfcalc 205, grafwin 213", PrintAndReturn,  "grafmenu"},
    {"PrintIcons",       print_and_return, icons, "grafmenu 204, mvdefs 205, grafwin 213",   PrintAndReturn,  "grafmenu"},
    {"SelectFile",       saved,            "z d", "grafmenu 205",                            SelectGraphFile, "grafwin"},
    {"BatchOfFiles",     saved,            "z b", "grafmenu 205",                            BatchPrintFiles, "grafwin"},
    {"LayoutFirst2D",    layout_first,     flat,  "grafmenu 206",                            GeneralLayout,   "spec2d"},
    {"LayoutFirst3D",    layout_first,     plane, "grafmenu 207",                            GeneralLayout,   "spec3d"},
    {"LayoutFirstIcons", layout_first,     icons, "grafmenu 208",                            GeneralLayout,   "specmv"},
    {"SaveStyle2D",      flat + leave,     "z s", "grafmenu 206",                            SaveStyle,       "spec2d"},
    {"SaveStyle3D",      plane + leave,    "z s", "grafmenu 207",                            SaveStyle,       "spec3d"},
    {"SaveStyleIcons",   icons + leave,    "z s", "grafmenu 208",                            SaveStyle,       "specmv"},
    {"TheEnd",           "",               "Esc", "grafmenu 211",                            ShowGraph,       "none"},

    // From the graph window.
    {"WindowLeft",     flat,           leave,         "grafwin 213", ShowGraph,       "grafmenu"},
    {"NoFileSelected", saved + "z d",  "Esc",         "grafwin 213", SelectCancelled, "grafmenu"},
    {"BatchDone",      saved + "z b",  "Space Enter", "grafwin 213", BatchPrintFiles, "grafmenu"},
    {"Layout2D",       flat,           layout,        "grafwin 206", GeneralLayout,   "spec2d"},
    {"Layout3D",       plane,          layout,        "grafwin 207", GeneralLayout,   "spec3d"},
    {"LayoutIcons",    icons,          layout,        "grafwin 208", GeneralLayout,   "specmv"},
    {"Data2D",         flat,           "Space d",     "grafwin 206", DataLayout,      "spec2d"},
    {"Options2D",      flat,           options,       "grafwin 206", OutputOptions,   "spec2d"},
    {"Options3D",      plane,          options,       "grafwin 207", OutputOptions,   "spec3d"},
    {"OptionsIcons",   icons,          options,       "grafwin 208", OutputOptions,   "specmv"},
    {"PrintBrokenOff", flat + "Space", "Enter",       "grafwin 205", ShowGraph,       "grafwin", Trouble::BreakAtOnce},

    // From the editors.
    {"Edited2D",         flat + layout,              "Esc",                "spec2d 205",               ShowGraph, "grafwin"},
    {"Edited3D",         points + layout,            "Esc",                "spec3d 205",               ShowGraph, "grafwin"},
    {"EditedIcons",      icons + layout,             "Esc",                "specmv 205",               ShowGraph, "grafwin"},
    {"EditedSurface",    plane + layout,             "Down 2 Esc",         "spec3d 203, surfcalc 205", ShowGraph, "grafwin"},
    {"Quit2D",           flat + layout,              "Ctrl+Q",             "spec2d 213",               ShowGraph, "grafmenu"},
    {"Quit3D",           plane + layout,             "Ctrl+Q",             "spec3d 213",               ShowGraph, "grafmenu"},
    {"QuitIcons",        icons + layout,             "Ctrl+Q",             "specmv 213",               ShowGraph, "grafmenu"},
    {"StyleSaved2D",     flat + leave + "z s",       "'mine' Enter Enter", "spec2d 213",               ShowGraph, "grafmenu"},
    {"StyleSaved3D",     plane + leave + "z s",      "'mine' Enter Enter", "spec3d 213",               ShowGraph, "grafmenu"},
    {"StyleSavedIcons",  icons + leave + "z s",      "'mine' Enter Enter", "specmv 213",               ShowGraph, "grafmenu"},
    {"QuitInErrorBox2D", flat + layout + y_max_below_min,   "Ctrl+C",             "spec2d 213",               ShowGraph, "grafmenu"},
    {"QuitInErrorBox3D", plane + layout + zero_step, "Ctrl+C",             "spec3d 213",               ShowGraph, "grafmenu"},

    // From surfcalc, when it is given up: Esc on a text that is no formula.
    {"FormulaGivenUp",    plane + layout + bad_formula + "Esc",      "'+' Esc", "surfcalc 207", GeneralLayout, "spec3d"},
    {"NewFormulaGivenUp", "t 6 Enter f 'z=log(x-1000)' Enter Enter", "'+' Esc", "surfcalc 213", GeneralLayout, "grafmenu"},

    // To errbox, which notes the way back before it shows its box. A full disk ends everything.
    {"ErrorInWindow",   two_cases, "f 5 Enter Enter Enter", "grafmenu 202, scale2d 205, grafwin 209", DataLayout, "errbox"},
    {"ErrorInSurfcalc", two_cases, plane,                   "grafmenu 203, surfcalc 209",             ShowGraph,  "errbox"},
    {"ErrorInSpec2d",   flat,      save_on_full_disk,       "grafwin 206, spec2d 209",                ShowGraph,  "errbox", Trouble::FullDisk},
    {"ErrorInSpec3d",   plane,     save_on_full_disk,       "grafwin 207, spec3d 209",                ShowGraph,  "errbox", Trouble::FullDisk},
    {"ErrorInSpecmv",   icons,     save_on_full_disk,       "grafwin 208, specmv 209",                ShowGraph,  "errbox", Trouble::FullDisk},
    {"ErrorInScale2d",  "",        flat + "Space",          "grafmenu 202, scale2d 209, errbox 255",  ShowGraph,  "none", Trouble::FullDisk},
    {"ErrorInMvdefs",   "",        icons + "Space",         "grafmenu 204, mvdefs 209, errbox 255",   ShowGraph,  "none", Trouble::FullDisk},

    // From errbox.
    {"BoxToMenu",        two_cases + plane,                     "Space",  "errbox 213", ShowGraph,     "grafmenu"},
    {"BoxToData2D",      failed_fit,                            "Space",  "errbox 206", DataLayout,    "spec2d"},
    {"BoxToLayout2D",    flat + layout + crowded_2d_layout + " Esc", "Space", "errbox 206", GeneralLayout, "spec2d"},
    {"BoxToLayoutIcons", icons + layout + large_titles + "Esc", "Space",  "errbox 208", GeneralLayout, "specmv"},
    {"QuitInBox",        failed_fit,                            "Ctrl+C", "errbox 255", DataLayout,    "none"},
};
// clang-format on

void play(Nuv& nuv, std::string_view keys) {
    // Nuv takes one command at a time, so the keys are first turned into the lines of a script.
    for (const std::string& line : script_of_keys(keys))
        nuv.command(line);
}

// Asking for the ended programs also empties the list, so a second call gives only what has ended
// in between. For the row Prepare2D the result is "grafmenu 202, scale2d 205", and it is empty if
// nothing has ended.
std::string ended_since(Nuv& nuv) {
    std::string all;
    for (const std::string& program : nuv.ended())
        all += (all.empty() ? "" : ", ") + program;
    return all;
}

// The record is taken to lie at the very start of the arena, so the two offsets add up to the
// place of the request within the block. One element is read there and taken as the code.
RequestCode request_of(Nuv& nuv) {
    return static_cast<RequestCode>(nuv.block().at(offsetof(SharedBlock, arena) + offsetof(SharedRecord, request)));
}

// The fixture holds nothing but the row, so each test builds its own folder and its own Nuv.
class Roads : public testing::TestWithParam<Road> {};

TEST_P(Roads, LeadToTheNextProgram) {
    const Road& road = GetParam();
    // Declared before the Nuv that works in it, so that it is also destroyed after it.
    const Folder folder;
    folder.add_samples();
    // The file that the keys of two_cases open: a line of names and two cases.
    folder.add_data("two.nuv", "X,Y,Z\n1,2,3\n2,3,5\n");
    Nuv nuv(folder);
    // Every road begins with the iris data open. That is why "from" may be empty, and why
    // two_cases first clears the name with Ctrl+Backspace before it types another.
    play(nuv, "F1 'iris' Enter " + road.from);
    // The result is dropped on purpose. Without this call WindowLeft, which expects "grafwin 213"
    // alone, would also see the programs that ended while its graph was being drawn.
    nuv.ended();

    // Set only now, because the way to the start has to write its files on a disk with room.
    if (road.trouble == Trouble::FullDisk)
        nuv.limit_disk(100);
    // The keys and Ctrl+C go out in a single command, so that the break follows at once. For
    // PrintBrokenOff the command is "burst Enter Ctrl+C".
    if (road.trouble == Trouble::BreakAtOnce)
        nuv.command("burst " + road.keys + " Ctrl+C");
    else
        play(nuv, road.keys);

    // The limit holds for the file of the block too.
    nuv.limit_disk(std::numeric_limits<std::uint64_t>::max());
    // The screen is printed only on a failure, and shows where the road really led.
    EXPECT_EQ(ended_since(nuv), road.ended) << nuv.screen();
    // If the state has no space in it, find gives npos and the whole text is compared.
    EXPECT_EQ(nuv.state().substr(0, nuv.state().find(' ')), road.waiting);
    // This is checked even when no program waits, since the record keeps the last request:
    // QuitInBox ends with "none" and still expects DataLayout.
    EXPECT_EQ(request_of(nuv), road.request);
}

// With an empty prefix a test is called Roads.LeadToTheNextProgram/Prepare2D, which is the form to
// use in a filter.
INSTANTIATE_TEST_SUITE_P(, Roads, testing::ValuesIn(roads), testing::PrintToStringParamName());

} // namespace
} // namespace nuv::test
