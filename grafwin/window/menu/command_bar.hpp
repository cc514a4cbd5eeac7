#pragma once

#include "grafwin/window/commands.hpp"
#include "grafwin/window/dialog/dialog_screen.hpp"

#include <string>

namespace nuv::grafwin {

/// What a run of the command bar can yield.
enum class MenuCommand {
    None, ///< A key without meaning.
    Printer,
    Plotter,
    Metafile,
    OutputOptions,
    File,
    FileReview,
    GeneralLayout,
    DataLayout,
    Rotate,
    DrawEnter,
    DrawModify,
    DrawCancel,
    Embed,
    EmbedReview,
    MetaModify,
    MetaCancel,
    ClearGraph,
    Help,
    Redraw,
    Leave,
};

/// The choices of the FILE pull-up.
enum class FileAction { Save, Load, Merge };

/// What the pull-ups show and change.
struct MenuValues {
    std::string& current_name;
    std::string& meta_name;
    FileAction file_action = FileAction::Save;
};

/// What the user has asked for.
struct MenuChoice {
    MenuCommand command;
    HelpTopic topic; ///< That of the bar or pull-up that the user was in.
};

/// Shows the command bar of a family of graphs, starting on its first field, until the user chooses or leaves.
MenuChoice run_command_bar(const DialogScreen& screen, GraphFamily family, MenuValues& values);

} // namespace nuv::grafwin
