#pragma once

#include "common/data/case.hpp"
#include "records/data_file.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace nuv::grafmenu {

/// The negative program codes. Brackets and the end exist only while a condition is compiled.
enum class ConditionOperator : std::int16_t {
    Equal = -1,
    Less = -2,
    Greater = -3,
    NotEqual = -4,
    LessOrEqual = -5,
    GreaterOrEqual = -6,
    Not = -7,
    And = -8,
    Or = -9,
    OpenBracket = -10,
    CloseBracket = -11,
    End = -99,
};

/// Whether a program code is one of the six relations.
constexpr bool is_relation(int code) {
    return code <= static_cast<int>(ConditionOperator::Equal) &&
           code >= static_cast<int>(ConditionOperator::GreaterOrEqual);
}

/// A condition in postfix form. A comparison is always two operands and a relation in a row.
struct CompiledCondition {
    std::vector<std::int16_t> codes;
    std::vector<double> constants; ///< Rounded to the data file's precision.

    /// Whether the codes form one condition over these constants and the variables 0..`variable_count`.
    bool well_formed(int variable_count) const;

    /// Whether a case satisfies the well-formed condition. A missing mark is both equal to and less than anything.
    bool holds_for(const Case& data) const;
};

/// The case selection condition of this run.
struct SelectionProgram {
    std::string text; ///< As typed, without trailing blanks.
    CompiledCondition condition;
    bool include = true;        ///< The condition names the cases to keep, not those to leave out.
    bool compiled_here = false; ///< It was typed or recompiled in this run, not loaded from a named file.
    bool recompile = false;     ///< The text was handed over from the last run and has yet to be compiled.

    /// Whether the selection keeps a case. Without a condition it keeps them all.
    bool eval_case(const Case& data) const { return condition.codes.empty() || condition.holds_for(data) == include; }
};

} // namespace nuv::grafmenu
