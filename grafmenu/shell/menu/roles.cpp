/*
 * Works out which variable roles a graph needs, gives them defaults and flattens the choice into
 * one list of variable numbers. lines_of is the base of it all: the order of its lines is both the
 * order on the screen and the order of the numbers in the request. Lines come from role_lines, are
 * filled by assign_default_roles and, after editing, go through gopt_collect_variables. plot_count
 * and too_many_variables read the collected request, so they mean nothing before that step.
 */
#include "grafmenu/shell/menu/roles.hpp"

#include <numeric>

namespace nuv::grafmenu {
namespace {

// clang-format off
constexpr RoleLine first_categories {Role::FirstCategory,  "c - 1-st   Categories:"};
// The empty prompt is there only to reach the optional flag behind it.
constexpr RoleLine second_categories{Role::SecondCategory, "r - 2-nd   categoRies:", "", true};
constexpr RoleLine independent_c    {Role::FirstCategory,  "c - independent C var:", "", true};
// Differs from independent_x below only in that it can be turned off.
constexpr RoleLine optional_x       {Role::X,              "x - independent X var:", "", true};
constexpr RoleLine independent_x    {Role::X,              "x - independent X var:"};
constexpr RoleLine x                {Role::X,              "x - var X:"};
constexpr RoleLine y                {Role::Y,              "y - var Y:"};
constexpr RoleLine z                {Role::Z,              "z - var Z:"};
// These three lines share the roles of X, Y and Z, so numbers chosen for one kind of graph carry
// over to the other.
constexpr RoleLine minimum          {Role::X,              "n - v.miN:"};
constexpr RoleLine maximum          {Role::Y,              "x - v.maX:"};
constexpr RoleLine value            {Role::Z,              "v - Value:"};
constexpr RoleLine x_list           {Role::XList,          "x - X variables:",         " Enter X variables: "};
constexpr RoleLine y_list           {Role::YList,          "y - Y variables:",         " Enter Y variables: "};
constexpr RoleLine z_list           {Role::ZList,          "z - Z variables:",         " Enter Z variables: "};
constexpr RoleLine left_list        {Role::LeftList,       "l - Left  Y variables:",   " Enter left Y variables:"};
constexpr RoleLine right_list       {Role::RightList,      "r - Right Y variables:",   " Enter right Y variables: "};
constexpr RoleLine area_list        {Role::XList,          "a - \"Area\"  variables:", " Enter area variables: "};
constexpr RoleLine line_list        {Role::YList,          "l - \"Line\"  variables:", " Enter line variables: "};
constexpr RoleLine batch_list       {Role::Batch,          "b - Batch   variables:",   " Enter variables for batch: "};
// clang-format on

std::vector<RoleLine> lines_of(RoleSet set) {
    switch (set) {
    case RoleSet::None: return {};
    case RoleSet::X: return {x};
    case RoleSet::XY: return {x, y};
    case RoleSet::IndependentXY: return {optional_x, y};
    case RoleSet::Xs: return {x_list};
    case RoleSet::XsYs: return {x_list, y_list};
    case RoleSet::AreasLines: return {area_list, line_list};
    case RoleSet::XYs: return {x, y_list};
    case RoleSet::LeftsRights: return {left_list, right_list};
    case RoleSet::XLeftsRights: return {x, left_list, right_list};
    case RoleSet::XYZ: return {x, y, z};
    case RoleSet::MinMaxValue: return {minimum, maximum, value};
    case RoleSet::XYZs: return {x, y, z_list};
    case RoleSet::CategoriesX: return {first_categories, second_categories, x};
    case RoleSet::CategoriesXY: return {first_categories, second_categories, x, y};
    case RoleSet::CategoriesIndependentXY: return {first_categories, second_categories, independent_x, y};
    case RoleSet::IndependentXYZ: return {independent_c, x, y, z};
    }
    return {};
}

std::vector<int> consecutive(int first, int count) {
    // The count must not be negative, as the cast would turn it into a huge size. consecutive(6,
    // 5) gives 6 to 10, and a count of 0 gives an empty list.
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

std::vector<int> default_list(Role role, int variable_count, int list_limit) {
    const int longest = std::min(variable_count, list_limit);
    // With 12 variables and a limit of 10, the left list gets 1-5 and the right 6-10. An odd 7
    // gives 1-3 and 4-6 and leaves 7 out. With a single variable half is 0, and both lists hold
    // variable 1. The batch list takes all variables whatever the limit.
    const int half = longest / 2;
    switch (role) {
    case Role::Batch: return consecutive(1, variable_count);
    case Role::LeftList: return consecutive(1, std::max(1, half));
    case Role::RightList: return consecutive(half + 1, std::max(1, half));
    default: return consecutive(1, longest);
    }
}

} // namespace

std::vector<RoleLine> role_lines(const GraphEntry& entry, bool batch) {
    std::vector<RoleLine> lines = lines_of(entry.roles);
    // Only the last role is replaced, so the earlier ones, such as a shared X, stay selectable in
    // a batch.
    if (batch && !lines.empty())
        lines.back() = batch_list;
    return lines;
}

int largest_list(const GraphEntry& entry) {
    // The graph number is tested before the type, so the matrices keep their own limits whatever
    // category they are in.
    if (entry.graph == GraphNumber::SquareMatrix)
        return 100;
    if (entry.graph == GraphNumber::RectangularMatrix)
        return 50;
    return entry.type == GraphType::Icons ? 20 : 10;
}

void assign_default_roles(RoleAssignment& roles, std::span<const RoleLine> lines, int variable_count, int list_limit) {
    RoleAssignment kept;
    int singles = 0;
    for (const RoleLine& line : lines) {
        // Single roles are counted even when already filled, so the n-th one defaults to variable
        // n. With X kept and only two variables, Y gets 2 and Z gets min(3, 2) = 2. An optional
        // role that was turned off holds nothing and is therefore filled again here.
        singles += line.is_list() ? 0 : 1;
        if (roles.count(line.role) > 0)
            kept[line.role] = roles[line.role];
        else if (line.is_list())
            kept[line.role] = default_list(line.role, variable_count, list_limit);
        else
            kept[line.role] = {std::min(singles, variable_count)};
    }
    roles = std::move(kept);
}

void gopt_collect_variables(GraphRequest& request, const RoleAssignment& roles) {
    request.roles = {};
    request.variables.clear();
    // The graph's own lines are used, not those of the screen. In a batch the last role was
    // emptied when defaults were assigned, so it adds no numbers.
    for (const RoleLine& line : lines_of(request.entry.roles)) {
        request.roles[line.role] = roles[line.role];
        request.variables.insert(request.variables.end(), roles[line.role].begin(), roles[line.role].end());
    }
    request.group_count = request.roles.count(Role::FirstCategory) + request.roles.count(Role::SecondCategory);
}

int plot_count(const GraphRequest& request) {
    switch (request.type()) {
    case GraphType::Scatterplots:
    // One variable is the shared X: X with three Y variables makes 4 - 1 = 3 plots.
    case GraphType::Fitting2D: return request.plain_count() - 1;
    case GraphType::Scatterplots3D:
    case GraphType::Graphs3D: return request.plain_count() - 2;
    default: return request.plain_count();
    }
}

bool too_many_variables(const GraphRequest& request) {
    const int limit = largest_list(request.entry);
    const int lists = request.graph() == GraphNumber::RectangularMatrix ? 2 : 1;
    const auto too_long = [&](const RoleLine& line) { return request.roles.count(line.role) > limit; };
    // Both tests are needed. A rectangular matrix allows 2 * 50 plots in all, so lists of 60 and
    // 30 pass the total and are caught only by their own length.
    return plot_count(request) > lists * limit || std::ranges::any_of(lines_of(request.entry.roles), too_long);
}

Role batch_target(const GraphEntry& entry) {
    return entry.roles == RoleSet::X ? Role::X : Role::Y;
}

std::string gopt_format_var_list(std::span<const int> variables) {
    std::string text;
    for (std::size_t first = 0; first < variables.size();) {
        std::size_t last = first;
        // A run grows only while each number is one above the last, so 3, 2, 1 stays three
        // separate numbers.
        while (last + 1 < variables.size() && variables[last + 1] == variables[last] + 1)
            ++last;
        text += (first == 0 ? "" : " ") + std::to_string(variables[first]);
        // A pair at the very end is written with a blank and other runs with a dash: 1, 2, 3, 7,
        // 9, 10 becomes "1-3 7 9 10", while 1, 2, 5 becomes "1-2 5".
        const bool closing_pair = last == first + 1 && last + 1 == variables.size();
        if (last > first)
            text += (closing_pair ? " " : "-") + std::to_string(variables[last]);
        first = last + 1;
    }
    return text;
}

} // namespace nuv::grafmenu
