#pragma once

#include <string_view>

namespace nuv::grafmenu {

class Console;

/// A module of the package. Exit code 211 + `number` asks the package's main menu for it.
struct Module {
    int number;
    std::string_view program;

    /// The three letters that name the module's help file.
    constexpr std::string_view code() const { return program.substr(program.size() - 3); }
};

inline constexpr Module graphics_module{2, "NUV_GRA"};
inline constexpr Module analysis_diagrams_module{6, "NUV_DIA"};

/// Looks for the module's program, again and again if the user wants. When it is there the result is true, and the
/// caller shuts down and ends with the module's exit code.
bool module_switch(Console& console, const Module& module);

} // namespace nuv::grafmenu
