#include "rules-q41-2021/frame/lists/RuleBodyCatalogue.h"

namespace oska_q41_2021 {
namespace {

constexpr RuleBodyInfo kCatalogue[] = {
#define OSKA_RULE_BODY(name, kind, group) {#name, RuleKind::kind, #group},
#include "rules-q41-2021/frame/lists/RuleBodyCatalogue.def"
#undef OSKA_RULE_BODY
};

}  // namespace

std::span<const RuleBodyInfo> ruleBodyCatalogue() { return kCatalogue; }

}  // namespace oska_q41_2021
