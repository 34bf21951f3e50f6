// Section I: lines 4 and 5 against the main form, the four itemised corrections of lines 6 to 9,
// and the totals of lines 7 to 9 against the main form.
#include "rules-q41-2021/schuldzinsen/test/SupplementTestSupport.h"

namespace oska_q41_2021::schuldzinsen::test {
namespace {

// These helpers repeat some names of the neighbouring test file. The unnamed namespace keeps each
// set local to its own file, so they do not clash when linked together.
Wert l4(const char* v) { return w("E6014101", v); }
Wert l5(const char* v) { return w("E6014201", v); }
Wert l7(const char* v) { return w("E6014401", v); }
Wert l8(const char* v) { return w("E6014501", v); }
Wert l9(const char* v) { return w("E6014601", v); }

INSTANTIATE_TEST_SUITE_P(
    SzKopfzeilen, SzRegelFall,
    ::testing::Values(
        Fall{"line 4 equal to line 22", "Zaru_606656", {l4("1000,00"), w("E6001201", "1000,00")}, false},
        Fall{"line 4 against line 22 one cent higher", "Zaru_606656", {l4("1000,00"), w("E6001201", "1000,01")}, true},
        Fall{"line 4 empty", "Zaru_606656", {w("E6001201", "1000,00"), l5("1,00")}, false},
        Fall{"line 4 against an empty line 22", "Zaru_606656", {l4("500,00")}, true},
        Fall{"line 4 at 0 against an empty line 22", "Zaru_606656", {l4("0,00")}, false},
        Fall{"line 22 not available", "Zaru_606656", {l4("500,00"), w("E6001201", kUngueltig)}, false, true},
        Fall{"line 5 equal to line 88", "Zaru_606658", {l5("1000,00"), w("E6005301", "1000,00")}, false},
        Fall{"line 5 against line 88 one cent higher", "Zaru_606658", {l5("1000,00"), w("E6005301", "1000,01")}, true},
        Fall{"line 5 empty", "Zaru_606658", {w("E6005301", "1000,00")}, false},
        Fall{"line 5 missing beside line 4", "Zaru_606657", {l4("1,00")}, true},
        Fall{"lines 4 and 5 missing in a supplement", "Zaru_606657", {l9("1,00")}, true},
        Fall{"lines 4 and 5 given", "Zaru_606657", {l4("0,00"), l5("0,00")}, false},
        Fall{"no supplement", "Zaru_606657", {w("E6001201", "1000,00")}, false}));

// An item group of section I: total, description, amount and the number n of its first rule.
struct Gruppe {
    // Field of the group's total, which occurs once; the two fields below it repeat by row.
    const char* summe;
    const char* bezeichnung;
    const char* betrag;
    // The first of three consecutive rule numbers. Entries must therefore lie three apart: 606659
    // covers up to 606661, and the next group starts at 606662.
    int32_t n;
};

const Gruppe kGruppen[] = {
    {"E6014301", "E6014302", "E6014303", 606659},
    {"E6014401", "E6014402", "E6014403", 606662},
    {"E6014501", "E6014502", "E6014503", 606665},
    {"E6014601", "E6014602", "E6014603", 606668},
};

// The same cases for every group: n item requires total, n+1 total equals sum, n+2 row complete.
std::vector<Fall> aufstellungsFaelle() {
    std::vector<Fall> faelle;
    for (const Gruppe& g : kGruppen) {
        // The three names are derived from the number, so a wrong n in the table would test the
        // rules of another group.
        const std::string n = oska_q41_2021::test::regelName(g.n);
        const std::string n1 = oska_q41_2021::test::regelName(g.n + 1);
        const std::string n2 = oska_q41_2021::test::regelName(g.n + 2);
        // The two lambdas bind the row fields of the current group, so the case list below reads
        // the same for every group. They hold g by reference and are used only within this pass of
        // the loop.
        const auto text = [&](int32_t z, const char* v) { return zeile(g.bezeichnung, z, v); };
        const auto betrag = [&](int32_t z, const char* v) { return zeile(g.betrag, z, v); };
        // The total is fixed at 300.00, and the row amounts are chosen around it: 100 + 200
        // matches, 100 + 199.99 misses by a cent. A case that needs another total builds its own,
        // as the one with amount 0 does.
        const Wert summe = w(g.summe, "300,00");
        // An amount of 0.00 counts as an entry, so it demands both a total and a description; a
        // description alone demands an amount but no total. The sum is checked only if there are a
        // total and row amounts. With row 1 rejected, the remaining 200 must not be held against
        // 300. The last case shows that a complete row 1 does not excuse row 7, although the sum
        // itself agrees.
        faelle.insert(faelle.end(), {
            Fall{"amounts in rows 1 and 2 without total", n, {betrag(1, "100,00"), betrag(2, "200,00")}, true},
            Fall{"amounts in rows 1 and 2 without total: no sum check", n1, {betrag(1, "100,00"),
                                                                               betrag(2, "200,00")}, false},
            Fall{"amount 0 without total", n, {betrag(5, "0,00")}, true},
            Fall{"descriptions alone need no total", n, {text(1, "Posten")}, false},
            Fall{"amounts with total", n, {betrag(1, "100,00"), summe}, false},
            Fall{"300 = 100 + 200", n1, {summe, betrag(1, "100,00"), betrag(2, "200,00")}, false},
            Fall{"300 against 100 + 199.99", n1, {summe, betrag(1, "100,00"), betrag(2, "199,99")}, true},
            Fall{"300 without rows", n1, {summe}, false},
            Fall{"300 without rows: no row finding", n2, {summe}, false},
            Fall{"a row amount not available", n1, {summe, betrag(1, kUngueltig), betrag(2, "200,00")}, false, true},
            Fall{"row with description and amount", n2, {text(1, "Posten"), betrag(1, "300,00"), summe}, false},
            Fall{"row with description only", n2, {text(1, "Posten")}, true},
            Fall{"row with amount 0 only", n2, {betrag(1, "0,00"), w(g.summe, "0,00")}, true},
            Fall{"incomplete row 7 beside a complete row 1", n2,
                 {text(1, "Posten"), betrag(1, "300,00"), text(7, "Posten"), summe}, true},
        });
    }
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(SzKorrekturposten, SzRegelFall, ::testing::ValuesIn(aufstellungsFaelle()));

// The main form's non-deductible expenses of lines 67, 68, 70, 71, 85 and 86.
std::vector<Wert> nichtAbziehbar(const char* z67, const char* z68, const char* z70, const char* z71, const char* z85,
                                 const char* z86) {
    std::vector<Wert> werte;
    // The position in this array ties each parameter to its field. The identifiers do not ascend
    // with the line numbers, so reordering either side would silently put amounts into the wrong
    // lines.
    const std::pair<const char*, const char*> felder[] = {{"E6004001", z67}, {"E6004101", z68}, {"E6005102", z70},
                                                          {"E6004301", z71}, {"E6002701", z85}, {"E6003702", z86}};
    // A null pointer leaves the field out altogether, whereas "0,00" produces an entry with the
    // value zero. The cases below need both forms.
    for (const auto& [id, v] : felder)
        if (v != nullptr) werte.push_back(w(id, v));
    return werte;
}

// The list is taken by value, so the caller's list stays unchanged and the extended copy is
// returned.
std::vector<Wert> mit(std::vector<Wert> werte, std::initializer_list<Wert> mehr) {
    werte.insert(werte.end(), mehr);
    return werte;
}

// Stands for an empty line in calls of nichtAbziehbar. It must not be passed to w or zeile
// directly; the null check is made in nichtAbziehbar.
const char* const kLeer = nullptr;

INSTANTIATE_TEST_SUITE_P(
    SzSummenGegenZaru, SzRegelFall,
    ::testing::Values(
        Fall{"line 7 empty, line 86 counts positively", "Zaru_606671",
             mit(nichtAbziehbar("0,00", "0,00", "0,00", "0,00", "0,00", "50,00"), {l4("1,00")}), true},
        Fall{"line 7 empty, all six at 0", "Zaru_606671",
             mit(nichtAbziehbar("0,00", "0,00", "0,00", "0,00", "0,00", "0,00"), {l4("1,00")}), false},
        Fall{"line 7 empty, only line 86", "Zaru_606671",
             mit(nichtAbziehbar(kLeer, kLeer, kLeer, kLeer, kLeer, "50,00"), {l4("1,00")}), true},
        Fall{"line 7 empty, a negative line 70", "Zaru_606671",
             mit(nichtAbziehbar(kLeer, kLeer, "-5,00", kLeer, kLeer, kLeer), {l4("1,00")}), true},
        Fall{"line 7 empty, a negative line 71", "Zaru_606671",
             mit(nichtAbziehbar(kLeer, kLeer, kLeer, "-5,00", kLeer, kLeer), {l4("1,00")}), true},
        Fall{"line 7 given at 0", "Zaru_606671", mit(nichtAbziehbar("10,00", kLeer, kLeer, kLeer, kLeer, kLeer),
             {l7("0,00")}),
             false},
        Fall{"a flat rate at 0", "Zaru_606671",
             mit(nichtAbziehbar("10,00", kLeer, kLeer, kLeer, kLeer, kLeer), {l4("1,00"), w("E6002304", "0,00")}),
             false},
        Fall{"a forestry flat rate", "Zaru_606671",
             mit(nichtAbziehbar("10,00", kLeer, kLeer, kLeer, kLeer, kLeer), {l4("1,00"), w("E6701901", "3,00")}),
             false},
        Fall{"no supplement", "Zaru_606671", nichtAbziehbar("10,00", kLeer, kLeer, kLeer, kLeer, kLeer), false},
        Fall{"100 below 300 - 100", "Zaru_606672", mit(nichtAbziehbar("300,00", "0,00", "0,00", "0,00", "0,00",
             "100,00"),
                                                  {l7("100,00")}), true},
        Fall{"200 equal to 300 - 100", "Zaru_606672",
             mit(nichtAbziehbar("300,00", "0,00", "0,00", "0,00", "0,00", "100,00"), {l7("200,00")}), false},
        Fall{"100 below 300, the rest empty", "Zaru_606672",
             mit(nichtAbziehbar("300,00", kLeer, kLeer, kLeer, kLeer, kLeer), {l7("100,00")}), true},
        Fall{"100 below 300, with the vineyard guide amounts", "Zaru_606672",
             mit(nichtAbziehbar("300,00", kLeer, kLeer, kLeer, kLeer, kLeer), {l7("100,00"), w("E6701101", "0,00")}),
             false},
        Fall{"line 7 without main form's expenses", "Zaru_606672", {l7("100,00")}, false},
        Fall{"line 8 at 0 without line 103", "Zaru_606673", {l8("0,00")}, true},
        Fall{"line 8 with line 103", "Zaru_606673", {l8("10,00"), w("E6006703", "-10,00")}, false},
        Fall{"line 9 at 0", "Zaru_606675", {l9("0,00")}, false},
        Fall{"line 9 with a sale", "Zaru_606675", {l9("1000,00"), w("E6000502", "1")}, false},
        Fall{"line 9 with a transfer free of charge", "Zaru_606675", {l9("1000,00"), w("E6000502", "2")}, true},
        Fall{"line 9 without the main form's line 9", "Zaru_606675", {l9("-1000,00")}, true},
        Fall{"line 9 with line 102 at 0", "Zaru_606675", {l9("1000,00"), w("E6006702", "0,00")}, false},
        Fall{"line 102 at 0, line 9 empty", "Zaru_606676", {w("E6006702", "0,00"), l4("1,00")}, false},
        Fall{"line 102 at 500, line 9 empty", "Zaru_606676", {w("E6006702", "500,00"), l4("1,00")}, true},
        Fall{"line 102 at 500, line 9 given", "Zaru_606676", {w("E6006702", "500,00"), l9("500,00")}, false},
        Fall{"line 102 at 500, no supplement", "Zaru_606676", {w("E6006702", "500,00")}, false}));

TEST(SzKopfzeilen, MissingLineFiveIsReportedOnLineFour) {
    Payload p = payloadAus({l4("1000,00"), w("E6001201", "1000,00")});
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_606656", "Zaru_606657", "Zaru_606658"});
    ASSERT_EQ(ist.size(), 1u);
    expectFund(ist[0], "/SZ/Erm_Massgeblicher_GuV/Zaru_606657", "/SZ/Erm_Massgeblicher_GuV/E6014101", {1, 1, 1},
               "In der Anlage SZ fehlt eine Eintragung zu den Betriebseinnahmen in Zeile 4 und zu den "
               "Betriebsausgaben in Zeile 5.");
}

TEST(SzKorrekturposten, TriplesReportInListOrderWithTheirGroupsTexts) {
    // Group of line 8: a total without matching rows, and row 2 without its description.
    Payload p = payloadAus({w("E6014501", "300,00"), zeile("E6014503", 1, "100,00"), zeile("E6014503", 2, "100,00"),
                            zeile("E6014502", 1, "Beteiligung")});
    // The rows give 100 + 100 = 200 against a total of 300, which triggers 606666, and row 2 lacks
    // its description, which triggers 606667. As the total is present, 606665 stays silent.
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_606665", "Zaru_606666", "Zaru_606667"});
    ASSERT_EQ(ist.size(), 2u);
    const std::string gruppe = "/SZ/Erm_Massgeblicher_GuV/Personengesellsch_Kostentraegergem";
    // The rule sits directly under the group while its field lies one level deeper in Sum. The
    // indices follow the field path, hence five of them.
    expectFund(ist[0], gruppe + "/Zaru_606666", gruppe + "/Sum/E6014501", {1, 1, 1, 1, 1},
               "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Gewinnen/Verlusten aus "
               "Beteiligungen an vermögensverwaltenden Personengesellschaften und Ergebnisanteilen aus "
               "Kostenträgergemeinschaften (in Zeile 103 der Anlage ZARU enthalten) bei der Ermittlung des "
               "maßgeblichen Gewinns/Verlusts stimmt nicht mit dem erklärten Gesamtbetrag überein.");
    // Row findings carry the row number in the fourth index, here 2, and point to the description
    // field, which is the empty one in this row.
    expectFund(ist[1], gruppe + "/Einz/Zaru_606667", gruppe + "/Einz/E6014502", {1, 1, 1, 2, 1},
               "Die Bezeichnung und der Betrag der Gewinne/Verluste aus Beteiligungen an vermögensverwaltenden "
               "Personengesellschaften und die Ergebnisanteile aus Kostenträgergemeinschaften (in Zeile 103 der "
               "Anlage ZARU enthalten) bei der Ermittlung des maßgeblichen Gewinns/Verlusts müssen in der "
               "Einzelaufstellung gemeinsam angegeben werden.");
}

TEST(SzSummenGegenZaru, LineSevenFindingNamesTheMainFormsLines) {
    std::vector<Wert> werte = mit(nichtAbziehbar("300,00", kLeer, kLeer, kLeer, kLeer, kLeer), {l7("100,00")});
    Payload p = payloadAus(werte);
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_606671", "Zaru_606672"});
    ASSERT_EQ(ist.size(), 1u);
    // Both the rule and its field lie in the Sum container here, so one prefix serves both paths,
    // unlike the sum rule of the item groups above.
    const std::string ort = "/SZ/Erm_Massgeblicher_GuV/Nicht_abziehb_Betriebsausgaben/Sum/";
    expectFund(ist[0], ort + "Zaru_606672", ort + "E6014401", {1, 1, 1, 1, 1},
               "Bei der Ermittlung der nicht abziehbaren Schuldzinsen müssen die nicht abziehbaren Betriebsausgaben "
               "in Zeile 7 mindestens der Summe der in der Anlage ZARU erklärten nicht abziehbaren Betriebsausgaben "
               "entsprechen (Zeile 67 + Zeile 68 + Zeile 70 + Zeile 71 + Zeile 85 - Zeile 86). Gegebenenfalls können "
               "weitere Beträge vorliegen, die zusätzlich in Zeile 7 zu berücksichtigen sind (zum Beispiel (Teil-) "
               "Beträge aus Zeile 87 der Anlage ZARU).");
}

}  // namespace
}  // namespace oska_q41_2021::schuldzinsen::test
