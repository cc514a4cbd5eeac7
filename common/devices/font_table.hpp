#pragma once

#include "records/devices.hpp"

namespace nuv {

/// A font that an installation may have.
struct FontTableRow {
    std::string_view file_name;
    std::string_view display_name;
};

/// A font's number is its row + 1. Row 0 is the kit's fixed font, which needs no file.
// clang-format off
inline constexpr std::array<FontTableRow, 19> font_table{{
    {"HARDWARE",    " FIXED  "},
    {"VSMRN02.F91", "SIMP-ROM"},
    {"VSMRN02.F91", "DUPL-ROM"},
    {"VCMRN02.F91", "COMP-ROM"},
    {"VTRMN02.F91", "TRIP-ROM"},
    {"VNDRN02.F91", "INDX-ROM"},
    {"VCMRI02.F91", "COMP-ITL"},
    {"VTRMI02.F91", "TRIP-ITL"},
    {"VSSCN02.F91", "SIMP-SCR"},
    {"VCSCN02.F91", "COMP-SCR"},
    {"PSSFM02.F91", "SSERIF-F"},
    {"PSSBM02.F91", "SSERIF-B"},
    {"PSEBM03.F91", "SERIF-BR"},
    {"PSEBM02.F91", "SERIF-BF"},
    {"PSEFT02.F91", "SERF-FIL"},
    {"OSEFT02.F91", "SERF-OTL"},
    {"VGOEN02.F91", "GOTH-ENG"},
    {"PF.RES",      "SYMB-FIL"},
    {"PF.OTL",      "SYMB-OTL"},
}};
// clang-format on

/// Where a font's file is, if it is installed.
inline std::string font_file_path(const DeviceSetupState& state, const FontTableRow& font) {
    return state.font_dir.str() + (state.font_dir_known ? "\\" : "") + std::string(font.file_name);
}

} // namespace nuv
