/*
 * Expands the rule body list into a constant table and derives a body's kind from its description.
 * Rows hold the address of the table function, which is called only in ruleKind.
 */
#include "rules-q41-2021/frame/lists/RuleBodyCatalogue.h"

#include "rules-q41-2021/engine/RuleDescription.h"
#include "rules-q41-2021/frame/lists/RuleGroupTables.h"

namespace oska_q41_2021 {
namespace {

constexpr RuleBodyInfo kCatalogue[] = {
#define OSKA_RULE_BODY(name, group, table) {#name, #group, &table},
#include "rules-q41-2021/frame/lists/RuleBodyCatalogue.def"
#undef OSKA_RULE_BODY
};

}  // namespace

std::span<const RuleBodyInfo> ruleBodyCatalogue() { return kCatalogue; }

RuleKind ruleKind(const RuleBodyInfo& body) {
    const engine::RegelBeschreibung& regel = body.table().regel(body.name);
    // Tested first, so a formal error counts as PartnerKey whatever its art.
    if (regel.formalerFehler) return RuleKind::PartnerKey;
    return regel.art == engine::Meldungsart::Hinweis ? RuleKind::Hint : RuleKind::Error;
}

}  // namespace oska_q41_2021
