#include "auxiliary/errbox/errbox.hpp"

#include "auxiliary/errbox/error_texts.hpp"
#include "common/dialogs/critical_dialog.hpp"
#include "common/graph/graph_session.hpp"
#include "common/graph/shared_arena.hpp"
#include "editors/shared/program/editor_colours.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::auxiliary {

namespace {

/// An editor and one of its screens.
struct Route {
    ExitCode editor;
    RequestCode screen;
};

std::optional<Route> route_in_2d(ErrorNumber number) {
    switch (number) {
    case ErrorNumber::FrameDraw:
    case ErrorNumber::LogNotPositive: return Route{ExitCode::Edit2D, RequestCode::GeneralLayout};
    case ErrorNumber::FitImpossible:
    case ErrorNumber::FitTooFew:
    case ErrorNumber::BadCustomFit:
    case ErrorNumber::PieNegativeValues:
    case ErrorNumber::PieNoRoom:
    case ErrorNumber::FitNoMemory:
    case ErrorNumber::PieOutOfFrame: return Route{ExitCode::Edit2D, RequestCode::DataLayout};
    default: return std::nullopt;
    }
}

std::optional<Route> errbox_route(ErrorNumber number, GraphKind kind) {
    if (number == ErrorNumber::IconsFonts || (number == ErrorNumber::FrameDraw && kind == GraphKind::Multivariate))
        return Route{ExitCode::EditIcon, RequestCode::GeneralLayout};
    return kind == GraphKind::Graph2D ? route_in_2d(number) : std::nullopt;
}

/// The box stays on the screen, which tells why the package has stopped when it ends here.
KeyCode show_box(FormKit& kit, ErrorNumber number) {
    const CritDialog critical_dialog(kit, {.exit_code = static_cast<int>(ExitCode::GraphicsMenu)});
    Form box(kit, {.window = editors::error_box_window(" NUV:GRAPHICS "),
                   .lines = editors::error_box_lines(number, error_text(number), editors::KeyHint::Shown)});
    machine::beep();
    scr_park_cursor();
    box.draw();
    return kit.keys().read();
}

} // namespace

ExitCode run_errbox(SharedRecord& record, const FormColours& colours) {
    FormKit kit(colours);
    const std::optional<Route> route = errbox_route(record.error_number, record.graph_kind);
    if (route)
        record.request = route->screen;
    if (record.batch_mode)
        record.batch_broken = true;
    if (show_box(kit, record.error_number) == key::ctrl_c || record.error_number == ErrorNumber::DiskFull)
        return ExitCode::NoBlock;
    return route ? route->editor : ExitCode::GraphicsMenu;
}

int errbox_main(machine::Arguments arguments) {
    const int code = run_graph_program(arguments, RunState::Auxiliary, [](GraphSession& session) {
        session.abandon(); // the record is read and written in the block itself, and keeps its run state
        SharedRecord& record = session.stored_record();
        return run_errbox(record, editors::editor_colours(record));
    });
    if (code != static_cast<int>(ExitCode::Error))
        return code;
    // The frame has left the number of a damaged block. Only the colours lead out of the record: without them the
    // box tells of the damage as it does for any other program, and errbox does not hand its error on to itself.
    return static_cast<int>(run_errbox(*find_shared_record(arguments), FormColours{}));
}

} // namespace nuv::auxiliary
