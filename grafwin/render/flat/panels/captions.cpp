#include "grafwin/render/flat/panels/captions.hpp"

#include "common/text/strings.hpp"
#include "grafwin/render/text/number_text.hpp"
#include "grafwin/render/text/title_layout.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::grafwin {
namespace {

std::string range_caption(const PieRecord& categories, int index) {
    const float lower = categories.lower_bounds[index];
    const float upper = categories.upper_bounds[index];
    if (lower == upper)
        return categories.title.str() + "=" + format_number(lower);
    return format_number(lower) + "\xF3" + categories.title.str() + "<" + format_number(upper);
}

} // namespace

std::string categ_caption(const PieRecord& categories, CategoryCaptionForm form, int index) {
    const bool described = index < PieRecord::max_entries;
    const std::string name = categories.title.str();
    switch (form) {
    case CategoryCaptionForm::ByNames: return described ? categories.names[index].str() : "";
    case CategoryCaptionForm::ByIndices: return formatted("%s=%d", name.c_str(), index + 1);
    case CategoryCaptionForm::ByRanges: return described ? range_caption(categories, index) : "";
    case CategoryCaptionForm::ByDivision: return formatted("%s=%d/%d", name.c_str(), index + 1, categories.entry_count);
    }
    return {};
}

Captions::Captions(const GraphContext& graph, Side side)
    : canvas_(graph.canvas), side_(side),
      form_(side == Side::Left ? graph.record.g2d.categ_form_y : graph.record.g2d.categ_form_x),
      title_(try_deref(graph.record.title_items[side == Side::Left ? title::y_category : title::x_category])) {
    const PlotRecord2D& first_plot = deref(graph.record.g2d.plot_records[0]);
    if (side == Side::Below)
        categories_ = try_deref(first_plot.x_categories);
    else if (graph.record.g2d.mode == Graph2DMode::CategorizedByTwo)
        categories_ = try_deref(first_plot.y_categories);
}

int Captions::category_count() const {
    return categories_ != nullptr ? std::max<int>(categories_->entry_count, 1) : 1;
}

int Captions::room() const {
    int room = 0;
    for (const Line& line : lines_inwards(0))
        room += thickness(line);
    return room;
}

void Captions::draw(Rect strip, Point middle, int category) const {
    int& across = side_ == Side::Left ? middle.x : middle.y;
    int edge = side_ == Side::Left ? strip.x1 : strip.y1;
    for (const Line& line : lines_inwards(category)) {
        const int next_edge = edge + thickness(line);
        across = (edge + next_edge) / 2;
        draw_line(line, strip, middle);
        edge = next_edge;
    }
}

std::vector<Captions::Line> Captions::lines_inwards(int category) const {
    std::vector<Line> lines;
    if (categories_ != nullptr)
        lines.push_back({categ_caption(*categories_, form_, category), categories_->caption_style});
    if (title_ != nullptr && !title_->text.empty())
        lines.push_back({title_->text.str(), title_->style});
    return lines;
}

int Captions::thickness(const Line& line) const {
    canvas_.text.set_style(line.style, heading());
    return canvas_.text.height() + canvas_.lengths().gap_y4;
}

void Captions::draw_line(const Line& line, Rect strip, Point middle) const {
    TextLayer& text = canvas_.text;
    const int low = side_ == Side::Left ? strip.y1 : strip.x1;
    const int high = side_ == Side::Left ? strip.y2 : strip.x2;
    text.set_style(line.style, heading());
    text.shrink_until([&] { return text.width(line.text) <= high - low; });
    int& along = side_ == Side::Left ? middle.y : middle.x;
    along = kept_between(along, text.width(line.text), low, high);
    text.set_alignment(HAlign::Centre, VAlign::Half);
    text.draw(middle, line.text);
}

} // namespace nuv::grafwin
