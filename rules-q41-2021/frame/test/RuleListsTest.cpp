// The fixed rule lists against the counts, orders and telling positions of the form.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/frame/R_oska_q41_2021.h"
#include "rules-q41-2021/frame/lists/RuleBodyCatalogue.h"
#include "rules-q41-2021/frame/lists/RuleLists.h"

namespace oska_q41_2021 {
namespace {

// Copies the names in running order into a plain vector, which the tests can compare, count and
// search.
std::vector<std::string> namesOf(const ComposedList& list) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list.size(); ++i) names.emplace_back(list[i].name());
    return names;
}

// The list a selection runs for a section (nullptr: the document level).
ComposedList listOf(const RuleSelection& selection, const char* name) {
    // Must come first, as building a std::string from a null pointer below would be undefined.
    if (!name) return selection.pick(kDocumentRules);
    for (const SectionIteration& it : kSectionIterations)
        if (std::string(name) == it.section) return selection.pick(it.rules);
    // A misspelt section in a case table fails loudly here instead of being tested as an empty
    // list.
    throw std::runtime_error(std::string("no section ") + name);
}

// Describes a list by its length and both ends, so a rule added, dropped or moved at an edge shows
// up without spelling out every name.
struct ListCase {
    const char* label;
    const RuleSelection* selection;
    const char* section;  // nullptr: the selection's document-level list
    std::size_t size;
    const char* first;
    const char* last;
};

// The sizes add up: an "all" list is the error list followed by the hints, as in 129 + 7 = 136 for
// the document and 305 + 7 = 312 for ZARU, and it takes its first name from the errors and its
// last from the hints. AVZARU has no hints, so both its lists have 290. The error lists together
// give 1570. A new rule changes the size here and the totals further down.
const ListCase kListCases[] = {
    {"document errors", &kErrorSelection, nullptr, 129, "Zaru_600044", "Rueckuebermittlung_Bescheid_Pflichtfeld"},
    {"document all", &kAllRulesSelection, nullptr, 136, "Zaru_600044", "SE_630714"},
    {"document hints", &kHintSelection, nullptr, 7, "Zaru_600576", "SE_630714"},
    {"ZARU errors", &kErrorSelection, "ZARU", 305, "Zaru_600022", "Zaru_600903"},
    {"ZARU all", &kAllRulesSelection, "ZARU", 312, "Zaru_600022", "Zaru_600714"},
    {"ZARU hints", &kHintSelection, "ZARU", 7, "Zaru_600250", "Zaru_600714"},
    {"AVZARU", &kErrorSelection, "AVZARU", 290, "Zaru_607700", "Zaru_608082"},
    {"AVZARU all", &kAllRulesSelection, "AVZARU", 290, "Zaru_607700", "Zaru_608082"},
    {"SZ", &kErrorSelection, "SZ", 52, "Zaru_606659", "Zaru_606475"},
    {"SE", &kErrorSelection, "SE", 259, "SE_630301", "SE_630990"},
    {"AVSE", &kErrorSelection, "AVSE", 290, "AVSE_657700", "AVSE_658082"},
    {"ER", &kErrorSelection, "ER", 205, "ER_669001", "ER_669611"},
    {"LuF", &kErrorSelection, "LuF", 34, "Regel_670050", "Regel_670116"},
    {"Vorsatz", &kErrorSelection, "Vorsatz", 6, "Vorsatzdaten_Zeitraum_VZ",
     "Rueckuebermittlung_Bescheid_nicht_gewuenscht"},
};

TEST(RuleLists, LengthsAndEnds) {
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(c.label);
        const auto names = namesOf(listOf(*c.selection, c.section));
        // Stops before front() and back(), which are undefined on an empty vector.
        ASSERT_EQ(names.size(), c.size);
        EXPECT_EQ(names.front(), c.first);
        EXPECT_EQ(names.back(), c.last);
        // A set drops duplicates, so it is smaller than the list as soon as one name repeats.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a rule stands twice";
    }
}

// The position must be at least 1, because the lookup subtracts one from an unsigned number.
struct PositionCase {
    const char* label;
    const RuleSelection* selection;
    const char* section;
    std::size_t position;  // counted from 1
    const char* name;
};

// Positions that a list sorted by rule number, or merged by section, would get wrong.
const PositionCase kPositionCases[] = {
    {"doc: first AVZARU rule", &kErrorSelection, nullptr, 47, "Zaru_600083"},
    {"doc: first SZ rule", &kErrorSelection, nullptr, 49, "Zaru_606656"},
    {"doc: first SE rule", &kErrorSelection, nullptr, 69, "SE_631010"},
    {"doc: AVSE root rule", &kErrorSelection, nullptr, 106, "AVSE_651003"},
    {"doc: first ER rule", &kErrorSelection, nullptr, 113, "ER_661010"},
    {"doc: the LuF rule", &kErrorSelection, nullptr, 119, "Regel_670108"},
    {"doc: first Vorsatz rule", &kErrorSelection, nullptr, 120, "Vorsatzdaten_AbsName_Pflichtfeld_oska"},
    {"doc all: hints follow as one block", &kAllRulesSelection, nullptr, 130, "Zaru_600576"},
    {"ZARU: 600013 after 600026", &kErrorSelection, "ZARU", 5, "Zaru_600013"},
    {"ZARU: 604010 before 604008", &kErrorSelection, "ZARU", 56, "Zaru_604010"},
    {"ZARU all: first hint", &kAllRulesSelection, "ZARU", 306, "Zaru_600250"},
    {"ZARU all: 600718 before 600711", &kAllRulesSelection, "ZARU", 308, "Zaru_600718"},
    {"ZARU all: 600711", &kAllRulesSelection, "ZARU", 309, "Zaru_600711"},
    {"AVZARU: lowest number eleventh", &kErrorSelection, "AVZARU", 11, "Zaru_606500"},
    {"AVZARU: odd before even", &kErrorSelection, "AVZARU", 113, "Zaru_607862"},
    {"AVZARU: 608165 before 608163", &kErrorSelection, "AVZARU", 189, "Zaru_608165"},
    {"AVZARU: 608163", &kErrorSelection, "AVZARU", 192, "Zaru_608163"},
    {"AVZARU: pool rows end", &kErrorSelection, "AVZARU", 213, "Zaru_608164"},
    {"AVZARU: section total before financial assets", &kErrorSelection, "AVZARU", 233, "Zaru_606960"},
    {"SZ: 606421 after 606433", &kErrorSelection, "SZ", 19, "Zaru_606421"},
    {"SE: lowest number", &kErrorSelection, "SE", 31, "SE_630260"},
    {"SE: block crossing", &kErrorSelection, "SE", 33, "SE_630331"},
    {"SE: carry-over", &kErrorSelection, "SE", 167, "SE_634030"},
    {"SE: highest number", &kErrorSelection, "SE", 168, "SE_634040"},
    {"SE: reserves", &kErrorSelection, "SE", 236, "SE_630459"},
    {"AVSE: odd before even", &kErrorSelection, "AVSE", 113, "AVSE_657862"},
    {"ER: row rule between classes", &kErrorSelection, "ER", 7, "ER_666500"},
    {"ER: rows in class order", &kErrorSelection, "ER", 28, "ER_666515"},
    {"ER: rows in class order (KFZ)", &kErrorSelection, "ER", 35, "ER_666507"},
    {"ER: row rule of low-value assets", &kErrorSelection, "ER", 62, "ER_669090"},
    {"ER: 669605 before 669601", &kErrorSelection, "ER", 202, "ER_669605"},
    {"LuF: 670015 before 670012", &kErrorSelection, "LuF", 14, "Regel_670015"},
};

// Guards the order inside the lists, which length and ends leave open. Inserting a rule moves each
// later position by one, so the rows behind it have to follow: the first ZARU hint stands at 306
// because 305 error rules run before it.
TEST(RuleLists, TellingPositions) {
    for (const PositionCase& c : kPositionCases) {
        SCOPED_TRACE(c.label);
        const ComposedList list = listOf(*c.selection, c.section);
        // Keeps the index below inside the list: the last permitted position equals the size and
        // becomes size - 1.
        ASSERT_LE(c.position, list.size());
        EXPECT_EQ(list[c.position - 1].name(), c.name);
    }
}

// SE, AVSE and ER may repeat up to 99999 times, the other sections run once. For SE the cap equals
// the maximum index the form metadata gives for the /SE container.
TEST(RuleLists, SectionOrderAndCaps) {
    const std::vector<std::pair<std::string, int32_t>> expected = {
        {"ZARU", 1}, {"AVZARU", 1}, {"SZ", 1}, {"SE", 99999}, {"AVSE", 99999}, {"ER", 99999}, {"LuF", 1}, {"Vorsatz", 1}};
    std::vector<std::pair<std::string, int32_t>> got;
    std::vector<std::string> withHints;
    for (const SectionIteration& it : kSectionIterations) {
        got.emplace_back(it.section, it.cap);
        if (kHintSelection.pick(it.rules).size() > 0) withHints.push_back(it.section);
    }
    EXPECT_EQ(got, expected);
    // the hint set iterates the main form section only
    EXPECT_EQ(withHints, std::vector<std::string>{"ZARU"});
}

// Strings a selection's lists together as document level first, then the sections in iteration
// order. With all rules selected, the hints of a list stand directly behind its errors, so
// document hints come before the ZARU errors and not at the very end.
std::vector<std::string> flatten(const RuleSelection& selection) {
    std::vector<std::string> all = namesOf(selection.pick(kDocumentRules));
    for (const SectionIteration& it : kSectionIterations) {
        const auto names = namesOf(selection.pick(it.rules));
        all.insert(all.end(), names.begin(), names.end());
    }
    return all;
}

TEST(RuleLists, EveryBodyInExactlyOnePlaceOfEachSelection) {
    std::map<std::string, RuleKind> kinds;
    for (const RuleBodyInfo& b : ruleBodyCatalogue()) kinds[b.name] = ruleKind(b);
    // The map is keyed by name, so two bodies sharing one would leave it smaller than the total.
    ASSERT_EQ(kinds.size(), static_cast<std::size_t>(kRuleBodyTotal));

    const auto errors = flatten(kErrorSelection);
    const auto hints = flatten(kHintSelection);
    const auto all = flatten(kAllRulesSelection);
    // Indexing a missing name yields 0, which is what the comparison below needs for a rule that
    // is absent from a selection.
    std::map<std::string, int> inError, inHint, inAll;
    for (const auto& n : errors) ++inError[n];
    for (const auto& n : hints) ++inHint[n];
    for (const auto& n : all) ++inAll[n];

    for (const auto& [name, kind] : kinds) {
        SCOPED_TRACE(name);
        EXPECT_EQ(inError[name], kind == RuleKind::Error ? 1 : 0);
        EXPECT_EQ(inHint[name], kind == RuleKind::Hint ? 1 : 0);
        // Partner-key checks belong to none of the three selections; they have run lists of their
        // own.
        EXPECT_EQ(inAll[name], kind == RuleKind::PartnerKey ? 0 : 1);
    }
    // 1570 error rules and 14 hints make 1584, which is the body total of 1593 less the 9
    // partner-key checks.
    EXPECT_EQ(errors.size() + hints.size(), all.size());
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kRuleBodyTotal - 9));
    // The opposite direction: the loop over the bodies cannot notice a listed name that has no
    // body.
    for (const auto& n : all) EXPECT_TRUE(kinds.count(n)) << n;
}

// Choosing all rules must not reorder the error rules. Since hints stand between the sections,
// comparing a prefix would not do; they are taken out first.
TEST(RuleLists, AllRulesRunErrorRulesInErrorOrder) {
    std::set<std::string> hintNames;
    for (const RuleBodyInfo& b : ruleBodyCatalogue())
        if (ruleKind(b) == RuleKind::Hint) hintNames.insert(b.name);
    auto all = flatten(kAllRulesSelection);
    // Keeps the remaining names in their order, on which the comparison below depends.
    std::erase_if(all, [&](const std::string& n) { return hintNames.count(n) > 0; });
    EXPECT_EQ(all, flatten(kErrorSelection));
    // Seven hints at document level and seven in ZARU.
    EXPECT_EQ(hintNames.size(), 14u);
}

// The two lists have to be changed together: a rule added to one needs its counterpart at the same
// position in the other.
TEST(RuleLists, PartnerAssetRegisterIsTheAssetRegisterShiftedBy50000) {
    const auto avzaru = namesOf(listOf(kErrorSelection, "AVZARU"));
    const auto avse = namesOf(listOf(kErrorSelection, "AVSE"));
    // Makes it valid to index both lists with one counter.
    ASSERT_EQ(avzaru.size(), avse.size());
    for (std::size_t i = 0; i < avzaru.size(); ++i) {
        // Cuts off the five characters of "Zaru_", so Zaru_607700 gives 607700 and is expected as
        // AVSE_657700. std::stoi throws if no number follows, so each name in the AVZARU list must
        // have this form.
        const int number = std::stoi(avzaru[i].substr(5));
        EXPECT_EQ(avse[i], "AVSE_" + std::to_string(number + 50000)) << "position " << i + 1;
    }
}

TEST(RuleLists, PartnerKeyChecksInRunnerOrder) {
    std::vector<std::string> got;
    // The conversion gives the braced list a single element type. The order of the four lists is
    // the order being tested.
    for (RuleList l : {RuleList(kPartnerKeyRequiredChecks), RuleList(kPartnerKeySEChecks),
                       RuleList(kPartnerKeyAVSEChecks), RuleList(kPartnerKeyERChecks)})
        for (const RuleEntry& e : l) got.emplace_back(e.timingKey);
    // Three required checks come first, then for each section the uniqueness check followed by the
    // solo check. The suffixes run 2, 0, 1 in both parts, for SE, AVSE and ER, and 3 + 3 * 2 gives
    // the nine checks.
    const std::vector<std::string> expected = {
        "mvk_vk_vkBeteiligter_req_2", "mvk_vk_vkBeteiligter_req_0", "mvk_vk_vkBeteiligter_req_1",
        "mvk_vk_vk_vk_grp_SE_vk_grp_Beteiligter_unq", "mvk_vk_vkBeteiligter_solo_2",
        "mvk_vk_vk_vk_grp_AVSE_vk_grp_Beteiligter_unq", "mvk_vk_vkBeteiligter_solo_0",
        "mvk_vk_vk_vk_grp_ER_vk_grp_Beteiligter_unq", "mvk_vk_vkBeteiligter_solo_1"};
    EXPECT_EQ(got, expected);
}

// Pins how many rule bodies are built. A group that builds its bodies raises this number; a body
// that does nothing can never count as built.
TEST(RuleBodies, BuiltCountIsPinned) {
    EXPECT_EQ(R_oska_q41_2021::builtRuleBodyCount(), 1593);
    std::map<RuleKind, int> perKind;
    for (const RuleBodyInfo& b : ruleBodyCatalogue()) ++perKind[ruleKind(b)];
    // The three kinds add up to the pinned count, 1570 + 14 + 9 = 1593, so a body that changes its
    // kind fails here even though the total stays the same.
    EXPECT_EQ(perKind[RuleKind::Error], 1570);
    EXPECT_EQ(perKind[RuleKind::Hint], 14);
    EXPECT_EQ(perKind[RuleKind::PartnerKey], 9);
}

}  // namespace
}  // namespace oska_q41_2021
