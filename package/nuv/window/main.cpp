// What nuv becomes when it is given no script.

#include "package/nuv/supervisor/command_line.hpp"
#include "package/nuv/window/desktop.hpp"

int main(int argc, char** argv) {
    using namespace nuv::package;
    return run_with_command_line({argv, argv + argc}, [](const CommandLine& line) {
        nuv::machine::Pc pc(line.pc_options());
        Supervisor supervisor(pc, nuv::machine::program_folder());
        run_on_desktop(pc, supervisor);
        return 0;
    });
}
