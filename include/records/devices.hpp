#pragma once

#include "codes/devices.hpp"
#include "codes/drawing.hpp"
#include "records/fields.hpp"

namespace nuv {

/// What the user chooses for one device; an output-environment file holds this much of it.
struct DeviceChoice {
    FixedText<13> driver_name; ///< the base name; empty when none is chosen
    FixedText<37> output_name; ///< a file or a port
    OutputKind output_mode;
    Flag sequencing; ///< each output goes to a file with the next number in its name
};
static_assert(sizeof(DeviceChoice) == 52);

/// One hard-copy device.
struct DeviceRecord {
    u8 driver_count; ///< the registered drivers of its class; 0 when the device is not there
    DeviceChoice choice;
    Flag fixed_output; ///< the output comes from the environment or the default ports and cannot be changed
    le::i16 sequence_start;
    le::i16 sequence_number; ///< 0..999
};
static_assert(sizeof(DeviceRecord) == 58 && offsetof(DeviceRecord, fixed_output) == 53);

/// The three hard-copy devices and the orientation that the kit's configuration holds.
struct DeviceSet {
    EnumArray<DriverClass, DeviceRecord, 3> devices;
    Orientation orientation;
    Flag orientation_fixed; ///< it comes from the environment, not from "cgi.cfg"
};
static_assert(sizeof(DeviceSet) == 176);

/// What the programs have found out about the kit's installation.
struct DeviceSetupState {
    static constexpr int max_fonts = 20;

    u8 font_count;
    std::array<FixedText<9>, max_fonts> font_names;
    std::array<u8, max_fonts> font_indexes; ///< for each name its row of the font table, ascending
    FixedText<64> font_dir;
    FixedText<64> cfg_dir; ///< where "cgi.cfg" is; empty for the current directory
    Flag font_dir_known;
    Flag cfg_dir_known;
    Flag devices_checked; ///< the next set-up rebuilds the devices from "cgi.cfg"
    Flag env_reload;      ///< the next set-up reads "config.env"
    Reserved<1> reserved;
};
static_assert(sizeof(DeviceSetupState) == 334 && offsetof(DeviceSetupState, font_indexes) == 181 &&
              offsetof(DeviceSetupState, cfg_dir) == 265 && offsetof(DeviceSetupState, env_reload) == 332);

/// Where a printout stands on the page, in per cent.
struct PageOptions {
    Orientation orientation;
    Reserved<1> reserved;
    le::f32 origin_x; ///< from the left
    le::f32 origin_y; ///< from the top
    le::f32 width;    ///< of the greatest width
    le::f32 height;   ///< of the height that keeps the screen's proportions
};
static_assert(sizeof(PageOptions) == 18);

/// For each colour the fill pattern that stands for it on a device of two colours.
using ColourPatternTable = std::array<u8, colour_count>;

} // namespace nuv
