/*
 * Builds the bar at the bottom of the graph window, runs it and turns what the user did into one
 * command. A CommandBar makes its pull-ups first; run then pairs the fields in the bar's mark-up
 * with the list from items. The number of the field picks the topic and, together with the entry
 * in a pull-up, the command. Mark-up, items and commands are matched by position alone, so they
 * must change together.
 */
#include "grafwin/window/menu/command_bar.hpp"

#include "grafwin/window/dialog/dialog.hpp"

namespace nuv::grafwin {
namespace {

using enum InternalMenuCommand;

/// What differs between the bars of the families.
struct BarLayout {
    // Has one field for each item that items keeps, in the same order: eight for 2D and 3D, seven
    // for multivariate graphs.
    std::string_view markup;
    InternalMenuCommand own_command; ///< What stands after General/layout, if anything.
    // Counted from the left end of the bar. draw_column lies two columns left of the word draW,
    // mark-up left out: the word starts at 47 in the 2D bar, which gives 45.
    int draw_column, meta_column;
    HelpTopic topic;
};

// clang-format off
constexpr BarLayout bar_2d{
    .markup = " ^f[Print]   ^f[File]   ^f[General/layout]   ^f[Data/layout]   ^f[draW]   ^f[Meta]  ^f[Help/F9]  ^f[<esc>] ",
    .own_command = DataLayout, .draw_column = 45, .meta_column = 36, .topic = HelpTopic::Bar2D};
constexpr BarLayout bar_3d{
    .markup = " ^f[Print]    ^f[File]    ^f[General/layout]    ^f[Rotate]   ^f[draW]   ^f[Meta]   ^f[Help/F9]   ^f[<esc>] ",
    .own_command = Rotate, .draw_column = 43, .meta_column = 35, .topic = HelpTopic::Bar3D};
constexpr BarLayout bar_multivariate{
    .markup = " ^f[Print]     ^f[File]     ^f[General/layout]      ^f[draW]     ^f[Meta]     ^f[Help/F9]     ^f[<esc>] ",
    .own_command = None, .draw_column = 38, .meta_column = 32, .topic = HelpTopic::BarMultivariate};
// clang-format on

constexpr int bar_columns = 80;
// Entries count from 0, and the name field comes first. In the File pull-up the choice is 1 and
// Review 2; in the Meta pull-up Review is 1.
constexpr int file_review_entry = 2, meta_review_entry = 1;
constexpr const char* name_line = "File:^f[_________________________________]";
constexpr KeyCode help_key = key::f(9), review_key = key::f(1);

/// A field of the bar: a button with one command, or a pull-up with one for each of its entries.
struct BarItem {
    GDialogField field;
    std::vector<InternalMenuCommand> commands;
    HelpTopic topic;
};

const BarLayout& layout_of(GraphFamily family) {
    if (family == GraphFamily::Graph2D)
        return bar_2d;
    return family == GraphFamily::Graph3D ? bar_3d : bar_multivariate;
}

/// The keys of a pull-up that has a name field, which would otherwise take them for the start of an edit.
std::function<bool(GDialog&, KeyCode)> name_menu_keys(int review_entry) {
    // True means that the key has been dealt with. After giving up, the key still counts:
    // command_of turns tab into Redraw and F9 into Help.
    return [review_entry](GDialog& menu, KeyCode key) {
        switch (key) {
        case review_key: menu.choose(review_entry); return true;
        case key::tab:
        case help_key: menu.give_up(); return true;
        case key::left:
        case key::right:
            if (!menu.step(key == key::left ? Direction::Left : Direction::Right))
                menu.give_up();
            return true;
        default: return false;
        }
    };
}

// The position is cast to a FileAction in run, so the order must be that of the enumerators. Merge
// stands last, so leaving it out moves no other.
std::vector<std::string> file_actions(GraphFamily family) {
    if (family == GraphFamily::Graph2D || family == GraphFamily::Graph3D)
        return {"Save", "Load", "Merge"};
    return {"Save", "Load"};
}

/// The bar of one family with its four pull-ups.
class CommandBar {
public:
    /// Lays out the pull-ups of a family's bar, which open above the bar at the bottom of the screen.
    static CommandBar place(const DialogScreen& screen, GraphFamily family, MenuNames names) {
        // The braces build the result in its final place, without a move, so the address of
        // file_action_ that file_ holds stays right.
        return {screen, family, names};
    }

    MenuChoice run() {
        const std::vector<BarItem> all = items();
        DialogSpec bar{.lines = {std::string(layout_.markup)},
                       .top_left = {screen_.centred(bar_columns), screen_.bottom_line()}};
        for (const BarItem& item : all)
            bar.fields.push_back(item.field);

        const DialogResult result = GDialog::place(screen_, std::move(bar)).run();
        // Looked up even when no command was chosen, because F9 needs the topic of the field it
        // was pressed on.
        const BarItem& item = all.at(result.field);
        return {.command = command_of(result, item),
                .topic = item.topic,
                .file_action = static_cast<FileAction>(file_action_)};
    }

private:
    CommandBar(const DialogScreen& screen, GraphFamily family, MenuNames names)
        : screen_(screen), layout_(layout_of(family)),
          print_(GDialog::place(screen, {.lines = {"^f[Printer ]", "^f[ploTter ]", "^f[mEtafile]", "^f[Options ]"},
                                         .top_left = above_bar(0, 7)})),
          file_(GDialog::place(
              screen, {.lines = {name_line, "Save/Load/Merge: ^f[_____]      ^f[Review/F1] "},
                       .fields = {DialogText{&names.current_name}, DialogChoice{&file_action_, file_actions(family)}},
                       .top_left = above_bar(0, 5),
                       .on_key = name_menu_keys(file_review_entry)})),
          draw_(GDialog::place(screen, {.lines = {"^f[ Enter  ]", "^f[ mOdify ]", "^f[ Cancel ]"},
                                        .top_left = above_bar(layout_.draw_column, 6)})),
          meta_(GDialog::place(screen, {.lines = {name_line, "^f[Review/F1]  ^f[Modify]  ^f[Cancel]  ^f[cLear graph]"},
                                        .fields = {DialogText{&names.meta_name}},
                                        .top_left = above_bar(layout_.meta_column, 5),
                                        .on_key = name_menu_keys(meta_review_entry)})) {}

    // The callers pass their number of text lines plus 3: Print has 4 and passes 7, Draw has 3 and
    // passes 6, File and Meta have 2 and pass 5.
    Point above_bar(int column, int lines) const {
        return Point{screen_.centred(bar_columns), 0} + screen_.at(column, lines);
    }

    BarItem button(InternalMenuCommand command) const { return {DialogButton{}, {command}, layout_.topic}; }

    std::vector<BarItem> items() {
        // The name field and the action choice of the File pull-up both give File, hence the
        // repeated command.
        std::vector<BarItem> all{
            {DialogPullUp{&print_}, {Printer, Plotter, Metafile, OutputOptions}, HelpTopic::Print},
            {DialogPullUp{&file_}, {File, File, FileReview}, HelpTopic::File},
            button(GeneralLayout),
            button(layout_.own_command),
            {DialogPullUp{&draw_}, {DrawEnter, DrawModify, DrawCancel}, HelpTopic::Draw},
            {DialogPullUp{&meta_}, {Embed, EmbedReview, MetaModify, MetaCancel, ClearGraph}, HelpTopic::Meta},
            button(Help),
            button(Leave),
        };
        // For multivariate graphs own_command is None. Its item must go, or each field from draW
        // on would get the item before its own.
        std::erase_if(all, [](const BarItem& item) { return item.commands.front() == None; });
        return all;
    }

    static InternalMenuCommand command_of(const DialogResult& result, const BarItem& item) {
        // F1 in the File pull-up chooses entry 2, which gives FileReview.
        if (result.how == DialogResult::How::Chosen)
            return item.commands.at(result.entry);
        if (result.how == DialogResult::How::Cancelled)
            return Leave;
        if (result.key == key::tab)
            return Redraw;
        return result.key == help_key ? Help : None;
    }

    // Members are set up in this order, so screen_, layout_ and file_action_ are ready before the
    // pull-ups that use them.
    const DialogScreen& screen_;
    const BarLayout& layout_;
    int file_action_ = static_cast<int>(FileAction::Save);
    GDialog print_, file_, draw_, meta_;
};

} // namespace

// The bar lives for this one call, so the file action starts as Save each time.
MenuChoice run_command_bar(const DialogScreen& screen, GraphFamily family, MenuNames names) {
    return CommandBar::place(screen, family, names).run();
}

} // namespace nuv::grafwin
