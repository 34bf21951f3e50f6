// The presence and identity rules of the per-partner asset register run end to end: register and
// supplement paired by partner key (not instance number), the missing name and federal tax office
// number per register instance, and the identity data compared byte for byte.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/avse_posten/PartnerAssetPresenceRules.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;

// One instance of the register or the supplement: instance number, partner key (empty: none),
// name and federal tax office number (empty: not given).
struct Instanz {
    int32_t nummer;
    std::string schluessel;
    // Register and supplement share these defaults, so two instances given only a number and a key
    // agree in name and tax office number. A case spells out only the value in which it departs.
    std::string name = "Muster GmbH";
    std::string finanzamt = "2801";
};

// An empty string adds no entry at all, so the rules see the field as absent rather than as given
// but blank. The instance number is the first index of each path, which is how a finding can be
// traced back to its instance.
Payload payloadAus(const std::vector<Instanz>& anlagen, const std::vector<Instanz>& beilagen) {
    Payload p;
    for (const Instanz& a : anlagen) {
        if (!a.schluessel.empty()) p.add("Beteiligter_0", {a.nummer, 1}, a.schluessel);
        if (!a.name.empty()) p.add("E6500001", {a.nummer, 1, 1}, a.name);
        if (!a.finanzamt.empty()) p.add("E6500003", {a.nummer, 1, 1}, a.finanzamt);
    }
    for (const Instanz& b : beilagen) {
        if (!b.schluessel.empty()) p.add("Beteiligter_2", {b.nummer, 1}, b.schluessel);
        if (!b.name.empty()) p.add("E6300001", {b.nummer, 1, 1}, b.name);
        if (!b.finanzamt.empty()) p.add("E6300003", {b.nummer, 1, 1}, b.finanzamt);
    }
    return p;
}

// The expected lists cover these rules only; findings of other rules are dropped in funde before
// the comparison.
const std::set<std::string> kAlle{"AVSE_651003", "AVSE_651010", "AVSE_651011", "AVSE_651015", "AVSE_651016",
    "AVSE_651017", "AVSE_651018"};

// Rule number and the register instance of each finding, in order.
std::vector<std::pair<std::string, int32_t>> funde(Payload& p) {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const Finding& f : Lauf{}.alle(p)) {
        // Checked ahead of the filter, so a rejected value fails the test even when its finding
        // belongs to a rule outside kAlle. The check is non-fatal and the loop goes on.
        EXPECT_FALSE(test::wertAbgelehnt(f)) << f.feld << " " << f.text;
        if (kAlle.count(f.regelName()) != 0) out.emplace_back(f.regelName(), f.indizes.at(0));
    }
    return out;
}

struct Fall {
    const char* was;
    std::vector<Instanz> anlagen;
    std::vector<Instanz> beilagen;
    // Compared as a vector: order and repeated findings count, not just which rules fired.
    std::vector<std::pair<std::string, int32_t>> soll;
};

class AvseBeilage : public ::testing::TestWithParam<Fall> {};

TEST_P(AvseBeilage, MeldetWieErwartet) {
    const Fall& f = GetParam();
    Payload p = payloadAus(f.anlagen, f.beilagen);
    EXPECT_EQ(funde(p), f.soll);
}

// Tests are named by position (Fall0, Fall1 and so on), since the texts in `was` contain spaces,
// which test names may not; a case inserted in the middle renames those after it. In the byte
// order case the key "10" sorts before "9" because '1' is less than '9', so instance 2 is expected
// ahead of instance 1.
INSTANTIATE_TEST_SUITE_P(
    Paare, AvseBeilage,
    ::testing::Values(
        Fall{"supplements alone", {}, {{1, "1"}, {2, "2", ""}}, {}},
        Fall{"paired by key across instance numbers", {{1, "3"}}, {{1, "5"}, {2, "3"}}, {}},
        Fall{"key written with a leading zero", {{1, "03"}}, {{1, "3"}}, {}},
        Fall{"register without any supplement", {{1, "3"}}, {}, {{"AVSE_651003", 1}}},
        Fall{"only the unpaired key", {{1, "1"}, {2, "2"}, {3, "3"}}, {{1, "1"}, {2, "3"}}, {{"AVSE_651003", 2}}},
        Fall{"register without key: only its own fields demanded",
             {{1, "", ""}, {2, "2", "Muster GmbH", ""}},
             {{1, "1"}, {2, "2"}},
             {{"AVSE_651010", 1}, {"AVSE_651015", 2}}},
        Fall{"names differing in case", {{1, "1", "Muster gmbH"}}, {{1, "1"}}, {{"AVSE_651011", 1}}},
        Fall{"register name only: no comparison", {{1, "1"}}, {{1, "1", ""}}, {}},
        Fall{"register name missing: demanded, not compared", {{1, "1", ""}}, {{1, "1"}}, {{"AVSE_651010", 1}}},
        Fall{"tax office numbers differ", {{1, "1", "Muster GmbH", "2801"}}, {{1, "1", "Muster GmbH", "2802"}},
             {{"AVSE_651017", 1}}},
        Fall{"names differ per key in byte order of the keys",
             {{1, "9", "A"}, {2, "10", "B"}},
             {{1, "9"}, {2, "10"}},
             {{"AVSE_651011", 2}, {"AVSE_651011", 1}}},
        Fall{"two registers without name, in instance order", {{1, "1", ""}, {2, "2", ""}}, {{1, "1"}, {2, "2"}},
             {{"AVSE_651010", 1}, {"AVSE_651010", 2}}}),
    [](const ::testing::TestParamInfo<Fall>& info) { return "Fall" + std::to_string(info.index); });

TEST(AvseBeilageText, FindingsCarryRulePathFieldAndText) {
    // Key "4" has no supplement and its register no name, which gives two findings on instance 1.
    // Key "7" is paired, but "X" differs from the default name, which gives the third on instance
    // 2.
    Payload p = payloadAus({{1, "4", ""}, {2, "7", "X"}}, {{1, "7"}});
    std::vector<Finding> ist = Lauf{}.von(p, kAlle);
    // Fatal on purpose: the lines below index three elements and must not run on a shorter list.
    ASSERT_EQ(ist.size(), 3u);
    EXPECT_EQ(ist[0].regel, "/AVSE/AVSE_651003");
    EXPECT_EQ(ist[0].feld, "/AVSE/Beteiligter");
    // The key path has two levels and so two indices, while the name findings below carry three.
    EXPECT_EQ(ist[0].indizes, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(ist[0].text, "Die Anlage AVSE darf nur zusammen mit einer Anlage SE zum selben Beteiligten übermittelt werden.");
    EXPECT_EQ(ist[1].regel, "/AVSE/Bet/AVSE_651010");
    EXPECT_EQ(ist[1].feld, "/AVSE/Bet/E6500001");
    EXPECT_EQ(ist[1].indizes, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(ist[1].text,
              "Wird eine Anlage AVSE für einen Beteiligten erklärt, muss der (Firmen-) Name des Beteiligten angegeben "
              "werden.");
    EXPECT_EQ(ist[2].regel, "/AVSE/Bet/AVSE_651011");
    EXPECT_EQ(ist[2].feld, "/AVSE/Bet/E6500001");
    EXPECT_EQ(ist[2].indizes, (std::vector<int32_t>{2, 1, 1}));
    EXPECT_EQ(ist[2].text, "In den Anlagen SE und AVSE ist der Name des Beteiligten nicht identisch.");
}

}  // namespace
}  // namespace oska_q41_2021
