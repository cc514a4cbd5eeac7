#pragma once

#include "tests/support/folder.hpp"

#include <filesystem>

namespace nuv::test {

/// An installation in which the probe stands in for each of the nine programs, and a folder to run it on.
struct ProbeSystem {
    Folder installation, folder;

    ProbeSystem() {
        installation.write("share/nuv/cgi.cfg", "default\r\n");
        std::filesystem::create_directory(installation.path("bin"));
        for (const char* name : {"nuv", "nuv-window"})
            std::filesystem::copy(program_path(name), installation.path("bin"));
        for (const char* name :
             {"grafmenu", "grafwin", "spec2d", "spec3d", "specmv", "scale2d", "surfcalc", "mvdefs", "errbox"})
            std::filesystem::create_symlink(NUV_PROBE, installation.path("bin/") + name);
    }

    std::string nuv() const { return installation.path("bin/nuv"); }
    std::string log() const { return folder.has("probe.log") ? folder.read("probe.log") : ""; }

    CommandResult play(std::string_view script) const {
        installation.write("script", script);
        return run_shell("cd " + folder.path() + " && " + nuv() + " --script " + installation.path("script"));
    }
};

} // namespace nuv::test
