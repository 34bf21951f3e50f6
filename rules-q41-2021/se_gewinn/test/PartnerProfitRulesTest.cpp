// The per-partner reserve rules run end to end through the validator: the triple of every row
// list at its partner, the grand totals of both sides, and the compensating-item bounds.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/se_gewinn/PartnerProfitRules.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::partnerPayloadAus;
using test::Payload;
using test::Wert;

// Ends with a slash, so a container name from the table can be appended directly.
const std::string kBlock = "/SE/Sonderberechnung/Erg_Angabe/Rueckl_stille_Reserve/";

// One row list of the reserve block with its total field, its two row fields and its rule numbers.
// The tests build payloads and expected paths from it, so no list needs code of its own.
struct Liste {
    const char* container;  // side and row list
    const char* summe;
    const char* bezeichnung;
    const char* betrag;
    // First of three consecutive rule numbers; regel() reaches the other two by offset.
    int32_t nummer;
    // Offset 0 is the rule on description and amount of a row, 1 the missing list total, 2 the sum
    // check. For the first list these are SE_630458, SE_630459 and SE_630460.
    std::string regel(int32_t versatz) const { return "SE_" + std::to_string(nummer + versatz); }
};

// The references below pick entries by position, so a new or moved entry must be matched there.
// The formation side has three lists, the release side two.
const Liste kListen[] = {
    {"Bildung_Uebertragung/Ruecklage_P6c_P6b", "E6305901", "E6305904", "E6305905", 630458},
    {"Bildung_Uebertragung/Rueckl_P6c_P6b", "E6306901", "E6306904", "E6306905", 630461},
    {"Bildung_Uebertragung/Ausgleichsposten_P4g", "E6305401", "E6305403", "E6305404", 630464},
    {"Aufloesung/Ruecklage_P6c_P6b", "E6305902", "E6305906", "E6305907", 630467},
    {"Aufloesung/Ausgleichsposten_P4g", "E6305402", "E6305405", "E6305406", 630470},
};
const Liste& kBildungRuecklage = kListen[0];
const Liste& kBildungUebertragung = kListen[1];
const Liste& kBildungAusgleich = kListen[2];
const Liste& kAufloesungRuecklage = kListen[3];
const Liste& kAufloesungAusgleich = kListen[4];

// Row fields and list totals have eight layers below the root, grand totals seven.
std::vector<int32_t> zeile(int32_t partner, int32_t z) { return {partner, 1, 1, 1, 1, 1, z, 1}; }
// A list total has the same index depth as a row field and is placed at row 1.
Wert summe(const Liste& l, const std::string& t, int32_t partner = 1) { return {l.summe, zeile(partner, 1), t}; }
// The partner comes last in these helpers and defaults to 1, so only the tests with several
// partners name it.
Wert bez(const Liste& l, int32_t z, const std::string& t, int32_t partner = 1) {
    return {l.bezeichnung, zeile(partner, z), t};
}
Wert betrag(const Liste& l, int32_t z, const std::string& t, int32_t partner = 1) {
    return {l.betrag, zeile(partner, z), t};
}
const char* const kGesamtBildung = "E6306301";
const char* const kGesamtAufloesung = "E6306302";
// Seven indices, one fewer than zeile() gives, because a grand total belongs to a side and not to
// a row list.
Wert gesamt(const char* id, const std::string& t, int32_t partner = 1) {
    return {id, {partner, 1, 1, 1, 1, 1, 1}, t};
}
// Income from the disposal of fixed assets, the upper limit for formed compensating items in
// SE_630874. It lies outside the reserve block and has six indices.
Wert anlagevermoegen(const std::string& t) { return {"E6300801", {1, 1, 1, 1, 1, 1}, t}; }

// Collects the names from the rule table itself, so the tests using it follow the table when rules
// are added or removed.
std::set<std::string> alleNummern() {
    std::set<std::string> n;
    for (const engine::RegelBeschreibung& r : partnerProfitRules().alle()) n.insert(r.name);
    return n;
}

TEST(SeGewinnReserven, TableHoldsItsRulesAndACompleteBlockIsClean) {
    const std::set<std::string> nummern = alleNummern();
    // A set drops duplicates, so this counts distinct names. The number has to change along with
    // the table.
    ASSERT_EQ(nummern.size(), 82u);
    // The second row has an amount of 0,00 and no description, which is allowed. The row amounts
    // give 100,00 + 0,00 = 100,00, equal to the list total, and the list totals 100,00 + 0,00
    // equal the grand total.
    Payload p = partnerPayloadAus({bez(kBildungRuecklage, 1, "Grundstück"), betrag(kBildungRuecklage, 1, "100,00"),
                            betrag(kBildungRuecklage, 2, "0,00"), summe(kBildungRuecklage, "100,00"),
                            summe(kBildungAusgleich, "0,00"), gesamt(kGesamtBildung, "100,00"),
                            summe(kAufloesungRuecklage, "0,00"), gesamt(kGesamtAufloesung, "0,00"),
                            // both grand totals carried into the calculation schemes
                            {"E6305201", {1, 1, 1, 1, 1, 1}, "100,00"}, {"E6301101", {1, 1, 1, 1, 1}, "0,00"}});
    Lauf lauf;
    lauf.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
    for (const Finding& f : lauf.alle(p)) {
        // Checks that the payload itself passes the formal check, since otherwise the silence of
        // the table's rules would prove little.
        EXPECT_NE(f.regel, "formalePruefung") << f.feld << " " << f.text;
        // Findings of rules outside the table are tolerated; the payload is only meant to be
        // complete for this block.
        EXPECT_EQ(nummern.count(f.regelName()), 0u) << f.regelName() << " " << f.feld;
    }
    // Without the block no rule of the table reports anything.
    Payload leer = partnerPayloadAus({});
    EXPECT_TRUE(Lauf{}.von(leer, nummern).empty());
}

// Runs the three rules of each list twice: once with incomplete rows at partner 2, once with
// complete rows and a wrong total.
TEST(SeGewinnReserven, EveryListChecksItsRowsAndTotalAtItsPartner) {
    for (const Liste& l : kListen) {
        SCOPED_TRACE(l.container);
        const std::string c = kBlock + l.container;
        // Partner 2: amounts in rows 1 and 3 without description or total: one missing-total
        // finding on the list total, one row finding per row.
        Payload p = partnerPayloadAus({betrag(l, 1, "150,00", 2), betrag(l, 3, "150,00", 2)}, {1, 2});
        const std::vector<Finding> f = Lauf{}.von(p, {l.regel(0), l.regel(1), l.regel(2)});
        // Row 2 is left out on purpose and must not be reported. The sum rule must stay silent as
        // well, because no total is declared.
        ASSERT_EQ(f.size(), 3u);
        // The checks go by position: the finding on the list total comes first, then the row
        // findings in ascending row order.
        EXPECT_EQ(f[0].regel, c + "/" + l.regel(1));
        EXPECT_EQ(f[0].feld, c + "/Sum/" + l.summe);
        EXPECT_EQ(f[0].indizes, zeile(2, 1));
        EXPECT_EQ(f[1].regel, c + "/Einz/" + l.regel(0));
        // The row finding points at the empty description, not at the amount that was given.
        EXPECT_EQ(f[1].feld, c + "/Einz/" + l.bezeichnung);
        EXPECT_EQ(f[1].indizes, zeile(2, 1));
        EXPECT_EQ(f[2].indizes, zeile(2, 3));
        // A total off by one cent: the sum rule alone.
        Payload q = partnerPayloadAus({bez(l, 1, "a"), betrag(l, 1, "100,00"), bez(l, 2, "b"), betrag(l, 2, "50,50"),
                                summe(l, "150,51")});
        // The amounts add up to 100,00 + 50,50 = 150,50, one cent below the declared 150,51.
        // Descriptions and total are present, so the other two rules have nothing to report.
        const std::vector<Finding> g = Lauf{}.von(q, {l.regel(0), l.regel(1), l.regel(2)});
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].regelName(), l.regel(2));
        EXPECT_EQ(g[0].kind, "Fehler");
    }
}

// Takes one row rule from the formation side and one missing-total rule from the release side
// (630470 + 1), so the texts must differ in both list name and side. The formation finding is
// expected first.
TEST(SeGewinnReserven, MessagesNameTheListAndItsSide) {
    Payload p = partnerPayloadAus({betrag(kBildungUebertragung, 1, "5,00"), betrag(kAufloesungAusgleich, 1, "5,00")});
    const std::vector<Finding> f = Lauf{}.von(p, {"SE_630461", "SE_630471"});
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].text,
              "Die Bezeichnung und der Betrag zur Übertragung von stillen Reserven nach § 6c in Verbindung mit § 6b "
              "EStG, R 6.6 EStR (Bildung/Übertragung) müssen in der Einzelaufstellung gemeinsam angegeben werden.");
    EXPECT_EQ(f[1].text,
              "Es wurde ein Einzelbetrag zu Ausgleichsposten nach § 4g EStG (Auflösung) angegeben, aber nicht der "
              "Gesamtbetrag.");
}

// One parameter set: the values for the payload and the number of findings expected from one rule.
struct Fall {
    const char* titel;
    std::string regel;
    std::vector<Wert> werte;
    int funde;
    // Set only where the rejected value is the point of the case; the default keeps the formal
    // check strict for the others.
    bool formalerFehler = false;  // the payload breaks a formal check on purpose
};

std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.regel << ": " << f.titel; }

class SeGewinnFall : public ::testing::TestWithParam<Fall> {};

// Runs the whole validation and counts the findings of a single rule, so a payload may break other
// rules without disturbing its case.
TEST_P(SeGewinnFall, MeldetWieErwartet) {
    Payload p = partnerPayloadAus(GetParam().werte);
    Lauf lauf;
    lauf.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
    int gefunden = 0;
    for (const Finding& f : lauf.alle(p)) {
        // Without this check a mistyped value could be rejected and a case expecting 0 findings
        // would still pass.
        if (!GetParam().formalerFehler) {
            EXPECT_NE(f.regel, "formalePruefung") << "fixture value rejected: " << f.feld << " " << f.text;
        }
        if (f.regelName() == GetParam().regel) ++gefunden;
    }
    EXPECT_EQ(gefunden, GetParam().funde);
}

// Short names that keep the case table readable; the second letter, where there is one, tells the
// release lists from the formation lists.
const Liste& R = kBildungRuecklage;
const Liste& U = kBildungUebertragung;
const Liste& A = kBildungAusgleich;
const Liste& AR = kAufloesungRuecklage;
const Liste& AA = kAufloesungAusgleich;

// The cases sit at the edges of each rule. A list total of 0,00 counts as given and requires the
// grand total. Grand totals are compared with declared list totals, not rows: 10 + 20 + 0 = 30
// holds despite a row of 99,00. The release bound is 20 percent less one cent: 1000,00 gives
// 199,99, so 199,98 is reported, and 0,05 gives 0,01 - 0,01 = 0,00. Formed items may equal the
// disposal income but not exceed it, and without that income the rule is silent.
INSTANTIATE_TEST_SUITE_P(
    Reserven, SeGewinnFall,
    ::testing::Values(
        // row pair and list totals
        Fall{"amount 0 without description", "SE_630458", {betrag(R, 1, "0,00"), summe(R, "0,00")}, 0},
        Fall{"description without amount", "SE_630458", {bez(R, 1, "x")}, 0},
        Fall{"descriptions alone need no total", "SE_630459", {bez(R, 1, "x")}, 0},
        Fall{"cents add up exactly", "SE_630460",
             {bez(R, 1, "a"), betrag(R, 1, "0,10"), bez(R, 2, "b"), betrag(R, 2, "0,20"), summe(R, "0,30")}, 0},
        Fall{"total without row amounts", "SE_630460", {summe(R, "5,00"), gesamt(kGesamtBildung, "5,00")}, 0},
        // grand totals
        Fall{"list total 0 requires the grand total", "SE_630859", {summe(U, "0,00")}, 1},
        Fall{"list total 0 keeps the given grand total company", "SE_630862",
             {summe(U, "0,00"), gesamt(kGesamtBildung, "0,00")}, 0},
        Fall{"grand total without list totals", "SE_630862", {gesamt(kGesamtBildung, "10,00")}, 1},
        Fall{"no sum finding without list totals", "SE_630875", {gesamt(kGesamtBildung, "10,00")}, 0},
        Fall{"grand total against declared list totals", "SE_630875",
             {summe(R, "10,00"), summe(U, "20,00"), summe(A, "0,00"), gesamt(kGesamtBildung, "30,00"),
              bez(R, 1, "a"), betrag(R, 1, "99,00")},
             0},
        Fall{"grand total off", "SE_630875", {summe(R, "10,00"), gesamt(kGesamtBildung, "10,01")}, 1},
        Fall{"release list total requires the release grand total", "SE_630889", {summe(AR, "0,00")}, 1},
        Fall{"release grand total without list totals", "SE_630884", {gesamt(kGesamtAufloesung, "1,00")}, 1},
        Fall{"release grand total off", "SE_630990",
             {summe(AR, "1,00"), summe(AA, "2,00"), gesamt(kGesamtAufloesung, "4,00")}, 1},
        Fall{"release side alone leaves the formation grand total silent", "SE_630859",
             {summe(AR, "1,00"), gesamt(kGesamtAufloesung, "1,00")}, 0},
        // compensating items
        Fall{"formed items without release", "SE_630872", {summe(A, "500,00")}, 1},
        Fall{"formed items of 0", "SE_630872", {summe(A, "0,00")}, 0},
        Fall{"signed formed items are rejected, not released", "SE_630872", {summe(A, "-5,00")}, 0, true},
        Fall{"no formed items", "SE_630872", {summe(AA, "5,00")}, 0},
        Fall{"release 199.99 of 1000", "SE_630873", {summe(A, "1000,00"), summe(AA, "199,99")}, 0},
        Fall{"release 200.00 of 1000", "SE_630873", {summe(A, "1000,00"), summe(AA, "200,00")}, 0},
        Fall{"release 199.98 of 1000", "SE_630873", {summe(A, "1000,00"), summe(AA, "199,98")}, 1},
        Fall{"bound 0.00 for formed items 0.05", "SE_630873", {summe(A, "0,05"), summe(AA, "0,00")}, 0},
        Fall{"empty release: no bound finding", "SE_630873", {summe(A, "1000,00")}, 0},
        Fall{"formed items equal to the disposal income", "SE_630874",
             {summe(A, "5000,00"), anlagevermoegen("5000,00")}, 0},
        Fall{"formed items above the disposal income", "SE_630874",
             {summe(A, "5000,00"), anlagevermoegen("4999,99")}, 1},
        Fall{"no disposal income", "SE_630874", {summe(A, "5000,00")}, 0}));

// One payload breaks both bounds: a release of 1,00 is far below 199,99, and formed items of
// 1000,00 exceed the income of 10,00.
TEST(SeGewinnAusgleich, FindingsNameTheirFieldsAndTexts) {
    Payload p = partnerPayloadAus({summe(A, "1000,00"), summe(AA, "1,00"), anlagevermoegen("10,00")});
    const std::vector<Finding> f = Lauf{}.von(p, {"SE_630873", "SE_630874"});
    // Must end the test on a wrong count, because both elements are accessed by index below.
    ASSERT_EQ(f.size(), 2u);
    // The SE list fixes the order of the two; look each up by its number.
    const Finding& bound = f[0].regelName() == "SE_630873" ? f[0] : f[1];
    // Uses the same condition with the results swapped, so the two references never name the same
    // finding.
    const Finding& income = f[0].regelName() == "SE_630873" ? f[1] : f[0];
    EXPECT_EQ(bound.regel, kBlock + "Aufloesung/Ausgleichsposten_P4g/Sum/SE_630873");
    // The lower bound is reported at the release total and the income limit at the formation
    // total, each at the field whose amount is out of range.
    EXPECT_EQ(bound.feld, kBlock + "Aufloesung/Ausgleichsposten_P4g/Sum/E6305402");
    EXPECT_EQ(bound.indizes, zeile(1, 1));
    EXPECT_EQ(bound.text,
              "Es wurde ein Ausgleichsposten nach § 4g EStG gebildet. Der Auflösungsbetrag beträgt jedoch nicht "
              "mindestens 20 Prozent vom angegebenen Ausgleichsposten (§ 4g Absatz 2 EStG).");
    // The selection above looks only for SE_630873, so the number of the other finding still has
    // to be checked.
    EXPECT_EQ(income.regelName(), "SE_630874");
    EXPECT_EQ(income.regel, kBlock + "Bildung_Uebertragung/Ausgleichsposten_P4g/Sum/SE_630874");
    EXPECT_EQ(income.feld, kBlock + "Bildung_Uebertragung/Ausgleichsposten_P4g/Sum/E6305401");
    EXPECT_EQ(income.text,
              "Es wurde ein Ausgleichsposten bei Entnahme nach § 4g EStG gebildet. Der Betrag übersteigt jedoch die "
              "erklärten Sonderbetriebseinnahmen aus der Veräußerung oder Entnahme von Anlagevermögen.");
}

}  // namespace
}  // namespace oska_q41_2021
