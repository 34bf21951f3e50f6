#pragma once
// The catalogue of every rule body of the form: its name, its kind and its rule group.

#include <span>

namespace oska_q41_2021 {

enum class RuleKind { Error, Hint, PartnerKey };

struct RuleBodyInfo {
    const char* name;
    RuleKind kind;
    const char* group;
};

// All rule bodies, grouped by rule group.
std::span<const RuleBodyInfo> ruleBodyCatalogue();

}  // namespace oska_q41_2021
