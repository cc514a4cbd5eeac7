#pragma once

#include "grafwin/window/commands.hpp"

#include <span>
#include <string_view>

namespace nuv::grafwin {

/// What the help window says about a topic, in mark-up, and where the tutorial says more.
struct HelpText {
    std::span<const std::string_view> lines;
    int tutorial_page;
};

/// The text of a topic.
const HelpText& help_text(HelpTopic topic);

} // namespace nuv::grafwin
