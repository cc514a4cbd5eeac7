#include "auxiliary/errbox/errbox.hpp"

#include "auxiliary/errbox/error_texts.hpp"
#include "common/dialogs/critical_dialog.hpp"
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
KeyCode show_box(const SharedRecord& record) {
    const ErrorNumber number = record.error_number;
    FormKit kit(editors::editor_colours(record));
    const CritDialog critical_dialog(kit, {.exit_code = static_cast<int>(ExitCode::GraphicsMenu)});
    Form box(kit, {.window = editors::error_box_window(" NUV:GRAPHICS "),
                   .lines = editors::error_box_lines(number, error_text(number), editors::KeyHint::Shown)});
    machine::beep();
    scr_park_cursor();
    box.draw();
    return kit.keys().read();
}

} // namespace

ExitCode run_errbox(SharedRecord& record) {
    const std::optional<Route> route = errbox_route(record.error_number, record.graph_kind);
    if (route)
        record.request = route->screen;
    if (record.batch_mode)
        record.batch_broken = true;
    if (show_box(record) == key::ctrl_c || record.error_number == ErrorNumber::DiskFull)
        return ExitCode::NoBlock;
    return route ? route->editor : ExitCode::GraphicsMenu;
}

} // namespace nuv::auxiliary
