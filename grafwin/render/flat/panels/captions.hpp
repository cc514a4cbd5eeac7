#pragma once

#include "grafwin/render/graph_context.hpp"

#include <string>

namespace nuv::grafwin {

/// The text that names a category, counted from 0.
std::string categ_caption(const PieRecord& categories, CategoryCaptionForm form, int index);

/// The two lines beside a row or under a column of panels: the axis' title, and further out the category.
class Captions {
public:
    enum class Side { Left, Below };

    /// Those of the y variable stand at the left, those of the x variable below. Either line may be lacking.
    Captions(const GraphContext& graph, Side side);

    /// The categories of the variable; 1 when the graph has no such variable.
    int category_count() const;
    /// How thick the strip for the two lines is.
    int room() const;
    /// Writes them into a strip, as near to `middle` along it as they fit. Lines longer than the strip shrink.
    void draw(Rect strip, Point middle, int category) const;

private:
    struct Line {
        std::string text;
        TextStyle style;
    };

    std::vector<Line> lines_inwards(int category) const;
    Heading heading() const { return side_ == Side::Left ? Heading::Up : Heading::Right; }
    int thickness(const Line& line) const;
    void draw_line(const Line& line, Rect strip, Point middle) const;

    Canvas& canvas_;
    Side side_;
    const PieRecord* categories_ = nullptr;
    CategoryCaptionForm form_;
    const TitleItem* title_;
};

} // namespace nuv::grafwin
