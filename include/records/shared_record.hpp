#pragma once

#include "codes/error_number.hpp"
#include "codes/graph_kind.hpp"
#include "codes/request_code.hpp"
#include "records/devices.hpp"
#include "records/graph_2d.hpp"
#include "records/graph_3d.hpp"
#include "records/graph_mv.hpp"
#include "records/screen_colours.hpp"

namespace nuv {

struct DrawObject;
struct EmbeddedGraph;

/// A two-ended allocator's region and marks. See "common/graph/arena.hpp".
struct ArenaState {
    FarPtr<u8> buf;
    le::i32 len;
    le::i32 top; ///< the first free byte above what the low end has given out
    le::i32 bot; ///< the first byte of what the high end has given out
};
static_assert(sizeof(ArenaState) == 16);

/// The border around the whole picture.
struct Border {
    Flag on;
    u8 width; ///< size step
    u8 colour;
};

/// What one program hands to the next: a head that all graphs have, then the part of the graph's family.
struct SharedRecord {
    /// The `kept_value` until the graph window has measured it.
    static constexpr float default_kept_value = 0.7f;

    Reserved<1> reserved1;
    GraphKind graph_kind;
    Reserved<4> reserved2;
    Flag horizontal;     ///< x and y are exchanged: bars lie, and fits give x as a function of y
    Flag fit_points_set; ///< smoothing fits and surfaces take a sample of the points
    le::i16 fit_points;  ///< the size of that sample
    le::f32 fit_smoothing;
    Reserved<6> reserved3;
    u8 font_index; ///< the font's number less one
    u8 embedded_count;
    le::u16 object_count;
    u8 background_colour; ///< the colour that the whole graph stands on
    Border border;
    std::array<FarPtr<TitleItem>, title::count> title_items;
    u8 edited_object; ///< the drawing object being changed, from 1; 0 for none, one above the count for a new one
    u8 edited_embedded;
    FarPtr<GraphFileName> graph_file_name;
    FarPtr<ColourPatternTable> colour_patterns;
    FarPtr<ScreenColours> screen_colours;
    FarPtr<PageOptions> page_options;
    Flag batch_mode;   ///< the front end prints graph after graph
    Flag batch_broken; ///< an error or the user has stopped that
    Reserved<2> reserved4;
    RequestCode request;
    Reserved<1> reserved5;
    le::Value<ErrorNumber> error_number;
    RunState run_state;
    Flag colour_display;
    Reserved<4> reserved6;
    FarPtr<DeviceSetupState> device_setup;
    le::Value<OutputDevice> print_request;
    le::f32 kept_value; ///< the screen's height over its width in device units, kept for printing
    FarPtr<DeviceSet> device_records;
    FarPtr<EmbeddedGraph> embedded_graphs;
    ArenaState arena_state;
    FarPtr<DrawObject> draw_objects;
    Reserved<4> reserved7;

    /// The family's part, chosen by `graph_kind`. The largest comes first, so that `{}` clears them all.
    union {
        GraphMv gmv;
        Graph2D g2d;
        Graph3D g3d;
    };
};

/// The bytes of the head, and those at its start that a graph file holds.
inline constexpr std::size_t record_head_size = offsetof(SharedRecord, gmv);
inline constexpr std::size_t graph_file_head_size = offsetof(SharedRecord, title_items);

static_assert(Stored<SharedRecord> && sizeof(SharedRecord) == 962);
static_assert(record_head_size == 146 && graph_file_head_size == 28);
static_assert(offsetof(SharedRecord, font_index) == 20 && offsetof(SharedRecord, graph_file_name) == 74 &&
              offsetof(SharedRecord, request) == 94 && offsetof(SharedRecord, error_number) == 96 &&
              offsetof(SharedRecord, print_request) == 108 && offsetof(SharedRecord, arena_state) == 122);
static_assert(record_head_size + sizeof(Graph2D) == 236 && offsetof(SharedRecord, g2d.figures) == 151 &&
              offsetof(SharedRecord, g2d.mode) == 157 && offsetof(SharedRecord, g2d.categ_scale) == 170 &&
              offsetof(SharedRecord, g2d.marked_cases) == 178 && offsetof(SharedRecord, g2d.plot_records) == 188);
static_assert(record_head_size + sizeof(Graph3D) == 552 && offsetof(SharedRecord, g3d.scales) == 198 &&
              offsetof(SharedRecord, g3d.type) == 290 && offsetof(SharedRecord, g3d.contour_step) == 302 &&
              offsetof(SharedRecord, g3d.edges) == 338 && offsetof(SharedRecord, g3d.options) == 356 &&
              offsetof(SharedRecord, g3d.coefficients) == 432 && offsetof(SharedRecord, g3d.plot_records) == 498);
static_assert(offsetof(SharedRecord, gmv.label_variable) == 160 && offsetof(SharedRecord, gmv.criterion) == 190 &&
              offsetof(SharedRecord, gmv.legend_on) == 202 && offsetof(SharedRecord, gmv.name_style) == 210 &&
              offsetof(SharedRecord, gmv.styles) == 476 && offsetof(SharedRecord, gmv.fit) == 538 &&
              offsetof(SharedRecord, gmv.mv_variables) == 554);

} // namespace nuv
