#pragma once

#include "records/shared_record.hpp"

// The records as a new graph starts with them. What a style file decides is unset.
namespace nuv {

/// The head of the shared record, with an empty family part.
constexpr SharedRecord record_head_image(GraphKind kind) {
    return {.graph_kind = kind,
            .fit_points = static_cast<std::int16_t>(kind == GraphKind::Graph3D ? 100 : 0),
            .fit_smoothing = 0.25f,
            .font_index = 1,
            .background_colour = style_unset,
            .border = {.on = false, .width = style_unset, .colour = style_unset},
            .colour_display = true,
            .kept_value = SharedRecord::default_kept_value,
            .gmv = {}};
}

/// An empty title.
constexpr TitleItem title_item_image() {
    return {.reserved1 = {0, 3, 0, 0}, .style = unset_text, .reserved2 = {1}, .max_length = 80};
}

/// A label table without labels.
constexpr AxisDescTable axis_desc_table_image() {
    AxisDescTable table{};
    table.coordinates.fill(missing_value);
    return table;
}

/// The 2D part of the shared record. The 2D editor opens a graph that it has not seen on the graph type and the first
/// plot's type.
constexpr Graph2D graph_2d_image() {
    return {.plot_count = max_plots,
            .figures = {.style = unset_text},
            .editor = {.general_field = 39, .data_field = 82, .shown_plots = {0, 1, 2}}};
}

/// A frame with numbers along its left and lower axes.
constexpr GeneralRecord2D general_record_2d_image() {
    GeneralRecord2D general{.gridline = unset_line};
    for (const AxisId axis : all_axes_2d) {
        const bool numbered = axis == AxisId::LeftY || axis == AxisId::LowerX;
        general.axes[axis] = {.line_on = unset_flag,
                              .line = unset_pen,
                              .values_mode = numbered ? ValuesMode::Numeric : ValuesMode::Off,
                              .value_style = unset_text,
                              .major_kind = TickKind::Inside,
                              .minor_kind = TickKind::Inside,
                              .major_size = style_unset,
                              .minor_size = style_unset};
        general.scales[axis] = general.manual_scales[axis] = {.min = 0.0f, .max = 100.0f, .step = 25.0f};
    }
    general.limits.items.fill({.line = unset_line, .on = true});
    return general;
}

/// An unused 2D plot slot.
constexpr PlotRecord2D plot_record_2d_image() {
    return {.name = "plot ",
            .legend_style = {.colour = 6},
            .type = PlotType2D::None,
            .fit = {.line = unset_line},
            .figures = {.style = unset_text},
            .marker = unset_marker,
            .fill = unset_fill,
            .line = unset_line,
            .connecting_line = unset_line,
            .ellipse_line = unset_line};
}

/// The style bytes of a 3D graph. Only the trace line has a style of its own.
constexpr Options3D options_3d_image() {
    std::array<u8, sizeof(Options3D)> unset{};
    unset.fill(style_unset);
    auto options = std::bit_cast<Options3D>(unset);
    options.trace = {.colour = 1, .width = 0};
    return options;
}

/// The 3D part of the shared record.
constexpr Graph3D graph_3d_image() {
    constexpr Triple unset{missing_value, missing_value, missing_value};
    Graph3D graph{.plot_count = 1,
                  .grid_limit = 50,
                  .reserved1 = {30},
                  .grid_columns = 25,
                  .grid_rows = 25,
                  .second_surface = true,
                  .strata_shown = Graph3D::all_strata,
                  .layout_field = 40,
                  .log_base = AxisLogBase::Natural,
                  .spectral_planes = 5,
                  .reserved2 = {1, 100, 0},
                  .contour_step = 0.2f,
                  .floor_drop = 0.5f,
                  .view_point = unset,
                  .proportions = unset,
                  .options = options_3d_image(),
                  .y_margin = 20};
    for (const Axis3D axis : all_axes_3d) {
        graph.axes[axis] = {.line_on = unset_flag,
                            .line = {.colour = style_unset, .width = 0},
                            .values_mode = ValuesMode::Numeric,
                            .value_style = unset_text,
                            .major_kind = TickKind::Inside,
                            .minor_kind = TickKind::Off,
                            .major_size = 2,
                            .minor_size = 2,
                            .value_format = style_unset};
        graph.scales[axis] = graph.manual_scales[axis] = {.min = -1.0f, .max = 1.0f, .step = 0.5f};
        graph.edges[axis].front() = true;
    }
    return graph;
}

/// An unused 3D plot slot.
constexpr Plot3DRecord plot_record_3d_image() {
    return {.z_line = unset_line, .marker = unset_marker};
}

/// An empty formula of a surface.
constexpr UserFunction3D user_function_3d_image() {
    return {.max_length = UserFunctionText::capacity};
}

/// The icon and matrix part of the shared record.
constexpr GraphMv graph_mv_image() {
    GraphMv graph{.icon_type = IconType::Stars,
                  .icons = true,
                  .frame = unset_line,
                  .legend_on = true,
                  .legend_style = unset_text,
                  .name_style = unset_text,
                  .styles = {.scatter = {unset_marker},
                             .marked_scatter = {unset_marker},
                             .line = {unset_line},
                             .spare = {{.colour = 10}},
                             .area = {unset_fill},
                             .column = {unset_fill}},
                  .matrix_field = 8,
                  .icon_field = 3,
                  .fit = {.line = unset_line}};
    graph.styles.face_parts.items.fill({unset_line});
    return graph;
}

/// A variable without data.
constexpr MvVariable mv_variable_image() {
    return {.name = "plot 0", .legend_style = {.colour = 1}};
}

/// The measures of a face, each with its default and its range, driven by no variable.
constexpr ChernoffFeatures chernoff_features_image() {
    return {{
        {0.6f, 0.2f, 0.7f},   // face width
        {0.5f, 0.35f, 0.65f}, // ear level
        {0.5f, 0.5f, 1.0f},   // half-face height
        {0.5f, 0.5f, 1.0f},   // eccentricity of the upper face
        {1.0f, 0.5f, 1.0f},   // eccentricity of the lower face
        {0.25f, 0.15f, 0.4f}, // length of the nose
        {0.5f, 0.2f, 0.8f},   // position of the mouth
        {4.0f, -4.0f, 4.0f},  // curvature of the mouth
        {0.5f, 0.3f, 1.0f},   // length of the mouth
        {0.1f, 0.0f, 0.3f},   // height of the eyes
        {0.7f, 0.3f, 0.8f},   // separation of the eyes
        {0.5f, 0.2f, 0.6f},   // slant of the eyes
        {0.6f, 0.4f, 0.8f},   // eccentricity of the eyes
        {0.5f, 0.2f, 1.0f},   // half-length of an eye
        {0.5f, 0.2f, 0.8f},   // position of the pupils
        {0.8f, 0.6f, 1.0f},   // height of the eyebrows
        {0.5f, 0.0f, 1.0f},   // angle of the eyebrows
        {0.5f, 0.3f, 1.0f},   // length of the eyebrows
        {0.5f, 0.1f, 1.0f},   // radius of the ears
        {0.1f, 0.1f, 0.2f},   // width of the nose
    }};
}

} // namespace nuv
