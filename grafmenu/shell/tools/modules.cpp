#include "grafmenu/shell/tools/modules.hpp"

#include "common/text/paths.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "platform/machine/directories.hpp"
#include "platform/machine/environment.hpp"

namespace nuv::grafmenu {

bool module_switch(Console& console, const Module& module) {
    const std::string program(module.program);
    const std::string path = path_add_backslash(machine::environment("NUV").value_or("")) + program + ".exe";
    while (!machine::file_exists(path))
        if (!dlg_ask_yes_no(console, " File " + program + " was not found. Do you want to try again? (y/n) "))
            return false;
    return true;
}

} // namespace nuv::grafmenu
