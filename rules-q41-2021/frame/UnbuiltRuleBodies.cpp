// Rule bodies that are not built yet do nothing. Each group lists them in unbuilt/<group>.def;
// a body that is written elsewhere must leave that list, or the link fails with a duplicate, and
// a body that leaves the list without being written fails the link as undefined. So the count
// below is exact.
#include "rules-q41-2021/frame/R_oska_q41_2021.h"

namespace oska_q41_2021 {

#define OSKA_UNBUILT_RULE(name) \
    void R_oska_q41_2021::name(Controller&, const IndexVector&) const {}
#include "rules-q41-2021/frame/unbuilt/AllGroups.inc"
#undef OSKA_UNBUILT_RULE

namespace {
constexpr int kUnbuiltRuleBodies = 0
#define OSKA_UNBUILT_RULE(name) +1
#include "rules-q41-2021/frame/unbuilt/AllGroups.inc"
#undef OSKA_UNBUILT_RULE
    ;
}  // namespace

int R_oska_q41_2021::builtRuleBodyCount() { return kRuleBodyTotal - kUnbuiltRuleBodies; }

}  // namespace oska_q41_2021
