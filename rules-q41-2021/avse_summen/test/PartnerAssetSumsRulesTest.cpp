// The per-partner asset-register sum rules run end to end through the validator: every item-sum
// rule on its own column and partner, the edge cases of the sum chain, and the book-value balance
// pairs of the five sections as a table of payloads. Expected texts are the form's own, written
// out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/avse_summen/PartnerAssetSumsRules.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;

// Indices of a field path: the partner at AVSE, `zeile` at Einz, 1 for every other level.
std::vector<int32_t> indizes(const std::string& pfad, int32_t partner, int32_t zeile = 1) {
    // Turns a path into one index per level. "/AVSE/Grundstueck/Grund_u_Boden/Sum/E6507013" with
    // partner 3 has five levels and gives {3,1,1,1,1}. The field name at the end counts as a level
    // too, so the result is as long as the path is deep.
    std::vector<int32_t> out;
    // Starts behind the leading slash; starting at 0 would yield an empty first level and shift
    // the partner index by one place.
    std::size_t von = 1;
    while (von < pfad.size()) {
        // The last level has no slash after it, so find returns npos. Taking the minimum with the
        // length turns that into the end of the string, and von then passes the end and stops the
        // loop.
        const std::size_t bis = std::min(pfad.find('/', von), pfad.size());
        const std::string ebene = pfad.substr(von, bis - von);
        // Only the exact level names "AVSE" and "Einz" get a special index. A path through "Sum"
        // or "GesamtSum" ignores zeile, which is why callers asking for a total can leave it at
        // its default.
        out.push_back(ebene == "AVSE" ? partner : ebene == "Einz" ? zeile : 1);
        von = bis + 1;
    }
    return out;
}

// Enters one partner instance per number, with the number itself as the field's value. The numbers
// may have gaps: the tests also use {1, 3} and {2} alone.
Payload partner(std::initializer_list<int32_t> instanzen) {
    Payload p;
    for (int32_t i : instanzen) p.add("Beteiligter_0", {i, 1}, std::to_string(i));
    return p;
}

// Amounts are written with two decimals in the payload; whole numbers here get ",00".
std::string betrag(const std::string& wert) {
    // "-6" becomes "-6,00", while "10,25" contains a comma and stays as it is. Text such as "Raum"
    // and an empty value also pass through unchanged, so descriptions can go through setze like
    // amounts.
    const bool ganz = !wert.empty() && wert.find_first_not_of("-0123456789") == std::string::npos;
    return ganz ? wert + ",00" : wert;
}

// A field of a section: in "Sum", or in row `zeile` of "Einz" when zeile > 0.
void setze(Payload& p, const std::string& sektion, const std::string& id, int32_t partnerNr, int32_t zeile,
           const std::string& wert) {
    // Row 0 is the marker for the total. For example E6507012 in kGrund with partner 3, row 42 and
    // "1000" lands under Einz with indices {3,1,1,42,1} and value "1000,00"; with row 0 the same
    // call would address Sum.
    const std::string pfad = sektion + (zeile > 0 ? "/Einz/" : "/Sum/") + id;
    p.add(id, indizes(pfad, partnerNr, zeile > 0 ? zeile : 1), betrag(wert));
}

// The rule numbers handed to each run. Every number expected in the tables and tests below is
// listed here; a test for a further rule needs its number added too. The tests that compare the
// complete result list also show that the other listed rules stay silent.
const std::set<std::string>& alleNummern() {
    // Built once on first use and then shared by reference, since funde asks for it on each run.
    static const std::set<std::string> n = [] {
        std::set<std::string> s;
        for (const char* x : {"AVSE_657700", "AVSE_657702", "AVSE_657703", "AVSE_657705", "AVSE_657706", "AVSE_657707",
            "AVSE_657712", "AVSE_657713",
                              "AVSE_657715", "AVSE_657716", "AVSE_657717", "AVSE_657718", "AVSE_657719", "AVSE_657722",
                                  "AVSE_657723", "AVSE_657725",
                              "AVSE_657726", "AVSE_657727", "AVSE_657728", "AVSE_657732", "AVSE_657733", "AVSE_657735",
                                  "AVSE_657736", "AVSE_657737",
                              "AVSE_657742", "AVSE_657743", "AVSE_657745", "AVSE_657746", "AVSE_657747", "AVSE_657748",
                                  "AVSE_658006", "AVSE_658008",
                              "AVSE_658010", "AVSE_658012", "AVSE_658015", "AVSE_658017", "AVSE_658021", "AVSE_658024",
                                  "AVSE_658030", "AVSE_658033",
                              "AVSE_657808", "AVSE_657809", "AVSE_657810", "AVSE_657834", "AVSE_657837", "AVSE_657840",
                              "AVSE_657861", "AVSE_657862", "AVSE_657863", "AVSE_657864", "AVSE_657865", "AVSE_657866",
                                  "AVSE_657867", "AVSE_657868", "AVSE_657869", "AVSE_657870", "AVSE_657871",
                                  "AVSE_657872",
                              "AVSE_657772", "AVSE_657773", "AVSE_657774", "AVSE_657776", "AVSE_657777", "AVSE_657778",
                                  "AVSE_657779", "AVSE_657782", "AVSE_657783", "AVSE_657784", "AVSE_657786",
                                  "AVSE_657787", "AVSE_657788", "AVSE_657789", "AVSE_657792", "AVSE_657793",
                                  "AVSE_657794", "AVSE_657796", "AVSE_657797", "AVSE_657798", "AVSE_657799"})
            s.insert(x);
        return s;
    }();
    return n;
}

// Each call uses a fresh Lauf, so runs share no state through it. The payload is a non-const
// reference, so callers need a named variable; a temporary such as the result of summenPayload
// does not bind directly.
std::vector<Finding> funde(Payload& p) { return Lauf{}.von(p, alleNummern()); }

// The section prefixes serve twice: setze builds field indices from them, and the tests compare
// them verbatim with the regel and feld of a finding. They must stay above kSummen and kSalden,
// which copy them during static initialisation; within one source file that runs in order of
// definition.
const std::string kGrund = "/AVSE/Grundstueck/Grund_u_Boden";
const std::string kGebaeude = "/AVSE/Grundstueck/Gebaeude";
const std::string kAndere = "/AVSE/Grundstueck/Andere";
const std::string kAzGrund = "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden";
const std::string kAzGebaeude = "/AVSE/Arbeitszimmer/Anteil_Gebauede";
const std::string kKfz = "/AVSE/Bewegliche_WG/KFZ";
const std::string kBuero = "/AVSE/Bewegliche_WG/Buero";
// Ends in "Andere" like kAndere but lies under another parent. The two sections have their own
// field numbers and rules, so they must not be swapped.
const std::string kBewAndere = "/AVSE/Bewegliche_WG/Andere";
// This section and kImmateriell lie directly under AVSE. Their total paths therefore have four
// levels, not the five of the sections above, and indizes returns {2,1,1,1} for partner 2.
const std::string kPoolVZ = "/AVSE/Sammelposten_VZ";
const std::string kImmateriell = "/AVSE/Immaterielle_WG";

// ---- item-sum rules ---------------------------------------------------------------------------------

struct SummenFall {
    // Expected both as the finding's regelName and as the last part of its regel path.
    const char* nummer;
    std::string sektion;
    // Item column, entered in rows of Einz.
    const char* posten;
    // Total field, entered in Sum; a finding of the rule points here and not at a row.
    const char* summe;
};

// One entry per item-sum rule. In the land, building, home-office and movables sections the
// total's number is the item's plus one, as with E6507014 and E6507015. The last nine entries
// break that pattern, for example E6507384 with E6507393 and E6507245 with E6507224, so a pair
// cannot be derived from the item number.
const SummenFall kSummen[] = {
    {"AVSE_657702", kGrund, "E6507014", "E6507015"},      {"AVSE_657703", kGrund, "E6507016", "E6507017"},
    {"AVSE_657705", kGrund, "E6507020", "E6507021"},      {"AVSE_657706", kGrund, "E6507022", "E6507023"},
    {"AVSE_657707", kGrund, "E6507012", "E6507013"},      {"AVSE_657712", kGebaeude, "E6507034", "E6507035"},
    {"AVSE_657713", kGebaeude, "E6507036", "E6507037"},   {"AVSE_657715", kGebaeude, "E6507040", "E6507041"},
    {"AVSE_657716", kGebaeude, "E6507042", "E6507043"},   {"AVSE_657717", kGebaeude, "E6507032", "E6507033"},
    {"AVSE_657718", kGebaeude, "E6507038", "E6507039"},   {"AVSE_657719", kGebaeude, "E6507044", "E6507045"},
    {"AVSE_657722", kAndere, "E6507054", "E6507055"},     {"AVSE_657723", kAndere, "E6507056", "E6507057"},
    {"AVSE_657725", kAndere, "E6507060", "E6507061"},     {"AVSE_657726", kAndere, "E6507062", "E6507063"},
    {"AVSE_657727", kAndere, "E6507052", "E6507053"},     {"AVSE_657728", kAndere, "E6507058", "E6507059"},
    {"AVSE_657732", kAzGrund, "E6507114", "E6507115"},    {"AVSE_657733", kAzGrund, "E6507116", "E6507117"},
    {"AVSE_657735", kAzGrund, "E6507120", "E6507121"},    {"AVSE_657736", kAzGrund, "E6507122", "E6507123"},
    {"AVSE_657737", kAzGrund, "E6507112", "E6507113"},    {"AVSE_657742", kAzGebaeude, "E6507134", "E6507135"},
    {"AVSE_657743", kAzGebaeude, "E6507136", "E6507137"}, {"AVSE_657745", kAzGebaeude, "E6507140", "E6507141"},
    {"AVSE_657746", kAzGebaeude, "E6507142", "E6507143"}, {"AVSE_657747", kAzGebaeude, "E6507132", "E6507133"},
    {"AVSE_657748", kAzGebaeude, "E6507138", "E6507139"},
    {"AVSE_657772", kKfz, "E6507314", "E6507315"},
    {"AVSE_657773", kKfz, "E6507316", "E6507317"},
    {"AVSE_657774", kKfz, "E6507318", "E6507319"},
    {"AVSE_657776", kKfz, "E6507322", "E6507323"},
    {"AVSE_657777", kKfz, "E6507324", "E6507325"},
    {"AVSE_657778", kKfz, "E6507312", "E6507313"},
    {"AVSE_657779", kKfz, "E6507320", "E6507321"},
    {"AVSE_657782", kBuero, "E6507334", "E6507335"},
    {"AVSE_657783", kBuero, "E6507336", "E6507337"},
    {"AVSE_657784", kBuero, "E6507338", "E6507339"},
    {"AVSE_657786", kBuero, "E6507342", "E6507343"},
    {"AVSE_657787", kBuero, "E6507344", "E6507345"},
    {"AVSE_657788", kBuero, "E6507332", "E6507333"},
    {"AVSE_657789", kBuero, "E6507340", "E6507341"},
    {"AVSE_657792", kBewAndere, "E6507354", "E6507355"},
    {"AVSE_657793", kBewAndere, "E6507356", "E6507357"},
    {"AVSE_657794", kBewAndere, "E6507358", "E6507359"},
    {"AVSE_657796", kBewAndere, "E6507362", "E6507363"},
    {"AVSE_657797", kBewAndere, "E6507364", "E6507365"},
    {"AVSE_657798", kBewAndere, "E6507352", "E6507353"},
    {"AVSE_657799", kBewAndere, "E6507360", "E6507361"},
    {"AVSE_657808", kPoolVZ, "E6507384", "E6507393"},
    {"AVSE_657809", kPoolVZ, "E6507385", "E6507394"},
    {"AVSE_657810", kPoolVZ, "E6507386", "E6507395"},
    {"AVSE_657862", kImmateriell, "E6507245", "E6507224"},
    {"AVSE_657864", kImmateriell, "E6507246", "E6507225"},
    {"AVSE_657866", kImmateriell, "E6507247", "E6507226"},
    {"AVSE_657868", kImmateriell, "E6507248", "E6507227"},
    {"AVSE_657870", kImmateriell, "E6507249", "E6507228"},
    {"AVSE_657872", kImmateriell, "E6507250", "E6507229"},
};

// Rows 1 and 99 of partner 2 hold 100 and 250; partner 1 holds a row that must not count there.
Payload summenPayload(const SummenFall& f, const std::string& total) {
    // With correct separation partner 2 sums to 100 + 250 = 350. Counting partner 1's row would
    // give 351, and stopping before row 99 would give 100, so both mistakes would show up as a
    // finding against a total of 350,00.
    Payload p = partner({1, 2});
    setze(p, f.sektion, f.posten, 2, 1, "100");
    setze(p, f.sektion, f.posten, 2, 99, "250");
    setze(p, f.sektion, f.posten, 1, 1, "1");
    // Row 0 puts the total into Sum. It is the only total in the payload, so partner 1 keeps a row
    // without one.
    setze(p, f.sektion, f.summe, 2, 0, total);
    return p;
}

// The findings of the item rules at partner 2 (partner 1's lone row may miss its total there); the
// book-value balance rules (658...) of the same section may fire beside them.
std::vector<Finding> eigene(const std::vector<Finding>& alle) {
    // Keeps the order of the findings and drops those of partner 1. A payload checked through this
    // filter must therefore place its case at partner 2, otherwise an expected finding disappears
    // and an empty result proves nothing.
    std::vector<Finding> out;
    // The comparison with rfind at position 0 is a prefix test. The first index of a finding is
    // the AVSE level, that is, the partner.
    for (const Finding& f : alle)
        if (f.regelName().rfind("AVSE_657", 0) == 0 && f.indizes.front() == 2) out.push_back(f);
    return out;
}

// Runs each entry of kSummen twice, once with the exact total and once a cent above it. The first
// run shows that the rule reads its own columns without a false report, the second that it reacts
// to the smallest difference and names the right field.
TEST(PartnerAssetSums, EachItemSumRuleReportsItsTotalWhenItDiffersFromTheRows) {
    for (const SummenFall& f : kSummen) {
        // Adds the rule number to a failure message; without it a failed check in the loop would
        // not tell which entry it belongs to.
        SCOPED_TRACE(f.nummer);
        Payload gleich = summenPayload(f, "350,00");
        EXPECT_TRUE(eigene(funde(gleich)).empty());

        // One cent above 100 + 250, so a comparison rounded to whole amounts would miss it.
        Payload anders = summenPayload(f, "350,01");
        const std::vector<Finding> ist = eigene(funde(anders));
        // Stops the test if the count is wrong, because the lines below read ist[0]. The remaining
        // entries of the table are then not run either.
        ASSERT_EQ(ist.size(), 1u);
        EXPECT_EQ(ist[0].kind, "Fehler");
        EXPECT_EQ(ist[0].regelName(), f.nummer);
        // The regel path hangs the number on the section itself, while the field path below goes
        // through Sum.
        EXPECT_EQ(ist[0].regel, f.sektion + "/" + f.nummer);
        EXPECT_EQ(ist[0].feld, f.sektion + "/Sum/" + f.summe);
        // The row argument is left out since the finding sits at the total; its indices do not
        // tell which row caused the difference.
        EXPECT_EQ(ist[0].indizes, indizes(f.sektion + "/Sum/" + f.summe, 2));
    }
}

TEST(PartnerAssetSums, SumChainNeedsBothTotalAndItems) {
    // All cases use column E6507016 with total E6507017 in the land section, so the one rule they
    // can trigger is AVSE_657703. It speaks only when at least one row and the total are both
    // given.
    struct Fall {
        const char* name;
        std::vector<std::pair<int32_t, const char*>> zeilen;  // row, value of E6507016
        // A null pointer leaves the field out of the payload, which is not the same as "0": an
        // entered zero is a total and gets compared.
        const char* total;                                    // nullptr: empty
        std::vector<std::string> erwartet;
    };
    // The chain adds signed amounts exactly: 10,25 + 0,75 = 11,00 passes against 11 and fails
    // against 11,01, and -10 + 4 = -6 passes. A single row of -1 against a total of 0 is reported,
    // so zero is not treated as empty. Rows without a total stay silent in this column, unlike
    // E6507012, which has AVSE_657700 for that.
    const Fall faelle[] = {
        {"total without items", {}, "5", {}},
        {"items without total", {{1, "5"}}, nullptr, {}},
        {"zero rows against zero total", {{1, "0"}, {2, "0"}}, "0", {}},
        {"fractions add exactly", {{1, "10,25"}, {2, "0,75"}}, "11", {}},
        {"a cent too much", {{1, "10,25"}, {2, "0,75"}}, "11,01", {"AVSE_657703"}},
        {"zero total against rows", {{3, "-1"}}, "0", {"AVSE_657703"}},
        {"negative rows summed exactly", {{1, "-10"}, {2, "4"}}, "-6", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Payload p = partner({1});
        for (const auto& [zeile, wert] : f.zeilen) setze(p, kGrund, "E6507016", 1, zeile, wert);
        if (f.total != nullptr) setze(p, kGrund, "E6507017", 1, 0, f.total);
        std::vector<std::string> ist;
        for (const Finding& x : funde(p)) ist.push_back(x.regelName());
        // Compares the complete list without the eigene filter, so a second finding from another
        // listed rule would fail the case as well.
        EXPECT_EQ(ist, f.erwartet);
    }
}

// Puts four section and partner combinations in one payload, of which exactly one is wrong. A sum
// that mixes sections or partners would change the number of findings or the place they point to.
TEST(PartnerAssetSums, SectionsAndPartnersAreIndependent) {
    Payload p = partner({1, 2});
    // Land-share rows beside a building-part total of the same column: neither counts for the other.
    setze(p, kAzGrund, "E6507116", 1, 1, "100");
    // Matches its own 100. Adding the 40 of the building part would give 140 and a false report.
    setze(p, kAzGrund, "E6507117", 1, 0, "100");
    setze(p, kAzGebaeude, "E6507136", 1, 1, "40");
    setze(p, kAzGebaeude, "E6507137", 1, 0, "40");
    // Partner 2's total differs from its own rows only.
    setze(p, kAzGrund, "E6507116", 2, 1, "7");
    // Partner 2's rows sum to 7, so 100 is wrong here. It equals partner 1's row on purpose of the
    // check: a rule reading that partner's rows by mistake would find a match and stay silent.
    setze(p, kAzGrund, "E6507117", 2, 0, "100");
    // A row holding only the description counts as no amount.
    setze(p, kAzGebaeude, "E6507131", 2, 1, "Raum");
    // Partner 2 has a row in this section but no amount in the column, so this total counts as
    // having no items. If the row were read as 0, the comparison with 9 would report AVSE_657743.
    setze(p, kAzGebaeude, "E6507137", 2, 0, "9");
    const std::vector<Finding> ist = funde(p);
    ASSERT_EQ(ist.size(), 1u);
    EXPECT_EQ(ist[0].regelName(), "AVSE_657733");
    EXPECT_EQ(ist[0].indizes, (std::vector<int32_t>{2, 1, 1, 1, 1}));
}

// E6507012 has two rules that exclude each other: AVSE_657700 when rows exist but the total is
// missing, and AVSE_657707 when the total is there and differs. The test moves one payload from
// the first state to the second.
TEST(PartnerAssetSums, LandAcquisitionCostWithoutTotal) {
    Payload p = partner({1, 3});
    // Row 42 and partner 3 are far from the defaults, so a finding that copied the row index, or
    // counted partners instead of using their number, would be noticed below.
    setze(p, kGrund, "E6507012", 3, 42, "1000");
    const std::vector<Finding> ist = funde(p);
    ASSERT_EQ(ist.size(), 1u);
    EXPECT_EQ(ist[0].regel, "/AVSE/Grundstueck/Grund_u_Boden/AVSE_657700");
    // The finding points at the total although that field is empty, since this is where the entry
    // is missing.
    EXPECT_EQ(ist[0].feld, "/AVSE/Grundstueck/Grund_u_Boden/Sum/E6507013");
    EXPECT_EQ(ist[0].indizes, (std::vector<int32_t>{3, 1, 1, 1, 1}));
    EXPECT_EQ(ist[0].text,
              "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: "
              "Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe wurde jedoch "
              "nicht angegeben.");

    setze(p, kGrund, "E6507013", 3, 0, "0");  // a total of 0 is given: now the sum rule reports
    // Runs the same payload again after the addition. The total 0 differs from the row's 1000, so
    // AVSE_657707 takes over and AVSE_657700 no longer fires.
    const std::vector<Finding> danach = funde(p);
    ASSERT_EQ(danach.size(), 1u);
    EXPECT_EQ(danach[0].regelName(), "AVSE_657707");
}

TEST(PartnerAssetSums, MessagesKeepTheirOwnWording) {
    // Pins texts that do not follow one common template. AVSE_657722 has its own sentence
    // structure, AVSE_657862 repeats the field in brackets, and AVSE_657746 and AVSE_657748 differ
    // in the capital letter of "häusliches". Building the texts from shared parts would have to
    // preserve these differences.
    struct Fall {
        const char* nummer;
        std::string sektion;
        const char* posten;
        const char* summe;
        const char* text;
    };
    const Fall faelle[] = {
        {"AVSE_657722", kAndere, "E6507054", "E6507055",
         "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
         "rechnerisch ergebende Summe des Buchwerts zu Beginn des Gewinnermittlungszeitraums anderer, zum Beispiel "
         "grundstücksgleicher Rechte, stimmt nicht mit dem erklärten Summenwert überein."},
        {"AVSE_657726", kAndere, "E6507062", "E6507063",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
         "Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Buchwert am Ende des Gewinnermittlungszeitraums "
         "stimmt nicht mit dem erklärten Summenwert überein."},
        {"AVSE_657719", kGebaeude, "E6507044", "E6507045",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
         "Rechte: Gebäude: Sonderabschreibung nach § 7b EStG stimmt nicht mit dem erklärten Summenwert überein."},
        {"AVSE_657746", kAzGebaeude, "E6507142", "E6507143",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
         "Gebäudeteil: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
         "überein."},
        {"AVSE_657774", kKfz, "E6507318", "E6507319",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
         "Kraftfahrzeuge: Sonderabschreibung nach § 7g Absatz 5 und 6 EStG stimmt nicht mit dem erklärten "
         "Summenwert überein."},
        {"AVSE_657862", kImmateriell, "E6507245", "E6507224",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
         "Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
         "(Anschaffungs-/Herstellungskosten/Einlagewert für immaterielle Wirtschaftsgüter) überein."},
        {"AVSE_657748", kAzGebaeude, "E6507138", "E6507139",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: "
         "Gebäudeteil: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        // Partner 2 is needed here because eigene discards findings of other partners.
        Payload p = partner({2});
        setze(p, f.sektion, f.posten, 2, 1, "1");
        // A row of 1 against a total of 2 is enough to trigger the rule under test; the numbers do
        // not appear in the expected texts.
        setze(p, f.sektion, f.summe, 2, 0, "2");
        const std::vector<Finding> ist = eigene(funde(p));
        ASSERT_EQ(ist.size(), 1u);
        EXPECT_EQ(ist[0].text, f.text);
    }
}

// ---- intangible assets: missing total and sum of one column -------------------------------------------

TEST(PartnerAssetSums, IntangibleColumnReportsAtMostOneOfItsTwoRules) {
    // The column E6507247 with total E6507226 is covered by AVSE_657865 for an empty total and
    // AVSE_657866 for a differing one. A total is either empty or given, so at most one of them
    // can apply.
    struct Fall {
        const char* name;
        std::vector<std::pair<int32_t, const char*>> zeilen;  // row, additions E6507247
        const char* total;                                    // E6507226; nullptr: empty
        std::vector<std::string> erwartet;
    };
    // Row 99 still counts: 100 + 250 = 350 passes and 351 is reported. Row 100 is ignored
    // completely, so its 5 does not even raise the missing-total rule. A total of 0 against a row
    // of 0,01 is reported as different, not as missing.
    const Fall faelle[] = {
        {"rows match", {{1, "100"}, {99, "250"}}, "350", {}},
        {"rows differ", {{1, "100"}, {99, "250"}}, "351", {"AVSE_657866"}},
        {"total empty", {{1, "100"}, {99, "250"}}, nullptr, {"AVSE_657865"}},
        {"zero total against zero rows", {{1, "0"}}, "0", {}},
        {"zero total against a cent", {{1, "0,01"}}, "0", {"AVSE_657866"}},
        {"total without rows", {}, "5", {}},
        {"row above 99 is not read", {{100, "5"}}, nullptr, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Payload p = partner({1, 2});
        for (const auto& [zeile, wert] : f.zeilen) setze(p, kImmateriell, "E6507247", 2, zeile, wert);
        if (f.total != nullptr) setze(p, kImmateriell, "E6507226", 2, 0, f.total);
        setze(p, kImmateriell, "E6507228", 2, 0, "1");  // another column's total stands in for nothing
        // Creates a row without an amount in the tested column. In "total without rows" it must
        // not be taken as a row of 0, or the total of 5 would be reported.
        setze(p, kImmateriell, "E6507244", 2, 3, "Lizenz");
        std::vector<std::string> ist;
        for (const Finding& x : funde(p)) {
            ist.push_back(x.regelName());
            // Both rules report at the total, including the case in which it is empty.
            EXPECT_EQ(x.feld, "/AVSE/Immaterielle_WG/Sum/E6507226");
            EXPECT_EQ(x.indizes, (std::vector<int32_t>{2, 1, 1, 1}));
        }
        // In the empty cases the loop above checks nothing, so this comparison is what proves that
        // no rule fired.
        EXPECT_EQ(ist, f.erwartet);
    }
}

TEST(PartnerAssetSums, IntangibleMissingTotalTexts) {
    struct Fall {
        const char* nummer;
        const char* posten;
        const char* text;
    };
    // The closing words differ between the two rules: one names the amounts again, the other
    // speaks of "die Summe der Einzelwerte".
    const Fall faelle[] = {
        {"AVSE_657861", "E6507245",
         "Bei Immaterielle Wirtschaftsgüter: Anschaffungs-/Herstellungskosten/Einlagewerte wurden Einzelwerte "
         "erklärt, die Summe der Anschaffungs-/Herstellungskosten/Einlagewerte wurde jedoch nicht angegeben."},
        {"AVSE_657871", "E6507250",
         "Bei Immaterielle Wirtschaftsgüter: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte "
         "erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        Payload p = partner({1});
        // Only an item in row 7 is entered, so the missing total is the sole reason for a finding.
        setze(p, kImmateriell, f.posten, 1, 7, "3");
        const std::vector<Finding> ist = funde(p);
        ASSERT_EQ(ist.size(), 1u);
        EXPECT_EQ(ist[0].regel, std::string("/AVSE/Immaterielle_WG/") + f.nummer);
        EXPECT_EQ(ist[0].text, f.text);
    }
}

// ---- grand totals ------------------------------------------------------------------------------------

TEST(PartnerAssetSums, GrandTotalAgainstItsPartTotals) {
    using Werte = std::vector<std::pair<std::string, const char*>>;  // field path, value
    // The cases cover three grand totals: E6507071 against E6507039 + E6507059, E6507371 against
    // E6507319 + E6507339 + E6507359, and E6507372 against E6507321 + E6507341 + E6507361.
    const std::string bw = "/AVSE/Bewegliche_WG/";
    const std::string gr = "/AVSE/Grundstueck/";
    struct Fall {
        const char* name;
        Werte werte;
        std::vector<std::string> erwartet;
    };
    // Empty parts add nothing, but with no part at all the grand total is not compared. The case
    // 0,10 + 0,20 = 0,30 fails if amounts are added as binary floating point. In "item rows never
    // count" the part total 5 matches the grand total 5, while the two rows sum to 10, so only the
    // item rule AVSE_657718 reports. In the last case 200 matches but 3 + 3 + 3 = 9 misses 10.
    const Fall faelle[] = {
        {"land matches", {{gr + "GesamtSum/E6507071", "1000"}, {gr + "Gebaeude/Sum/E6507039", "600"},
                          {gr + "Andere/Sum/E6507059", "400"}}, {}},
        {"land off by a cent", {{gr + "GesamtSum/E6507071", "1000"}, {gr + "Gebaeude/Sum/E6507039", "600"},
                                {gr + "Andere/Sum/E6507059", "399,99"}}, {"AVSE_657840"}},
        {"empty part adds nothing", {{gr + "GesamtSum/E6507071", "600"}, {gr + "Gebaeude/Sum/E6507039", "600"}}, {}},
        {"exact fractions", {{gr + "GesamtSum/E6507071", "0,30"}, {gr + "Gebaeude/Sum/E6507039", "0,10"},
                             {gr + "Andere/Sum/E6507059", "0,20"}}, {}},
        {"negative parts keep their sign", {{gr + "GesamtSum/E6507071", "-5"}, {gr + "Gebaeude/Sum/E6507039", "-10"},
                                            {gr + "Andere/Sum/E6507059", "5"}}, {}},
        {"grand total without parts", {{gr + "GesamtSum/E6507071", "5"}}, {}},
        {"parts without grand total", {{gr + "Gebaeude/Sum/E6507039", "5"}}, {}},
        {"item rows never count", {{gr + "GesamtSum/E6507071", "5"}, {gr + "Gebaeude/Sum/E6507039", "5"},
                                   {gr + "Gebaeude/Einz/E6507038", "5"}, {gr + "Gebaeude/Einz/E6507038#2", "5"}},
         {"AVSE_657718"}},
        {"movables match", {{bw + "GesamtSum/E6507371", "500"}, {bw + "KFZ/Sum/E6507319", "200"},
                            {bw + "Buero/Sum/E6507339", "300"}}, {}},
        {"movables third part", {{bw + "GesamtSum/E6507371", "500"}, {bw + "KFZ/Sum/E6507319", "200"},
                                 {bw + "Buero/Sum/E6507339", "300"}, {bw + "Andere/Sum/E6507359", "1"}},
                                     {"AVSE_657834"}},
        {"two movable totals are independent",
         {{bw + "GesamtSum/E6507371", "200"}, {bw + "KFZ/Sum/E6507319", "200"}, {bw + "GesamtSum/E6507372", "10"},
          {bw + "KFZ/Sum/E6507321", "3"}, {bw + "Buero/Sum/E6507341", "3"}, {bw + "Andere/Sum/E6507361", "3"}},
         {"AVSE_657837"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Payload p = partner({1, 2});
        for (const auto& [pfadMitZeile, wert] : f.werte) {
            // "#2": the second item row
            const std::size_t raute = pfadMitZeile.find('#');
            // Without a "#" the position is npos and substr returns the whole path, so plain
            // entries need no special case.
            const std::string pfad = pfadMitZeile.substr(0, raute);
            // The suffix exists because an entry holds only a path and a value; it lets one case
            // fill two rows of the same item field.
            const int32_t zeile = raute == std::string::npos ? 1 : std::stoi(pfadMitZeile.substr(raute + 1));
            // The field's name is the last part of the path, and its indices come from the same
            // path, so totals at different depths need no separate handling.
            p.add(pfad.substr(pfad.rfind('/') + 1), indizes(pfad, 2, zeile), betrag(wert));
        }
        // Partner 1's part totals must not count toward partner 2's grand totals.
        setze(p, gr + "Gebaeude", "E6507039", 1, 0, "77");
        // Partner 1 gets part totals but no grand total, which by itself raises nothing. If 77
        // leaked into partner 2, "two movable totals are independent" would compare 10 with 86 and
        // "movables match" 500 with 577 through the line below.
        setze(p, bw + "KFZ", "E6507321", 1, 0, "77");
        setze(p, bw + "KFZ", "E6507319", 1, 0, "77");
        std::vector<std::string> ist;
        for (const Finding& x : funde(p)) {
            ist.push_back(x.regelName());
            // Confirms that the findings belong to the partner whose case is being run, not to the
            // extra entries of partner 1.
            EXPECT_EQ(x.indizes.front(), 2);
        }
        EXPECT_EQ(ist, f.erwartet);
    }
}

// Checks a grand-total finding in full. Unlike the item rules, its regel path contains GesamtSum,
// because the rule is attached to that level and not to the section above it.
TEST(PartnerAssetSums, GrandTotalFindingInDetail) {
    Payload p = partner({1});
    // Enters the fields directly, so indices and decimals are written out: the grand total has
    // four levels, and the part total below has five because of its subsection.
    p.add("E6507372", {1, 1, 1, 1}, "1,00");
    p.add("E6507341", {1, 1, 1, 1, 1}, "2,00");
    const std::vector<Finding> ist = funde(p);
    ASSERT_EQ(ist.size(), 1u);
    EXPECT_EQ(ist[0].regel, "/AVSE/Bewegliche_WG/GesamtSum/AVSE_657837");
    EXPECT_EQ(ist[0].feld, "/AVSE/Bewegliche_WG/GesamtSum/E6507372");
    EXPECT_EQ(ist[0].indizes, (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(ist[0].text,
              "Die eingetragene Summe der AfA-/Auflösungsbeträge für bewegliche Wirtschaftsgüter stimmt nicht mit der "
              "sich rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden Summe überein.");
}

// ---- book-value balance -----------------------------------------------------------------------------

struct SaldoFall {
    const char* name;
    std::string sektion;
    // The end value must come first. The test takes summen[0] as the field at which a finding is
    // expected; the order of the remaining entries does not matter.
    std::vector<std::pair<const char*, const char*>> summen;  // total field, value
    std::vector<std::string> erwartet;
};

// Each section has two rules: one for an end value that differs from the calculated balance, one
// for a negative balance. With 100 - 150 = -50 against 0 only the negative one reports, although
// the values differ too. Without an end value both stay silent. An end value of 50 beside a
// disposal of 0 is also silent, whereas 100 - 100 = 0 against 5 is reported, so a calculated zero
// is still compared.
const SaldoFall kSalden[] = {
    // land: E6507023 = E6507015 + E6507017 - E6507021
    {"land balanced", kGrund, {{"E6507023", "1000"}, {"E6507015", "800"}, {"E6507017", "300"}, {"E6507021", "100"}},
     {}},
    {"land off by a cent", kGrund,
     {{"E6507023", "999,99"}, {"E6507015", "800"}, {"E6507017", "300"}, {"E6507021", "100"}}, {"AVSE_658006"}},
    {"beginning alone", kGrund, {{"E6507023", "100,00"}, {"E6507015", "100"}}, {}},
    {"negative balance only", kGrund, {{"E6507023", "0"}, {"E6507015", "100"}, {"E6507021", "150"}}, {"AVSE_658008"}},
    {"end value empty", kGrund, {{"E6507015", "100"}, {"E6507021", "150"}}, {}},
    {"end value alone", kGrund, {{"E6507023", "50"}}, {}},
    {"only disposals", kGrund, {{"E6507023", "50"}, {"E6507021", "20"}}, {"AVSE_658008"}},
    {"only zero disposals", kGrund, {{"E6507023", "50"}, {"E6507021", "0"}}, {}},
    {"zero balance differs", kGrund, {{"E6507023", "5"}, {"E6507015", "100"}, {"E6507021", "100"}}, {"AVSE_658006"}},
    {"zero balance met", kGrund, {{"E6507023", "0"}, {"E6507015", "100"}, {"E6507021", "100"}}, {}},
    // buildings: E6507043 = E6507035 + E6507037 - E6507045 - E6507039 - E6507041
    {"buildings balanced", kGebaeude,
     {{"E6507043", "850"}, {"E6507035", "1000"}, {"E6507045", "100"}, {"E6507039", "50"}}, {}},
    {"buildings differ", kGebaeude,
     {{"E6507043", "950"}, {"E6507035", "1000"}, {"E6507045", "100"}, {"E6507039", "50"}}, {"AVSE_658010"}},
    {"buildings depreciation alone", kGebaeude, {{"E6507043", "0"}, {"E6507039", "10"}}, {"AVSE_658012"}},
    {"buildings disposals subtract", kGebaeude,
     {{"E6507043", "0"}, {"E6507035", "10"}, {"E6507037", "5"}, {"E6507041", "15"}}, {}},
    // other rights: E6507063 = E6507055 + E6507057 - E6507059 - E6507061
    {"other rights differ", kAndere, {{"E6507063", "10"}, {"E6507055", "20"}, {"E6507059", "5"}}, {"AVSE_658015"}},
    {"other rights negative", kAndere, {{"E6507063", "10"}, {"E6507057", "20"}, {"E6507061", "25"}}, {"AVSE_658017"}},
    // home office: land share and building part
    {"land share differs", kAzGrund, {{"E6507123", "1"}, {"E6507115", "20"}, {"E6507121", "5"}}, {"AVSE_658021"}},
    {"land share negative", kAzGrund, {{"E6507123", "1"}, {"E6507121", "5"}}, {"AVSE_658024"}},
    {"building part differs", kAzGebaeude, {{"E6507143", "1"}, {"E6507137", "20"}, {"E6507139", "5"}}, {"AVSE_658030"}},
    {"building part negative", kAzGebaeude, {{"E6507143", "1"}, {"E6507135", "2"}, {"E6507141", "5"}},
     {"AVSE_658033"}},
    {"building part balanced", kAzGebaeude,
     {{"E6507143", "5"}, {"E6507135", "2"}, {"E6507137", "10"}, {"E6507139", "3"}, {"E6507141", "4"}}, {}},
};

// Enters only section totals and no rows, so the item-sum rules have nothing to compare and the
// expected lists contain balance rules alone.
TEST(PartnerAssetSums, BookValueBalanceOfEachSection) {
    for (const SaldoFall& f : kSalden) {
        SCOPED_TRACE(f.name);
        Payload p = partner({1, 2});
        for (const auto& [id, wert] : f.summen) setze(p, f.sektion, id, 2, 0, wert);
        std::vector<std::string> ist;
        for (const Finding& x : funde(p)) {
            ist.push_back(x.regelName());
            // Whichever of the two rules fires, it points at the end value and not at the totals
            // that enter the calculation.
            EXPECT_EQ(x.feld, f.sektion + "/Sum/" + f.summen[0].first);
            EXPECT_EQ(x.indizes, indizes(f.sektion + "/Sum/" + f.summen[0].first, 2));
        }
        EXPECT_EQ(ist, f.erwartet);
    }
}

// Triggers one rule of each kind in different sections: the land share has 9 against a calculated
// 10, and the buildings have 0 - 1 = -1, which is negative.
TEST(PartnerAssetSums, BalanceFindingsInDetail) {
    Payload p = partner({1});
    setze(p, kAzGrund, "E6507123", 1, 0, "9");
    setze(p, kAzGrund, "E6507115", 1, 0, "10");
    setze(p, kGebaeude, "E6507043", 1, 0, "0");
    setze(p, kGebaeude, "E6507045", 1, 0, "1");
    // The building finding comes first although the land share was entered first, so the result
    // does not follow the order of entry. The indexed checks below depend on this order.
    const std::vector<Finding> ist = funde(p);
    ASSERT_EQ(ist.size(), 2u);
    EXPECT_EQ(ist[0].regel, "/AVSE/Grundstueck/Gebaeude/AVSE_658012");
    EXPECT_EQ(ist[0].text,
              "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude (Buchwert zu "
              "Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7b EStG "
              "(Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht "
              "zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen.");
    EXPECT_EQ(ist[1].regel, "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/AVSE_658021");
    EXPECT_EQ(ist[1].feld, "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/Sum/E6507123");
    EXPECT_EQ(ist[1].text,
              "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden "
              "des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu "
              "Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge(Summe)).");
}

}  // namespace
}  // namespace oska_q41_2021
