/*
 * Shows the offered options with their values in a window at the right of the screen and lets the
 * user change them. numeric_options is the loop: it draws, reads a key through next_key and hands
 * a choice to open_selected, which picks the edit overload by the type of the option's field. The
 * edits write into the request's options, and the next draw shows the result. Number entries end
 * in store, where an entry without a result turns the option OFF.
 */
#include "grafmenu/shell/options/option_list.hpp"

#include "grafmenu/shell/options/option_lines.hpp"
#include "grafmenu/shell/options/side_help.hpp"
#include "grafmenu/shell/options/text_options.hpp"

namespace nuv::grafmenu {
namespace {

constexpr std::string_view turn_off_hint = " To turn a numerical option OFF, select option and press <esc> ";

Area window_for(std::span<const Option> options) {
    int width = 25;
    for (const Option option : options)
        width = std::max(width, option_line_width(option));
    const int count = static_cast<int>(options.size());
    // Row plus height is 24 whatever the count, so the window grows upwards from a fixed bottom
    // edge: ten options give row 12 and height 12.
    return {.row = 22 - count, .column = screen_columns - width, .width = width, .height = count + 2};
}

std::vector<std::string> item_texts(std::span<const Option> options, GraphType type) {
    constexpr std::string_view first = "1-st ";
    std::vector<std::string> items;
    for (const Option option : options) {
        std::string& text = items.emplace_back(option_text(option));
        // Both strings have five characters, so a value placed by the length of option_text still
        // lines up. The swap comes before the hot letters, which are picked from the final words.
        if (option == Option::FirstCategories && type == GraphType::Graphs4D)
            text.replace(text.find(first), first.size(), "(two)");
    }
    return with_unique_hot_letters(std::move(items));
}

/// What the entry of a real option that is OFF proposes.
float start_value(Option option, const RealOption& number, const OptionValues& values) {
    switch (option) {
    case Option::DeviationLevel: return 0.0f;
    case Option::IntervalValue: return 1.0f;
    case Option::EllipseCoefficient:
    case Option::ConfidenceLevel: return 0.95f;
    case Option::Stiffness: return 0.25f;
    // The smallest level that Checks::outliers accepts.
    case Option::OutliersLevel: return values.interval_value.value_or(1.0f);
    case Option::MaxX:
    case Option::MaxY:
    case Option::MaxZ: return number.max;
    default: return number.min;
    }
}

/// The variable whose values the deviation level is given in: the Y variable, or the first of the Y list, of a 2D
/// graph; the Z variable of a 3D one. The frequency graphs have none, since their levels are counts.
int deviation_variable(const GraphRequest& request) {
    const RoleAssignment& roles = request.roles;
    const Role role = request.type() == GraphType::Scatterplots3D ? Role::Z
                      : roles.count(Role::Y) > 0                  ? Role::Y
                                                                  : Role::YList;
    return roles.count(role) > 0 ? roles[role].front() : 0;
}

/// The variable that a category option divides: a category variable, or the (first) X or Y variable.
int categorised_variable(const GraphRequest& request, Option option) {
    const auto first_of = [&](Role role, Role list) {
        const RoleAssignment& roles = request.roles;
        // With no variable in either role the result is 0, the same mark for none that
        // deviation_variable gives.
        return roles.count(role) > 0 ? roles[role].front() : roles.count(list) > 0 ? roles[list].front() : 0;
    };
    switch (option) {
    case Option::FirstCategories: return first_of(Role::FirstCategory, Role::FirstCategory);
    case Option::SecondCategories: return first_of(Role::SecondCategory, Role::SecondCategory);
    case Option::XCategories: return first_of(Role::X, Role::XList);
    default: return first_of(Role::Y, Role::YList);
    }
}

template <class T, class Entered>
void store(NumberOption<T>& number, std::optional<Entered> entered) {
    if (entered)
        number.set(static_cast<T>(*entered));
    else
        number.clear();
}

} // namespace

// Members are initialised in the order of their declaration, not of this list: options_ has to be
// declared before area_, and area_ before menu_, since each is computed from the one before.
OptionList::OptionList(Console& console, DataSet& data, const GraphRequest& request)
    : console_(console), data_(data), request_(request), options_(request.offered_options.list()),
      area_(window_for(options_)), menu_{.row = area_.row + 1,
                                         .columns = {{.column = area_.column + 2,
                                                      .items = item_texts(options_, request.type())}}} {}

void OptionList::select(Option option) {
    const auto found = std::ranges::find(options_, option);
    // An option that is not in the list leaves the selection where it was.
    if (found != options_.end())
        menu_.selected = static_cast<int>(found - options_.begin());
}

Place OptionList::value_place(int item) const {
    const Place text = menu_.place_of(item);
    return {text.row, text.column + static_cast<int>(option_text(options_[item]).size()) + 3};
}

void OptionList::draw(FrameStyle style) {
    Screen& screen = console_.screen;
    const bool active = style == FrameStyle::Double;
    screen.clear_rect(area_);
    screen.frame(area_, style);
    screen.clear_last_row();
    if (active) {
        screen.write({area_.last_row(), area_.last_column() - 1 - static_cast<int>(hint.size())}, hint, Ink::Prompt);
        screen.write({screen.rows(), 2}, turn_off_hint, Ink::Prompt);
    }
    menu_draw(screen, menu_, active ? Highlight::Shown : Highlight::Hidden);

    for (int item = 0; item < std::ssize(options_); ++item) {
        const Place at = value_place(item);
        const int room = area_.last_column() - at.column;
        std::string value = option_value_text(request_.options, options_[item]);
        // The dots count towards the room: with 15 columns, a longer text keeps its first 12
        // characters.
        if (std::ssize(value) > room)
            value = value.substr(0, room - 3) + "...";
        screen.write(at, value, Ink::Item);
    }
}

NumberField OptionList::number_field(int width) {
    const Place at = value_place(menu_.selected);
    console_.screen.blank_row(at, area_.last_column() - at.column);
    return {.at = at, .width = width, .message_at = {area_.row, area_.column + 2}};
}

void OptionList::edit(Flag* on) {
    *on = !*on;
}

// Choices run from 1 to count, so the remainder is taken before one is added: with three choices,
// 1 goes to 2, 2 to 3, and 3 back to 1.
void OptionList::edit(ChoiceRef choice) {
    *choice.current = static_cast<std::uint8_t>(*choice.current % choice.count + 1);
}

void OptionList::edit(ShortOption* number) {
    const bool names_variable = selected() == Option::CaseLabels;
    NumberField field = number_field(6);
    field.kind = names_variable ? FieldKind::VariableNumber : FieldKind::Text;
    const int start = number->value_or(selected() == Option::Order ? number->max : number->min);
    store(*number, int_entry(console_, field, start, {number->min, number->max}));
}

void OptionList::edit(LongOption* number) {
    const int start = number->value_or(selected() == Option::OptimizePoints ? number->max : number->min);
    store(*number, int_entry(console_, number_field(9), start, {number->min, number->max}));
}

void OptionList::edit(RealOption* number) {
    // Relies on the order of the enumeration: MinX and whatever follows it get the wider field.
    NumberField field = number_field(selected() >= Option::MinX ? 10 : 8);
    field.decimals = 5;
    // Zero means that no role supplies a variable, and the level is then entered without an owner.
    if (const int variable = deviation_variable(request_); selected() == Option::DeviationLevel && variable > 0)
        field.owner = ValueOwner{data_, variable};
    const float start = number->value_or(start_value(selected(), *number, request_.options));
    store(*number, real_entry(console_, field, start, {number->min, number->max}));
}

void OptionList::edit(TextOption* text) {
    // The first test relies on the category options standing first in the enumeration, up to
    // YCategories. A text option that is neither a category nor SelectPoints is taken for a
    // formula.
    const Option option = selected();
    if (option <= Option::YCategories)
        edit_categories(console_, data_, *text,
                        {.most_categories = gopt_max_categories(request_.entry, static_cast<int>(option)),
                         .variable = categorised_variable(request_, option)});
    else if (option == Option::SelectPoints)
        edit_point_selection(console_, data_, *text);
    else
        edit_formula(console_, *text, request_.graph());
}

void OptionList::open_selected() {
    // The selection may just have moved, so the highlight is brought to it before the entry
    // starts.
    draw(FrameStyle::Double);
    std::visit([this](auto field) { edit(field); }, option_field(request_.options, selected()));
}

/// F9 is the side help here, and the F9 window only from under that help.
KeyCode OptionList::next_key() {
    KeyReader& keys = console_.keys;
    // The list's own hot keys hold for this one read; the usual ones are back before the help
    // opens and apply to the key read under it.
    keys.hot_keys = option_list_hot_keys;
    const KeyCode key = keys.read_code();
    keys.hot_keys = options_hot_keys;
    if (key != key::f(9))
        return key;
    // Named so that it lives until the function returns; an unnamed result would be destroyed
    // before the next key is read.
    const Window help = gopt_side_help(console_, request_.graph());
    return keys.read_code();
}

bool OptionList::numeric_options() {
    for (;;) {
        draw(FrameStyle::Double);
        const KeyCode key = next_key();
        // Both keys leave the list drawn as inactive, and the result tells them apart. Edits are
        // already in the request by now, so Esc does not undo them.
        if (key == key::enter || key == key::esc) {
            draw(FrameStyle::Single);
            return key == key::enter;
        }
        if (key == key::space || menu_select(console_, menu_, key) == MenuStep::Chosen)
            open_selected();
    }
}

} // namespace nuv::grafmenu
