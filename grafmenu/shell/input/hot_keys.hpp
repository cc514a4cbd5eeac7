#pragma once

#include <cstdint>

namespace nuv::grafmenu {

/// The keys that work on every screen, and the entries of the F9 window, each of which can be switched off.
enum class HotKey {
    MoreHelp = 0,
    QuickEditor = 1,
    MacroList = 2,
    CallGraph = 3,
    Output = 4,
    ReportStyle = 5,
    JobHeader = 6,
    DosCommand = 8,
    OptionsWindow = 9,
    DataSpecs = 10,
};

/// The hot keys that are switched on.
class HotKeys {
public:
    constexpr bool has(HotKey key) const { return (bits_ & bit(key)) != 0; }
    constexpr HotKeys with(HotKey key) const { return HotKeys(bits_ | bit(key)); }
    constexpr HotKeys without(HotKey key) const { return HotKeys(bits_ & ~bit(key)); }
    static constexpr HotKeys all() { return HotKeys(~0u); }

private:
    constexpr explicit HotKeys(unsigned bits) : bits_(bits) {}
    static constexpr unsigned bit(HotKey key) { return 1u << static_cast<int>(key); }

    unsigned bits_;
};

/// While the main menu has no data file to review.
inline constexpr HotKeys main_menu_hot_keys = HotKeys::all().without(HotKey::CallGraph).without(HotKey::DataSpecs);
/// On the options screens and under the side help.
inline constexpr HotKeys options_hot_keys = HotKeys::all().without(HotKey::CallGraph).without(HotKey::MacroList);
/// In the option list, where F9 is the side help.
inline constexpr HotKeys option_list_hot_keys =
    options_hot_keys.without(HotKey::OptionsWindow).without(HotKey::MoreHelp);

} // namespace nuv::grafmenu
