#pragma once

#include "codes/graph_number.hpp"
#include "records/option_values.hpp"

/// What grafmenu keeps in the shared block between its runs.
namespace nuv {

/// The switches of the main menu.
struct MenuSwitches {
    le::i16 font_number = 0;
    le::i16 colour_display = 1;
    SwitchOption job_header_on;
    SwitchOption graph_title_on;
    SwitchOption batch_on;
    SwitchOption options_window_on{true};
    SwitchOption layout_window_on;
    SwitchOption add_to_menu_on;
    /// The graph for which the options were last set up.
    le::Value<GraphNumber> last_graph_number = GraphNumber::None;
    /// `options_window_on` as it was when the last batch began.
    SwitchOption saved_options_window{true};
    std::array<std::uint8_t, 10> reserved{};
    SwitchOption print_and_return_on;
};

/// Variable numbers, counted from 1.
template <std::size_t Capacity>
struct StoredVariables {
    le::i16 count;
    std::array<le::i16, Capacity> numbers;
};

/// The place in the main menu and the variables of each role.
struct StoredGraphSpec {
    GraphType graph_type;
    std::uint8_t subtype;
    SwitchOption batch_running;
    le::i16 batch_index;
    StoredVariables<1> first_category, second_category, x, y, z;
    StoredVariables<100> x_list;
    StoredVariables<50> y_list, left_list, right_list, z_list;
    std::array<std::uint8_t, 257> reserved;
};

/// A header text, blank-padded.
struct StoredHeader {
    std::array<char, 76> text;
    std::array<std::uint8_t, 4> reserved;
};

/// The settings area of the shared block.
struct MenuSettingsArea {
    OptionValues options;
    MenuSwitches switches;
    StoredGraphSpec graph;
    StoredHeader job_header;
    StoredHeader graph_header;
    le::i16 selection_state; ///< 2 off, 3 on.
    le::i16 selection_includes;
    le::i16 selection_compiled_here;
    StoredVariables<300> batch_list;
    std::array<std::uint8_t, 109> reserved;
};
static_assert(sizeof(MenuSettingsArea) == 3550 && offsetof(MenuSettingsArea, graph) == 1781 &&
              offsetof(MenuSettingsArea, job_header) == 2673 && offsetof(MenuSettingsArea, selection_state) == 2833 &&
              offsetof(MenuSettingsArea, batch_list) == 2839);

} // namespace nuv
