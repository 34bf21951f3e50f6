// The three rule selections: which lists run, in which order, for each rule kind.
#include "rules-q41-2021/frame/lists/RuleLists.h"

namespace oska_q41_2021 {
namespace {

constexpr RuleList none{};

const SectionIteration kErrorSections[] = {
    {"ZARU", kSingleInstanceCap, {kZARUErrorRules, none}},
    {"AVZARU", kSingleInstanceCap, {kAVZARURules, none}},
    {"SZ", kSingleInstanceCap, {kSZRules, none}},
    {"SE", kPartnerInstanceCap, {kSERules, none}},
    {"AVSE", kPartnerInstanceCap, {kAVSERules, none}},
    {"ER", kPartnerInstanceCap, {kERRules, none}},
    {"LuF", kSingleInstanceCap, {kLuFRules, none}},
    {"Vorsatz", kSingleInstanceCap, {kVorsatzRules, none}},
};

// The all-rules set runs every error rule in the order of the error set; only the main form
// list and the document-level list add their hint rules after their error rules.
const SectionIteration kAllRulesSections[] = {
    {"ZARU", kSingleInstanceCap, {kZARUErrorRules, kZARUHintRules}},
    {"AVZARU", kSingleInstanceCap, {kAVZARURules, none}},
    {"SZ", kSingleInstanceCap, {kSZRules, none}},
    {"SE", kPartnerInstanceCap, {kSERules, none}},
    {"AVSE", kPartnerInstanceCap, {kAVSERules, none}},
    {"ER", kPartnerInstanceCap, {kERRules, none}},
    {"LuF", kSingleInstanceCap, {kLuFRules, none}},
    {"Vorsatz", kSingleInstanceCap, {kVorsatzRules, none}},
};

const SectionIteration kHintSections[] = {
    {"ZARU", kSingleInstanceCap, {kZARUHintRules, none}},
};

}  // namespace

const RuleSelection kErrorSelection{{kDocumentErrorRules, none}, kErrorSections};
const RuleSelection kHintSelection{{kDocumentHintRules, none}, kHintSections};
const RuleSelection kAllRulesSelection{{kDocumentErrorRules, kDocumentHintRules}, kAllRulesSections};

}  // namespace oska_q41_2021
