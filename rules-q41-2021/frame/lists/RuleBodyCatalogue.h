#pragma once
// The catalogue of every rule body of the form: its name, its rule group and the table holding its
// description.

#include <span>

namespace oska_q41_2021 {

namespace engine {
class RegelTabelle;
}

enum class RuleKind { Error, Hint, PartnerKey };

struct RuleBodyInfo {
    const char* name;
    const char* group;
    const engine::RegelTabelle& (*table)();
};

// All rule bodies, grouped by rule group.
std::span<const RuleBodyInfo> ruleBodyCatalogue();

// The kind of a body, as its description says: a hint, a partner-key check (a formal-error finding)
// or an error. Throws std::logic_error when the table holds no description of that name.
RuleKind ruleKind(const RuleBodyInfo& body);

}  // namespace oska_q41_2021
