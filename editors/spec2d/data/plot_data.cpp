/*
 * Writes one plot's points and fill codes through lists that are opened once and kept for the
 * object's life. Changes go to the lists as they are made, but the plot's sizes and its count of
 * drawn points are brought up to date by the destructor, so the object should be gone before they
 * are read.
 */
#include "editors/spec2d/data/plot_data.hpp"

namespace nuv::editors {

namespace {

constexpr int chunk_points = 15;

/// The points that are drawn: those whose x and y are both given.
void plot_count_points(PlotRecord2D& plot, const PointList& points) {
    plot.created_count = static_cast<std::uint16_t>(points.count_valid());
}

} // namespace

PlotData::PlotData(Editor2D& editor, int slot)
    : editor_(editor), plot_(editor.plot(slot)), points_(PointList::open_first(plot_)),
      codes_(PointList::open_second(plot_)) {
    // A code's y is its panel; without valid codes new cases go to panel 0.
    if (const std::vector<PointXY> codes = codes_.read_valid(); !codes.empty())
        last_panel_ = codes.back().y;
}

PlotData::~PlotData() {
    points_.store_sizes(plot_);
    plot_count_points(plot_, points_);
    editor_.note_changed_points();
}

bool PlotData::make_room(int index) {
    // The codes grow first, because the plot's capacity is that of its points.
    while (index >= points_.capacity()) {
        const bool codes_short = plot_.codes && codes_.capacity() <= points_.capacity();
        if ((codes_short && !codes_.add_chunk(editor_.arena, chunk_points)) ||
            !points_.add_chunk(editor_.arena, chunk_points))
            return false;
    }
    return true;
}

bool PlotData::put(int index, PointXY point) {
    if (!make_room(index))
        return false;
    points_.write_at(index, point);
    // The count never shrinks here: with 4 points, index 6 makes it 7 and index 2 leaves it at 4.
    points_.set_count(std::max(points_.count(), index + 1));
    if (plot_.codes && is_missing_value(codes_.read_at(index).y))
        set_style(index, editor_.next_case_style());
    return true;
}

void PlotData::set_style(int index, const FillStyleCode& style) {
    const float panel = codes_.read_at(index).y;
    codes_.write_at(index, {static_cast<float>(style.code()), is_missing_value(panel) ? last_panel_ : panel});
}

void PlotData::clear() {
    points_.clear_list();
}

} // namespace nuv::editors
