#pragma once
// One entry of a rule list: the body to call and the key its run time is logged under.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sorvikrules_52_0 {
class MainValidatorController;
}

namespace oska_q41_2021 {

class R_oska_q41_2021;

// Element j fixes position j+1 of a rule's iteration range to that instance number; 0 leaves it free.
using IndexVector = std::vector<int32_t>;

// Every rule body: an operation of the rule set taking the run's controller and the index vector.
using RuleBody = void (R_oska_q41_2021::*)(sorvikrules_52_0::MainValidatorController&, const IndexVector&) const;

struct RuleEntry {
    const char* timingKey;  // "mvk_" followed by the rule's name
    RuleBody body;

    std::string_view name() const { return std::string_view(timingKey).substr(4); }
};

using RuleList = std::span<const RuleEntry>;

}  // namespace oska_q41_2021

// Builds the entry of the rule body `name` (a member of R_oska_q41_2021).
#define OSKA_RULE_ENTRY(name) ::oska_q41_2021::RuleEntry{"mvk_" #name, &::oska_q41_2021::R_oska_q41_2021::name}
