// Rule lists of the interest supplement, the agriculture supplement and the submission header.
// Written by hand: one entry per rule call, in call order (the order of the findings). To add a
// rule, put OSKA_RULE_ENTRY(name) where it runs; the list is as long as its entries.
#include "rules-q41-2021/frame/lists/RuleLists.h"

#include "rules-q41-2021/frame/R_oska_q41_2021.h"

namespace oska_q41_2021 {

namespace {

// Runs as the error rules of section SZ, so rule kinds 0 and 3 call it and kind 1 does not. The
// cap of 1 means the bodies see the index vector {1}. The order does not follow the numbers:
// 606670 is followed by 606414, and 606652 stands between 606494 and 606495, so sorting the
// entries would reorder the findings.
const RuleEntry kSZRuleEntries[] = {
    OSKA_RULE_ENTRY(Zaru_606659),
    OSKA_RULE_ENTRY(Zaru_606660),
    OSKA_RULE_ENTRY(Zaru_606661),
    OSKA_RULE_ENTRY(Zaru_606662),
    OSKA_RULE_ENTRY(Zaru_606663),
    OSKA_RULE_ENTRY(Zaru_606664),
    OSKA_RULE_ENTRY(Zaru_606665),
    OSKA_RULE_ENTRY(Zaru_606666),
    OSKA_RULE_ENTRY(Zaru_606667),
    OSKA_RULE_ENTRY(Zaru_606668),
    OSKA_RULE_ENTRY(Zaru_606669),
    OSKA_RULE_ENTRY(Zaru_606670),
    OSKA_RULE_ENTRY(Zaru_606414),
    OSKA_RULE_ENTRY(Zaru_606415),
    OSKA_RULE_ENTRY(Zaru_606416),
    OSKA_RULE_ENTRY(Zaru_606431),
    OSKA_RULE_ENTRY(Zaru_606432),
    OSKA_RULE_ENTRY(Zaru_606433),
    OSKA_RULE_ENTRY(Zaru_606421),
    OSKA_RULE_ENTRY(Zaru_606489),
    OSKA_RULE_ENTRY(Zaru_606490),
    OSKA_RULE_ENTRY(Zaru_606494),
    OSKA_RULE_ENTRY(Zaru_606652),
    OSKA_RULE_ENTRY(Zaru_606495),
    OSKA_RULE_ENTRY(Zaru_606497),
    OSKA_RULE_ENTRY(Zaru_606498),
    OSKA_RULE_ENTRY(Zaru_606603),
    OSKA_RULE_ENTRY(Zaru_606604),
    OSKA_RULE_ENTRY(Zaru_606607),
    OSKA_RULE_ENTRY(Zaru_606608),
    OSKA_RULE_ENTRY(Zaru_606609),
    OSKA_RULE_ENTRY(Zaru_606613),
    OSKA_RULE_ENTRY(Zaru_606614),
    OSKA_RULE_ENTRY(Zaru_606605),
    OSKA_RULE_ENTRY(Zaru_606606),
    OSKA_RULE_ENTRY(Zaru_606615),
    OSKA_RULE_ENTRY(Zaru_606616),
    OSKA_RULE_ENTRY(Zaru_606617),
    OSKA_RULE_ENTRY(Zaru_606618),
    OSKA_RULE_ENTRY(Zaru_606619),
    OSKA_RULE_ENTRY(Zaru_606437),
    OSKA_RULE_ENTRY(Zaru_606438),
    OSKA_RULE_ENTRY(Zaru_606439),
    OSKA_RULE_ENTRY(Zaru_606650),
    OSKA_RULE_ENTRY(Zaru_606651),
    OSKA_RULE_ENTRY(Zaru_606649),
    OSKA_RULE_ENTRY(Zaru_606459),
    OSKA_RULE_ENTRY(Zaru_606457),
    OSKA_RULE_ENTRY(Zaru_606458),
    OSKA_RULE_ENTRY(Zaru_606468),
    OSKA_RULE_ENTRY(Zaru_606469),
    OSKA_RULE_ENTRY(Zaru_606475),
};

// Visited after the partner sections, again for instance 1 only. Here too the position counts, not
// the number: 670050 runs before 670000, and 670015 and 670016 run before 670012. An entry whose
// name is not declared as a rule body does not compile, but an entry written twice does, and its
// rule would then run twice.
const RuleEntry kLuFRuleEntries[] = {
    OSKA_RULE_ENTRY(Regel_670050),
    OSKA_RULE_ENTRY(Regel_670000),
    OSKA_RULE_ENTRY(Regel_670001),
    OSKA_RULE_ENTRY(Regel_670002),
    OSKA_RULE_ENTRY(Regel_670003),
    OSKA_RULE_ENTRY(Regel_670004),
    OSKA_RULE_ENTRY(Regel_670005),
    OSKA_RULE_ENTRY(Regel_670006),
    OSKA_RULE_ENTRY(Regel_670007),
    OSKA_RULE_ENTRY(Regel_670008),
    OSKA_RULE_ENTRY(Regel_670009),
    OSKA_RULE_ENTRY(Regel_670010),
    OSKA_RULE_ENTRY(Regel_670011),
    OSKA_RULE_ENTRY(Regel_670015),
    OSKA_RULE_ENTRY(Regel_670016),
    OSKA_RULE_ENTRY(Regel_670012),
    OSKA_RULE_ENTRY(Regel_670013),
    OSKA_RULE_ENTRY(Regel_670014),
    OSKA_RULE_ENTRY(Regel_670100),
    OSKA_RULE_ENTRY(Regel_670101),
    OSKA_RULE_ENTRY(Regel_670102),
    OSKA_RULE_ENTRY(Regel_670103),
    OSKA_RULE_ENTRY(Regel_670104),
    OSKA_RULE_ENTRY(Regel_670105),
    OSKA_RULE_ENTRY(Regel_670106),
    OSKA_RULE_ENTRY(Regel_670107),
    OSKA_RULE_ENTRY(Regel_670109),
    OSKA_RULE_ENTRY(Regel_670110),
    OSKA_RULE_ENTRY(Regel_670111),
    OSKA_RULE_ENTRY(Regel_670112),
    OSKA_RULE_ENTRY(Regel_670113),
    OSKA_RULE_ENTRY(Regel_670114),
    OSKA_RULE_ENTRY(Regel_670115),
    OSKA_RULE_ENTRY(Regel_670116),
};

// Belongs to the last section iteration, so in a run of kind 0 or 3 these rules come after those
// of the other sections. The macro turns the name into the timing key, such as
// mvk_Vorsatzdaten_Zeitraum_VZ, so renaming a body also changes its log key and the name a hook
// receives.
const RuleEntry kVorsatzRuleEntries[] = {
    OSKA_RULE_ENTRY(Vorsatzdaten_Zeitraum_VZ),
    OSKA_RULE_ENTRY(Vorsatzdaten_OrdNrArt_NeuaufnahmeStNr),
    OSKA_RULE_ENTRY(Vorsatzdaten_OrdNrArt_Steuernummer),
    OSKA_RULE_ENTRY(Vorsatzdaten_ID_nicht_erlaubt),
    OSKA_RULE_ENTRY(Vorsatzdaten_IDEhefrau_nicht_erlaubt),
    OSKA_RULE_ENTRY(Rueckuebermittlung_Bescheid_nicht_gewuenscht),
};

}  // namespace

// The section table copies these spans, possibly during start-up. constinit makes the compiler
// reject an initialiser that needs run time; otherwise the table could copy a still empty span,
// and the section would be skipped without any message.
constinit const RuleList kSZRules{kSZRuleEntries};
// The span only points at the array and takes its length from it, so the array must keep static
// storage.
constinit const RuleList kLuFRules{kLuFRuleEntries};
// RuleLists.h must stay included: its extern declaration gives these constants external linkage,
// which a const at namespace scope lacks by default.
constinit const RuleList kVorsatzRules{kVorsatzRuleEntries};

}  // namespace oska_q41_2021
