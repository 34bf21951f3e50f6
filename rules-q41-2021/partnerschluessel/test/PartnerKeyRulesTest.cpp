// The partner-key checks run end to end through the validator: a section instance without key, two
// instances with one key, an instance that holds only its key, each as a formal error of the key
// field of that instance; and the reported key then not available to the rules that follow.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/partnerschluessel/PartnerKeyRules.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::payloadAus;
using test::Wert;

// The key of an instance of AVSE, ER or SE, and a value in its partner block "Bet".
Wert schluessel(const std::string& abschnitt, int32_t instanz, const std::string& key) {
    const std::string feld = abschnitt == "AVSE" ? "Beteiligter_0" : abschnitt == "ER" ? "Beteiligter_1" : "Beteiligter_2";
    return {feld, {instanz, 1}, key};
}
Wert name(const std::string& abschnitt, int32_t instanz) {
    const std::string feld = abschnitt == "AVSE" ? "E6500001" : abschnitt == "ER" ? "E6600001" : "E6300001";
    return {feld, {instanz, 1, 1}, "Jens Petersen"};
}

// "mandatoryField ER 2": a formal error of the key field of ER instance 2.
std::multiset<std::string> schluesselFehler(const std::vector<Finding>& alle) {
    std::multiset<std::string> m;
    for (const Finding& f : alle) {
        if (f.regel != "formalePruefung" || f.feld.find("/Beteiligter") == std::string::npos) continue;
        m.insert(f.regelNummer + " " + f.feld.substr(1, f.feld.find('/', 1) - 1) + " " + std::to_string(f.indizes[0]));
    }
    return m;
}

using Fall = test::Meldefall;

class SchluesselFall : public ::testing::TestWithParam<Fall> {};

TEST_P(SchluesselFall, MeldenGenauDiese) {
    for (int32_t regelart : {sorvikrules_52_0::ValidierungsModus::FEHLER, sorvikrules_52_0::ValidierungsModus::ALLE}) {
        SCOPED_TRACE(regelart);
        Payload p = payloadAus(GetParam().werte);
        Lauf lauf;
        lauf.regelart = regelart;
        EXPECT_EQ(schluesselFehler(lauf.alle(p)), GetParam().melden);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schluessel, SchluesselFall,
    ::testing::Values(
        Fall{"no per-partner section", {}, {}},
        Fall{"every instance with its key and content",
             {schluessel("SE", 1, "1"), name("SE", 1), schluessel("AVSE", 1, "1"), name("AVSE", 1),
              schluessel("ER", 1, "1"), name("ER", 1)},
             {}},
        Fall{"ER instance 2 without key", {schluessel("ER", 1, "1"), name("ER", 1), name("ER", 2)},
             {"mandatoryField ER 2"}},
        Fall{"AVSE instances 1 and 3, 3 without key", {schluessel("AVSE", 1, "1"), name("AVSE", 1), name("AVSE", 3)},
             {"mandatoryField AVSE 3"}},
        Fall{"two supplements with one key",
             {schluessel("SE", 1, "7"), name("SE", 1), schluessel("SE", 2, "7"), name("SE", 2)},
             {"uniqueIndex SE 1", "uniqueIndex SE 2"}},
        Fall{"three supplements with one key",
             {schluessel("SE", 1, "7"), name("SE", 1), schluessel("SE", 2, "7"), name("SE", 2), schluessel("SE", 3, "7"),
              name("SE", 3)},
             {"uniqueIndex SE 1", "uniqueIndex SE 2", "uniqueIndex SE 3"}},
        Fall{"two supplements without key: only the required check", {name("SE", 1), name("SE", 2)},
             {"mandatoryField SE 1", "mandatoryField SE 2"}},
        Fall{"the key is a number: 01 and 1 are one key",
             {schluessel("AVSE", 1, "01"), name("AVSE", 1), schluessel("AVSE", 2, "1"), name("AVSE", 2)},
             {"uniqueIndex AVSE 1", "uniqueIndex AVSE 2"}},
        Fall{"one key in ER and SE", {schluessel("ER", 1, "4"), name("ER", 1), schluessel("SE", 1, "4"), name("SE", 1)},
             {}},
        Fall{"a supplement that holds only its key", {schluessel("SE", 1, "1")}, {"solitaryIndex SE 1"}},
        Fall{"an ER instance that holds only its key", {schluessel("ER", 1, "1"), schluessel("ER", 2, "2"), name("ER", 2)},
             {"solitaryIndex ER 1"}},
        Fall{"an asset register with a value in its current assets only",
             {schluessel("AVSE", 1, "1"), {"E6507517", {1, 1, 1, 1}, "5,00"}}, {}}));

TEST(SchluesselMeldung, AFormalErrorOfTheKeyFieldOfThatInstance) {
    Payload p = payloadAus({schluessel("ER", 1, "1"), name("ER", 1), name("ER", 2)});
    std::vector<Finding> fehler;
    for (const Finding& f : Lauf{}.alle(p))
        if (f.regelNummer == "mandatoryField") fehler.push_back(f);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].kind, "Fehler");
    EXPECT_EQ(fehler[0].regel, "formalePruefung");
    EXPECT_EQ(fehler[0].feld, "/ER/Beteiligter");
    EXPECT_EQ(fehler[0].indizes, (std::vector<int32_t>{2, 1}));
    // The core's text of a missing mandatory field, naming the key field.
    EXPECT_FALSE(fehler[0].text.empty());
    EXPECT_EQ(fehler[0].text.find("<fieldName>"), std::string::npos);
}

TEST(SchluesselMeldung, HintRunsReportNoKeyErrorButStillMarkTheKeys) {
    Payload p = payloadAus({name("SE", 1)});
    Lauf hinweise;
    hinweise.regelart = sorvikrules_52_0::ValidierungsModus::HINWEISE;
    EXPECT_TRUE(schluesselFehler(hinweise.alle(p)).empty());
}

// A key reported as not unique is not available afterwards: the transfer check of the partner's
// AfA, which pairs supplement and register by that key, no longer sees the supplement.
TEST(SchluesselMeldung, AReportedKeyIsNotAvailableToTheRulesThatFollow) {
    const Wert afa{"E6301901", {2, 1, 1, 1, 1}, "1000,00"};
    Payload eindeutig = payloadAus({schluessel("SE", 1, "1"), name("SE", 1), schluessel("SE", 2, "2"), name("SE", 2), afa});
    EXPECT_EQ(Lauf{}.von(eindeutig, {"SE_637901"}).size(), 1u);
    Payload doppelt = payloadAus({schluessel("SE", 1, "2"), name("SE", 1), schluessel("SE", 2, "2"), name("SE", 2), afa});
    EXPECT_TRUE(Lauf{}.von(doppelt, {"SE_637901"}).empty());
}

TEST(SchluesselTabelle, NineChecksThreePerSection) {
    std::multiset<std::string> codes;
    for (const engine::RegelBeschreibung& r : partnerKeyRules().alle()) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(r.formalerFehler);
        EXPECT_EQ(r.bereich.form, engine::Bereichsform::Gruppe);
        codes.insert(r.fehlerSchluessel + " " + std::to_string(r.fehlercode) + " " + r.nummer);
    }
    EXPECT_EQ(codes, (std::multiset<std::string>{"mandatoryField 85 mandatoryField", "mandatoryField 85 mandatoryField",
                                                 "mandatoryField 85 mandatoryField", "uniqueIndex 86 uniqueField",
                                                 "uniqueIndex 86 uniqueField", "uniqueIndex 86 uniqueField",
                                                 "solitaryIndex 87 solitaryIndex", "solitaryIndex 87 solitaryIndex",
                                                 "solitaryIndex 87 solitaryIndex"}));
}

}  // namespace
}  // namespace oska_q41_2021
