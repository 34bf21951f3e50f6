// Where the rule lists run: the document level, then the sections in this order. Every selection
// runs the error rules in the same order; only the main form and the document level have hints.
#include "rules-q41-2021/frame/lists/RuleLists.h"

namespace oska_q41_2021 {

// Set up before main from the lists, which are constant-initialised.
const RuleSet kDocumentRules{kDocumentErrorRules, kDocumentHintRules};

namespace {

const SectionIteration kIterations[] = {
    {"ZARU", kSingleInstanceCap, {kZARUErrorRules, kZARUHintRules}},
    {"AVZARU", kSingleInstanceCap, {kAVZARURules, {}}},
    {"SZ", kSingleInstanceCap, {kSZRules, {}}},
    {"SE", kPartnerInstanceCap, {kSERules, {}}},
    {"AVSE", kPartnerInstanceCap, {kAVSERules, {}}},
    {"ER", kPartnerInstanceCap, {kERRules, {}}},
    {"LuF", kSingleInstanceCap, {kLuFRules, {}}},
    {"Vorsatz", kSingleInstanceCap, {kVorsatzRules, {}}},
};

}  // namespace

constinit const std::span<const SectionIteration> kSectionIterations{kIterations};

}  // namespace oska_q41_2021
