#pragma once
// The form's fixed rule lists and the selections that run them by rule kind.

#include <cstdint>
#include <span>

#include "rules-q41-2021/frame/lists/InstanceCaps.h"
#include "rules-q41-2021/frame/lists/RuleEntry.h"

namespace oska_q41_2021 {

// The run lists, in call order; written by hand in the *RuleLists.cpp files, each as long as its entries.
extern const RuleList kDocumentErrorRules;
extern const RuleList kDocumentHintRules;
extern const RuleList kZARUErrorRules;
extern const RuleList kZARUHintRules;
extern const RuleList kAVZARURules;
extern const RuleList kSZRules;
extern const RuleList kLuFRules;
extern const RuleList kVorsatzRules;
extern const RuleList kSERules;
extern const RuleList kAVSERules;
extern const RuleList kERRules;

// The partner-key checks, one table per runner, in call order.
extern const RuleList kPartnerKeyRequiredChecks;
extern const RuleList kPartnerKeySEChecks;
extern const RuleList kPartnerKeyAVSEChecks;
extern const RuleList kPartnerKeyERChecks;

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
extern const std::span<const SectionIteration> kSectionIterations;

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

}  // namespace oska_q41_2021
