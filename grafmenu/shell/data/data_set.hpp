#pragma once

#include "common/data/data_file.hpp"
#include "grafmenu/shell/selection/program.hpp"

#include <optional>
#include <string>

namespace nuv::grafmenu {

/// How far the choice of a data file has come. The settings file stores these numbers.
enum class DataFileState { None = 1, Named = 2, Loaded = 3 };

/// How the switch of the case selection is stored, in the settings file and in the shared block.
inline constexpr std::int16_t stored_selection_off = 2, stored_selection_on = 3;

/// The variable whose value says how often each case counts.
struct CaseWeight {
    bool on = false;
    int variable = 1;
};

/// The restriction of graphs to the cases that meet a condition.
struct CaseSelection {
    bool on = false;     ///< The user's switch, which outlives the run.
    bool active = false; ///< The program is ready and the case passes apply it.
    SelectionProgram program;
    std::string condition_name;   ///< The file that the condition was saved to or loaded from.
    std::string condition_header; ///< That file's line of text.

    /// Whether the condition in force is in no file.
    bool unsaved() const { return active && program.compiled_here; }

    void switch_off() { on = active = program.recompile = false; }
};

/// The data that graphs are made of: the data file, the weight and the case selection.
struct DataSet {
    std::string name; ///< The data file's name, or what the prompt for it starts with.
    /// Loaded also when the settings file says that the last run had the file loaded; the main menu then loads it
    /// again.
    DataFileState state = DataFileState::None;
    std::optional<DataFile> file;
    CaseWeight weight;
    CaseSelection selection;

    bool loaded() const { return state == DataFileState::Loaded && file; }
    int variable_count() const { return loaded() ? file->variable_count() : 0; }
    int case_count() const { return loaded() ? file->case_count() : 0; }

    /// How often a case counts. It takes part only when this is above 0, which a missing weight is not.
    double weight_of(const Case& data) const {
        if (!weight.on)
            return 1;
        return data.is_missing(weight.variable) ? 0 : data.value(weight.variable);
    }

    /// Whether the case selection, if one is in force, keeps a case.
    bool selects(const Case& data) const { return !selection.active || selection.program.eval_case(data); }
};

} // namespace nuv::grafmenu
