// A rule's name stands in three places that nothing derives from one another: its group's .def
// (which the catalogue gathers), a row of its group's table and one run list. This test holds them
// together, so that a rule left out of one place fails here rather than silently never running.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleDescription.h"
#include "rules-q41-2021/frame/lists/RuleBodyCatalogue.h"
#include "rules-q41-2021/frame/lists/RuleLists.h"

namespace oska_q41_2021 {
namespace {

struct Place {
    std::string list;
    RuleKind kind;  // the kind of rule the list runs
};

// Every run list with the kind it runs, keyed by the names it calls.
std::map<std::string, std::vector<Place>> placesOfEveryListEntry() {
    std::map<std::string, std::vector<Place>> places;
    const auto add = [&](const std::string& list, RuleList entries, RuleKind kind) {
        for (const RuleEntry& e : entries) {
            if (e.timingKey == nullptr) {  // an array declared longer than its entries
                ADD_FAILURE() << "an empty entry in the list " << list;
                continue;
            }
            places[std::string(e.name())].push_back({list, kind});
        }
    };
    add("document errors", kDocumentRules.errorRules, RuleKind::Error);
    add("document hints", kDocumentRules.hintRules, RuleKind::Hint);
    for (const SectionIteration& it : kSectionIterations) {
        add(std::string(it.section) + " errors", it.rules.errorRules, RuleKind::Error);
        add(std::string(it.section) + " hints", it.rules.hintRules, RuleKind::Hint);
    }
    add("partner keys required", kPartnerKeyRequiredChecks, RuleKind::PartnerKey);
    add("partner keys SE", kPartnerKeySEChecks, RuleKind::PartnerKey);
    add("partner keys AVSE", kPartnerKeyAVSEChecks, RuleKind::PartnerKey);
    add("partner keys ER", kPartnerKeyERChecks, RuleKind::PartnerKey);
    return places;
}

TEST(RuleIdentity, EveryRuleStandsOnceInCatalogueTableAndRunList) {
    const auto places = placesOfEveryListEntry();
    std::map<std::string, const RuleBodyInfo*> catalogue;
    std::set<const engine::RegelTabelle*> tables;

    for (const RuleBodyInfo& body : ruleBodyCatalogue()) {
        SCOPED_TRACE(body.name);
        EXPECT_TRUE(catalogue.emplace(body.name, &body).second) << "named twice in the catalogue";
        tables.insert(&body.table());

        int rows = 0;
        for (const engine::RegelBeschreibung& r : body.table().alle()) rows += r.name == body.name ? 1 : 0;
        EXPECT_EQ(rows, 1) << "rows of this name in the table of group " << body.group;
        if (rows == 0) continue;

        const auto it = places.find(body.name);
        if (it == places.end()) {
            ADD_FAILURE() << "in no run list";
            continue;
        }
        ASSERT_EQ(it->second.size(), 1u) << "in " << it->second.size() << " run lists, first "
                                         << it->second.front().list;
        EXPECT_EQ(it->second.front().kind, ruleKind(body)) << "runs in the list " << it->second.front().list;
    }

    for (const auto& [name, where] : places)
        EXPECT_TRUE(catalogue.count(name)) << name << " runs in " << where.front().list << " but has no body";

    for (const engine::RegelTabelle* table : tables)
        for (const engine::RegelBeschreibung& r : table->alle()) {
            const auto it = catalogue.find(r.name);
            EXPECT_TRUE(it != catalogue.end() && &it->second->table() == table)
                << "the row " << r.name << " has no body in the table's group";
        }
}

}  // namespace
}  // namespace oska_q41_2021
