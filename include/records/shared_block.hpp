#pragma once

#include "records/devices.hpp"

namespace nuv {

/// The 64 KB that the main menu keeps for the programs as long as the package runs.
struct SharedBlock {
    static constexpr u8 current_version = 5;

    Flag fresh_start; ///< the graphics are entered anew from the main menu
    u8 block_version;
    std::array<u8, 3550> settings_area; ///< the front end's settings between its runs
    DeviceSet device_area;
    DeviceSetupState setup_area;
    ColourPatternTable colour_pattern_area;
    PageOptions page_option_area;
    std::array<u8, 0xF000> arena; ///< its first object is the `SharedRecord`
};
static_assert(sizeof(SharedBlock) == 0x10000 && offsetof(SharedBlock, device_area) == 0xDE0 &&
              offsetof(SharedBlock, setup_area) == 0xE90 && offsetof(SharedBlock, colour_pattern_area) == 0xFDE &&
              offsetof(SharedBlock, page_option_area) == 0xFEE && offsetof(SharedBlock, arena) == 0x1000);

/// The stored pointers to the areas of a block.
struct BlockAreas {
    FarPtr<DeviceSet> devices;
    FarPtr<DeviceSetupState> setup;
    FarPtr<ColourPatternTable> colour_patterns;
    FarPtr<PageOptions> page_options;
    FarPtr<u8> arena;
};

/// Where the areas of the block at `block` lie.
constexpr BlockAreas areas_of(FarPtr<SharedBlock> block) {
    const FarPtr<u8> start = block.as<u8>();
    return {.devices = (start + offsetof(SharedBlock, device_area)).as<DeviceSet>(),
            .setup = (start + offsetof(SharedBlock, setup_area)).as<DeviceSetupState>(),
            .colour_patterns = (start + offsetof(SharedBlock, colour_pattern_area)).as<ColourPatternTable>(),
            .page_options = (start + offsetof(SharedBlock, page_option_area)).as<PageOptions>(),
            .arena = start + offsetof(SharedBlock, arena)};
}

} // namespace nuv
