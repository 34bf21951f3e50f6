// Transfer checks, supplement SE against asset register AVSE. Every rule runs once per run over the
// linked range: one state per partner key, the operands of each section resolved to its instance
// with that key, so that instances pair by key and never by number.
#include "rules-q41-2021/se_gewinn/PartnerTransferRules.h"

#include <cstddef>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleNotation.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// Builds the table of rules that compare a partner's supplement amounts with the same partner's
// register amounts. Most rules come from data: a row of kRegeln names a subject and a form, and
// uebertrag turns it into a rule through bedingung. The two lower bounds in untergrenzen are
// written out by hand because their conditions differ in shape. Both paths take operands from
// verknuepft and the range from partnerBereich, and the range depth has to match the depth of the
// reported supplement field. partnerTransferRules joins both groups once and then hands out the
// same table.
const std::string kSonderBAus = "/SE/Sonderberechnung/Sonder_BAus/";

// A field of the partner with the state's key, `ebenen` layers deep (the section layer included).
OperandRef verknuepft(const std::string& id, std::size_t ebenen) {
    // Depth 5 gives {kVerknuepft, 1, 1, 1, 1}: only the section layer follows the partner key, the
    // layers below stay at their first instance. `ebenen` must be at least 1, because slot 0 is
    // written without a check.
    std::vector<Ebene> e(ebenen, 1);
    e[0] = kVerknuepft;
    return feld(id, e);
}

// The linked range whose vectors are as long as the reported field's template with its start.
Bereich partnerBereich(std::size_t ebenen) {
    // One slot more than the field has layers, as slot 0 is the start and the linked section layer
    // moves to slot 1. Depth 5 gives {kKeinSubbereich, kVerknuepft, 1, 1, 1, 1}.
    std::vector<int32_t> grenzen(ebenen + 1, 1);
    grenzen[0] = kKeinSubbereich;
    grenzen[1] = kVerknuepft;
    return verknuepfterBereich(grenzen, grenzen, {"/AVSE", "/SE"});
}

// The depth is kept with the id because it varies between fields, even within one subject: the
// special depreciation adds a field of depth 5 and one of depth 4.
struct Feld {
    const char* id;
    std::size_t ebenen;
};

// An amount of the supplement and the register amounts it is carried over from.
struct Gegenstand {
    // Written without slashes, since uebertrag puts the slash and the rule name behind it: "AfA"
    // becomes /SE/Sonderberechnung/Sonder_BAus/AfA/SE_636839.
    const char* container;  // below Sonder_BAus
    Feld se;
    std::vector<Feld> register_;
};

// For one subject the three forms exclude each other: register given and supplement empty, both
// given but different, supplement given and register empty. With both sides empty none of them
// applies.
enum class Form { NichtUebertragen, FalschUebertragen, RegisterwertFehlt };

// `gegenstand` is a reference, so the rows of one subject share a single definition; a changed
// field id or depth reaches its rules together.
struct Uebertragsregel {
    const char* name;
    Form form;
    const Gegenstand& gegenstand;
    const char* meldung;
};

const Gegenstand kGrundstuecke{"AfA", {"E6301901", 5}, {{"E6507071", 4}}};
const Gegenstand kImmaterielle{"AfA", {"E6302001", 5}, {{"E6507227", 4}}};
const Gegenstand kBewegliche{"AfA", {"E6302101", 5}, {{"E6507372", 4}}};
// Two register fields form one total here. Either of them is enough for the register side to count
// as given, and it counts as empty only when both are.
const Gegenstand kSonderabschreibung{"Sonderabschr", {"E6302201", 5}, {{"E6507045", 5}, {"E6507371", 4}}};
const Gegenstand kSammelposten{"Weitere_Angabe", {"E6303302", 5}, {{"E6517399", 3}}};
// The disposals of every asset row except current assets.
const Gegenstand kAbgaenge{"Weitere_Angabe",
                           {"E6302401", 5},
                           {{"E6507021", 5}, {"E6507041", 5}, {"E6507061", 5}, {"E6507121", 5}, {"E6507141", 5},
                            {"E6507228", 4}, {"E6507323", 5}, {"E6507343", 5}, {"E6507363", 5}, {"E6507421", 5},
                            {"E6507441", 5}}};

// The row order is the order in which the rules enter the table. `name` serves both as the rule's
// name and as the last part of its path. The disposals appear only as NichtUebertragen and
// RegisterwertFehlt, so their amounts are not compared in this table.
const Uebertragsregel kRegeln[] = {
    {"SE_636839", Form::FalschUebertragen, kImmaterielle,
     "Die AfA/Auflösungsbeträge für immaterielle Wirtschaftsgüter wurden fehlerhaft übertragen (Wert in Anlage SE "
     "weicht vom Wert in Anlage AVSE ab)."},
    {"SE_636840", Form::NichtUebertragen, kGrundstuecke,
     "Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte aus dem Anlageverzeichnis wurde nicht in die "
     "Anlage SE (AfA auf unbewegliche Wirtschaftsgüter) übertragen."},
    {"SE_636846", Form::FalschUebertragen, kGrundstuecke,
     "Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte wurde fehlerhaft übertragen (Wert in Anlage SE "
     "weicht vom Wert in Anlage AVSE ab)."},
    {"SE_636847", Form::NichtUebertragen, kImmaterielle,
     "Die Summe der AfA auf immaterielle Wirtschaftsgüter aus dem Anlageverzeichnis wurde nicht in die Anlage SE (AfA "
     "auf immaterielle Wirtschaftsgüter) übertragen."},
    {"SE_637846", Form::FalschUebertragen, kSammelposten,
     "Der Betrag aus der Auflösung des Sammelpostens (Anlage SE) entspricht nicht dem Wert laut Anlageverzeichnis."},
    {"SE_637847", Form::NichtUebertragen, kSonderabschreibung,
     "Die Summe der Beträge der Sonderabschreibungen nach § 7b EStG für Grundstücke und grundstücksgleiche Rechte "
     "(Gebäude) und § 7g Absatz 5 und 6 EStG für bewegliche Wirtschaftsgüter aus dem Anlageverzeichnis wurde nicht in "
     "die Anlage SE (Sonderabschreibungen nach § 7b und § 7g Absatz 5 und 6 EStG) übertragen."},
    {"SE_637848", Form::FalschUebertragen, kSonderabschreibung,
     "Die Summe der Sonderabschreibung nach § 7b und § 7g Absatz 5 und 6 EStG wurde fehlerhaft übertragen (Wert in "
     "Anlage SE weicht von Summe der Beträge in den Zeilen 7 und 16 der Anlage AVSE ab)."},
    {"SE_637849", Form::NichtUebertragen, kBewegliche,
     "Die Summe der AfA für bewegliche Wirtschaftsgüter aus dem Anlageverzeichnis wurde nicht in die Anlage SE (AfA "
     "auf bewegliche Wirtschaftsgüter) übertragen."},
    {"SE_637850", Form::FalschUebertragen, kBewegliche,
     "Die Summe der AfA auf bewegliche Wirtschaftsgüter wurde fehlerhaft übertragen (Wert in Anlage SE weicht vom "
     "Wert in Anlage AVSE ab)."},
    {"SE_637851", Form::NichtUebertragen, kSammelposten,
     "Der auf dem Anlageverzeichnis angegebene Betrag aus der Auflösung des Sammelpostens (Summe) wurde nicht in die "
     "Anlage SE (Auflösung Sammelposten nach § 6 Absatz 2a EStG) übertragen."},
    {"SE_637900", Form::NichtUebertragen, kAbgaenge,
     "Die Summe der Abgänge aus dem Anlageverzeichnis ohne Zeile 29 wurde nicht in die Anlage SE (Restbuchwert der "
     "ausgeschiedenen Anlagegüter) übertragen."},
    {"SE_637901", Form::RegisterwertFehlt, kGrundstuecke,
     "Es wurde in der Anlage SE AfA auf Grundstücke und grundstücksgleiche Rechte erklärt, es fehlt jedoch der "
     "entsprechende Wert (Zeile 9) in der Anlage AVSE."},
    {"SE_637902", Form::RegisterwertFehlt, kImmaterielle,
     "Es wurde in der Anlage SE die AfA auf immaterielle Wirtschaftsgüter erklärt, es fehlt jedoch der entsprechende "
     "Wert (Zeile 12) in der Anlage AVSE."},
    {"SE_637903", Form::RegisterwertFehlt, kBewegliche,
     "Es wurde in der Anlage SE die AfA auf bewegliche Wirtschaftsgüter erklärt, es fehlt jedoch der entsprechende "
     "Wert (Zeile 16) in der Anlage AVSE."},
    {"SE_637904", Form::RegisterwertFehlt, kSonderabschreibung,
     "Es wurde in der Anlage SE eine Sonderabschreibung nach § 7b und § 7g Absatz 5 und 6 EStG erklärt, auf der "
     "Anlage AVSE wurde jedoch keine Sonderabschreibung nach § 7b und § 7g Absatz 5 und 6 EStG in den Zeilen 7 und 16 "
     "angegeben."},
    {"SE_637905", Form::RegisterwertFehlt, kAbgaenge,
     "Es wurde in der Anlage SE ein Restbuchwert der ausgeschiedenen Wirtschaftsgüter erklärt, es fehlen jedoch die "
     "entsprechenden Werte in der Anlage AVSE."},
    {"SE_637906", Form::RegisterwertFehlt, kSammelposten,
     "Es wurde in der Anlage SE die Auflösung eines Sammelpostens nach § 6 Absatz 2a EStG erklärt, es fehlt jedoch "
     "der entsprechende Wert (Zeile 26) in der Anlage AVSE."},
};

// Must not be given an empty list for a subject: bedingung starts its sum with the first operand.
Liste operanden(const std::vector<Feld>& felder) {
    Liste liste;
    for (const Feld& f : felder) liste.push_back(verknuepft(f.id, f.ebenen));
    return liste;
}

// The register side is given: its one total has a value, or one of several has.
Bedingung registerGegeben(const Liste& r) { return r.size() == 1 ? sindAlleVorhanden(r) : istVorhanden(r); }

// Runs while the table is built, before there is any input. It composes a condition that is
// evaluated later for a partner, so the switch selects the form of the rule and not the outcome of
// a check.
Bedingung bedingung(Form form, const OperandRef& se, const Liste& r) {
    switch (form) {
    case Form::NichtUebertragen: return und({registerGegeben(r), sindAlleLeer({se})});
    case Form::FalschUebertragen: {
        // Several register amounts add up, an empty one as 0.
        Zahl registerwert = zahl(r.front());
        // Starts at 1 because the first operand already seeds the sum. With 300,00 in one field
        // and the other empty, the total is 300,00.
        for (std::size_t i = 1; i < r.size(); ++i) registerwert = registerwert + zahl(r[i]);
        // Presence is tested apart from the comparison, since an empty amount would otherwise
        // enter it as 0 and overlap with the other two forms. The partner's own entry must be
        // there too. A supplement amount of 500,00 against 300,00 + 150,00 is reported, against
        // 300,00 + 200,00 it is not.
        return und({sindAlleVorhanden({se}), sindAlleVorhanden({verknuepft("Beteiligter_2", 2)}), registerGegeben(r),
                    vergleiche(kUngleich, zahl(se), registerwert)});
    }
    // Stands for RegisterwertFehlt. A further Form without a case of its own would also end up
    // here and get this condition.
    default: return und({sindAlleVorhanden({se}), sindAlleLeer(r)});
    }
}

// Takes range depth and operand depth from the same `se` entry, so the two cannot drift apart. The
// finding is attached to the supplement field even for NichtUebertragen, where that field is
// empty.
RegelBeschreibung uebertrag(const Uebertragsregel& u) {
    const Gegenstand& g = u.gegenstand;
    const std::string pfad = kSonderBAus + g.container + "/" + u.name;
    return regel(u.name, pfad)
        .bereich(partnerBereich(g.se.ebenen))
        .wenn(bedingung(u.form, verknuepft(g.se.id, g.se.ebenen), operanden(g.register_)))
        .meldung(g.se.id, u.meldung);
}

// The register amount bounds the supplement amount from below; an empty supplement amount counts
// as 0, so then any register amount above 0 is reported.
Bedingung nichtUnter(const Bedingung& beideGegeben, const Bedingung& seLeer, const OperandRef& r) {
    // The two branches cannot both hold, because the first needs a supplement amount and the
    // second needs none. With the supplement empty, a register amount of 50,00 is reported through
    // the second branch and 0,00 is not.
    return oder({beideGegeben, und({seLeer, sindAlleVorhanden({r}), vergleiche(kGroesser, zahl(r), konst("0"))})});
}

// The depths given to verknuepft and partnerBereich are repeated by hand here: 6 for E6301601 and
// 7 for E6305102. Change them together.
std::vector<RegelBeschreibung> untergrenzen() {
    const OperandRef ware = verknuepft("E6301601", 6);
    const OperandRef abgaengeUmlauf = verknuepft("E6507517", 4);
    const OperandRef abziehbar = verknuepft("E6303101", 7);
    const OperandRef nichtAbziehbar = verknuepft("E6305102", 7);
    const OperandRef gebaeudeteil = verknuepft("E6507139", 5);
    // Both comparisons are strict, so equal amounts pass. In the second rule one of the two
    // supplement parts is enough for the first branch, the other then adding 0: 900,00 in the
    // register against 500,00 and an empty part is reported. The finding sits on E6305102
    // whichever part was filled.
    return {
        regel("SE_637907", kSonderBAus + "Ware_Rohstoff_Hilfsstoff/Sum/SE_637907")
            .bereich(partnerBereich(6))
            .wenn(nichtUnter(und({sindAlleVorhanden({ware}), sindAlleVorhanden({abgaengeUmlauf}),
                                  vergleiche(kKleiner, zahl(ware), zahl(abgaengeUmlauf))}),
                             sindAlleLeer({ware}), abgaengeUmlauf))
            .meldung("E6301601", "Der in Zeile 20 der Anlage SE erklärte Betrag darf nicht kleiner sein als der in "
                                 "Zeile 29 erklärte Betrag der Abgänge vom Umlaufvermögen laut Anlageverzeichnis."),
        regel("SE_637908", kSonderBAus + "Beschr_abziehbare_SonderBAus_nicht_abziehbar/Arbeitszimmer/Sum/SE_637908")
            .bereich(partnerBereich(7))
            .wenn(nichtUnter(und({istVorhanden({abziehbar, nichtAbziehbar}), sindAlleVorhanden({gebaeudeteil}),
                                  vergleiche(kGroesser, zahl(gebaeudeteil), zahl(nichtAbziehbar) + zahl(abziehbar))}),
                             sindAlleLeer({abziehbar, nichtAbziehbar}), gebaeudeteil))
            .meldung("E6305102", "Die Summe der in Zeile 64 der Anlage SE erklärten Beträge darf nicht kleiner sein "
                                 "als der in Zeile 11 erklärte AfA/Auflösungsbetrag zu \"Gebäudeteil\" laut "
                                 "Anlageverzeichnis."),
    };
}

}  // namespace

const RegelTabelle& partnerTransferRules() {
    // The function-local static is built on the first call, once even with concurrent callers, and
    // the returned reference stays valid until the program shuts down.
    static const RegelTabelle tabelle = [] {
        std::vector<RegelBeschreibung> alle;
        for (const Uebertragsregel& u : kRegeln) alle.push_back(uebertrag(u));
        // The vector returned by untergrenzen lives until the loop ends, so its elements can be
        // moved out. They follow the carry-over rules in the table.
        for (RegelBeschreibung& r : untergrenzen()) alle.push_back(std::move(r));
        return RegelTabelle(std::move(alle));
    }();
    return tabelle;
}

}  // namespace oska_q41_2021
