// The partner block of the supplementary statement: name and tax office number of every ER
// instance present.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;

// Builds an expected finding; rule and field both lie directly under /ER/Bet/. Tests that check
// the wording pass the message, the others leave the text empty.
Finding fund(const std::string& name, const std::string& feld, int32_t instanz, const std::string& text = "") {
    return {"Fehler", "/ER/Bet/" + name, test::regelNummer(name), "/ER/Bet/" + feld, {instanz, 1, 1}, text};
}

TEST(ErBeteiligter, EveryPresentInstanceNamesItsPartnerAndTaxOffice) {
    Payload p;
    // Instance 2 is left out on purpose: the gap must neither be reported itself nor keep instance
    // 3 from being checked.
    for (int32_t i : {1, 3}) p.add("Beteiligter_1", {i, 1}, std::to_string(i));
    p.add("E6600001", {1, 1, 1}, "Partner eins").add("E6600003", {1, 1, 1}, "2801");
    // Instance 3 gets a tax office number but no name, so ER_661010 is the one finding expected,
    // at index 3. Instance 1 has both fields and stays quiet.
    p.add("E6600003", {3, 1, 1}, "2801");
    test::expectFindings(
        Lauf{}.von(p, {"ER_661010", "ER_661015"}),
        {fund("ER_661010", "E6600001", 3,
              "Wird eine Anlage ER für einen Beteiligten erklärt, muss der (Firmen-) Name des Beteiligten angegeben "
              "werden.")});

    // The reverse case: the name is given and the tax office number is absent, so only ER_661015
    // reports.
    Payload ohneFa;
    ohneFa.add("Beteiligter_1", {1, 1}, "1").add("E6600001", {1, 1, 1}, "Partner eins");
    test::expectFindings(Lauf{}.von(ohneFa, {"ER_661010", "ER_661015"}),
                         {fund("ER_661015", "E6600003", 1,
                               "Wird eine Anlage ER für einen Beteiligten erklärt, muss die Bundesfinanzamtsnummer "
                               "des Beteiligten angegeben werden.")});
}

TEST(ErBeteiligter, NoStatementNoFinding) {
    Payload p;
    // Beteiligter_2 is the partner key of SE, as instanz() below shows. With no ER instance
    // present, neither mandatory field is asked for.
    p.add("Beteiligter_2", {1, 1}, "1");
    EXPECT_TRUE(Lauf{}.von(p, {"ER_661010", "ER_661015"}).empty());
}

// The rules that compare ER with the other statements. ER_661016 and ER_661018 are not expected by
// any test here, but they run along so that a finding of theirs where none is due shows up.
const std::set<std::string> kAbgleich = {"ER_661011", "ER_661016", "ER_661017", "ER_661018"};

// An instance of `gruppe` ("ER", "SE", "AVSE") with partner key `schluessel` and its Bet fields.
void instanz(Payload& p, const std::string& gruppe, int32_t nr, const std::string& schluessel,
             const std::vector<std::pair<const char*, std::string>>& felder) {
    // A group other than "ER" or "SE" selects Beteiligter_0, the key used for "AVSE".
    const char* key = gruppe == "ER" ? "Beteiligter_1" : gruppe == "SE" ? "Beteiligter_2" : "Beteiligter_0";
    // The partner key is separate from the instance number nr, so a test can place the same
    // partner at different positions in two statements. The key takes two indices, the fields
    // below take three.
    p.add(key, {nr, 1}, schluessel);
    for (const auto& [feld, text] : felder) p.add(feld, {nr, 1, 1}, text);
}

TEST(ErBeteiligter, SamePartnerByKeyIsNamedAlikeInSeAndEr) {
    const std::string text = "In den Anlagen SE und ER ist der Name des Beteiligten nicht identisch.";
    Payload gleich;
    instanz(gleich, "ER", 1, "1", {{"E6600001", "Meier KG"}});
    instanz(gleich, "SE", 1, "1", {{"E6300001", "Meier KG"}});
    EXPECT_TRUE(Lauf{}.von(gleich, kAbgleich).empty());

    Payload gross;
    // The names differ in upper and lower case only, and that is already a difference.
    instanz(gross, "ER", 1, "1", {{"E6600001", "Meier KG"}});
    instanz(gross, "SE", 1, "1", {{"E6300001", "MEIER KG"}});
    test::expectFindings(Lauf{}.von(gross, kAbgleich), {fund("ER_661011", "E6600001", 1, text)});

    // ER instance 1 carries key 2: it pairs with SE instance 2 only.
    Payload versetzt;
    instanz(versetzt, "ER", 1, "2", {{"E6600001", "B"}});
    instanz(versetzt, "SE", 1, "1", {{"E6300001", "A"}});
    // Both statements have an instance 1 with differing names, "B" and "A", but the keys are 2 and
    // 1. Pairing by position would report here; pairing by key finds nothing to compare.
    EXPECT_TRUE(Lauf{}.von(versetzt, kAbgleich).empty());
    // Now SE has key 2 as well, at instance 2. "B" is compared with "C", and the finding points to
    // the ER side, instance 1.
    instanz(versetzt, "SE", 2, "2", {{"E6300001", "C"}});
    test::expectFindings(Lauf{}.von(versetzt, kAbgleich), {fund("ER_661011", "E6600001", 1)});
}

TEST(ErBeteiligter, NothingIsComparedWhereOneSideIsMissing) {
    // A name only in ER, a key only in SE.
    Payload p;
    // Key 1 exists in both statements, yet ER gives only a name and SE only a tax office number,
    // so each comparison lacks one value. SE instance 2 with key 7 has no counterpart in ER at
    // all.
    instanz(p, "ER", 1, "1", {{"E6600001", "Meier KG"}});
    instanz(p, "SE", 1, "1", {{"E6300003", "2801"}});
    instanz(p, "SE", 2, "7", {{"E6300001", "Schulz"}});
    EXPECT_TRUE(Lauf{}.von(p, kAbgleich).empty());
}

TEST(ErBeteiligter, TaxOfficeIsComparedOnlyWithAnAssetRegister) {
    Payload p;
    instanz(p, "ER", 1, "1", {{"E6600003", "2801"}});
    instanz(p, "SE", 1, "1", {{"E6300003", "2802"}});
    // 2801 and 2802 already differ here, but without an AVSE instance the difference is not
    // reported.
    EXPECT_TRUE(Lauf{}.von(p, kAbgleich).empty());
    // The AVSE instance carries the same partner key and no further field; its presence alone is
    // enough for ER_661017 to compare the two numbers.
    instanz(p, "AVSE", 1, "1", {});
    test::expectFindings(Lauf{}.von(p, kAbgleich),
                         {fund("ER_661017", "E6600003", 1,
                               "In den Anlagen SE und ER ist die Finanzamtsnummer des Beteiligten nicht identisch.")});
}

}  // namespace
}  // namespace oska_q41_2021
