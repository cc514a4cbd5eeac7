#pragma once

#include "codes/graph_kind.hpp"

namespace nuv {

/// How a program ends, which tells the main menu what to run next.
enum class ExitCode {
    RefusedStart = 1,
    Prepare2D = 202,
    Prepare3D = 203,
    PrepareIcon = 204,
    ShowGraph = 205,
    Edit2D = 206,
    Edit3D = 207,
    EditIcon = 208,
    Error = 209,
    ModuleBase = 211,
    GraphicsMenu = 213,
    NoBlock = 255,
};

/// The code that asks for a family's auxiliary program.
constexpr ExitCode prepare_exit_code(GraphFamily family) {
    return ExitCode{static_cast<int>(ExitCode::Prepare2D) + static_cast<int>(family)};
}

/// The code that asks for a family's settings editor. A page has output options only, which the icon editor shows.
constexpr ExitCode edit_exit_code(GraphFamily family) {
    if (family == GraphFamily::Page)
        return ExitCode::EditIcon;
    return ExitCode{static_cast<int>(ExitCode::Edit2D) + static_cast<int>(family)};
}

/// The code that asks for a module of the package.
constexpr ExitCode module_exit_code(int module) {
    return ExitCode{static_cast<int>(ExitCode::ModuleBase) + module};
}

} // namespace nuv
