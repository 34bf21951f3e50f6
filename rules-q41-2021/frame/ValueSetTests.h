#pragma once
// Value-set tests for rule bodies: whether an operand's value at a state is (not) one of a few
// fixed texts, such as a one-character code or a legal-form group.

#include <set>

#include "rules-runtime/core/api/RuntimeController.h"
#include "rules-runtime/core/values/ValidType.h"
#include "rules-runtime/core/values/YUQString.h"

namespace oska_q41_2021 {

// The set of the given literals, each a text with neither the "empty" nor the "not available" flag.
template <std::size_t... N>
std::set<sorvikrules_52_0::YUQString> makeStringSet(const char (&... literale)[N]) {
    std::set<sorvikrules_52_0::YUQString> menge;
    (menge.insert(sorvikrules_52_0::YUQString(std::string(literale), false, false)), ...);
    return menge;
}

// 0 when the operand has a non-empty value equal to one of the literals, else 2.
template <std::size_t... N>
sorvikrules_52_0::ValidType isValueInSet(const sorvikrules_52_0::RuntimeController& controller,
                                         const sorvikrules_52_0::IterationState& zustand,
                                         const sorvikrules_52_0::OperandSpec& operand,
                                         const char (&... literale)[N]) {
    return controller.istWertInMenge(zustand, operand, makeStringSet(literale...));
}

// 0 when the operand has a non-empty value equal to none of the literals, else 2 (never 1, since
// literals carry no flag).
template <std::size_t... N>
sorvikrules_52_0::ValidType isValueNotInSet(const sorvikrules_52_0::RuntimeController& controller,
                                            const sorvikrules_52_0::IterationState& zustand,
                                            const sorvikrules_52_0::OperandSpec& operand,
                                            const char (&... literale)[N]) {
    return controller.istWertNichtInMenge(zustand, operand, makeStringSet(literale...));
}

}  // namespace oska_q41_2021
