/*
 * Looks for the `.exe` file of a module before the caller gives way to it, and asks the user
 * whether to try again for as long as it is missing.
 */
#include "grafmenu/shell/tools/modules.hpp"

#include "common/text/paths.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "platform/machine/directories.hpp"
#include "platform/machine/environment.hpp"

namespace nuv::grafmenu {
namespace {

/// The package's directory, or nothing for the current one.
std::string package_dir_from_env() {
    return machine::environment("NUV").value_or("");
}

bool module_program_exists(std::string_view program) {
    return machine::file_exists(path_add_backslash(package_dir_from_env()) + std::string(program) + ".exe");
}

} // namespace

bool module_switch(Console& console, const Module& module) {
    const std::string program(module.program);
    // Each round asks the environment and the disk afresh, so a file that turns up while the
    // question is open is found.
    while (!module_program_exists(program))
        if (!dlg_ask_yes_no(console, " File " + program + " was not found. Do you want to try again? (y/n) "))
            return false;
    return true;
}

} // namespace nuv::grafmenu
