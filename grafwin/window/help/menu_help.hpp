#pragma once

#include "grafwin/window/graph_window_state.hpp"

namespace nuv::grafwin {

/// Shows the help window of a topic until a key is pressed, and gives that key. Without a place for its upper left
/// corner it stands at the lower right.
KeyCode show_help_window(const DialogScreen& screen, HelpTopic topic, std::optional<Point> top_left = {});

/// The request for the page of the tutorial that says more about a topic.
Request tutorial_request(HelpTopic topic);

/// Shows the help window of a topic; F9 in it queues the topic's page of the tutorial.
void show_menu_help(GraphWindowState& window, HelpTopic topic);

} // namespace nuv::grafwin
