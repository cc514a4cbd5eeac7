#pragma once

#include "grafwin/render/graph_context.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nuv::grafwin {

/// Which of the eleven titles stand around the plot. A renderer places the others itself.
enum class TitleSet {
    All,
    WithoutCategoryNames, ///< For categorized graphs.
    WithoutRightAxis,     ///< For contour plots.
    TopOnly,              ///< For the other 3D graphs.
};

/// A strip at the right edge that a renderer fills.
struct Legend {
    int width = 0;                    ///< 0 for no legend.
    std::function<void(Rect)> draw{}; ///< Gets the strip, which is as high as the plot rectangle.
};

/// What a graph has besides its titles.
struct LayoutOptions {
    TitleSet titles = TitleSet::All;
    Legend legend{};
    /// For a graph with one frame: lays its axes out in the room left and gives the data area, which the titles then
    /// line up with.
    std::function<Rect(Rect)> plot_area{};
};

/// Shares a graph's box out, from the outside in, among its border, legend, titles and plot.
class TitleLayout {
public:
    friend TitleLayout build_text_items(const GraphContext& graph, LayoutOptions options);

    /// What is left for the plot, which may be empty.
    Rect plot_rect() const { return free_; }
    /// Whether the plot got room; else its `plot_area` was not called.
    bool has_plot_room() const { return !used_up_; }

    /// Draws border, legend and titles. Call it after the plot, whose fits may have filled in titles.
    void draw_text_items() const;

    /// The sides of the plot.
    enum class Side { Left, Bottom, Right, Top };

private:
    /// The room given to a title or to the legend, before it is lined up with the plot.
    struct Strip {
        Side side;
        Rect box;
    };
    /// A title and the room it got.
    struct TitleItemSlot {
        const TitleItem* item;
        Strip strip;
    };

    TitleLayout(const GraphContext& graph, Legend legend);

    void layout_text_items(const GraphContext& graph, const LayoutOptions& options);
    /// The room that a title takes across its side.
    int title_measure(const TitleItem& item, Side side) const;
    void shrink(Margins margins);
    Strip take_strip(Side side, int thickness);
    Rect lined_up(Strip strip) const;
    void frame_draw() const;
    void title_draw(const TitleItemSlot& title) const;

    Canvas& canvas_;
    Border border_;
    Rect outer_, free_;
    bool used_up_ = false; ///< Once the box is used up, nothing more is placed.
    Legend legend_;
    std::optional<Strip> legend_strip_;
    std::vector<TitleItemSlot> titles_;
};

/// Lays a graph's border, legend, titles and plot out in its box. Titles that use the box up end the layout: what
/// comes after them gets no room and is not drawn.
TitleLayout build_text_items(const GraphContext& graph, LayoutOptions options);

/// The text with every "+-" made "-", as a formula with a negative coefficient needs.
std::string strip_plus_minus(std::string text);

} // namespace nuv::grafwin
