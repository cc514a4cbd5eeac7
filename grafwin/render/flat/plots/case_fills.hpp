#pragma once

#include "common/graph/point_list.hpp"
#include "grafwin/render/flat/plot_view.hpp"
#include "records/fill_style_code.hpp"

namespace nuv::grafwin {

/// How one slice of a pie, or one multi-pattern bar, is filled.
struct CaseFill {
    FillStyle style;
    bool exploded = false;
};

/// Hands out the fills of a plot's cases: the one in a case's code, or else the next of a fixed series.
class CaseFills {
public:
    explicit CaseFills(const PlotView& view)
        : codes_(PointList::open_second(view.plot)), background_(view.canvas.device.get_color()),
          avoids_solid_(view.plot.type == PlotType2D::MpattBar) {}

    /// None for a case that is to be left out. No fill has the colour of the background.
    std::optional<CaseFill> take(int case_index);

private:
    FillStyleCode auto_fill_style();

    PointList codes_;
    Colour background_;
    bool avoids_solid_;
    int automatic_count_ = 1;
};

} // namespace nuv::grafwin
