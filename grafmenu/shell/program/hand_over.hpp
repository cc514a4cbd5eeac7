#pragma once

#include "codes/exit_code.hpp"
#include "common/graph/shared_arena.hpp"
#include "grafmenu/shell/devices/device_setup.hpp"
#include "grafmenu/shell/menu/global_options.hpp"

namespace nuv::grafmenu {

/// The output that a graph is handed over with.
struct OutputRequest {
    OutputMode mode = OutputMode::Off;
    std::string_view file_name{}; ///< For OutputMode::Disk.
    bool print_and_return = false;
};

/// grafmenu's hold on the shared block. It lays the arena out, and when it goes, however the program ends, it writes
/// what the next program needs into the shared record.
class HandOver {
public:
    explicit HandOver(FarPtr<SharedBlock> block);
    ~HandOver();
    HandOver(const HandOver&) = delete;
    HandOver& operator=(const HandOver&) = delete;

    bool fresh_start() const { return block_.fresh_start; }
    SettingsArea& settings_area();
    Arena& arena() { return shared_.arena; }
    SharedRecord& record() { return record_; }

    /// Whether an earlier run has left a graph in the arena.
    bool has_earlier_graph() const { return family_of(record_.graph_kind) != GraphFamily::Page; }
    /// Whether the graph window has broken off the last graph of a batch.
    bool batch_broken() const { return record_.batch_broken; }

    /// Looks for the installed fonts. False when neither the environment nor "cgi.cfg" says where they are.
    bool font_scan();
    /// The fonts that the last scan found; at least one.
    std::vector<FontChoice> fonts() const;
    /// Names the directory of "cgi.cfg" for this and all later programs.
    void set_cgi_path(std::string_view directory);
    /// Brings the devices and "cgi.cfg" into line with the output that is asked for.
    DeviceSetupResult device_setup(const OutputRequest& output);
    /// Takes the system's own lines out of "cgi.cfg".
    void restore_cgi_cfg();

    /// Has the settings editors and the graph window use the front end's colours.
    void set_screen_colours(const ColourTable& colours);

    /// Stores the request that goes with the menu's result, and gives the exit code. A new graph must be in the record.
    ExitCode conclude(MenuResult result);

private:
    /// Writes the pointers, the arena's marks and the flags that the next program reads.
    void exit_handler();
    void clear_record_head();
    void bring_earlier_graph_back();

    SharedBlock& block_;
    BlockAreas areas_;
    SharedArena shared_;
    SharedRecord& record_;
    float kept_value_;
    /// The arena as the last program left it, which an abandoned preparation may write over.
    decltype(SharedBlock::arena) earlier_arena_ = block_.arena;
    DeviceSetup devices_;
    ScreenColours colours_ = default_screen_colours;
    bool batch_mode_ = false;
    bool to_printer_ = false;
};

} // namespace nuv::grafmenu
