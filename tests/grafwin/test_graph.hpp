/*
 * Builds a whole simulated machine in which window code can run, then reads back what it drew. The
 * block in the machine's memory is laid out first, the session is opened on it, and the later
 * helpers work through the session's record. Drawing tests add a canvas on top, and the two free
 * functions turn the screen's bytes into a copy or into bounds.
 */
#pragma once

#include "common/devices/font_table.hpp"
#include "common/graph/graph_session.hpp"
#include "common/graph/shared_arena.hpp"
#include "grafwin/render/graph_context.hpp"
#include "platform/machine/screen.hpp"
#include "tests/support/test_machine.hpp"

#include <vector>

namespace nuv::test {

/// A machine whose shared block holds a 2D graph's head, with empty titles and all fonts installed.
class TestGraph {
public:
    // Must stay the first member: the initialiser of the session calls lay_out_block(), which
    // writes into this machine's memory, and the record is in turn taken from the session.
    TestMachine machine;
    GraphSession session{lay_out_block(), RunState::GraphWindow};
    SharedRecord& record = session.record();

    TitleItem& title(int place) { return deref(record.title_items.at(place)); }

private:
    static SharedRecord& lay_out_block() {
        const BlockAreas areas = areas_of({.offset = std::uint16_t{0}, .segment = machine::shared_block_segment});
        install_fonts(deref(areas.setup));
        deref(areas.colour_patterns).fill(solid_pattern);
        PageOptions& page = deref(areas.page_options);
        page.width = page.height = 100;

        SharedArena shared = lay_out_shared_arena(areas.arena);
        deref(shared.screen_colours) = default_screen_colours;
        SharedRecord& record = deref(shared.record);
        record.graph_kind = GraphKind::Graph2D;
        record.colour_display = true;
        record.kept_value = SharedRecord::default_kept_value;
        record.graph_file_name = shared.graph_file_name;
        record.screen_colours = shared.screen_colours;
        record.device_setup = areas.setup;
        record.device_records = areas.devices;
        record.colour_patterns = areas.colour_patterns;
        record.page_options = areas.page_options;
        // Each title gets an item of its own in the arena, so a test can change one without
        // touching the others.
        for (FarPtr<TitleItem>& item : record.title_items) {
            item = shared.arena.add_low(TitleItem{});
            deref(item).style = {.colour = 1, .size = 4};
        }
        // Taken after the titles are added, so that the recorded state counts their memory as
        // used.
        record.arena_state = shared.arena.state();
        return record;
    }

    static void install_fonts(DeviceSetupState& setup) {
        setup.font_dir = "N:\\FONT";
        setup.font_dir_known = true;
        for (const FontTableRow& font : font_table) {
            setup.font_names[setup.font_count] = font.display_name;
            // Each index names its own place, so the fonts keep the order of the table.
            setup.font_indexes[setup.font_count] = setup.font_count;
            ++setup.font_count;
        }
    }
};

/// The same with the screen open.
class TestCanvas : public TestGraph {
public:
    // The order matters here too: the break check refers to the keys, and the canvas to the break
    // check.
    KeySource keys;
    grafwin::BreakCheck breaks{keys};
    grafwin::Canvas canvas{record, breaks};
    grafwin::DrawnGraph drawn;

    grafwin::GraphContext context() {
        return {.canvas = canvas, .record = record, .arena = session.arena(), .box = canvas.area.rect, .drawn = drawn};
    }
};

/// A copy of the graphics screen.
inline std::vector<std::uint8_t> screen_pixels() {
    // The span looks into live screen memory, so a comparison with an earlier state needs this
    // copy.
    const std::span<const std::uint8_t> pixels = machine::graphics_pixels();
    return {pixels.begin(), pixels.end()};
}

/// The bounds of all that is not black on the graphics screen, or in a part of it, in device units; all 0 when it is
/// blank.
inline grafwin::Rect ink_bounds(std::optional<grafwin::Rect> within = std::nullopt) {
    // One factor serves both axes. On a screen 640 pixels wide it would be 51.2 units.
    constexpr double pixel = 32768.0 / machine::graphics_width;
    const std::span<const std::uint8_t> pixels = machine::graphics_pixels();
    std::optional<grafwin::Rect> bounds;
    for (int at = 0; at < std::ssize(pixels); ++at) {
        if (pixels[at] == 0)
            continue;
        const auto x = static_cast<int>((at % machine::graphics_width + 0.5) * pixel);
        // Rows count down from the top while y counts up, and the half pixel takes the centre.
        // With 51.2 units to a pixel, the bottom row gives 25, so ink on the edge is never
        // reported at 0.
        const auto y = static_cast<int>((machine::graphics_height - at / machine::graphics_width - 0.5) * pixel);
        if (within && (x < within->x1 || x > within->x2 || y < within->y1 || y > within->y2))
            continue;
        // The first pixel found serves as its own bounds, so the zero rectangle never widens the
        // result.
        const grafwin::Rect known = bounds.value_or(grafwin::Rect{x, y, x, y});
        bounds = {std::min(known.x1, x), std::min(known.y1, y), std::max(known.x2, x), std::max(known.y2, y)};
    }
    return bounds.value_or(grafwin::Rect{});
}

} // namespace nuv::test
