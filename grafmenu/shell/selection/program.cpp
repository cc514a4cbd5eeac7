#include "grafmenu/shell/selection/program.hpp"

namespace nuv::grafmenu {
namespace {

using enum ConditionOperator;

/// The evaluator keeps its truth values in the bits of one word, the newest lowest.
using TruthStack = std::uint64_t;
constexpr int deepest_stack = 64;

/// Each test is written so that a pair with a missing mark, which is unordered, comes out as equal and less.
bool compare(double left, ConditionOperator relation, double right) {
    switch (relation) {
    case Equal: return !std::islessgreater(left, right);
    case Less: return !(left >= right);
    case LessOrEqual: return !(left > right);
    case Greater: return left > right;
    case GreaterOrEqual: return left >= right;
    default: return std::islessgreater(left, right);
    }
}

} // namespace

bool CompiledCondition::well_formed(int variable_count) const {
    const auto is_operand = [&](int code) {
        return code >= first_constant_code ? code - first_constant_code < std::ssize(constants)
                                           : code >= 0 && code <= variable_count;
    };
    int depth = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto code = static_cast<ConditionOperator>(codes[i]);
        if (code == And || code == Or) {
            --depth;
        } else if (code != Not) {
            if (i + 2 >= codes.size() || !is_operand(codes[i]) || !is_operand(codes[i + 1]) ||
                !is_relation(codes[i + 2]))
                return false;
            i += 2;
            ++depth;
        }
        if (depth < 1 || depth > deepest_stack)
            return false;
    }
    return depth == 1;
}

bool CompiledCondition::holds_for(const Case& data) const {
    const auto operand = [&](int code) -> double {
        if (code >= first_constant_code)
            return constants[static_cast<std::size_t>(code - first_constant_code)];
        return code == 0 ? data.number() : data.value(code);
    };
    TruthStack stack = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const TruthStack top = stack & 1;
        switch (static_cast<ConditionOperator>(codes[i])) {
        case Not: stack ^= 1; break;
        case And: stack = (stack >> 1) & (~TruthStack{1} | top); break;
        case Or: stack = (stack >> 1) | top; break;
        default:
            const auto relation = static_cast<ConditionOperator>(codes[i + 2]);
            stack = stack << 1 | compare(operand(codes[i]), relation, operand(codes[i + 1]));
            i += 2;
        }
    }
    return stack & 1;
}

} // namespace nuv::grafmenu
