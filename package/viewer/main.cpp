/*
 * Shows one document on the text screen and lets the user page through it. run() repeats three
 * steps: draw the whole view, wait for a key or click, and work out the next view from the key.
 * moved() brings each view back within the document's limits, and draw() relies on that when it
 * asks for lines.
 */
#include "common/screen/text_screen.hpp"
#include "common/text/strings.hpp"
#include "package/viewer/document.hpp"
#include "platform/machine/input.hpp"
#include "platform/machine/program.hpp"
#include "platform/machine/screen.hpp"

#include <algorithm>

namespace nuv::viewer {
namespace {

constexpr Attribute text_attribute = 0x07;
constexpr Attribute heading_attribute = 0x0F;
constexpr Attribute bar_attribute = 0x70;

/// The title and the heading stand above the lines, the key hints below.
constexpr int first_line_row = 2;

int lines_in_view() {
    // On 25 rows this leaves 25 - 2 - 1 = 22 lines.
    return machine::text_rows() - first_line_row - 1;
}

struct View {
    int top = 0;
    int shift = 0;
};

void write_row(int row, std::string_view text, Attribute attribute) {
    // Padding to the full width wipes what the previous view left in the row, since nothing clears
    // the screen between views.
    scr_write_text_attr(str_pad_blank(text, machine::text_columns), attribute, 0, row);
}

void draw(Document& document, const std::string& name, View view) {
    write_row(0, ' ' + str_upper(name) + "   " + document.summary(), bar_attribute);
    write_row(1, document.heading(view.shift), heading_attribute);
    for (int i = 0; i < lines_in_view(); ++i) {
        const int index = view.top + i;
        write_row(first_line_row + i, index < document.line_count() ? document.line(index, view.shift) : "",
                  text_attribute);
    }
    const int last = std::min(view.top + lines_in_view(), document.line_count());
    // The codes are arrows in code page 437, and the blank after each one ends its hex escape. The
    // smaller of top + 1 and last makes an empty document read "0-0 of 0".
    write_row(machine::text_rows() - 1,
              formatted(" \x18 \x19 \x1B \x1A  <PgUp> <PgDn> <Home> <End>  <esc>-return     %d-%d of %d",
                        std::min(view.top + 1, last), last, document.line_count()),
              bar_attribute);
}

View moved(View view, KeyCode pressed, const Document& document) {
    // With 100 lines and 22 in view the last top is 78. A document that fits gives 0, never a
    // negative limit, which std::clamp would not allow.
    const int last_top = std::max(document.line_count() - lines_in_view(), 0);
    switch (pressed) {
    case key::up: --view.top; break;
    case key::down: ++view.top; break;
    case key::page_up: view.top -= lines_in_view(); break;
    case key::page_down: view.top += lines_in_view(); break;
    case key::home: view = {}; break;
    case key::end: view.top = last_top; break;
    case key::left: --view.shift; break;
    case key::right: ++view.shift; break;
    }
    return {std::clamp(view.top, 0, last_top), std::clamp(view.shift, 0, document.largest_shift())};
}

/// A click leaves too, so that whoever came here with the mouse is not stuck.
KeyCode next_key() {
    // Waiting is the loop's last step, so input that is already there is taken without a wait.
    for (;; machine::wait_for_input()) {
        if (machine::peek_key())
            return machine::read_key();
        if (const auto presses = machine::mouse_presses(); presses.left + presses.right > 0)
            return key::esc;
    }
}

int run(machine::Arguments arguments) {
    if (arguments.size() != 1) {
        machine::teletype("Open the viewer from the F9 window of the graphics menu.\r\n");
        return 1;
    }
    const auto document = open_document(arguments.front());
    scr_park_cursor();
    machine::mouse_init();
    for (View view;;) {
        draw(*document, arguments.front(), view);
        const KeyCode pressed = next_key();
        if (pressed == key::esc || pressed == key::ctrl_c || pressed == key::ctrl_break)
            return 0;
        view = moved(view, pressed, *document);
    }
}

} // namespace
} // namespace nuv::viewer

int main(int argc, char** argv) {
    return nuv::machine::run_program(argc, argv, nuv::viewer::run);
}
