// The per-partner book-value presence rules on item rows run end to end through the validator:
// per list, the closing-missing rule and the origin-missing rule over the rows of one partner
// instance. Expected texts are the form's own, written out here.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/avse_salden/PartnerAssetBalanceRules.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::expectFunde;

// Shared by the nine row lists that have an opening value. The pool names additions as its only
// origin and so carries its own text in the table. The class totals don't use this text either:
// each of them has one that names its class.
const char* const kHerkunft =
    "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den Zugängen erfolgen.";

// One list: row container, opening, additions, the reductions it has, closing, closing-missing
// rule number and texts.
struct Fall {
    // Has no trailing slash, because fund() appends the block name to it. It also sets how many
    // indices indizes() produces, so a wrong depth here shifts the row index in every payload
    // entry and expected finding of the case.
    const char* pfad;
    // Loops over the tables go through herkunft() instead of reading this directly, because the
    // pool entries hold nullptr here.
    const char* beginn;  // nullptr: the pool has none
    const char* zugang;
    // Has at least one entry in every case, which the tests rely on when they call front() and
    // back(). With a single entry both calls give the same column.
    std::vector<const char*> minderungen;  // special depreciation, depreciation, disposals as present
    // Both rules of a pair report on this field, even when it is the one that is absent from the
    // payload.
    const char* ende;
    // The origin-missing rule has the next number, so only the first of the two is stored. The
    // table numbers therefore go up in steps of two, for example 659529 and 659530 for the first
    // row list, then 659531 for the next.
    int32_t nummer;
    // Expected in full: the finding's text has to equal this string, so a change of wording in the
    // rule has to be made here as well.
    const char* endeFehlt;
    const char* herkunftFehlt;
};

// The order matters. Some tests pick a case by its position, and the totals test pairs entry i
// here with entry i of kSummenFaelle, so both tables must list the classes in the same sequence.
const Fall kFaelle[] = {
    {"/AVSE/Grundstueck/Grund_u_Boden", "E6507014", "E6507016", {"E6507020"}, "E6507022", 659529,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder der Zugang und/oder der Abgang erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden wurde jedoch nicht angegeben.", kHerkunft},
    {"/AVSE/Grundstueck/Gebaeude", "E6507034", "E6507036", {"E6507044", "E6507038", "E6507040"}, "E6507042", 659531,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Sonderabschreibung nach § 7b EStG und/oder die AfA / der Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude wurde jedoch nicht angegeben.", kHerkunft},
    {"/AVSE/Grundstueck/Andere", "E6507054", "E6507056", {"E6507058", "E6507060"}, "E6507062", 659533,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte wurde jedoch nicht angegeben.", kHerkunft},
    {"/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden", "E6507114", "E6507116", {"E6507120"}, "E6507122", 659535,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers wurde jedoch nicht angegeben.", kHerkunft},
    {"/AVSE/Arbeitszimmer/Anteil_Gebauede", "E6507134", "E6507136", {"E6507138", "E6507140"}, "E6507142", 659537,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers wurde jedoch nicht angegeben.", kHerkunft},
    {"/AVSE/Immaterielle_WG", "E6507246", "E6507247", {"E6507248", "E6507249"}, "E6507250", 659539,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter wurde jedoch nicht angegeben.", kHerkunft},
    {"/AVSE/Bewegliche_WG/KFZ", "E6507314", "E6507316", {"E6507318", "E6507320", "E6507322"}, "E6507324", 659541,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge wurde jedoch nicht angegeben.", kHerkunft},
    {"/AVSE/Bewegliche_WG/Buero", "E6507334", "E6507336", {"E6507338", "E6507340", "E6507342"}, "E6507344", 659543,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung wurde jedoch nicht angegeben.", kHerkunft},
    {"/AVSE/Bewegliche_WG/Andere", "E6507354", "E6507356", {"E6507358", "E6507360", "E6507362"}, "E6507364", 659545,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter wurde jedoch nicht angegeben.", kHerkunft},
    {"/AVSE/Sammelposten_VZ", nullptr, "E6507384", {"E6507385"}, "E6507386", 659547,
     "Es wurden die Zugänge und/oder die AfA / der Auflösungsbetrag erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG wurde jedoch nicht angegeben.",
     "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine Angabe zu den Zugängen erfolgen."},
};

// The class totals, same columns as the rows' lists (one state per partner).
const Fall kSummenFaelle[] = {
    {"/AVSE/Grundstueck/Grund_u_Boden", "E6507015", "E6507017", {"E6507021"}, "E6507023", 659501,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"/AVSE/Grundstueck/Gebaeude", "E6507035", "E6507037", {"E6507045", "E6507039", "E6507041"}, "E6507043", 659503,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7b EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude angegeben, es wurden jedoch keine Angaben zu der Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"/AVSE/Grundstueck/Andere", "E6507055", "E6507057", {"E6507059", "E6507061"}, "E6507063", 659505,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden", "E6507115", "E6507117", {"E6507121"}, "E6507123", 659507,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"/AVSE/Arbeitszimmer/Anteil_Gebauede", "E6507135", "E6507137", {"E6507139", "E6507141"}, "E6507143", 659509,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"/AVSE/Immaterielle_WG", "E6507225", "E6507226", {"E6507227", "E6507228"}, "E6507229", 659511,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"/AVSE/Bewegliche_WG/KFZ", "E6507315", "E6507317", {"E6507319", "E6507321", "E6507323"}, "E6507325", 659513,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"/AVSE/Bewegliche_WG/Buero", "E6507335", "E6507337", {"E6507339", "E6507341", "E6507343"}, "E6507345", 659515,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"/AVSE/Bewegliche_WG/Andere", "E6507355", "E6507357", {"E6507359", "E6507361", "E6507363"}, "E6507365", 659517,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"/AVSE/Sammelposten_VZ", nullptr, "E6507393", {"E6507394"}, "E6507395", 659519,
     "Es wurde die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG angegeben, es wurden jedoch keine Angaben zur der Summe der Zugänge getätigt."},
};

// Indices of a row field: the partner, 1 per container level, the row, the field once.
std::vector<int32_t> indizes(const Fall& f, int32_t partner, int32_t zeile) {
    // Braces make this a one-element vector holding the partner number. Parentheses would instead
    // create that many zeros.
    std::vector<int32_t> out{partner};
    const std::string pfad = f.pfad;
    // Starts at the slash right after "/AVSE", so the leading slash isn't counted but each
    // container below the root is. "/AVSE/Immaterielle_WG" has one such level and gives {partner,
    // 1, row, 1}; "/AVSE/Grundstueck/Gebaeude" has two and gives {partner, 1, 1, row, 1}.
    for (std::size_t i = std::string("/AVSE").size(); i < pfad.size(); ++i)
        if (pfad[i] == '/') out.push_back(1);
    out.push_back(zeile);
    out.push_back(1);
    return out;
}

// Gives each listed instance one field of its own, with the instance number as first index and as
// value: partner({1, 2}) adds "1" at {1, 1} and "2" at {2, 1}. The tests list every partner here
// before they fill in its rows or totals.
Payload partner(std::initializer_list<int32_t> instanzen) {
    Payload p;
    for (int32_t i : instanzen) p.add("Beteiligter_0", {i, 1}, std::to_string(i));
    return p;
}

// The field goes in under its bare identifier; the container path only shapes the indices. A row
// field and a total of the same class can therefore share identical indices and differ only in the
// identifier.
void setze(Payload& p, const Fall& f, const char* feld, int32_t partner, int32_t zeile, const std::string& wert) {
    p.add(feld, indizes(f, partner, zeile), wert);
}

// The names of the closing-missing rule and of its origin-missing partner. The tests hand this set
// to the run along with the payload, and their expected lists hold findings of these two rules
// only.
std::set<std::string> paar(const Fall& f) { return {test::regelName(f.nummer), test::regelName(f.nummer + 1)}; }

// versatz 0: closing missing; 1: origin missing.
// `block`: "/Einz/" for the row rules, "/Sum/" for the totals rules (their one state has row 1).
Finding fund(const Fall& f, int32_t versatz, int32_t partner, int32_t zeile, const std::string& block = "/Einz/") {
    // The number appears twice in a finding: alone, and as the end of the rule's path. For the
    // first row list with versatz 1 the path is "/AVSE/Grundstueck/Grund_u_Boden/Einz/AVSE_659530"
    // and the number is "659530".
    const std::string n = std::to_string(f.nummer + versatz);
    // The values are given by position: kind, rule path, rule number, field path, indices, text.
    // The field is the closing value for either versatz; only the number and the text change.
    return {"Fehler", std::string(f.pfad) + block + "AVSE_" + n, n, std::string(f.pfad) + block + f.ende,
            indizes(f, partner, zeile), versatz == 0 ? f.endeFehlt : f.herkunftFehlt};
}

// The column that counts as an origin in every list: the opening value, or the additions for the
// pool, which has no opening. This lets one test body serve all the cases.
const char* herkunft(const Fall& f) { return f.beginn != nullptr ? f.beginn : f.zugang; }

// Checks that an origin without a closing value triggers the first rule of the pair and leaves the
// second one silent, and that a row with both gives no finding.
TEST(AvseSaldenZeilen, OpeningOrAdditionsWithoutClosingYieldsClosingMissingOnly) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.nummer);
        // Row 1: opening value (pool: additions) of zero. Row 2: complete. Row 99: additions alone,
        // negative where the list admits it (the pool's additions do not).
        Payload p = partner({1});
        // Zero counts as declared. The rules look at whether a value is present, so "0,00" demands
        // a closing value just as any other amount would.
        setze(p, f, herkunft(f), 1, 1, "0,00");
        setze(p, f, f.zugang, 1, 2, "5,00");
        setze(p, f, f.ende, 1, 2, "5,00");
        // Row 99 is the highest row expected to give a finding here. A negative amount also counts
        // as present.
        setze(p, f, f.zugang, 1, 99, f.beginn != nullptr ? "-3,00" : "3,00");
        // The findings are compared in order, so row 1 has to come before row 99. Row 2 is
        // complete and must not appear.
        expectFunde(Lauf{}.von(p, paar(f)), {fund(f, 0, 1, 1), fund(f, 0, 1, 99)});
    }
}

// The reverse of the previous test: the closing value is there, so only the second rule of the
// pair may report.
TEST(AvseSaldenZeilen, ClosingWithoutOriginYieldsOriginMissingOnly) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.nummer);
        // Row 1: closing of zero alone. Row 2: closing beside a reduction. Row 3: closing with the
        // opening value whatever the amounts.
        Payload p = partner({1});
        setze(p, f, f.ende, 1, 1, "0,00");
        setze(p, f, f.ende, 1, 2, "8,00");
        // A reduction doesn't explain where a closing value comes from, so row 2 is still without
        // an origin.
        setze(p, f, f.minderungen.back(), 1, 2, "1,00");
        setze(p, f, herkunft(f), 1, 3, "1,00");
        // An opening of 1,00 against a closing of 999,00 gives no finding, because these two rules
        // check presence and don't reconcile the amounts.
        setze(p, f, f.ende, 1, 3, "999,00");
        expectFunde(Lauf{}.von(p, paar(f)), {fund(f, 1, 1, 1), fund(f, 1, 1, 2)});
    }
}

// Runs `pruefe` for every reduction column of every case of `faelle`.
template <std::size_t N, typename Pruefung>
void jedeMinderung(const Fall (&faelle)[N], Pruefung pruefe) {
    // The array is taken by reference so that its length is deduced and the loop covers the whole
    // table. Each table has 21 reduction columns over its ten cases, so the callback runs 21
    // times.
    for (const Fall& f : faelle)
        for (const char* minderung : f.minderungen) {
            // Names the rule number and the column in failure messages. Without it, a failure in
            // the shared callback wouldn't show which combination caused it.
            SCOPED_TRACE(std::to_string(f.nummer) + " " + minderung);
            pruefe(f, minderung);
        }
}

// For rows, a reduction demands an origin even when no closing value is declared, so both rules
// fire on the same row. The totals differ: there, a reduction without an end total triggers only
// the first rule.
TEST(AvseSaldenZeilen, AReductionAloneYieldsBothFindingsOnTheClosingField) {
    jedeMinderung(kFaelle, [](const Fall& f, const char* minderung) {
        Payload p = partner({1});
        setze(p, f, minderung, 1, 4, "2,00");
        // Both findings carry the closing field and the same indices. They differ in rule and
        // text, and the closing-missing one comes first.
        expectFunde(Lauf{}.von(p, paar(f)), {fund(f, 0, 1, 4), fund(f, 1, 1, 4)});
    });
}

TEST(AvseSaldenZeilen, RowsBeyond99AndOtherColumnsAreNotLookedAt) {
    // Picked by position: entry 6 is the vehicle list. Reordering kFaelle would pair the vehicle
    // columns written below with a different case.
    const Fall& kfz = kFaelle[6];
    Payload p = partner({1});
    // This column and the next two belong to neither the origin, the reductions nor the closing
    // value of the case. Row 1 holds nothing else, so it must stay without findings.
    setze(p, kfz, "E6507311", 1, 1, "Wagen");       // description
    setze(p, kfz, "E6507312", 1, 1, "10000,00");    // acquisition cost
    setze(p, kfz, "E6507326", 1, 1, "01.02.2021");  // acquisition date
    setze(p, kfz, kfz.beginn, 1, 100, "1,00");
    setze(p, kfz, kfz.ende, 1, 100, "1,00");
    expectFunde(Lauf{}.von(p, paar(kfz)), {});
}

TEST(AvseSaldenZeilen, EachPartnerInstanceIsJudgedOnItsOwn) {
    // Entry 1 is the buildings list, again picked by position.
    const Fall& gebaeude = kFaelle[1];
    Payload p = partner({1, 2, 3});
    // All three partners use row 5, so only the partner index keeps their values apart. If the
    // rules mixed partners, the opening of partner 1 and the closing of partner 2 would look like
    // one complete row and both findings would vanish.
    setze(p, gebaeude, gebaeude.beginn, 1, 5, "1,00");
    setze(p, gebaeude, gebaeude.ende, 2, 5, "1,00");  // partner 2's closing is not partner 1's
    setze(p, gebaeude, gebaeude.beginn, 3, 5, "1,00");
    // The findings are grouped by partner and not by rule: the origin-missing finding of partner 2
    // stands between the two closing-missing ones.
    expectFunde(Lauf{}.von(p, paar(gebaeude)),
                {fund(gebaeude, 0, 1, 5), fund(gebaeude, 1, 2, 5), fund(gebaeude, 0, 3, 5)});
}

// ---- class totals ------------------------------------------------------------------------------

TEST(AvseSaldenSummen, EachPairJudgesTheTotalsOfItsPartner) {
    // Runs by index because each round needs the totals case and the row case of the same class.
    for (std::size_t i = 0; i < std::size(kSummenFaelle); ++i) {
        const Fall& f = kSummenFaelle[i];
        SCOPED_TRACE(f.nummer);
        // Partner 1: opening total (pool: additions) of zero, no end total. Partner 2: end total of
        // zero beside a reduction total only. Partner 3: end total with its origin. Partner 4: a
        // reduction total alone. Partner 5: item rows only.
        Payload p = partner({1, 2, 3, 4, 5});
        setze(p, f, herkunft(f), 1, 1, "0,00");
        setze(p, f, f.ende, 2, 1, "0,00");
        // The reduction doesn't count as an origin, so partner 2 still gets the origin-missing
        // finding.
        setze(p, f, f.minderungen.back(), 2, 1, "4,00");
        setze(p, f, f.zugang, 3, 1, "1,00");
        // The end total differs from the additions on purpose: partner 3 has to stay without
        // findings although 1,00 and 500,00 don't match.
        setze(p, f, f.ende, 3, 1, "500,00");
        setze(p, f, f.minderungen.front(), 4, 1, "4,00");
        // Has the same indices as a closing total of partner 5 would have, and only the identifier
        // marks it as a row value. A row value must neither stand in for a total nor trigger the
        // totals rules.
        setze(p, kFaelle[i], kFaelle[i].ende, 5, 1, "1,00");  // the same class's row 1
        expectFunde(Lauf{}.von(p, paar(f)), {fund(f, 0, 1, 1, "/Sum/"), fund(f, 1, 2, 1, "/Sum/"),
                                             fund(f, 0, 4, 1, "/Sum/")});
    }
}

// Runs each reduction total twice, without and with the end total. The finding changes from
// closing missing to origin missing, and the two never appear together, unlike for a reduction in
// an item row.
TEST(AvseSaldenSummen, AReductionTotalIsNoOriginButEveryOneTriggersTheEndTotal) {
    jedeMinderung(kSummenFaelle, [](const Fall& f, const char* minderung) {
        Payload ohneEnde = partner({1});
        setze(ohneEnde, f, minderung, 1, 1, "2,00");
        expectFunde(Lauf{}.von(ohneEnde, paar(f)), {fund(f, 0, 1, 1, "/Sum/")});
        // A fresh payload, so that the second run doesn't build on the first.
        Payload mitEnde = partner({1});
        setze(mitEnde, f, minderung, 1, 1, "2,00");
        // Declaring the end total satisfies the first rule and triggers the second, since the
        // reduction beside it is no origin even with an equal amount.
        setze(mitEnde, f, f.ende, 1, 1, "2,00");
        expectFunde(Lauf{}.von(mitEnde, paar(f)), {fund(f, 1, 1, 1, "/Sum/")});
    });
}

}  // namespace
}  // namespace oska_q41_2021
