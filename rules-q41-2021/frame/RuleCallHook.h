#pragma once
// Test seam of the rule-list runner: an observer called right before every rule body, with the
// body's name, the run's controller and the index vector. It may record the call order or act in
// the body's place (for example throw). Null in production: then the runner only pays one load.

#include <string_view>

#include "rules-q41-2021/frame/lists/RuleEntry.h"

namespace oska_q41_2021 {

class IRuleCallHook {
public:
    virtual ~IRuleCallHook() = default;
    virtual void vorRegel(std::string_view regelName, sorvikrules_52_0::MainValidatorController& controller,
                          const IndexVector& indizes) = 0;
};

// Installs the hook for the whole process (nullptr removes it); the caller keeps it alive.
void setRuleCallHook(IRuleCallHook* hook);
IRuleCallHook* getRuleCallHook();

}  // namespace oska_q41_2021
