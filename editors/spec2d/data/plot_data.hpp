#pragma once

#include "common/graph/point_list.hpp"
#include "editors/spec2d/editor_2d.hpp"

namespace nuv::editors {

/// Changes one plot's points and keeps its codes in step with them. When the object goes, the plot's counts are put
/// right and the fitted curves are given up.
class PlotData {
public:
    PlotData(Editor2D& editor, int slot);
    ~PlotData();
    PlotData(const PlotData&) = delete;
    PlotData& operator=(const PlotData&) = delete;

    /// Lets the lists grow until they have a place for the index. False when the arena is full.
    [[nodiscard]] bool make_room(int index);

    /// Stores a point, or half of one. A case without a code gets the next automatic style, and the panel of the last
    /// case. False, with nothing stored, when there is no room.
    [[nodiscard]] bool put(int index, PointXY point);

    /// Gives a case its fill code. The plot must have codes.
    void set_style(int index, const FillStyleCode& style);

    /// Removes all points.
    void clear();

private:
    Editor2D& editor_;
    PlotRecord2D& plot_;
    PointList points_;
    PointList codes_;
    float last_panel_ = 0;
};

} // namespace nuv::editors
