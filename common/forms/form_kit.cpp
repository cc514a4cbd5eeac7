/*
 * Picks the cursor's shape for editing, and ends the program on a faulty form by showing a
 * message, waiting for a key and throwing ProgramExit.
 */
#include "common/forms/form_kit.hpp"

#include "common/text/strings.hpp"
#include "platform/machine/program.hpp"
#include "platform/machine/sound.hpp"

namespace nuv {

namespace {

constexpr int menu_error_exit_code = 1;

} // namespace

machine::CursorShape FormKit::edit_cursor() const {
    machine::CursorShape shape = program_cursor_->shape();
    if (insert_mode_)
        shape.start = shape.end / 2;
    return shape;
}

void FormKit::error_default(MenuError error, int sequence) {
    machine::beep();
    machine::clear_screen();
    machine::teletype(formatted(" Menu error no. %d in %d\r\nPress any key...", static_cast<int>(error), sequence));
    keys_.read();
    throw machine::ProgramExit{menu_error_exit_code};
}

} // namespace nuv
