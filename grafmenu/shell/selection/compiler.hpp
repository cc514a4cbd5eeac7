#pragma once

#include "common/data/data_file.hpp"
#include "grafmenu/shell/selection/program.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace nuv::grafmenu {

/// Thrown for a text that is no condition.
struct ConditionError {
    enum class Kind {
        UnrecognizableValue = 1,
        ConstantOutOfRange,
        BadConstant,
        BadVariable,
        VariableOutOfRange,
        TooManyLeftBrackets,
        ExpressionExpected,
        TooManyRightBrackets,
        LogicalOperatorExpected,
        RelationExpected,
        OperandExpected,
    };

    Kind kind;
    int position; ///< Of the offending character or token, counted from 0.

    std::string_view message() const;
};

/// A program code and where its text starts.
struct ConditionToken {
    std::int16_t code;
    int position;
};

/// A condition's tokens, of which the last is the end, and the constants that they refer to.
struct ScannedCondition {
    std::vector<ConditionToken> tokens;
    std::vector<double> constants;
};

/// Splits a text into tokens. The file gives the variables, their value labels and the precision of the constants.
ScannedCondition selcond_scan(std::string_view text, const DataFile& file);

/// Puts the tokens into postfix order.
std::vector<std::int16_t> selcond_parse(std::span<const ConditionToken> tokens);

/// Both stages.
CompiledCondition selcond_compile(std::string_view text, const DataFile& file);

} // namespace nuv::grafmenu
