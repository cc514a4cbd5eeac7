#pragma once

#include "grafmenu/shell/menu/graph_request.hpp"

namespace nuv::grafmenu {

/// Where the OPTIONS screen takes the user after a failed check.
struct Correction {
    enum class Action {
        Open,              ///< As if the user had chosen the option.
        Select,            ///< The check has changed a value itself, and only points at it.
        TooManyCategories, ///< Select, after the message.
    };

    Option option;
    Action action = Action::Open;

    bool operator==(const Correction&) const = default;
};

/// Tests the offered options against each other, in order, and gives the first that does not fit. An option that the
/// graph does not offer never stands in the way of one that it does.
std::optional<Correction> check_options(const GraphRequest& request);

/// Whether the fitted curves leave no plot free for the custom function.
bool too_many_for_custom_function(const GraphRequest& request);

} // namespace nuv::grafmenu
