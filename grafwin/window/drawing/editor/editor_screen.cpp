/*
 * Builds the editor's picture off the screen and then puts it there in one go. `show` starts from
 * a copy of the backdrop, which was saved before the sketch appeared, and paints the sketch, the
 * cursor and the status lines on it. Nothing of the previous picture has to be erased, since the
 * copy is fresh. `stamp` draws into the backdrop itself, so its effect stays in later pictures.
 */
#include "grafwin/window/drawing/editor/editor_screen.hpp"

#include "grafwin/render/text/plain_text.hpp"
#include "grafwin/window/dialog/dialog.hpp"
#include "grafwin/window/drawing/editor/status_lines.hpp"
#include "grafwin/window/drawing/shape_painter.hpp"

namespace nuv::grafwin {
namespace {

/// Two status lines and the control-character line.
constexpr int band_lines = 3;

} // namespace

// Both copies are taken before anything of the editor is drawn. `backdrop_` may change by
// stamping, while `original_` keeps the screen as it was found.
EditorScreen::EditorScreen(const GraphContext& graph, const DialogScreen& dialogs)
    : graph_(graph), dialogs_(dialogs), device_(dialogs.device), original_(device_, device_.bounds()),
      backdrop_(device_.workstation().save(device_.bounds())) {}

void EditorScreen::show(const Sketch& sketch, Cursor cursor) {
    kit::Raster picture = backdrop_;
    {
        // The inner block ends the redirection before `restore`, which has to reach the screen and
        // not the raster.
        const ScopedTarget off_screen(device_, picture);
        paint(sketch, cursor);
    }
    device_.workstation().restore(picture);
}

bool EditorScreen::has_cursor(const Sketch& sketch) const {
    return sketch.mode() == EditMode::Text || sketch.points_coincide(device_.units_per_pixel());
}

void EditorScreen::stamp(const Sketch& sketch) {
    const ScopedTarget off_screen(device_, backdrop_);
    draw_sketch(sketch);
}

// A text sends the window to the opposite side: an object right of the middle puts it at the left
// edge. Other sketches keep it on the right and choose the height: for an object in the upper half
// and cells 14 high, the top is at (3 + 10) * 14 = 182, which leaves ten lines above the lower
// band.
Point EditorScreen::help_place(const Sketch& sketch) const {
    constexpr int help_lines = 10;
    const Rect page = device_.bounds();
    const Point object = centre_of(ShapePainter(graph_, sketch.shape).extent()), middle = centre_of(page);
    const int top = page.y2 - band_lines * dialogs_.cell.height;
    if (sketch.mode() == EditMode::Text)
        return {object.x > middle.x ? page.x1 : page.x2, top};
    return {page.x2, object.y > middle.y ? (band_lines + help_lines) * dialogs_.cell.height : top};
}

// The status comes last, so that it covers the sketch where the two overlap.
void EditorScreen::paint(const Sketch& sketch, Cursor cursor) {
    constexpr u8 marker_size = 6;
    draw_sketch(sketch);
    if (cursor == Cursor::Shown && sketch.mode() == EditMode::Text)
        draw_text_cursor(sketch);
    else if (cursor == Cursor::Shown && has_cursor(sketch))
        graph_.canvas.markers.draw({MarkerType::Plus, visible(sketch.shape.line.colour), marker_size},
                                   sketch.current_point());
    draw_status(sketch);
}

/// A box without a frame is outlined in dots, to be seen while it is placed.
void EditorScreen::draw_sketch(const Sketch& sketch) const {
    const Shape& shape = sketch.shape;
    ShapePainter(graph_, shape).draw();
    if (shape.box_frame == BoxFrame::Off) {
        const ScopedLineStyle dotted(device_, {.type = LineType::Dots, .colour = visible(1), .width = 0});
        device_.rect_outline(bounds_of(shape.points));
    }
}

/// The cursor lies under a character, and stands upright before a code that takes no room.
void EditorScreen::draw_text_cursor(const Sketch& sketch) const {
    constexpr int thickness = 3;
    const Shape& shape = sketch.shape;
    const Quad box = ShapePainter(graph_, shape).text()->cursor_box(sketch.cursor);
    const bool upright = sketch.cursor < std::ssize(shape.text) && is_control_code(shape.text[sketch.cursor]) &&
                         !is_legend_code(shape.text[sketch.cursor]);

    // The cursor runs from corner 0 to corner 3 along the character, or to corner 1 when upright.
    // Behind the last character it lies flat, as there is no code to look at.
    kit::Workstation& workstation = device_.workstation();
    workstation.set_line_style(
        {.width = thickness * device_.units_per_pixel().width, .colour = visible(shape.text_attrs.style.colour)});
    workstation.polyline(std::array{box[0], upright ? box[1] : box[3]});
}

/// The status lines give way to the sketch, unless it reaches both edges.
void EditorScreen::draw_status(const Sketch& sketch) {
    // The lines change sides late, so that they do not jump to and fro. On a page from 0 to 1000
    // with bands of 60, a sketch from 50 to 300 sends them to the top. They stay there when it
    // moves to 100, and go down once it reaches above 940.
    const Size cell = dialogs_.cell;
    const Rect between_bands = inset(device_.bounds(), Size{.height = band_lines * cell.height});
    const Rect extent = ShapePainter(graph_, sketch.shape).extent();
    status_on_top_ = extent.y2 <= between_bands.y2 && (status_on_top_ || extent.y1 < between_bands.y1);

    GDialog status = GDialog::place(dialogs_, {.lines = status_lines(graph_, sketch), .top_left = {}});
    const Rect page = device_.bounds();
    status.move({(width_of(page) - width_of(status.rect())) / 2, status_on_top_ ? page.y2 : page.y1});
    status.open();

    // The extra line stands on the inner side of the status box, two pixels away: below it at the
    // top of the page, above it at the bottom.
    if (const std::string line = control_character_line(sketch); !line.empty()) {
        const Rect beside = status.rect();
        const int gap = 2 * device_.units_per_pixel().height;
        const Point at{beside.x1, status_on_top_ ? beside.y1 - gap - cell.height : beside.y2 + gap};
        device_.fill_rect_color(1,
                                rect_between(at, at + Point{static_cast<int>(line.size()) * cell.width, cell.height}));
        draw_plain(device_, at, line, {.colour = 0});
    }
}

// Keeps the cursor and the dotted outline from vanishing in the background colour.
Colour EditorScreen::visible(Colour colour) const {
    return contrasting(graph_.record.background_colour, colour);
}

} // namespace nuv::grafwin
