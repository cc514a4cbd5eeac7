/*
 * Lets the user pick variables for the roles of a graph in a small framed menu, and fills the
 * request when the choice is accepted. gopt_batch_variables chooses the lines and settles the
 * defaults, then runs a VariableScreen that draws, reads a key and edits in a loop. Edits go
 * straight into the roles of the shared menu state, so those already made remain when the user
 * leaves with Esc. Enter collects the roles into the request and checks them before the screen
 * closes.
 */
#include "grafmenu/shell/menu/variable_screen.hpp"

#include "common/text/strings.hpp"
#include "grafmenu/shell/dialogs/menu.hpp"
#include "grafmenu/shell/dialogs/number_entry.hpp"
#include "grafmenu/shell/menu/roles.hpp"
#include "grafmenu/shell/panel/variable_list.hpp"

#include <utility>

namespace nuv::grafmenu {
namespace {

constexpr std::string_view accept_hint = " <esc>  <cr>-OK ";

class VariableScreen {
public:
    VariableScreen(FrontEnd front, GraphRequest& request, std::vector<RoleLine> lines);

    bool run();

private:
    int needed_width() const;
    Place value_place(int line) const;
    std::string value_text(const RoleLine& line, int room) const;
    void draw(FrameStyle style, std::string_view hint);

    bool edit_from_highlight();
    void edit_variable(const RoleLine& line);
    bool edit_list(const RoleLine& line);
    std::optional<std::string_view> complaint();

    Console& console_;
    // Members are initialised in the order declared here, and the number width and list limit read
    // the data set, so it has to stand before them.
    DataSet& data_;
    RoleAssignment& roles_;
    GraphRequest& request_;
    std::vector<RoleLine> lines_;
    /// The cells that a variable number takes, with the blank after it.
    int number_width_;
    int list_limit_;
    Area area_;
    MenuRecord menu_;
};

VariableScreen::VariableScreen(FrontEnd front, GraphRequest& request, std::vector<RoleLine> lines)
    : console_(front.console), data_(front.data), roles_(front.state.roles), request_(request),
      lines_(std::move(lines)), number_width_(static_cast<int>(std::to_string(data_.variable_count()).size()) + 1),
      list_limit_(std::min(data_.variable_count(), largest_list(request.entry))) {
    const int count = static_cast<int>(lines_.size());
    // Up to three lines start at row 20, and four start at row 18 to make room. The width is
    // capped at 78 because the frame starts in column 3.
    area_ = {.row = count < 4 ? 20 : 18, .column = 3, .width = std::min(needed_width(), 78), .height = count + 2};
    menu_ = {.row = area_.row + 1, .columns = {{.column = area_.column + 2}}};
    for (const RoleLine& line : lines_)
        menu_.columns.front().items.emplace_back(line.text);
}

int VariableScreen::needed_width() const {
    int width = 31;
    for (const RoleLine& line : lines_) {
        const int text = static_cast<int>(line.text.size());
        width = std::max(width, text + 21);
        // A batch list is shown only as a count, so it does not widen the frame. For other lists
        // the width allows for the most numbers they may hold: 12 variables and a limit of 10 need
        // 10 * 3 cells plus the text and margins.
        if (line.is_list() && line.role != Role::Batch)
            width = std::max(width, text + list_limit_ * number_width_ + 7);
    }
    return width;
}

Place VariableScreen::value_place(int line) const {
    const Place text = menu_.place_of(line);
    // Drawing and number entry both take the place from here, so the field opens exactly over the
    // value shown.
    return {text.row, text.column + static_cast<int>(lines_[line].text.size()) + 3};
}

std::string VariableScreen::value_text(const RoleLine& line, int room) const {
    const std::vector<int>& variables = roles_[line.role];
    // An empty role is shown as turned off, whether it is a list or a single variable.
    if (variables.empty())
        return "OFF";
    // Numbers are padded to the widest one so that the names line up: with 12 variables, number 3
    // is written as " 3 - " and its name.
    if (!line.is_list())
        return str_right_justify(std::to_string(variables.front()), number_width_ - 1) + " - " +
               data_.file->variable_name(variables.front());
    const std::string list = gopt_format_var_list(variables);
    // A list that does not fit its room falls back to the count, as a cut-off list would hide part
    // of the choice.
    return line.role != Role::Batch && std::ssize(list) <= room ? list : formatted("%zu variables", variables.size());
}

void VariableScreen::draw(FrameStyle style, std::string_view hint) {
    Screen& screen = console_.screen;
    screen.clear_rect(area_);
    screen.frame(area_, style);
    // The hint lies on the bottom border, so it has to be written after the frame.
    screen.write({area_.last_row(), area_.last_column() - 1 - static_cast<int>(hint.size())}, hint, Ink::Prompt);
    menu_draw(screen, menu_, style == FrameStyle::Double ? Highlight::Shown : Highlight::Hidden);
    for (int line = 0; line < std::ssize(lines_); ++line) {
        const Place at = value_place(line);
        const int room = area_.last_column() - at.column;
        screen.write_field(at, value_text(lines_[line], room), room, Ink::Item);
    }
}

void VariableScreen::edit_variable(const RoleLine& line) {
    std::vector<int>& variable = roles_[line.role];
    const Place at = value_place(menu_.selected);
    // Clears the old number and name, which are wider than the entry field and would stay visible
    // beside it.
    console_.screen.blank_row(at, area_.last_column() - at.column);
    const NumberField field{.at = at,
                            .width = number_width_ + 1,
                            .message_at = {area_.row, area_.column + 2},
                            .kind = FieldKind::VariableNumber};
    const auto shown = variable.empty() ? std::nullopt : std::optional(variable.front());
    if (const auto number = int_entry(console_, field, shown, {1, data_.variable_count()}))
        variable = {*number};
    else if (line.optional)
        variable.clear();
}

bool VariableScreen::edit_list(const RoleLine& line) {
    const auto list = varlist_entry(console_, data_,
                                    {.prompt = line.prompt,
                                     .text = gopt_format_var_list(roles_[line.role]),
                                     .max_count = line.role == Role::Batch ? data_.variable_count() : list_limit_});
    // An empty list counts as leaving, so a list role keeps its former variables and cannot be
    // emptied here.
    if (!list || list->empty())
        return false;
    roles_[line.role] = *list;
    return true;
}

/// Opens the highlighted role, and its neighbours for as long as entries end with Up or Down. False leaves the screen.
bool VariableScreen::edit_from_highlight() {
    for (;;) {
        draw(FrameStyle::Double, accept_hint);
        const RoleLine& line = lines_[menu_.selected];
        // Giving up a list leaves the whole screen, while giving up a single variable only ends
        // that entry.
        if (!line.is_list())
            edit_variable(line);
        else if (!edit_list(line))
            return false;

        // The key that closed the entry is looked at again: Up or Down moves the highlight and
        // opens the next role at once, and any other returns to the main loop.
        const KeyCode ending = console_.keys.current();
        if (ending != key::up && ending != key::down)
            return true;
        menu_select(console_, menu_, ending);
    }
}

std::optional<std::string_view> VariableScreen::complaint() {
    // The request is filled before the checks, so it holds the new variables even when a complaint
    // follows. The batch list is not collected and so is not checked here.
    gopt_collect_variables(request_, roles_);
    const auto known = [&](int variable) { return data_.file->has_variable(variable); };
    if (!std::ranges::all_of(request_.variables, known))
        return " Unkonown variables ";
    if (too_many_variables(request_))
        return " Too many selected variables ";
    return std::nullopt;
}

bool VariableScreen::run() {
    const bool single = lines_.size() == 1;
    // With one line there is nothing to pick, so its entry opens at once. Leaving a list entry
    // here ends the screen before the menu loop starts.
    if (single && !edit_from_highlight())
        return false;

    for (std::string_view hint = accept_hint;;) {
        // The exchange puts the usual hint back after each draw, so a complaint is shown until the
        // next key and then gives way.
        draw(FrameStyle::Double, std::exchange(hint, accept_hint));
        const KeyCode key = console_.keys.read_code();
        if (key == key::esc)
            return false;
        if (key == key::enter) {
            const auto problem = complaint();
            if (!problem)
                break;
            // The loop goes on with the complaint as its hint, and the user can correct the roles.
            hint = *problem;
        } else if (single || key == key::space || menu_select(console_, menu_, key) == MenuStep::Chosen) {
            if (!edit_from_highlight())
                return false;
        }
    }
    // The single frame without a hint shows that the screen no longer has the keys.
    draw(FrameStyle::Single, "");
    return true;
}

} // namespace

bool gopt_batch_variables(FrontEnd front, GraphRequest& request) {
    GraphMenuState& state = front.state;
    std::vector<RoleLine> lines = role_lines(request.entry, state.switches.batch_on);
    // A graph without roles needs no screen; the request is left as it came.
    if (lines.empty())
        return true;

    // Defaults are given only to empty roles, so both lists are cleared first when the last graph
    // was not a double-Y one; they are then split afresh. Going from one double-Y graph to another
    // keeps the lists.
    if (is_double_y(request.graph()) && !is_double_y(state.switches.last_graph_number)) {
        state.roles[Role::LeftList].clear();
        state.roles[Role::RightList].clear();
    }
    assign_default_roles(state.roles, lines, front.data.variable_count(), largest_list(request.entry));
    // The lines are moved away last, since the defaults above still read them.
    return VariableScreen(front, request, std::move(lines)).run();
}

} // namespace nuv::grafmenu
