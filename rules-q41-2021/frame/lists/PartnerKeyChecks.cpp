// The partner-key checks in the order their runners call them: the mandatory checks of SE, AVSE
// and ER, then unique before solitary per section in the order SE, AVSE, ER.
#include "rules-q41-2021/frame/R_oska_q41_2021.h"
#include "rules-q41-2021/frame/lists/RuleLists.h"

namespace oska_q41_2021 {

namespace {

const RuleEntry kPartnerKeyRequiredCheckEntries[] = {
    OSKA_RULE_ENTRY(vk_vkBeteiligter_req_2),
    OSKA_RULE_ENTRY(vk_vkBeteiligter_req_0),
    OSKA_RULE_ENTRY(vk_vkBeteiligter_req_1),
};

const RuleEntry kPartnerKeySECheckEntries[] = {
    OSKA_RULE_ENTRY(vk_vk_vk_grp_SE_vk_grp_Beteiligter_unq),
    OSKA_RULE_ENTRY(vk_vkBeteiligter_solo_2),
};

const RuleEntry kPartnerKeyAVSECheckEntries[] = {
    OSKA_RULE_ENTRY(vk_vk_vk_grp_AVSE_vk_grp_Beteiligter_unq),
    OSKA_RULE_ENTRY(vk_vkBeteiligter_solo_0),
};

const RuleEntry kPartnerKeyERCheckEntries[] = {
    OSKA_RULE_ENTRY(vk_vk_vk_grp_ER_vk_grp_Beteiligter_unq),
    OSKA_RULE_ENTRY(vk_vkBeteiligter_solo_1),
};

}  // namespace

constinit const RuleList kPartnerKeyRequiredChecks{kPartnerKeyRequiredCheckEntries};
constinit const RuleList kPartnerKeySEChecks{kPartnerKeySECheckEntries};
constinit const RuleList kPartnerKeyAVSEChecks{kPartnerKeyAVSECheckEntries};
constinit const RuleList kPartnerKeyERChecks{kPartnerKeyERCheckEntries};

}  // namespace oska_q41_2021
