/*
 * Fills the height grids of a 3D graph in the shared record, which all the steps read and change
 * in place. A fresh graph is completed first, because the axis scales settled there give the nodes
 * at which heights are wanted. The heights then come either from the user's formula or from a fit
 * to each surface's sample points, and both ways end in the same storing step. Errors and a
 * computation given up leave through a program exit, so code after such a call can rely on
 * success.
 */
#include "auxiliary/surfcalc/surfcalc.hpp"

#include "auxiliary/surfcalc/sample.hpp"
#include "auxiliary/surfcalc/surface_fit.hpp"
#include "auxiliary/surfcalc/surfcalc_progress.hpp"
#include "common/dialogs/critical_dialog.hpp"
#include "editors/shared/program/editor_colours.hpp"
#include "editors/shared/program/error_exit.hpp"
#include "editors/shared/scaling/autoscale.hpp"
#include "editors/shared/scaling/grid_heights.hpp"
#include "editors/shared/style/style_file.hpp"
#include "editors/shared/windows/user_function.hpp"
#include "platform/machine/memory.hpp"

#include <algorithm>
#include <cmath>

namespace nuv::auxiliary {
namespace {

using editors::grid_of;
using editors::held_within;
using editors::surface_count;

constexpr int fewest_nodes = 2;
constexpr int most_nodes = 50;
// The largest grid, 50 by 50 or 2500 nodes, must fit the room the graph has for it.
static_assert(most_nodes * most_nodes <= Graph3D::grid_capacity);

constexpr int contour_levels = 8;

FormColours surfcalc_colours(const SharedRecord& record) {
    FormColours colours = editors::editor_colours(record);
    if (colours.in_colour)
        colours.title = scr_swap_attr(colours.border);
    return colours;
}

// Scales that are not automatic keep their limits.
void surf_autoscale_axes(Graph3D& graph) {
    for (const Axis3D axis : all_axes_3d) {
        ScaleRecord& scale = graph.scales[axis];
        if (scale.automatic() && editors::spec3d_autoscale(graph, axis, scale) == editors::Autoscaled::LogNotPositive)
            editors::exit_with_error(ErrorNumber::LogNotPositive);
    }
}

void complete_fresh_graph(SharedRecord& record) {
    Graph3D& graph = record.g3d;
    surf_autoscale_axes(graph);
    editors::exit_unless_none(editors::ensure_config(GraphFamily::Graph3D, record));
    if (!graph.needs_grid())
        return;
    // Raw data would make `surfcalc_main` skip the computation, and the graph would be left
    // without the grid it needs.
    if (graph.surface_method == SurfaceMethod::RawData)
        graph.surface_method = SurfaceMethod::QuadraticSmooth;
    graph.grid_valid = false;
}

// The limit itself is brought into 2..50 first, so that the second clamp never gets a lower bound
// above its upper one. With a limit of 80, 60 columns become 50; with a limit of 0, both counts
// become 2.
void limit_grid_size(Graph3D& graph) {
    const int limit = std::clamp<int>(graph.grid_limit, fewest_nodes, most_nodes);
    for (le::i16* nodes : {&graph.grid_columns, &graph.grid_rows})
        *nodes = static_cast<std::int16_t>(std::clamp<int>(*nodes, fewest_nodes, limit));
}

GridNodes nodes_of(const Graph3D& graph) {
    const ScaleRecord& x = graph.scales[Axis3D::X];
    const ScaleRecord& y = graph.scales[Axis3D::Y];
    return {.x = {x.min, x.max, graph.grid_columns}, .y = {y.min, y.max, graph.grid_rows}};
}

// Heights are copied in the order of the nodes, and the grid must have room for all of them.
void store_heights(const Graph3D& graph, int surface, std::span<const double> heights) {
    std::ranges::transform(heights, grid_of(graph, surface).begin(),
                           [&](double z) { return held_within(graph.scales[Axis3D::Z], z); });
}

// Converting a double beyond the float range is undefined, so 1e300 is first cut to about 3.4e38.
SurfaceCoefficients stored(const Quadratic& fit) {
    const auto single = [](double value) {
        constexpr double largest = std::numeric_limits<float>::max();
        return static_cast<float>(std::clamp(value, -largest, largest));
    };
    return {single(fit.constant), single(fit.x), single(fit.y), single(fit.xx), single(fit.xy), single(fit.yy)};
}

void surface_grid_driver(SharedRecord& record, FormKit& kit) {
    Graph3D& graph = record.g3d;
    const SurfaceRecipe recipe{
        .method = graph.surface_method, .stiffness = record.fit_smoothing, .nodes = nodes_of(graph)};
    for (int surface = 0; surface < surface_count(graph); ++surface) {
        const std::vector<SpacePoint> sample = sample_points(record, surface);
        // A surface without points gets a flat grid of zeros and the loop goes on; points that are
        // there but cannot be fitted end the program.
        if (sample.empty()) {
            std::ranges::fill(grid_of(graph, surface), 0.0f);
            graph.coefficients[surface] = {};
            continue;
        }
        SurfcalcProgress progress = surfcalc_progress_open(kit, record);
        const std::optional<FittedSurface> fitted = fit_surface_grid(sample, recipe, progress);
        if (!fitted)
            editors::exit_with_error(ErrorNumber::FitTooFew);
        store_heights(graph, surface, fitted->heights);
        graph.coefficients[surface] = stored(fitted->polynomial);
    }
}

/// False when the formula has no value at some node.
bool try_user_function(SharedRecord& record, FormKit& kit) {
    const Graph3D& graph = record.g3d;
    const Formula formula(deref(graph.user_function).text.view());
    SurfcalcProgress progress = surfcalc_progress_open(kit, record);
    const auto heights = heights_at(
        nodes_of(graph), [&](double x, double y) { return formula.evaluate(x, y); }, progress);
    // Heights are stored only when every node has one, so a failed attempt leaves the grid as it
    // was.
    if (heights)
        store_heights(graph, 0, *heights);
    return heights.has_value();
}

/// The user corrects a formula until it works. Esc tries once more only a new text that is a formula; on the text
/// that has just failed, or on one that is no formula at all, it gives the computation up as Abort does.
void compute_user_function(SharedRecord& record, FormKit& kit) {
    UserFunctionText& text = deref(record.g3d.user_function).text;
    while (!try_user_function(record, kit)) {
        // A copy is needed, since `text` refers to the record's own formula, which the correction
        // edits in place.
        const std::string failed(text.view());
        const bool escaped = !editors::correct_user_function(kit, text);
        if (escaped && (text.view() == failed || expr_check(text.view(), FormulaVariables::XAndY)))
            abandon_computation(record);
    }
}

void compute_grids(SharedRecord& record) {
    Graph3D& graph = record.g3d;
    FormKit kit(surfcalc_colours(record));
    const CritDialog critical_dialog(kit, {.exit_code = static_cast<int>(ExitCode::GraphicsMenu)});
    limit_grid_size(graph);
    if (graph.surface_method == SurfaceMethod::UserFunction)
        compute_user_function(record, kit);
    else
        surface_grid_driver(record, kit);

    // The range is taken from the finished grid, and the contour step below depends on it.
    editors::store_z_range(graph);
    graph.grid_valid = true;
    // Only a fresh graph gets a new step: heights of 0 to 40 give 5. Dividing before subtracting
    // keeps the difference of two huge limits of opposite sign from overflowing.
    if (record.run_state == RunState::FreshGraph)
        graph.contour_step = graph.grid_z_max / contour_levels - graph.grid_z_min / contour_levels;
}

} // namespace

ExitCode surfcalc_main(SharedRecord& record) {
    Graph3D& graph = record.g3d;
    if (record.run_state == RunState::FreshGraph)
        complete_fresh_graph(record);
    // This must follow the autoscaling, which may move the Z limits.
    graph.deviation_level = held_within(graph.scales[Axis3D::Z], graph.deviation_level);

    // The test relies on the order of the enumerators: every method strictly between these two is
    // computed here.
    const bool computed = graph.surface_method > SurfaceMethod::RawData && graph.surface_method < SurfaceMethod::Fixed;
    if (computed && !graph.grid_valid)
        compute_grids(record);
    return ExitCode::ShowGraph;
}

} // namespace nuv::auxiliary
