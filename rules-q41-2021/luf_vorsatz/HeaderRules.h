#pragma once
// The rules of the submission header "Vorsatz": its mandatory fields, the identification numbers this
// form does not allow, the kind of order number against the tax number, the refused notice against
// the return-transmission data, and the period against the form's tax year.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& headerRules();

}  // namespace oska_q41_2021
