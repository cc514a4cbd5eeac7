#pragma once

#include "codes/graph_number.hpp"
#include "records/option_values.hpp"

/// What grafmenu keeps in the shared block between its runs.
namespace nuv {

/// The switches of the main menu.
struct MenuSwitches {
    le::i16 font_number = 0;
    le::i16 colour_display = 1;
    Flag job_header_on = false;
    Flag graph_title_on = false;
    Flag batch_on = false;
    Flag options_window_on = true;
    Flag layout_window_on = false;
    Flag add_to_menu_on = false;
    /// The graph for which the options were last set up.
    le::Value<GraphNumber> last_graph_number = GraphNumber::None;
    /// `options_window_on` as it was when the last batch began.
    Flag saved_options_window = true;
    Reserved<10> reserved{};
    Flag print_and_return_on = false;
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
    Flag batch_running;
    le::i16 batch_index;
    StoredVariables<1> first_category, second_category, x, y, z;
    StoredVariables<100> x_list;
    StoredVariables<50> y_list, left_list, right_list, z_list;
    Reserved<257> reserved;
};

/// The job header or the graph header.
struct StoredHeader {
    PaddedText<76> text;
    Reserved<4> reserved;
};

/// The settings area of the shared block.
struct SettingsArea {
    OptionValues options;
    MenuSwitches switches;
    StoredGraphSpec graph;
    StoredHeader job_header;
    StoredHeader graph_header;
    le::i16 selection_state; ///< 2 off, 3 on.
    le::i16 selection_includes;
    le::i16 selection_compiled_here;
    StoredVariables<300> batch_list;
    Reserved<109> reserved;
};
static_assert(sizeof(SettingsArea) == 3550 && offsetof(SettingsArea, graph) == 1781 &&
              offsetof(SettingsArea, job_header) == 2673 && offsetof(SettingsArea, selection_state) == 2833 &&
              offsetof(SettingsArea, batch_list) == 2839);

} // namespace nuv
