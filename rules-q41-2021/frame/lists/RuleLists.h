#pragma once
// The form's fixed rule lists and the selections that run them by rule kind.

#include <cstdint>
#include <span>

#include "rules-q41-2021/frame/lists/RuleEntry.h"

namespace oska_q41_2021 {

// The run lists, in call order; written by hand in the *RuleLists.cpp files.
extern const RuleEntry kDocumentErrorRules[129];
extern const RuleEntry kDocumentHintRules[7];
extern const RuleEntry kZARUErrorRules[305];
extern const RuleEntry kZARUHintRules[7];
extern const RuleEntry kAVZARURules[290];
extern const RuleEntry kSZRules[52];
extern const RuleEntry kLuFRules[34];
extern const RuleEntry kVorsatzRules[6];
extern const RuleEntry kSERules[259];
extern const RuleEntry kAVSERules[290];
extern const RuleEntry kERRules[205];

// The partner-key checks, one table per runner, in call order.
extern const RuleEntry kPartnerKeyRequiredChecks[3];
extern const RuleEntry kPartnerKeySEChecks[2];
extern const RuleEntry kPartnerKeyAVSEChecks[2];
extern const RuleEntry kPartnerKeyERChecks[2];

// A list as it runs: its error rules, then (in the lists with hints) its hint rules.
struct ComposedList {
    RuleList first;
    RuleList second;

    std::size_t size() const { return first.size() + second.size(); }
    const RuleEntry& operator[](std::size_t i) const { return i < first.size() ? first[i] : second[i - first.size()]; }
};

// The rules of one place: the error rules and the hint rules that run there.
struct RuleSet {
    RuleList errorRules;
    RuleList hintRules;
};

// One section iteration: the section (container) name, the cap on visited instances and its rules.
struct SectionIteration {
    const char* section;
    int32_t cap;
    RuleSet rules;
};

// The document-level rules, run once per run.
extern const RuleSet kDocumentRules;
// The section iterations in the order every selection visits them.
extern const SectionIteration kSectionIterations[8];

// What one rule kind runs of each place: its error rules, its hint rules or both (errors first).
// A section with nothing selected is not iterated at all.
struct RuleSelection {
    bool errors;
    bool hints;

    ComposedList pick(const RuleSet& rules) const {
        return {errors ? rules.errorRules : RuleList{}, hints ? rules.hintRules : RuleList{}};
    }
};

inline constexpr RuleSelection kErrorSelection{true, false};     // rule kind 0
inline constexpr RuleSelection kHintSelection{false, true};      // rule kind 1
inline constexpr RuleSelection kAllRulesSelection{true, true};   // rule kind 3

// Instances visited at most per single-instance section and per per-partner section.
inline constexpr int32_t kSingleInstanceCap = 1;
inline constexpr int32_t kPartnerInstanceCap = 99999;

}  // namespace oska_q41_2021
