// A rule's name stands in three places that nothing derives from one another: its group's .def
// (which the catalogue gathers), a row of its group's table and one run list. These tests hold them
// together, so that a rule left out of one place fails here rather than silently never running, and
// hold each rule's number (or, for a rule without one, its name) in the row that defines it, so
// that the number a finding shows leads to the row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleDescription.h"
#include "rules-q41-2021/frame/lists/RuleBodyCatalogue.h"
#include "rules-q41-2021/frame/lists/RuleLists.h"
#include "rules-q41-2021/frame/test/RuleRowSearch.h"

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
        for (const RuleEntry& e : entries) places[std::string(e.name())].push_back({list, kind});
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

// The last element of a rule path.
std::string lastElement(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The rule path ends with the rule's name; a partner-key check's path ends with the name without
// the section suffix ("…/vk_vkBeteiligter_req" for vk_vkBeteiligter_req_0).
bool pathNamesRule(const engine::RegelBeschreibung& r) {
    const std::string last = lastElement(r.pfad);
    return last == r.name || (r.formalerFehler && r.name.rfind(last + "_", 0) == 0);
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
            // A family builds name, number and path from its row; all three name the same rule.
            EXPECT_TRUE(pathNamesRule(r)) << r.name << " runs under the path " << r.pfad;
            const std::smatch digits = [&] {
                std::smatch m;
                std::regex_search(r.name, m, std::regex("_([0-9]+)$"));
                return m;
            }();
            if (!digits.empty() && !r.formalerFehler) {
                EXPECT_EQ(r.nummer, digits[1].str()) << r.name;
            }
        }
}

// The whole text of a file.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream read;
    read << in.rdbuf();
    return read.str();
}

// What a reader greps for to find a rule's row: the number after the last '_' of its name, or the
// whole name where it ends in none (or is a partner-key check, "vk_…_0").
std::string searchedFor(const std::string& name) {
    std::smatch m;
    if (name.rfind("vk_", 0) != 0 && std::regex_search(name, m, std::regex("_([0-9]+)$"))) return m[1].str();
    return name;
}

TEST(RuleIdentity, EveryRuleNumberStandsInItsOwnRow) {
    namespace fs = std::filesystem;
    const fs::path rules = fs::path(OSKA_SOURCE_DIR) / "rules-q41-2021";
    std::map<std::string, const RuleBodyInfo*> catalogue;
    for (const RuleBodyInfo& body : ruleBodyCatalogue()) catalogue.emplace(body.name, &body);
    std::set<std::string> named;
    const std::regex line("^OSKA_[A-Z_]+_RULE\\(([A-Za-z0-9_]+)\\)");
    for (const fs::directory_entry& group : fs::directory_iterator(rules)) {
        if (!group.is_directory() || group.path().filename() == "frame") continue;
        std::string sources;  // the group's sources beside its .def files
        std::vector<fs::path> defs;
        for (const fs::directory_entry& f : fs::directory_iterator(group.path())) {
            if (f.path().extension() == ".cpp") sources += codeOf(textOf(f.path())) + '\n';
            if (f.path().extension() == ".def") defs.push_back(f.path());
        }
        const TableCode tables(std::move(sources));
        for (const fs::path& def : defs) {
            std::ifstream in(def);
            for (std::string text; std::getline(in, text);) {
                std::smatch m;
                if (!std::regex_search(text, m, line)) continue;
                const std::string name = m[1].str();
                named.insert(name);
                const auto body = catalogue.find(name);
                if (body == catalogue.end()) continue;  // the comparison below names it
                const engine::RegelBeschreibung& r = body->second->table().regel(name);
                const std::string token = searchedFor(name);
                EXPECT_TRUE(standsInItsRow(tables, token, r)) << token << " (" << name << ", " << def.filename().string()
                                   << ") stands in no row of the tables in " << group.path().filename().string()
                                   << " that names its field " << r.feld << " or a text of its message";
            }
        }
    }
    std::set<std::string> inCatalogue;
    for (const auto& [name, body] : catalogue) inCatalogue.insert(name);
    EXPECT_EQ(named, inCatalogue) << "the .def files read here are not the catalogue's";
}

}  // namespace
}  // namespace oska_q41_2021
