#pragma once

#include "grafwin/window/commands.hpp"
#include "grafwin/window/dialog/dialog_screen.hpp"

#include <string>

namespace nuv::grafwin {

/// What a run of the command bar can yield.
enum class InternalMenuCommand {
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

/// The file names that the pull-ups show and change.
struct MenuNames {
    std::string& current_name;
    std::string& meta_name;
};

/// What the user has asked for.
struct MenuChoice {
    InternalMenuCommand command;
    HelpTopic topic; ///< That of the bar or pull-up that the user was in.
    FileAction file_action;
};

/// Shows the command bar of a family of graphs, until the user chooses or leaves. It starts on its first field,
/// and with FILE set to Save.
MenuChoice run_command_bar(const DialogScreen& screen, GraphFamily family, MenuNames names);

} // namespace nuv::grafwin
