#pragma once

#include "package/nuvdata/column.hpp"

#include <optional>
#include <string>
#include <vector>

namespace nuv::nuvdata {

/// Where a variable's name comes from.
enum class Naming {
    AsInFile,
    Cut,        ///< The column's name was longer than 8 characters; it is whole in the long label.
    MadeUnique, ///< Another column has the same name.
    Given,      ///< The column has no name.
};

/// What became of one column.
struct VariableSummary {
    std::string column; ///< Its name in the first row, code page 437.
    std::string name;   ///< As stored, code page 437.
    Naming naming = Naming::AsInFile;
    bool long_label_cut = false;
    bool has_categories = false;
    int label_count = 0;
    ColumnContents contents;
};

/// What a conversion made.
struct Summary {
    std::string input;
    std::string output;
    int case_count = 0;
    std::optional<std::string> case_name_column;
    long case_names_cut = 0;
    std::vector<VariableSummary> variables;
};

/// Says, a line per variable, what the data file holds.
std::string summary_text(const Summary& summary);

/// Warns of columns that may not mean what they were read as: numbers with a few other entries, which turn the
/// column into categories, and categories that differ on nearly every row. Empty when there is nothing to warn of.
std::string warning_text(const Summary& summary);

} // namespace nuv::nuvdata
