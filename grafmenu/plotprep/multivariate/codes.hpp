#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/cases/data_values.hpp"
#include "grafmenu/plotprep/preparation.hpp"

/// Icon and matrix graphs keep each value as one byte.
namespace nuv::grafmenu {

/// How the values of a variable become codes, which start at 35 to leave a margin in each cell of a matrix.
enum class Coding {
    /// 180 steps from 35 at the variable's minimum to 215 at its maximum; 127 for all values of a constant variable.
    OverRange,
    /// 35 plus the category among 180 equal steps whose middles run from the minimum to the maximum, so 35 to 214:
    /// the codes of a matrix of more cases than a table of values holds.
    EqualSteps,
};

/// Begins the icon or matrix graph of the table's rows, with the cases' marks and a variable for each slot, named and
/// coded by the slot's range. The variables of the rows come first: in a rectangular matrix those of the Y list,
/// which follows the X list.
BuilderMv& prep_scale_to_codes(const Preparation& prep, const DataValues& table, Coding coding,
                               GraphDescription& description);

} // namespace nuv::grafmenu
