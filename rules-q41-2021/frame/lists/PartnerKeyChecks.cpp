// The partner-key checks in the order their runners call them: the mandatory checks of SE, AVSE
// and ER, then unique before solitary per section in the order SE, AVSE, ER.
#include "rules-q41-2021/frame/R_oska_q41_2021.h"
#include "rules-q41-2021/frame/lists/RuleLists.h"

namespace oska_q41_2021 {

const RuleEntry kPartnerKeyRequiredChecks[3] = {
    OSKA_RULE_ENTRY(vk_vkBeteiligter_req_2),
    OSKA_RULE_ENTRY(vk_vkBeteiligter_req_0),
    OSKA_RULE_ENTRY(vk_vkBeteiligter_req_1),
};

const RuleEntry kPartnerKeySEChecks[2] = {
    OSKA_RULE_ENTRY(vk_vk_vk_grp_SE_vk_grp_Beteiligter_unq),
    OSKA_RULE_ENTRY(vk_vkBeteiligter_solo_2),
};

const RuleEntry kPartnerKeyAVSEChecks[2] = {
    OSKA_RULE_ENTRY(vk_vk_vk_grp_AVSE_vk_grp_Beteiligter_unq),
    OSKA_RULE_ENTRY(vk_vkBeteiligter_solo_0),
};

const RuleEntry kPartnerKeyERChecks[2] = {
    OSKA_RULE_ENTRY(vk_vk_vk_grp_ER_vk_grp_Beteiligter_unq),
    OSKA_RULE_ENTRY(vk_vkBeteiligter_solo_1),
};

}  // namespace oska_q41_2021
