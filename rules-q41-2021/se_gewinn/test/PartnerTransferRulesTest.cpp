// The transfer checks between the per-partner supplement and the per-partner asset register run end
// to end through the validator: per shape the firing and the silent cases, partners paired by key
// and not by instance number, a partner whose key the other section does not know, and the order
// of the findings by key.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/se_gewinn/PartnerTransferRules.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::payloadAus;
using test::Wert;

// A field of SE or AVSE instance `instanz`; the partner key of an SE or AVSE instance.
Wert bei(int32_t instanz, const std::string& id, const std::string& text) {
    return test::amPfad(id, text, 1, instanz);
}
Wert seSchluessel(int32_t instanz, const std::string& key) { return {"Beteiligter_2", {instanz, 1}, key}; }
Wert avSchluessel(int32_t instanz, const std::string& key) { return {"Beteiligter_0", {instanz, 1}, key}; }

// Supplement and register instance 1 of partner "1", with the given fields of each.
std::vector<Wert> partnerEins(std::vector<std::pair<const char*, const char*>> felder) {
    std::vector<Wert> w{seSchluessel(1, "1"), avSchluessel(1, "1")};
    for (const auto& [id, text] : felder) w.push_back(bei(1, id, text));
    return w;
}

// Every instance that carries a key gets its partner's name as well: an instance that held only
// its key would be reported by the partner-key checks and its key would be unavailable.
std::vector<Wert> mitNamen(std::vector<Wert> werte) {
    const std::size_t n = werte.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (werte[i].feld == "Beteiligter_2") werte.push_back({"E6300001", {werte[i].indizes[0], 1, 1}, "Partner"});
        if (werte[i].feld == "Beteiligter_0") werte.push_back({"E6500001", {werte[i].indizes[0], 1, 1}, "Partner"});
    }
    return werte;
}

std::set<std::string> transferRegeln() {
    std::set<std::string> n;
    for (const engine::RegelBeschreibung& r : partnerTransferRules().alle()) n.insert(r.name);
    return n;
}

// "SE_636846@2": rule 636846 reported at a field of supplement instance 2.
std::multiset<std::string> meldungen(Payload& p) {
    std::multiset<std::string> m;
    for (const Finding& f : Lauf{}.von(p,
        transferRegeln())) m.insert(f.regelName() + "@" + std::to_string(f.indizes[0]));
    return m;
}

using Fall = test::Meldefall;

class UebertragFall : public ::testing::TestWithParam<Fall> {};

TEST_P(UebertragFall, MeldenGenauDiese) {
    Payload p = payloadAus(mitNamen(GetParam().werte));
    EXPECT_EQ(meldungen(p), GetParam().melden);
}

INSTANTIATE_TEST_SUITE_P(
    Grundstuecke, UebertragFall,
    ::testing::Values(
        Fall{"AfA equal in both", partnerEins({{"E6301901", "1000,00"}, {"E6507071", "1000,00"}}), {}},
        Fall{"register 1200", partnerEins({{"E6301901", "1000,00"}, {"E6507071", "1200,00"}}), {"SE_636846@1"}},
        Fall{"one cent apart", partnerEins({{"E6301901", "1000,01"}, {"E6507071", "1000,00"}}), {"SE_636846@1"}},
        Fall{"register 0, supplement empty", partnerEins({{"E6507071", "0,00"}}), {"SE_636840@1"}},
        Fall{"both 0", partnerEins({{"E6301901", "0,00"}, {"E6507071", "0,00"}}), {}},
        Fall{"supplement only", partnerEins({{"E6301901", "1000,00"}}), {"SE_637901@1"}}));

INSTANTIATE_TEST_SUITE_P(
    WeitereGegenstaende, UebertragFall,
    ::testing::Values(
        Fall{"intangible equal", partnerEins({{"E6302001", "100,00"}, {"E6507227", "100,00"}}), {}},
        Fall{"intangible apart", partnerEins({{"E6302001", "100,00"}, {"E6507227", "90,00"}}), {"SE_636839@1"}},
        Fall{"intangible not carried over", partnerEins({{"E6507227", "100,00"}}), {"SE_636847@1"}},
        Fall{"intangible without register", partnerEins({{"E6302001", "100,00"}}), {"SE_637902@1"}},
        Fall{"movable apart", partnerEins({{"E6302101", "100,00"}, {"E6507372", "100,01"}}), {"SE_637850@1"}},
        Fall{"movable not carried over", partnerEins({{"E6507372", "100,00"}}), {"SE_637849@1"}},
        Fall{"movable without register", partnerEins({{"E6302101", "100,00"}}), {"SE_637903@1"}},
        Fall{"pool apart", partnerEins({{"E6303302", "50,00"}, {"E6517399", "60,00"}}), {"SE_637846@1"}},
        Fall{"pool not carried over", partnerEins({{"E6517399", "60,00"}}), {"SE_637851@1"}},
        Fall{"pool without register", partnerEins({{"E6303302", "50,00"}}), {"SE_637906@1"}},
        Fall{"special: line 7 500, line 16 empty, supplement 500",
             partnerEins({{"E6302201", "500,00"}, {"E6507045", "500,00"}}), {}},
        Fall{"special: 500 + 100 against 500",
             partnerEins({{"E6302201", "500,00"}, {"E6507045", "500,00"}, {"E6507371", "100,00"}}), {"SE_637848@1"}},
        Fall{"special: supplement empty", partnerEins({{"E6507045", "500,00"}}), {"SE_637847@1"}},
        Fall{"special: both register lines empty", partnerEins({{"E6302201", "500,00"}}), {"SE_637904@1"}},
        Fall{"disposal without residual book value", partnerEins({{"E6507228", "100,00"}}), {"SE_637900@1"}},
        Fall{"residual book value without disposals", partnerEins({{"E6302401", "100,00"}}), {"SE_637905@1"}},
        Fall{"residual book value and a building disposal",
             partnerEins({{"E6302401", "100,00"}, {"E6507041", "100,00"}}), {}}));

INSTANTIATE_TEST_SUITE_P(
    Untergrenzen, UebertragFall,
    ::testing::Values(
        Fall{"goods 50 below disposals 80", partnerEins({{"E6301601", "50,00"}, {"E6507517", "80,00"}}),
             {"SE_637907@1"}},
        Fall{"goods 80", partnerEins({{"E6301601", "80,00"}, {"E6507517", "80,00"}}), {}},
        Fall{"goods empty, disposals 80", partnerEins({{"E6507517", "80,00"}}), {"SE_637907@1"}},
        Fall{"goods empty, disposals 0", partnerEins({{"E6507517", "0,00"}}), {}},
        Fall{"disposals empty", partnerEins({{"E6301601", "50,00"}}), {}},
        Fall{"home office 30 + 40 below 100",
             partnerEins({{"E6303101", "30,00"}, {"E6305102", "40,00"}, {"E6507139", "100,00"}}), {"SE_637908@1"}},
        Fall{"home office 30 + 80", partnerEins({{"E6303101", "30,00"}, {"E6305102", "80,00"}, {"E6507139", "100,00"}}),
             {}},
        Fall{"home office empty, register 5", partnerEins({{"E6507139", "5,00"}}), {"SE_637908@1"}},
        Fall{"home office 120 alone against 100", partnerEins({{"E6303101", "120,00"}, {"E6507139", "100,00"}}),
             {}}));

INSTANTIATE_TEST_SUITE_P(
    Paarung, UebertragFall,
    ::testing::Values(
        // Supplement 2 and register 1 carry key "1"; supplement 1 carries "2", which no register has.
        Fall{"paired by key, not by number",
             {seSchluessel(1, "2"), seSchluessel(2, "1"), avSchluessel(1, "1"), bei(2, "E6301901", "1000,00"),
              bei(1, "E6507071", "1200,00")},
             {"SE_636846@2"}},
        // A partner whose supplement claims AfA that no register of that partner carries is reported,
        // whether other partners have a register or not.
        Fall{"register for other partners only",
             {seSchluessel(1, "1"), avSchluessel(1, "1"), bei(1, "E6301901", "1000,00"), bei(1, "E6507071", "1000,00"),
              seSchluessel(3, "3"), bei(3, "E6301901", "500,00")},
             {"SE_637901@3"}},
        Fall{"no register at all", {seSchluessel(1, "1"), bei(1, "E6301901", "1000,00")}, {"SE_637901@1"}},
        // The same availability holds the other way round: a register value of a key that no
        // supplement carries counts as not carried over. No supplement instance exists to point
        // at; the finding carries the runtime's index of an unknown key (-5).
        Fall{"supplement for other partners only",
             {seSchluessel(1, "1"), avSchluessel(1, "1"), avSchluessel(2, "2"), bei(2, "E6507071", "10,00")},
             {"SE_636840@-5"}},
        Fall{"a supplement without key is not seen", {bei(1, "E6301901", "1000,00")}, {}},
        // Both keys are reported as not unique and are then unavailable: neither supplement pairs.
        Fall{"two supplements with one key",
             {seSchluessel(1, "1"), seSchluessel(2, "1"), avSchluessel(1, "1"), bei(1, "E6301901", "1000,00"),
              bei(2, "E6301901", "900,00"), bei(1, "E6507071", "1000,00")},
             {}}));

TEST(UebertragReihenfolge, FindingsComeInTheByteOrderOfTheKeys) {
    std::vector<Wert> w;
    int32_t instanz = 1;
    for (const char* key : {"2", "10", "1"}) {
        w.push_back(seSchluessel(instanz, key));
        w.push_back(avSchluessel(instanz, key));
        w.push_back(bei(instanz, "E6507071", "10,00"));
        ++instanz;
    }
    Payload p = payloadAus(mitNamen(w));
    std::vector<int32_t> instanzen;
    for (const Finding& f : Lauf{}.von(p, {"SE_636840"})) instanzen.push_back(f.indizes[0]);
    // Keys "1", "10", "2": supplement instances 3, 2, 1.
    EXPECT_EQ(instanzen, (std::vector<int32_t>{3, 2, 1}));
}

TEST(UebertragMeldung, PointsAtTheSupplementFieldOfThePartner) {
    Payload p = payloadAus(mitNamen({seSchluessel(1, "2"), seSchluessel(2, "1"), avSchluessel(1, "1"),
                                     bei(2, "E6305102", "10,00"), bei(1, "E6507139", "100,00")}));
    const std::vector<Finding> f = Lauf{}.von(p, {"SE_637908"});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].kind, "Fehler");
    EXPECT_EQ(f[0].regel,
              "/SE/Sonderberechnung/Sonder_BAus/Beschr_abziehbare_SonderBAus_nicht_abziehbar/Arbeitszimmer/Sum/SE_637908");
    EXPECT_EQ(f[0].feld,
              "/SE/Sonderberechnung/Sonder_BAus/Beschr_abziehbare_SonderBAus_nicht_abziehbar/Arbeitszimmer/Sum/E6305102");
    EXPECT_EQ(f[0].indizes, (std::vector<int32_t>{2, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(f[0].text, "Die Summe der in Zeile 64 der Anlage SE erklärten Beträge darf nicht kleiner sein als der "
                         "in Zeile 11 erklärte AfA/Auflösungsbetrag zu \"Gebäudeteil\" laut Anlageverzeichnis.");
}

TEST(UebertragMeldung, HintRunsReachNoneOfThem) {
    Payload p = payloadAus(mitNamen(partnerEins({{"E6301901", "1000,00"}, {"E6507071", "1200,00"}})));
    Lauf hinweise;
    hinweise.regelart = sorvikrules_52_0::ValidierungsModus::HINWEISE;
    EXPECT_TRUE(hinweise.von(p, transferRegeln()).empty());
}

TEST(UebertragTabelle, NineteenRulesEachAtItsSupplementField) {
    ASSERT_EQ(partnerTransferRules().alle().size(), 19u);
    for (const engine::RegelBeschreibung& r : partnerTransferRules().alle()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.pfad.rfind("/SE/Sonderberechnung/Sonder_BAus/", 0), 0u);
        EXPECT_EQ(r.pfad.substr(r.pfad.size() - r.name.size()), r.name);
        EXPECT_EQ(r.bereich.form, engine::Bereichsform::Verknuepft);
        EXPECT_EQ(r.art, engine::Meldungsart::Fehler);
    }
}

}  // namespace
}  // namespace oska_q41_2021
