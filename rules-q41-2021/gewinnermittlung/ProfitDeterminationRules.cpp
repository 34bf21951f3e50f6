// Item lists ("Einz", rows 1 to 99, total "Sum") carry row rules over the rows present; all
// other rules have the single state of their reported field.
#include "rules-q41-2021/gewinnermittlung/ProfitDeterminationRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "util/PathLevels.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

const std::string kGewinn = "/ZARU/Ermittlung_Gewinn";

// A field that does not repeat, named by its form path: index 1 at every element below the root.
OperandRef amPfad(const std::string& pfad) {
    // The level count comes from the path itself, so a deeper path gets more indices without a
    // change here. The field name is the text after the last slash:
    // "/ZARU/BAus/Summe_BAus/E6005301" gives "E6005301". A path without a slash would be taken
    // whole as the name, because npos + 1 wraps to 0.
    const auto tiefe = oska::util::pathLevels(pfad);
    return feld(pfad.substr(pfad.rfind('/') + 1), std::vector<Ebene>(tiefe, Ebene(1)));
}

// Fields of an item list directly below the profit determination (ZARU, Ermittlung_Gewinn, list,
// row or total container, field): at the state's row, over rows 1 to 99, or in the total.
OperandRef inZeile(const std::string& id) { return feld(id, {1, 1, 1, kAusZustand, 1}); }
// Total rules need this reference and row rules need inZeile, although both can name the same
// column. Swapping them would set a total against a single row, or a row against the whole list.
OperandRef ueberZeilen(const std::string& id) { return feld(id, {1, 1, 1, zeilen(1, 99), 1}); }
// The fourth index is 1 because the total container occurs once. A field that stands directly in
// its container, such as E6007205 below P3a, has one level fewer and needs amPfad instead.
OperandRef gesamt(const std::string& id) { return feld(id, {1, 1, 1, 1, 1}); }

OperandRef rechtsform() { return feld("E6000602", {1, 1, 1}); }
// Addresses the same field as rechtsform but under its second name, so that a comparison sees the
// group, such as "KOE" or "TID", instead of the value entered.
OperandRef rechtsformgruppe() { return feldMitZweitname("E6000602", {1, 1, 1}, "Rechtsformgruppe"); }
OperandRef einkunftsart() { return feld("E6000603", {1, 1, 1}); }

// The legal form is given and belongs to the group.
Bedingung inRechtsformgruppe(const std::string& gruppe) {
    // Presence is tested on the plain field, so a missing legal form leaves the condition
    // unfulfilled whatever the group comparison gives. Rules that build on this therefore stay
    // silent when no legal form is entered.
    return und({sindAlleVorhanden({rechtsform()}), wertInMenge(rechtsformgruppe(), {gruppe})});
}

// A rule's iteration: one state at its reported field, or the item rows of a list below the
// profit determination (row 1 and the rows present up to 99, restricted to the runner's instance).
enum class Umfang { Einzel, Zeilen };

// One rule in the compact form in which the functions below write it down; baue turns it into a
// RegelBeschreibung. The chain describes the faulty case: when it is fulfilled, the message is
// raised at the reported field.
struct Regel {
    std::string name;
    std::string ort;  // the container the rule stands in
    Umfang umfang;
    OperandRef gemeldet;
    Bedingung kette;
    std::string meldung;
    bool hinweis = false;
};

// Row rules get a range over their list, the others one fixed state. The rule's own path is its
// container plus its name, for example "/ZARU/Ermittlung_Gewinn/Korrektur_GuV/Zaru_600640".
RegelBeschreibung baue(const Regel& r) {
    RegelBau b = regel(r.name, r.ort + "/" + r.name);
    if (r.hinweis) b.hinweis();
    if (r.umfang == Umfang::Zeilen) {
        // The bounds have six slots: the leading kKeinSubbereich and the five levels that inZeile
        // uses, with the row in the fifth slot. A row rule for a list at another depth would not
        // fit this shape; the deeper lists go through postenRegeln with level vectors of their
        // own.
        b.bereich(gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1}, {kKeinSubbereich, 1, 1, 1, anzahl(3, 99), 1}));
    } else {
        // One slot more than the field has levels, because the first holds kKeinSubbereich and the
        // rest hold 1. A five-level total such as gesamt("E6009607") gives {kKeinSubbereich, 1, 1,
        // 1, 1, 1}; a four-level field gives five slots.
        std::vector<int32_t> zustand(r.gemeldet->ebenen.size() + 1, 1);
        zustand[0] = kKeinSubbereich;
        b.dokument(std::move(zustand));
    }
    return b.wenn(r.kette).meldung(r.gemeldet->name, r.meldung);
}

void fuegeAn(std::vector<RegelBeschreibung>& regeln, const std::vector<Regel>& neu) {
    for (const Regel& r : neu) regeln.push_back(baue(r));
}

std::string name(int32_t nummer) { return "Zaru_" + std::to_string(nummer); }

// ---- item lists with description and amount ---------------------------------------------------

// An item list whose three rules (row pair n, missing total n + 1, sum n + 2) name it alike in
// their messages.
struct Liste3 {
    std::string pfad;
    // Kept by hand beside pfad and must match it: Gewinnzuschlag_6c_u_6b has 3, the reserve lists
    // have 5 and Entnahme below Entnahme_Einlage has 4. A wrong number would give the index
    // vectors in postenListen the wrong length.
    int32_t ebenen;  // layers from ZARU down to the list container
    const char* summe;
    const char* bezeichnung;
    const char* betrag;
    PostenNummern nummern;
    // Borrowed pointer: for several entries it leads into a local string of postenListen, which
    // has to live as long as the array of lists.
    const char* gegenstand;  // "zu Entnahmen …" as the messages name the list
};

void postenListen(std::vector<RegelBeschreibung>& regeln) {
    const std::string ruecklagen = "/ZARU/Erg_Angabe/Rueckl_stille_Reserve";
    const std::string entnahmeEinlage = "/ZARU/Zus_Angabe_EinzelUntern/Entnahme_Einlage";
    const char* const p6b = "nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR";
    const std::string bildung = " (Bildung/Übertragung)";
    const std::string aufloesung = " (Auflösung)";
    const std::string ruecklagenText = std::string("zu Rücklagen ") + p6b;
    const std::string stilleReserven = std::string("zur Übertragung von stillen Reserven ") + p6b + bildung;
    // These texts are named locals because the array below keeps their c_str() pointers. A
    // temporary in their place would be gone before the loop reads the pointer.
    const std::string rb = ruecklagenText + bildung, ra = ruecklagenText + aufloesung;
    const std::string ab = "zu Ausgleichsposten nach § 4g EStG" + bildung;
    const std::string aa = "zu Ausgleichsposten nach § 4g EStG" + aufloesung;
    const Liste3 listen[] = {
        {kGewinn + "/Gewinnzuschlag_6c_u_6b", 3, "E6006401", "E6006403", "E6006404", {600444, 600445, 600446},
         "zu Gewinnzuschlägen nach § 6c in Verbindung mit § 6b Absatz 7 und 10 EStG (bei der Ermittlung des "
         "Gewinns)"},
        {kGewinn + "/InvestAbzugsbetrag_P7g", 3, "E6004804", "E6004807", "E6004808", {600447, 600448, 600449},
         "zu Investitionsabzugsbeträgen nach § 7g Absatz 1 EStG (bei der Ermittlung des Gewinns)"},
        {kGewinn + "/Ergebnisanteil_Bet_PersG", 3, "E6006703", "E6006708", "E6006709", {600450, 600451, 600452},
         "zu Ergebnisanteilen aus Beteiligungen an Personengesellschaften (auch Kostenträgergemeinschaften) (bei "
         "der Ermittlung des Gewinns)"},
        {ruecklagen + "/Bildung_Uebertragung/Ruecklage_P6c_P6b", 5, "E6005901", "E6005904", "E6005905", {600458,
         600459, 600460},
         rb.c_str()},
        {ruecklagen + "/Bildung_Uebertragung/Rueckl_P6c_P6b", 5, "E6006901", "E6006904", "E6006905", {600461, 600462,
         600463},
         stilleReserven.c_str()},
        {ruecklagen + "/Bildung_Uebertragung/Ausgleichsposten_P4g", 5, "E6005401", "E6005403", "E6005404", {600464,
         600465, 600466},
         ab.c_str()},
        {ruecklagen + "/Aufloesung/Ruecklage_P6c_P6b", 5, "E6005902", "E6005906", "E6005907", {600467, 600468, 600469},
         ra.c_str()},
        {ruecklagen + "/Aufloesung/Ausgleichsposten_P4g", 5, "E6005402", "E6005405", "E6005406", {600470, 600471,
         600472},
         aa.c_str()},
        {entnahmeEinlage + "/Entnahme", 4, "E6006601", "E6006603", "E6006604", {600480, 600481, 600482},
         "zu Entnahmen einschließlich Sach-, Leitungs- und Nutzungsentnahmen"},
        {entnahmeEinlage + "/Einlage", 4, "E6006701", "E6006704", "E6006707", {600483, 600484, 600485},
         "zu Einlagen einschließlich Sach-, Leitungs- und Nutzungsentnahmen"},
        {kGewinn + "/P3_26_26a_26b_nicht_abziehbar", 3, "E6007206", "E6007254", "E6007255", {600510, 600511, 600512},
         "zu nicht abziehbaren Betriebsausgaben nach § 3 Nummer 26, 26a, 26b EStG"},
        {kGewinn + "/P3c_1", 3, "E6007207", "E6007256", "E6007257", {600513, 600514, 600515},
         "zu nicht abziehbaren Betriebsausgaben nach § 3c Absatz 1 EStG"},
    };
    for (const Liste3& l : listen) {
        const std::string x = l.gegenstand;
        // The level count becomes two equally long vectors of ones, an index and an upper bound
        // for each layer down to the list container. For the Entnahme list, 4 gives four times
        // Ebene(1) and four times Obergrenze(1). Nothing is passed here for the row and total
        // levels below the container.
        const Posten p{l.pfad,
                       std::vector<Ebene>(static_cast<std::size_t>(l.ebenen), Ebene(1)),
                       std::vector<Obergrenze>(static_cast<std::size_t>(l.ebenen), Obergrenze(1)),
                       l.summe,
                       l.bezeichnung,
                       l.betrag,
                       l.nummern,
                       "Die Bezeichnung und der Betrag " + x + " müssen in der Einzelaufstellung gemeinsam angegeben werden.",
                       "Es wurde ein Einzelbetrag " + x + " angegeben, aber nicht der Gesamtbetrag.",
                       "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + x +
                           " stimmt nicht mit dem erklärten Gesamtbetrag überein."};
        for (RegelBeschreibung& r : postenRegeln(p)) regeln.push_back(std::move(r));
    }
}

// ---- investment deduction amounts of earlier years -----------------------------------------------

// The test of a period deviating from the calendar year that a limit rule adds.
enum class Zeitraum { OhneTest, BeideLeer, BeideVorhanden };

// A limit rule: the addition of a row may not exceed `anteil` percent of the row's costs.
struct Grenze {
    int32_t nummer;
    // Sets two things at once: whether income type "1" is compared for equal or unequal, and the
    // severity. A hint rule and an error rule therefore cannot both fire for the same row.
    bool hinweis;  // income type "1" (hint) instead of every other income type (error)
    // Held as text because it is used twice, as the constant in the calculation and as the number
    // in the message, so the two cannot drift apart.
    const char* anteil;
    Zeitraum zeitraum;
    // Must end in a space when it is not empty, since "maximal" follows directly.
    const char* zusatz;  // words before "maximal" in the message
};

// One earlier year's section: asset, costs, addition and reduction per row, the total of additions.
struct Vorjahr {
    const char* container;
    const char* jahr;  // as the messages name it
    const char* wirtschaftsgut;
    const char* kosten;
    const char* hinzurechnung;
    const char* herabsetzung;
    const char* summe;
    // The order is all-or-none, missing total, sum, comparison, and the numbers do not ascend: for
    // 2020 they are 600683, 600687, 600685, 600686. Sorting them in the table would put rule names
    // on the wrong conditions.
    int32_t alleOderKeine, ohneSumme, summenRegel, vergleich;
    bool jahrImSummenhinweis;  // the missing-total message names the year
    std::vector<Grenze> grenzen;
};

void vorjahre(std::vector<RegelBeschreibung>& regeln) {
    // The 2019 section has three limits that depend on the period fields: 40 percent when both are
    // empty, and 50 percent when both are filled, as an error for income types other than "1" and
    // as a hint for "1". With just one of the two dates given, none of these three applies. The
    // other sections test no period.
    const Vorjahr jahre[] = {
        {"InvestAbzugsbetrag_P7g_VZm1", "2020", "E6007505", "E6007506", "E6007507", "E6007508", "E6007502", 600683,
         600687, 600685, 600686, false,
         {{600684, false, "50", Zeitraum::OhneTest, ""}, {600714, true, "50", Zeitraum::OhneTest, ""}}},
        {"InvestAbzugsbetrag_P7g_VZm2", "2019", "E6007405", "E6007406", "E6007407", "E6007408", "E6007402", 600673,
         600677, 600675, 600676, false,
         {{600674, false, "40", Zeitraum::BeideLeer, ""},
          {600688, false, "50", Zeitraum::BeideVorhanden, "bei einem abweichendem Wirtschaftsjahr "},
          {600713, true, "50", Zeitraum::BeideVorhanden, "bei einem abweichendem Wirtschaftsjahr "}}},
        {"InvestAbzugsbetrag_P7g_VZm3", "2018", "E6007305", "E6007306", "E6007307", "E6007308", "E6007302", 600663,
         600667, 600665, 600666, false,
         {{600664, false, "40", Zeitraum::OhneTest, ""}, {600712, true, "40", Zeitraum::OhneTest, ""}}},
        {"InvestAbzugsbetrag_P7g_VZm4", "2017 (aufgrund Corona-Pandemie)", "E6009602", "E6009603", "E6009604",
         "E6009605", "E6009606", 600705, 600709, 600708, 600707, true,
         {{600706, false, "40", Zeitraum::OhneTest, ""}, {600711, true, "40", Zeitraum::OhneTest, ""}}},
        {"InvestAbzugsbetrag_P7g_VZm5", "2016 (aufgrund Corona-Pandemie bei abweichendem WJ)", "E6009608",
         "E6009609", "E6009610", "E6009611", "E6009607", 600715, 600721, 600720, 600717, true,
         {{600716, false, "40", Zeitraum::OhneTest, ""}, {600718, true, "40", Zeitraum::OhneTest, ""}}},
    };
    const std::string nach = "nach § 7g Absatz 2 Satz 1 EStG aus ";
    // Start and end of the period, in that order; the rule for 2016 after the loop reads them by
    // position.
    const Liste zeitraum{feld("E6000302", {1, 1, 1}), feld("E6000303", {1, 1, 1})};
    for (const Vorjahr& v : jahre) {
        const std::string ort = kGewinn + "/" + v.container;
        const std::string einz = ort + "/Einz";
        const std::string jahrText = v.jahr;
        const OperandRef kosten = inZeile(v.kosten);
        const OperandRef hinzu = inZeile(v.hinzurechnung);
        const OperandRef herab = inZeile(v.herabsetzung);
        const OperandRef summe = gesamt(v.summe);
        const OperandRef hinzuAlle = ueberZeilen(v.hinzurechnung);
        // The reduction counts as a row entry for the missing-total rule, although the all-or-none
        // rule leaves it out.
        const Liste einzelwerte{ueberZeilen(v.wirtschaftsgut), ueberZeilen(v.kosten), hinzuAlle,
                                ueberZeilen(v.herabsetzung)};
        // A row may lack a reduction: the all-or-none rule ties together asset, costs and
        // addition. The comparison of reduction and addition is strict, so 500 against 500 passes
        // and 501 against 500 is reported.
        std::vector<Regel> neu{
            {name(v.alleOderKeine), einz, Umfang::Zeilen, inZeile(v.wirtschaftsgut),
             alleOderKeines({inZeile(v.wirtschaftsgut), kosten, hinzu}),
             "Das einzelne Wirtschaftsgut, die tatsächlichen Anschaffungs-/Herstellungskosten und die Hinzurechnung "
             "des Investitionsabzugsbetrages " +
                 nach + jahrText + " müssen gemeinsam angegeben werden."},
            {name(v.ohneSumme), ort, Umfang::Einzel, summe, gegebenDannPflicht(einzelwerte, {summe}),
             "Bitte tragen Sie ausschließlich dann Einzelwerte ein, wenn Sie auch eine Hinzurechnung der "
             "Investitionsabzugsbeträge nach § 7g Absatz 2 " +
                 (v.jahrImSummenhinweis ? "Satz 1 EStG aus " + jahrText : std::string("EStG")) + " eingegeben haben."},
            {name(v.summenRegel), ort, Umfang::Einzel, summe, summeWeichtAb(summe, {hinzuAlle}),
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Hinzurechnung der "
             "Investitionsabzugsbeträge " +
                 nach + jahrText + " stimmt nicht mit dem erklärten Summenwert überein."},
            {name(v.vergleich), einz, Umfang::Zeilen, herab, vergleichsRegel(herab, kGroesser, hinzu),
             "Der Wert der Herabsetzung darf nicht größer sein als der Wert der Hinzurechnung der "
             "Investitionsabzugsbeträge " +
                 nach + jahrText + "."},
        };
        for (const Grenze& g : v.grenzen) {
            // Presence of costs and addition comes first, so a row with one of them missing is
            // left to the all-or-none rule instead of being measured against a percentage.
            std::vector<Bedingung> kette{sindAlleVorhanden({kosten, hinzu}),
                                         vergleiche(g.hinweis ? kGleich : kUngleich, text(einkunftsart()), "1")};
            // Zeitraum::OhneTest meets neither of these two branches, so the chain then carries no
            // period condition.
            if (g.zeitraum == Zeitraum::BeideLeer) kette.push_back(sindAlleLeer(zeitraum));
            if (g.zeitraum == Zeitraum::BeideVorhanden) kette.push_back(sindAlleVorhanden(zeitraum));
            // Costs of 1000.00 at 40 percent give a ceiling of 400.00: an addition of 400.00
            // passes and 400.01 is reported. The ceiling is rounded before the comparison, so
            // further digits of the product do not decide the outcome.
            kette.push_back(
                vergleiche(kGroesser, zahl(hinzu), rundeAuf(konst(g.anteil) * zahl(kosten) / konst("100"), 2)));
            // Reported at the costs, although the message speaks of the addition. The chain can be
            // moved because the next limit builds its own.
            neu.push_back({name(g.nummer), einz, Umfang::Zeilen, kosten, und(std::move(kette)),
                           "Der Wert der Hinzurechnung des Investitionsabzugsbetrages " + nach + jahrText + " darf " +
                               g.zusatz + "maximal " + g.anteil +
                               " Prozent der tatsächlichen Anschaffungs-/Herstellungskosten im Wirtschaftsjahr "
                               "betragen.",
                           g.hinweis});
        }
        fuegeAn(regeln, neu);
    }

    // Additions from 2016 only for agriculture and forestry with an economic year other than the
    // calendar year of the tax year.
    const OperandRef summe2016 = gesamt("E6009607");
    const OperandRef beginn = zeitraum[0];
    const OperandRef ende = zeitraum[1];
    // The 2016 total must be filled and the income type given; then two ways lead to the message.
    // An income type other than "1" is reported whatever the period. Type "1" is reported when
    // both dates are filled and the period runs from 01.01. to 31.12. of the assessment year. A
    // period ending on 30.06. fails the day test and so passes without a message, as does type "1"
    // with a date missing.
    fuegeAn(regeln,
            {{"Zaru_600719", kGewinn + "/InvestAbzugsbetrag_P7g_VZm5/Sum", Umfang::Einzel, summe2016,
              und({sindAlleVorhanden({summe2016}), sindAlleVorhanden({einkunftsart()}),
                   oder({wertNichtInMenge(einkunftsart(), {"1"}),
                         und({wertInMenge(einkunftsart(), {"1"}), sindAlleVorhanden(zeitraum),
                              vergleiche(kGleich, datum(beginn), datumAusText("01.01.", "dd.MM.")),
                              vergleiche(kGleich, tag(datum(ende)), konst("31")),
                              vergleiche(kGleich, monat(datum(ende)), konst("12")),
                              vergleiche(kGleich, jahr(datum(ende)), veranlagungsjahr())})})}),
              "In Zeile 96a wurden Angaben zu Hinzurechnungsbeträgen aus 2016 gemacht. Diese Angaben sind nur bei "
              "land- und forstwirtschaftlichen Betrieben zulässig, bei denen das Wirtschaftsjahr nicht dem "
              "Kalenderjahr entspricht."}});

    // No investment deduction amounts on this form for corporations.
    const Liste summen{gesamt("E6009607"), gesamt("E6009606"), gesamt("E6007302"),
                       gesamt("E6007402"), gesamt("E6007502"), gesamt("E6004804")};
    // One filled total is enough for the rule. The message is attached to summen[1], E6009606,
    // even when another total is the filled one, and the container path names the section of that
    // field. Reordering summen would separate the two.
    fuegeAn(regeln, {{"Zaru_600085", kGewinn + "/InvestAbzugsbetrag_P7g_VZm4/Sum", Umfang::Einzel, summen[1],
                      und({inRechtsformgruppe("KOE"), istVorhanden(summen)}),
                      "Angaben zu Investitionsabzugsbeträgen nach § 7g EStG in den Zeilen 96a, 96b, 97, 98, 99 und 101 "
                      "der Anlage ZARU sind bei Körperschaften nicht zulässig, sondern ausschließlich auf der Anlage GK "
                      "der Körperschaftsteuererklärung zu machen."}});
}

// ---- partial-income and InvStG amounts -------------------------------------------------------------

// A list with description, amount and correction amount per row, a total and a total correction.
struct Korrekturliste {
    const char* container;
    const char* summe;
    const char* korrekturSumme;
    const char* bezeichnung;
    const char* betrag;
    const char* korrektur;
    // The six numbers are held by role because their order does not follow the digits: in the
    // first list 600646 stands between 600453 and 600454.
    int32_t zeile;                    // all-or-none over a row
    int32_t summenpaar;               // all-or-none over the two totals
    int32_t betragOhne, betragSumme;  // missing total, sum of the amounts
    int32_t korrekturOhne, korrekturRegel;  // missing total correction, sum of the corrections
    // The texts are matched to the numbers by position alone, and some pointers lead into local
    // strings of korrekturlisten. An entry with fewer than six texts would still compile and leave
    // null pointers at the end.
    const char* meldungen[6];               // in the order of the numbers above
};

// Both lists have the same shape, so one loop writes six rules for each: two for completeness (the
// row, the pair of totals) and, for amounts and corrections alike, a missing-total rule and a sum
// rule.
void korrekturlisten(std::vector<RegelBeschreibung>& regeln) {
    const std::string te =
        "zu bereits berücksichtigten Beträgen, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt";
    const std::string teG = te + " (Gesamtbetrag)", teK = te + " (Korrekturbetrag)";
    // The longer texts of the first list are kept as named strings because the array stores
    // pointers to them; the second list uses literals throughout.
    const std::string ohne1 = "Es wurde ein Einzelbetrag " + teG + " angegeben, aber nicht der Gesamtbetrag.";
    const std::string ohne2 = "Es wurde ein Einzelbetrag " + teK + " angegeben, aber nicht der Gesamtbetrag.";
    const std::string sum1 = "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + teG +
                             " stimmt nicht mit dem erklärten Gesamtbetrag überein.";
    const std::string sum2 = "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + teK +
                             " stimmt nicht mit dem erklärten Gesamtbetrag überein.";
    const Korrekturliste listen[] = {
        {"Teileinkuenfte_P8b", "E6006902", "E6006903", "E6006906", "E6006907", "E6006909", 600453, 600646, 600454,
         600455, 600456, 600457,
         {"Die Bezeichnung, der Betrag und der Korrekturbetrag zu bereits berücksichtigten Beträgen, für die das "
          "Teileinkünfteverfahren beziehungsweise § 8b KStG gilt, müssen in der Einzelaufstellung gemeinsam "
          "angegeben werden.",
          "Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren beziehungsweise § 8b KStG wurden "
          "nicht gemeinsam angegeben.",
          ohne1.c_str(), sum1.c_str(), ohne2.c_str(), sum2.c_str()}},
        {"Teilfreistellung_InvStG", "E6008104", "E6008105", "E6008106", "E6008107", "E6008108", 600694, 600693, 600695,
         600696, 600697, 600698,
         {"Die Bezeichnung, der Betrag und der Korrekturbetrag zu bereits berücksichtigten Beträgen, für die "
          "Steuerbefreiungen nach InvStG gelten (ohne Beträge laut Zeile 106), müssen in der Einzelaufstellung "
          "gemeinsam angegeben werden.",
          "Der Gesamtbetrag und der Korrekturbetrag für bereits berücksichtigte Beträge, für die Steuerbefreiungen "
          "nach InvStG gelten (Zeile 105) wurden nicht gemeinsam angegeben.",
          "Es wurde ein Einzelbetrag zu bereits berücksichtigten Beträgen, für die Steuerbefreiungen nach InvStG "
          "gelten (ohne Beträge laut Zeile 106), angegeben, aber nicht der Gesamtbetrag.",
          "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bereits berücksichtigten "
          "Beträgen, für die Steuerbefreiungen nach InvStG gelten (ohne Beträge laut Zeile 106), stimmt nicht mit "
          "dem erklärten Gesamtbetrag überein.",
          "Es wurde ein einzelner Korrekturbetrag zu bereits berücksichtigten Beträgen, für die Steuerbefreiungen "
          "nach InvStG gelten (ohne Beträge laut Zeile 106), angegeben, aber nicht der gesamte Korrekturbetrag.",
          "Die Summe der einzelnen Korrekturbeträge zu bereits berücksichtigten Beträgen, für die "
          "Steuerbefreiungen nach InvStG gelten (ohne Beträge laut Zeile 106), entspricht nicht dem gesamten "
          "Korrekturbetrag."}},
    };
    for (const Korrekturliste& l : listen) {
        const std::string ort = kGewinn + "/" + l.container;
        const OperandRef summe = gesamt(l.summe);
        const OperandRef korrektur = gesamt(l.korrekturSumme);
        const OperandRef betraege = ueberZeilen(l.betrag);
        const OperandRef korrekturen = ueberZeilen(l.korrektur);
        const OperandRef bezeichnung = inZeile(l.bezeichnung);
        // The two totals are tied to each other as well as to their rows: a filled total beside an
        // empty total correction is reported by the pair rule even when the rows hold nothing.
        fuegeAn(regeln,
                {
                    {name(l.zeile), ort + "/Einz", Umfang::Zeilen, bezeichnung,
                     alleOderKeines({bezeichnung, inZeile(l.betrag), inZeile(l.korrektur)}), l.meldungen[0]},
                    {name(l.summenpaar), ort + "/Sum", Umfang::Einzel, summe, alleOderKeines({summe, korrektur}),
                     l.meldungen[1]},
                    {name(l.betragOhne), ort, Umfang::Einzel, summe, gegebenDannPflicht({betraege}, {summe}),
                     l.meldungen[2]},
                    {name(l.betragSumme), ort, Umfang::Einzel, summe, summeWeichtAb(summe, {betraege}),
                     l.meldungen[3]},
                    {name(l.korrekturOhne), ort, Umfang::Einzel, korrektur,
                     gegebenDannPflicht({korrekturen}, {korrektur}), l.meldungen[4]},
                    {name(l.korrekturRegel), ort, Umfang::Einzel, korrektur, summeWeichtAb(korrektur, {korrekturen}),
                     l.meldungen[5]},
                });
    }

    // For sole traders the partial-income total and its correction must have opposite signs.
    const OperandRef t = gesamt("E6006902");
    const OperandRef k = gesamt("E6006903");
    // Applies one comparison code to both values, so beide(kGroesser) means both above zero and
    // beide(kKleiner) both below.
    const auto beide = [&](int32_t code) {
        return und({vergleiche(code, zahl(t), konst("0")), vergleiche(code, zahl(k), konst("0"))});
    };
    // Totals of 100 and 40, or of -100 and -40, are reported; 100 and -40 pass. A zero on either
    // side passes as well, since both comparisons are strict.
    fuegeAn(regeln, {{"Zaru_600658", kGewinn + "/Teileinkuenfte_P8b/Sum", Umfang::Einzel, t,
                      und({inRechtsformgruppe("TID"), oder({beide(kGroesser), beide(kKleiner)})}),
                      "Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren wurden nicht mit "
                      "unterschiedlichen Vorzeichen eingegeben."}});
}

// ---- tax-free income, non-deductible expenses and change of method ----------------------------------

void steuerfreiUndWechsel(std::vector<RegelBeschreibung>& regeln) {
    const std::string sonst = kGewinn + "/P3_sonst";
    const std::string wechsel = kGewinn + "/Wechsel_Gewinnermittlung";
    const std::string p3 = "zu steuerfreien Einnahmen nach § 3 EStG (ohne Nummer 26, 26a, 26b und "
                           "Teileinkünfteverfahren)";
    const OperandRef summe92 = gesamt("E6007204");
    const OperandRef summe94 = gesamt("E6007206");
    const OperandRef summe95 = gesamt("E6007207");
    const OperandRef zeile93 = amPfad(kGewinn + "/P3a/E6007205");
    const OperandRef zeile96 = amPfad(kGewinn + "/P3c_4/E6007208");
    const OperandRef ausgaben = amPfad("/ZARU/BAus/Summe_BAus/E6005301");
    const OperandRef summe102 = gesamt("E6006702");
    // The value "1" here arms rule 600043, which then reports an empty change-of-method total.
    const OperandRef beendet = feld("E6000502", {1, 1, 1});
    // The same list serves the presence test and the sum in rule 600681. Amounts of 300, 200 and
    // 100 make 600: against expenses of 500 they are reported, against 600 they pass, and missing
    // expenses switch the rule off. A local variable called summe would hide the function that
    // forms this sum.
    const Liste hinzurechnungen{summe94, summe95, zeile96};

    // The change-of-method list has a pair rule, a sum rule and a missing-total rule, while
    // P3_sonst has a pair rule and a sum rule. Rule 600679 reports at E6007205 even if the entry
    // was made in E6007208.
    fuegeAn(regeln,
            {
                {"Zaru_600507", sonst + "/Einz", Umfang::Zeilen, inZeile("E6007252"),
                 zeilenPaar(inZeile("E6007252"), inZeile("E6007253")),
                 "Die Bezeichnung und der Betrag " + p3 + " müssen in der Einzelaufstellung gemeinsam angegeben werden."},
                {"Zaru_600509", sonst, Umfang::Einzel, summe92, summeWeichtAb(summe92, {ueberZeilen("E6007253")}),
                 "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + p3 +
                     " stimmt nicht mit dem erklärten Gesamtbetrag überein."},
                {"Zaru_600679", kGewinn + "/P3a", Umfang::Einzel, zeile93,
                 und({istVorhanden({zeile93, zeile96}), inRechtsformgruppe("KOE")}),
                 "Eingaben zu Sanierungserträgen in Zeile 93 und/oder zu Sanierungskosten in Zeile 96 sind bei "
                 "Körperschaften ausschließlich auf der Anlage ZVE und, soweit erforderlich, auf der Anlage SAN der "
                 "Körperschaftsteuererklärung zu machen."},
                {"Zaru_600681", kGewinn + "/P3_26_26a_26b_nicht_abziehbar/Sum", Umfang::Einzel, summe94,
                 und({istVorhanden(hinzurechnungen), sindAlleVorhanden({ausgaben}),
                      vergleiche(kGroesser, summe(hinzurechnungen), zahl(ausgaben))}),
                 "Als Hinzurechnung wegen nicht abziehbarer Betriebsausgaben (Zeilen 94 bis 96) soll ein Betrag "
                 "addiert werden, der die insgesamt erklärten Betriebsausgaben in Zeile 88 übersteigt. Eine "
                 "Hinzurechnung ist nur bis zur Höhe der erklärten Betriebsausgaben zulässig."},
                {"Zaru_600690", wechsel + "/Einz", Umfang::Zeilen, inZeile("E6006705"),
                 zeilenPaar(inZeile("E6006705"), inZeile("E6006706")),
                 "Die Bezeichnung und der Wert der Hinzurechnung/Abrechnung müssen gemeinsam angegeben werden."},
                {"Zaru_600691", wechsel, Umfang::Einzel, summe102, summeWeichtAb(summe102, {ueberZeilen("E6006706")}),
                 "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Hinzurechnungen/Abrechnungen "
                 "bei Wechsel der Gewinnermittlungsart stimmt nicht mit dem erklärten Summenwert überein."},
                {"Zaru_600692", wechsel, Umfang::Einzel, summe102,
                 gegebenDannPflicht({ueberZeilen("E6006705"), ueberZeilen("E6006706")}, {summe102}),
                 "Bitte tragen Sie ausschließlich dann Einzelwerte ein, wenn Sie auch Hinzurechnungen und "
                 "Abrechnungen bei Wechsel der Gewinnermittlungsart eingegeben haben."},
                {"Zaru_600043", wechsel + "/Sum", Umfang::Einzel, summe102,
                 und({sindAlleVorhanden({beendet}), wertInMenge(beendet, {"1"}), sindAlleLeer({summe102})}),
                 "Der Betrieb wurde im Kalenderjahr/Wirtschaftsjahr veräußert oder aufgegeben. Zu diesem Zeitpunkt ist "
                 "zwingend von der ZARU zum Betriebsvermögensvergleich überzugehen. Es liegen aber keine Hinzu- und "
                 "Abrechnungen bei Wechsel der Gewinnermittlungsart vor."},
            });
}

// ---- corrected and taxable profit ------------------------------------------------------------------

void gewinnzeilen(std::vector<RegelBeschreibung>& regeln) {
    const std::string korrektur = kGewinn + "/Korrektur_GuV";
    const std::string stpfl = kGewinn + "/Stpfl_GuV";
    const std::string persG = kGewinn + "/PersG_Gesonderte_Feststellung";
    // The results build on one another: 104 comes from the computation below, 107 is 104 plus two
    // corrections, 109 is 107 plus 108, and 110 is 104 plus 108. With 104 at 1000, corrections of
    // -40 and 10, and 108 at 50, the rules expect 970 in 107, 1020 in 109 and 1050 in 110, which
    // leaves the corrections out.
    const OperandRef z104 = amPfad(korrektur + "/E6006801");
    const OperandRef z107 = amPfad(stpfl + "/E6007002");
    const OperandRef z108 = amPfad(stpfl + "/E6007102");
    const OperandRef z109 = amPfad(stpfl + "/E6007202");
    const OperandRef z110 = amPfad(persG + "/E6008503");

    // The 17 lines of the profit computation in form order, with their sign.
    struct Zeile {
        const char* pfad;
        // True subtracts the line, false adds it. The flag of the first line is not read, since
        // the computation starts from that value.
        bool abzug;
    };
    const Zeile rechnung[] = {
        {"/Uebertrag/E6005501", false},
        {"/Uebertrag/E6005601", true},
        {"/P3_26_26a_26b_abziehbar/Sum/E6007203", true},
        {"/P3_sonst/Sum/E6007204", true},
        {"/P3a/E6007205", true},
        {"/P3_26_26a_26b_nicht_abziehbar/Sum/E6007206", false},
        {"/P3c_1/Sum/E6007207", false},
        {"/P3c_4/E6007208", false},
        {"/InvestAbzugsbetrag_P7g_VZm5/Sum/E6009607", false},
        {"/InvestAbzugsbetrag_P7g_VZm4/Sum/E6009606", false},
        {"/InvestAbzugsbetrag_P7g_VZm3/Sum/E6007302", false},
        {"/InvestAbzugsbetrag_P7g_VZm2/Sum/E6007402", false},
        {"/InvestAbzugsbetrag_P7g_VZm1/Sum/E6007502", false},
        {"/Gewinnzuschlag_6c_u_6b/Sum/E6006401", false},
        {"/InvestAbzugsbetrag_P7g/Sum/E6004804", true},
        {"/Wechsel_Gewinnermittlung/Sum/E6006702", false},
        {"/Ergebnisanteil_Bet_PersG/Sum/E6006703", false},
    };
    // Filled in the order of rechnung, so position i means the same line in both. The loop below
    // relies on this when it takes the sign from one and the operand from the other. A line added
    // to rechnung thus reaches both the operand list and the result.
    Liste rechenzeilen;
    for (const Zeile& z : rechnung) rechenzeilen.push_back(amPfad(kGewinn + z.pfad));
    // This is an expression over fields, not a number: it is put together while the table is
    // built, before there are form values to read. With E6005501 at 1000, E6005601 at 400,
    // E6004804 at 100 and the other lines at 0, it yields 1000 - 400 - 100 = 500.
    Zahl gewinn = zahl(rechenzeilen[0]);
    for (std::size_t i = 1; i < rechenzeilen.size(); ++i)
        gewinn = rechnung[i].abzug ? gewinn - zahl(rechenzeilen[i]) : gewinn + zahl(rechenzeilen[i]);

    // The results 104, 107 and 109 are mandatory; 108 and 110 have no such rule here. Rule 600648
    // takes the operand list as well as the expression, so both must cover the same lines.
    fuegeAn(regeln,
            {
                {"Zaru_600640", korrektur, Umfang::Einzel, z104, pflichtfeld(z104),
                 "Es liegt kein Eintrag zum korrigierten Gewinn/Verlust vor."},
                {"Zaru_600641", stpfl, Umfang::Einzel, z107, pflichtfeld(z107),
                 "Es liegt kein Eintrag zum Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG vor."},
                {"Zaru_600642", stpfl, Umfang::Einzel, z109, pflichtfeld(z109),
                 "Es liegt kein Eintrag zum steuerpflichtigen Gewinn/Verlust vor."},
                {"Zaru_600644", stpfl, Umfang::Einzel, z107,
                 summeWeichtAb(z107, {z104, gesamt("E6008105"), gesamt("E6006903")}),
                 "Der Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG entspricht nicht dem korrigierten "
                 "Gewinn/Verlust nach Berücksichtigung des InvStG und des Teileinkünfteverfahrens beziehungsweise "
                 "§ 8b KStG (Korrekturbetrag)."},
                {"Zaru_600645", stpfl, Umfang::Einzel, z109, summeWeichtAb(z109, {z107, z108}),
                 "Der steuerpflichtige Gewinn/Verlust entspricht nicht dem Gewinn vor Anwendung des § 4 Absatz 4a "
                 "EStG zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG."},
                {"Zaru_600648", korrektur, Umfang::Einzel, z104, wertWeichtAb(z104, rechenzeilen, gewinn),
                 "Der korrigierte Gewinn/Verlust entspricht nicht den Betriebseinnahmen abzüglich der Summe der "
                 "Betriebsausgaben und der steuerfreien Einnahmen, zuzüglich nicht abziehbarer Betriebsausgaben "
                 "korrigiert um die Investitionsabzugsbeträge (nach § 7g Absatz 1 und § 7g Absatz 2 EStG), den "
                 "Gewinnzuschlag nach § 6c in Verbindung mit § 6b Absatz 7 und 10 EStG, die Hinzurechnungen "
                 "beziehungsweise Abrechnungen beim Wechsel der Gewinnermittlungsart sowie um die Ergebnisanteile "
                 "aus Beteiligungen an Personengesellschaften."},
                {"Zaru_600661", persG, Umfang::Einzel, z110, summeWeichtAb(z110, {z104, z108}),
                 "Der anzusetzende steuerpflichtige Gewinn/Verlust der Berechnung entspricht nicht dem korrigierten "
                 "Gewinn/Verlust der Berechnung zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG."},
            });
}

// ---- grand totals of reserves and compensation items ------------------------------------------------

void ruecklagenGesamt(std::vector<RegelBeschreibung>& regeln) {
    const std::string r = "/ZARU/Erg_Angabe/Rueckl_stille_Reserve";
    const std::string bildung = r + "/Bildung_Uebertragung";
    const std::string aufloesung = r + "/Aufloesung";
    const OperandRef ruecklageB = amPfad(bildung + "/Ruecklage_P6c_P6b/Sum/E6005901");
    const OperandRef reservenB = amPfad(bildung + "/Rueckl_P6c_P6b/Sum/E6006901");
    const OperandRef ausgleichB = amPfad(bildung + "/Ausgleichsposten_P4g/Sum/E6005401");
    const OperandRef gesamtB = amPfad(bildung + "/GesamtSum/E6006301");
    const OperandRef ruecklageA = amPfad(aufloesung + "/Ruecklage_P6c_P6b/Sum/E6005902");
    // Rules 600872 and 600873 cannot both fire, because one needs this field empty and the other
    // needs it filled. For an item of 1000.00 the limit in 600873 is 1000.00 * 0.20 - 0.01 =
    // 199.99: a release of 199.99 passes and 199.98 is reported.
    const OperandRef ausgleichA = amPfad(aufloesung + "/Ausgleichsposten_P4g/Sum/E6005402");
    const OperandRef gesamtA = amPfad(aufloesung + "/GesamtSum/E6006302");
    const OperandRef erlaeuterung = amPfad(aufloesung + "/GesamtSum/E6006320");
    // Ceiling for the item formed, used in rule 600874. If this field is empty the rule does not
    // apply, and equal amounts pass.
    const OperandRef anlageverkauf = amPfad("/ZARU/BEin/Anlagevermoegen/Sum/E6000801");
    // The parts of a grand total are listed once because three rules per side depend on them:
    // parts without total, total without parts, and a differing sum. A part added here reaches all
    // three, though not their message texts.
    const Liste teileB{ruecklageB, reservenB, ausgleichB};
    const Liste teileA{ruecklageA, ausgleichA};

    // For the grand totals, gegebenDannPflicht and bedingtePflicht take mirrored arguments: the
    // first catches parts without their total, the second a total without its parts. In both calls
    // the first list is what was entered and the second what is missing.
    fuegeAn(regeln,
            {
                {"Zaru_600859", bildung + "/GesamtSum", Umfang::Einzel, gesamtB, gegebenDannPflicht(teileB, {gesamtB}),
                 "Es wurden Einzelwerte zu Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten "
                 "angegeben, die Gesamtsumme (Bildung/Übertrag) wurde jedoch nicht erklärt."},
                {"Zaru_600889", aufloesung + "/GesamtSum", Umfang::Einzel, gesamtA,
                 gegebenDannPflicht(teileA, {gesamtA}),
                 "Es wurden Einzelwerte zu Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, die Gesamtsumme "
                 "(Auflösung) wurde jedoch nicht erklärt."},
                {"Zaru_600862", bildung + "/GesamtSum", Umfang::Einzel, gesamtB, bedingtePflicht({gesamtB}, teileB),
                 "Es wurde die Gesamtsumme der Bildung/Übertragung der Rücklagen, stillen Reserven und "
                 "Ausgleichsposten angegeben, aber keine Einzelwerte zur Berechnung der Gesamtsumme."},
                {"Zaru_600884", aufloesung + "/GesamtSum", Umfang::Einzel, gesamtA, bedingtePflicht({gesamtA}, teileA),
                 "Es wurde die Gesamtsumme (Auflösung) der Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, "
                 "aber keine Einzelwerte."},
                {"Zaru_600891", aufloesung + "/GesamtSum", Umfang::Einzel, erlaeuterung,
                 bedingtePflicht({erlaeuterung}, {gesamtB, gesamtA}),
                 "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Rücklagen und stille Reserven "
                 "eingegeben haben."},
                {"Zaru_600875", bildung + "/GesamtSum", Umfang::Einzel, gesamtB, summeWeichtAb(gesamtB, teileB),
                 "Der als Gesamtsumme der Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten "
                 "berechnete Wert entspricht nicht der Summe der Einzelwerte."},
                {"Zaru_600990", aufloesung + "/GesamtSum", Umfang::Einzel, gesamtA, summeWeichtAb(gesamtA, teileA),
                 "Der als Gesamtsumme (Auflösung) Rücklagen und Ausgleichsposten nach § 4g EStG eingetragene Wert "
                 "entspricht nicht der Summe der Einzelwerte."},
                {"Zaru_600872", aufloesung + "/Ausgleichsposten_P4g/Sum", Umfang::Einzel, ausgleichA,
                 und({sindAlleVorhanden({ausgleichB}), vergleiche(kGroesser, zahl(ausgleichB), konst("0")),
                      sindAlleLeer({ausgleichA})}),
                 "Es wurde ein Ausgleichsposten nach § 4g EStG gebildet, ein Auflösungsbetrag wurde jedoch nicht "
                 "angegeben."},
                // A shortfall of up to one cent below the exact 20 percent passes.
                {"Zaru_600873", aufloesung + "/Ausgleichsposten_P4g/Sum", Umfang::Einzel, ausgleichA,
                 und({sindAlleVorhanden({ausgleichB}), sindAlleVorhanden({ausgleichA}),
                      vergleiche(kKleiner, zahl(ausgleichA), zahl(ausgleichB) * konst("0.20") - konst("0.01"))}),
                 "Es wurde ein Ausgleichsposten nach § 4g EStG gebildet. Der Auflösungsbetrag beträgt jedoch nicht "
                 "mindestens 20 Prozent vom angegebenen Ausgleichsposten (§ 4g Absatz 2 EStG)."},
                {"Zaru_600874", bildung + "/Ausgleichsposten_P4g/Sum", Umfang::Einzel, ausgleichB,
                 und({sindAlleVorhanden({ausgleichB}), sindAlleVorhanden({anlageverkauf}),
                      vergleiche(kGroesser, zahl(ausgleichB), zahl(anlageverkauf))}),
                 "Es wurde ein Ausgleichsposten bei Entnahme nach § 4g EStG gebildet. Der Betrag übersteigt jedoch die "
                 "erklärten Betriebseinnahmen aus der Veräußerung oder Entnahme von Anlagevermögen."},
            });
}

// ---- withdrawals and deposits of sole proprietors ----------------------------------------------------

void entnahmenEinlagen(std::vector<RegelBeschreibung>& regeln) {
    const std::string ort = "/ZARU/Zus_Angabe_EinzelUntern/Entnahme_Einlage";
    // Rule 600904 asks for withdrawals and deposits together, so one of them left empty is enough
    // for its message.
    const OperandRef entnahmen = amPfad(ort + "/Entnahme/Sum/E6006601");
    const OperandRef einlagen = amPfad(ort + "/Einlage/Sum/E6006701");
    // A condition for rule 600902, not an amount it checks: interest must be given and exceed
    // 2050.00, so exactly 2050.00 leaves the rule silent.
    const OperandRef zinsen = amPfad("/ZARU/BAus/Sonst_unbeschraenkt/Schuldzins_Uebrige/Sum/E6004303");
    const OperandRef fahrtkosten = amPfad("/ZARU/BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Nutzungseinlage/Sum/E6006103");
    // Values of 500 and 300 make 800. Once the interest condition is met, total withdrawals of 700
    // are reported, 800 pass, and an empty total is reported too. The presence test on this list
    // keeps the rule quiet when neither value was entered.
    const Liste sachentnahmen{amPfad("/ZARU/BEin/Nutzung_Priv_Kfz/Sum/E6000901"),
                              amPfad("/ZARU/BEin/Entnahme_Sonst/Sum/E6001001")};

    // Rule 600902 treats empty and filled withdrawals as separate branches, so its comparison is
    // made against an entered value. Rule 600903 has no such split: travel costs of 300 beside
    // empty deposits give 0 < 300 and raise the message.
    fuegeAn(regeln,
            {
                {"Zaru_600904", ort + "/Entnahme/Sum", Umfang::Einzel, entnahmen,
                 und({inRechtsformgruppe("TID"), istEinerLeer({entnahmen, einlagen})}),
                 "Die Entnahmen in Zeile 125 und Einlagen in Zeile 126 sind zwingend einzutragen (§ 4 Absatz 4a "
                 "Satz 6 EStG)."},
                {"Zaru_600902", ort + "/Entnahme/Sum", Umfang::Einzel, entnahmen,
                 und({inRechtsformgruppe("TID"), istVorhanden(sachentnahmen),
                      oder({sindAlleLeer({entnahmen}),
                            und({sindAlleVorhanden({entnahmen}),
                                 vergleiche(kGroesser, summe(sachentnahmen), zahl(entnahmen))})}),
                      sindAlleVorhanden({zinsen}), vergleiche(kGroesser, zahl(zinsen), konst("2050.00"))}),
                 "Der bei Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen eingetragene Wert darf "
                 "nicht kleiner sein als die Summe der Werte Private Kfz-Nutzung und Sonstige Sach-, Nutzungs- und "
                 "Leistungsentnahmen."},
                // No presence test: empty deposits beside declared travel costs compare as 0.
                {"Zaru_600903", ort + "/Einlage/Sum", Umfang::Einzel, einlagen,
                 und({inRechtsformgruppe("TID"), vergleiche(kKleiner, zahl(einlagen), zahl(fahrtkosten))}),
                 "Die Eintragung zu den Fahrtkosten für nicht zum Betriebsvermögen gehörende Fahrzeuge übersteigt die "
                 "Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen."},
            });
}

}  // namespace

// The table is built on the first call and the same object is handed out afterwards, so callers
// can keep the reference and need not copy it. Initialisation of a function-local static is
// thread-safe in C++, so concurrent first calls still build it once.
const RegelTabelle& profitDeterminationRules() {
    static const RegelTabelle tabelle = [] {
        std::vector<RegelBeschreibung> alle;
        // The braces form a list of function pointers, so a new part must have the same signature
        // as the others: a reference to the vector in, nothing returned. It takes effect once it
        // is named here. The order of the names is the order in which the rules are handed to the
        // table.
        for (auto teil : {postenListen, vorjahre, korrekturlisten, steuerfreiUndWechsel, gewinnzeilen,
                          ruecklagenGesamt, entnahmenEinlagen})
            teil(alle);
        return RegelTabelle(std::move(alle));
    }();
    return tabelle;
}

}  // namespace oska_q41_2021
