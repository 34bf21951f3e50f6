// Every rule is a single chain over fields named by their form path below "/AVSE". The partner
// level is read at the state's partner; a field whose path runs through "Einz" is read at the row
// of the current state, or over rows 1 to 99 where a rule sums or scans a whole column. A rule
// reported on a row field walks the rows of its partner (1 to min(getAnzahl, 99)); every other rule
// has one state per partner.
#include "rules-q41-2021/avse_gesamt/PartnerAssetTotalsRules.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/frame/lists/InstanceCaps.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// Builds, once per process, the table of rules that check one partner's asset totals: item columns
// against their totals, opening plus additions minus disposals against the end value, and the
// dissolution of pools from earlier years. The classes and pools are described as data, and the
// builder functions walk that data, turn form paths into operands, combine them into conditions
// and hand each condition with its rule number to a collector. The collector derives the index
// space from the reported field and looks up the message when none is passed in. A rule number
// therefore has to agree in two places, the class or pool data and the message list, or building
// the table throws.
constexpr int32_t kZeilenKappe = 99;

// ---- messages -----------------------------------------------------------------------------------

struct Meldung {
    // Search key for meldungVon. The scan stops at the first match, so a second entry with the
    // same number would never be shown. The ascending order only helps the reader.
    int32_t nummer;
    const char* text;
};

// The messages written out whole, by rule number; those of the column families are composed below.
constexpr Meldung kMeldungen[] = {
    {656836, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ab."},
    {656959, "Der eingetragene Auflösungsbetrag für den Sammelposten nach § 6 Absatz 2a EStG weicht vom Buchwert zu Beginn des Gewinnermittlungszeitraums ab, obwohl der fünfjährige Auflösungszeitraum abgelaufen ist."},
    {656960, "Die eingetragene Summe der Auflösungsbeträge nach § 6 Absatz 2a EStG weicht vom rechnerisch ermittelten Wert ab."},
    {658070, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe))."},
    {658071, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ab."},
    {658073, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe)), ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658075, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe))."},
    {658077, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe)) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658080, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen entspricht nicht dem sich rechnerisch ergebenden Wert (Anschaffungs-/Herstellungskosten/Einlagewert (Summe) + Zugänge (Summe) - Abgänge (Summe))."},
    {658082, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen (Anschaffungs-/Herstellungskosten/Einlagewert (Summe) + Zugänge (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658090, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658091, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658092, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658170, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)."},
    {658173, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge), ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658175, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)."},
    {658177, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658180, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen entspricht nicht dem sich rechnerisch ergebenden Wert (Anschaffungs-/Herstellungskosten/Einlagewert + Zugänge - Abgänge)."},
    {658182, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen (Anschaffungs-/Herstellungskosten/Einlagewert + Zugänge - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {659001, "Es wurden bei den Sammelposten nach § 6 Absatz 2a EStG der Buchwert zu Beginn des Wirtschaftsjahres oder AfA/Auflösungsbetrag erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."},
    {659002, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums erfolgen."},
    {659003, "Bei den Sammelposten nach § 6 Absatz 2a EStG wurde der Auflösungsbetrag für den Sammelposten erklärt, der Buchwert zu Beginn des Gewinnermittlungszeitraums wurde jedoch nicht angegeben."},
    {659004, "Bei den Sammelposten nach § 6 Absatz 2a EStG wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums erklärt, der Auflösungsbetrag für den Sammelposten wurde jedoch nicht angegeben."},
    {659005, "Es wurden zu den Sammelposten nach § 6 Absatz 2a EStG Auflösungsbeträge erklärt, die Summe der Auflösungsbeträge wurde jedoch nicht angegeben."},
    {659006, "Es wurde die Summe der Auflösungsbeträge zu den Sammelposten nach § 6 Absatz 2a EStG angegeben, es wurden jedoch keine Angaben zu den Auflösungsbeträgen der Vorjahre getätigt."},
    {659007, "Es wurden für den Sammelposten nach § 6 Absatz 2a EStG der Buchwert zu Beginn des Wirtschaftsjahres, AfA/Auflösungsbetrag erklärt, der Restwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."},
    {659008, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums erfolgen."},
    {659521, "Es wurden für den Sammelposten nach § 6 Absatz 2a EStG der Buchwert zu Beginn des Wirtschaftsjahres und/oder der AfA/Auflösungsbetrag erklärt, der Restwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."},
    {659522, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums erfolgen."},
    {659523, "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, wurde jedoch nicht angegeben."},
    {659524, "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {659525, "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen wurde jedoch nicht angegeben."},
    {659526, "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {659527, "Es wurde die Summe der Anschaffungs-/Herstellungskosten / des Einlagewertes und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das Umlaufvermögen wurde jedoch nicht angegeben."},
    {659528, "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das Umlaufvermögen angegeben, es wurden jedoch keine Angaben zur Summe der Anschaffungs-/Herstellungskosten / des Einlagewertes oder der Summe der Zugänge getätigt."},
    {659549, "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, wurde jedoch nicht angegeben."},
    {659550, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den Zugängen erfolgen."},
    {659551, "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen wurde jedoch nicht angegeben."},
    {659552, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den Zugängen erfolgen."},
    {659553, "Es wurden Anschaffungs-/Herstellungskosten/Einlagewerte und/oder Zugänge und/oder Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen wurde jedoch nicht angegeben."},
    {659554, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine Angaben zu Anschaffungs-/Herstellungskosten/Einlagewert oder zu den Zugängen erfolgen."},
};

// Linear search over kMeldungen, which is cheap enough because it runs only while the table is
// being built. The rules of the column families and the item-name rules never come here, since
// they pass their composed text directly to the collector.
const char* meldungVon(int32_t nummer) {
    for (const Meldung& m : kMeldungen)
        if (m.nummer == nummer) return m.text;
    // A number in the class or pool data without a text stops the whole table from being built, so
    // a forgotten message shows up on the first call of partnerAssetTotalsRules and not only when
    // the rule fires.
    throw std::logic_error("no message for rule " + std::to_string(nummer));
}

// ---- fields and index spaces --------------------------------------------------------------------

const std::string kGruppe = "/AVSE/";
// Path segment that marks a row list. feldAn compares it with a whole segment, so it must match
// the container name in the form path exactly; a segment that merely starts with it counts as an
// ordinary container.
constexpr const char* kZeilen = "Einz";

// How a field's row level is read.
enum class Zeile { ausZustand, alle };

// A field by its form path ("/AVSE/..."): the partner from the state, index 1 at every container,
// the state's row (or rows 1 to 99) at "Einz".
OperandRef feldAn(const std::string& pfad, Zeile zeile = Zeile::ausZustand) {
    // Level 0 is the partner and has no segment of its own in the path, so it is put in before the
    // walk starts.
    std::vector<Ebene> ebenen{kAusZustand};
    std::size_t anfang = kGruppe.size();
    // Each round handles one segment, and the field name at the end counts as one too. After the
    // last segment anfang is the path length plus one, which ends the loop. For
    // "/AVSE/Umlaufvermoegen/Einz/E6507512" the levels become partner from state, 1, row from
    // state, 1.
    while (anfang <= pfad.size()) {
        std::size_t ende = pfad.find('/', anfang);
        if (ende == std::string::npos) ende = pfad.size();
        // The three-argument compare tests the segment against the full text of kZeilen, so both
        // length and content must agree.
        const bool istZeile = pfad.compare(anfang, ende - anfang, kZeilen) == 0;
        // Only the row segment depends on the caller's choice. With Zeile::alle the operand covers
        // the whole column; with the default it stays tied to the state's row, which is also what
        // bereichAn looks for when it decides whether a rule walks rows.
        ebenen.push_back(!istZeile ? Ebene(1) : zeile == Zeile::alle ? zeilen(1, kZeilenKappe) : Ebene(kAusZustand));
        anfang = ende + 1;
    }
    // The operand is named by the last segment alone. The container part survives only as levels,
    // which is why the rule builders keep the full path beside the operand when they need the
    // place of a rule.
    return feld(pfad.substr(pfad.rfind('/') + 1), std::move(ebenen));
}

// The index space of a rule reported on `gemeldet`: the partners, and the rows where the field lies
// in a row list.
Bereich bereichAn(const OperandRef& gemeldet) {
    // One entry more than the field has levels, because slot 0 is the sub-area. Level e of the
    // field therefore sits in slot e + 1 of both bounds.
    std::vector<int32_t> unten(gemeldet->ebenen.size() + 1, 1);
    // Must be set before the upper bounds are copied from the lower ones, so that slot 0 carries
    // the same marker in both.
    unten[0] = kKeinSubbereich;
    // Starting as a copy pins every level to the range 1 to 1; only the partner and row levels are
    // widened afterwards.
    std::vector<Obergrenze> oben(unten.begin(), unten.end());
    oben[1] = anzahl(0, kPartnerInstanceCap);
    // Starts at 1 because level 0, the partner, also comes from the state and already has its own
    // cap. For "/AVSE/Umlaufvermoegen/Einz/E6507511" only level 2 qualifies, so slot 4 of the five
    // slots 0 to 4 stays at 1 and slot 3 receives anzahl(2, 99). A field below "Sum" matches
    // nowhere and keeps one state per partner.
    for (std::size_t e = 1; e < gemeldet->ebenen.size(); ++e)
        if (gemeldet->ebenen[e].von == kAusZustand) oben[e + 1] = anzahl(static_cast<int32_t>(e), kZeilenKappe);
    return gruppenBereich(std::move(unten), std::move(oben));
}

// Rules gathered in a table; the rule path is `ort` and the name.
class Sammlung {
public:
    // The place given in ort only forms the rule path; which states the rule visits follows from
    // the reported field alone. So a rule can sit at the class container and still report a field
    // below "Sum". ort must come without a trailing slash, because one is added here: rule 657822
    // gets the path "/AVSE/Umlaufvermoegen/AVSE_657822".
    void add(int32_t nummer, const std::string& ort, const OperandRef& gemeldet, Bedingung kette,
             const std::string& meldung) {
        const std::string name = "AVSE_" + std::to_string(nummer);
        regeln.push_back(regel(name, ort + "/" + name).bereich(bereichAn(gemeldet)).wenn(std::move(kette)).meldung(
            gemeldet->name, meldung));
    }
    // A rule whose message is written out whole, placed in the container of its reported field.
    void add(int32_t nummer, const std::string& pfadDesFeldes, const OperandRef& gemeldet, Bedingung kette) {
        // Cuts the field name off the path to obtain the container. The path must belong to the
        // same field as gemeldet, since nothing here compares the two.
        add(nummer, pfadDesFeldes.substr(0, pfadDesFeldes.rfind('/')), gemeldet, std::move(kette), meldungVon(nummer));
    }
    // Filled in the order of the add calls and moved into the finished table at the end.
    std::vector<RegelBeschreibung> regeln;
};

// Two-term balance of a pool: residual and its opening book value given, opening - amount >= 0 and
// the residual differs from it.
Bedingung zweiTermeWeichtAb(const OperandRef& rest, const OperandRef& quelle, const OperandRef& abzug) {
    // The deduction is not tested for presence, unlike the other two operands. The third condition
    // keeps this rule apart from the negative-balance rule: opening 1000 less 200 gives 800, so a
    // residual of 750 fires here, whereas 1000 less 1200 gives -200 and never fires here whatever
    // the residual says.
    return und({sindAlleVorhanden({rest}), sindAlleVorhanden({quelle}),
                vergleiche(kGroesserGleich, zahl(quelle) - zahl(abzug), konst("0")),
                vergleiche(kUngleich, zahl(rest), zahl(quelle) - zahl(abzug))});
}

// ---- financial and current assets ---------------------------------------------------------------

// An amount column of a class: row field, total field, the items-without-total rule and the
// total-differs-from-sum rule.
struct Spalte {
    // Inserted into both composed messages of the column, in one of them twice, so it has to read
    // well in the middle of a German sentence.
    const char* wortlaut;
    // Field name below "Einz"; the total field in the next member lies below "Sum". Swapping the
    // two still compiles but yields paths that mix the wrong container and field.
    const char* zeile;
    const char* summe;
    int32_t ohneSumme;
    int32_t summeWeichtAb;
};

// These wordings are shared by the classes and appear verbatim in the composed messages. The
// messages in kMeldungen spell out their own wording, so a change here does not reach them.
constexpr const char* kKosten = "Anschaffungs-/Herstellungskosten/Einlagewert";
constexpr const char* kBeginn = "Buchwert zu Beginn des Gewinnermittlungszeitraums";
constexpr const char* kZugaenge = "Zugänge";
constexpr const char* kAbgaenge = "Abgänge";
constexpr const char* kEnde = "Buchwert am Ende des Gewinnermittlungszeitraums";

// The four rules of a balance line (totals or rows).
struct Ebenenregeln {
    // The four numbers are filled by position and share one type, so exchanging two of them
    // compiles and silently attaches a number and its message to the wrong check.
    int32_t abweichung;      // balance differs
    int32_t negativ;         // balance negative
    int32_t endePflicht;     // end value required
    int32_t herkunftPflicht; // starting column or additions required
};

// One asset class as data for klassenregeln, filled by position. The same columns serve three
// purposes: the sum checks use every column, the item-name rule uses every row field, and the
// balance uses only the four picked by saldoSpalten. The rule numbers for totals and rows are kept
// separately because both lines run through the same function.
struct Klasse {
    const char* pfad;      // below the group
    const char* wortlaut;  // the class in the column messages
    // Field name of the item description below "Einz"; rule bezeichnungsregel is reported on it.
    const char* bezeichnung;
    int32_t bezeichnungsregel;
    std::vector<Spalte> spalten;  // in form order; the balance reads S, Z, D, V by index
    // Positions in spalten of the starting column, additions, disposals and end value, in exactly
    // that order. They are used without a bounds check, so inserting or moving a column means
    // adjusting them. The two financial classes use 1 to 4 and so leave the cost column at 0 out
    // of the balance, while current assets use 0 to 3.
    std::array<std::size_t, 4> saldoSpalten;
    Ebenenregeln summenRegeln;
    Ebenenregeln zeilenRegeln;
};

// The list is created on the first call and shared by reference afterwards.
const std::vector<Klasse>& klassen() {
    static const std::vector<Klasse> k = {
        {"Finanzanlage/Unternehmensanteile",
         "Finanzanlagen: Anteile an Unternehmen",
         "E6507411",
         656510,
         {{kKosten, "E6507412", "E6507413", 656911, 657807},
          {kBeginn, "E6507414", "E6507415", 656912, 657802},
          {kZugaenge, "E6507416", "E6507417", 656913, 657803},
          {kAbgaenge, "E6507420", "E6507421", 656914, 657804},
          {kEnde, "E6507422", "E6507423", 656915, 657805}},
         {1, 2, 3, 4},
         {658070, 658073, 659523, 659524},
         {658170, 658173, 659549, 659550}},
        {"Finanzanlage/Andere",
         "Finanzanlagen: Andere",
         "E6507431",
         656512,
         {{kKosten, "E6507432", "E6507433", 656931, 657816},
          {kBeginn, "E6507434", "E6507435", 656932, 657812},
          {kZugaenge, "E6507436", "E6507437", 656933, 657813},
          {kAbgaenge, "E6507440", "E6507441", 656934, 657814},
          {kEnde, "E6507442", "E6507443", 656935, 657815}},
         {1, 2, 3, 4},
         {658075, 658077, 659525, 659526},
         {658175, 658177, 659551, 659552}},
        // Current assets have no opening book value: the costs are the starting column.
        {"Umlaufvermoegen",
         "Umlaufvermögen",
         "E6507511",
         656513,
         {{kKosten, "E6507512", "E6507513", 656941, 657825},
          {kZugaenge, "E6507514", "E6507515", 656942, 657822},
          {kAbgaenge, "E6507516", "E6507517", 656943, 657823},
          {kEnde, "E6507518", "E6507519", 656944, 657824}},
         {0, 1, 2, 3},
         {658080, 658082, 659527, 659528},
         {658180, 658182, 659553, 659554}},
    };
    return k;
}

// The four balance rules of one line of a class. The row's origin-missing rule is opened by the
// disposals or the end value, that of the totals by the end value alone.
void saldoEbene(Sammlung& s, const std::string& container, const Klasse& k, bool istZeile) {
    // Translates a balance role, 0 to 3, into a column by way of saldoSpalten, so the code below
    // need not know whether the class starts from an opening book value or from costs.
    const auto feldDer = [&](std::size_t i) {
        const Spalte& sp = k.spalten[k.saldoSpalten[i]];
        return feldAn(container + (istZeile ? sp.zeile : sp.summe));
    };
    const OperandRef anfang = feldDer(0), zugang = feldDer(1), abgang = feldDer(2), ende = feldDer(3);
    const std::string pfadEnde = container + ende->name;
    const Ebenenregeln& r = istZeile ? k.zeilenRegeln : k.summenRegeln;
    // Opening 1000, additions 200 and disposals 300 give 900. The same expression goes into the
    // difference rule and the negative rule, so the two always judge the same balance.
    const Zahl saldo = zahl(anfang) + zahl(zugang) - zahl(abgang);

    // All four rules report the end value, even the last one, which asks for other fields.
    // Disposals are missing from the operand list here although the balance subtracts them; the
    // negative rule lists all three.
    s.add(r.abweichung, pfadEnde, ende, saldoWeichtAb(ende, {anfang, zugang}, saldo));
    s.add(r.negativ, pfadEnde, ende, saldoNegativ(ende, {anfang, zugang, abgang}, saldo));
    s.add(r.endePflicht, pfadEnde, ende, gegebenDannPflicht({anfang, zugang, abgang}, {ende}));
    s.add(r.herkunftPflicht, pfadEnde, ende,
          istZeile ? gegebenDannPflicht({abgang, ende}, {anfang, zugang}) : bedingtePflicht({ende}, {anfang, zugang}));
}

// Per column: item values without a total, and the total against the sum of its items.
void spaltenregeln(Sammlung& s, const std::string& klasse, const Klasse& k) {
    for (const Spalte& sp : k.spalten) {
        // Zeile::alle is essential here. The reported total has no row level, so the rule runs
        // once per partner and the state offers no row from which an item could be read.
        const OperandRef einzel = feldAn(klasse + kZeilen + "/" + sp.zeile, Zeile::alle);
        const OperandRef summe = feldAn(klasse + "Sum/" + sp.summe);
        // Drops the trailing slash, since the collector adds its own separator before the rule
        // name.
        const std::string ort = klasse.substr(0, klasse.size() - 1);
        // For the additions of the second class the text reads "Bei Finanzanlagen: Andere: Zugänge
        // wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."
        s.add(sp.ohneSumme, ort, summe, gegebenDannPflicht({einzel}, {summe}),
              std::string("Bei ") + k.wortlaut + ": " + sp.wortlaut + " wurden Einzelwerte erklärt, die Summe (" +
                  sp.wortlaut + ") wurde jedoch nicht angegeben.");
        // Counterpart of the rule above: there the total is demanded, here it is compared with the
        // column. Items of 100, 250 and 50 stand against an expected total of 400.
        s.add(sp.summeWeichtAb, ort, summe, summeWeichtAb(summe, {einzel}),
              std::string("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei ") + k.wortlaut +
                  ": " + sp.wortlaut + " stimmt nicht mit dem erklärten Summenwert überein.");
    }
}

// The item name of every row that gives an amount.
void bezeichnungsregel(Sammlung& s, const std::string& klasse, const Klasse& k) {
    const std::string zeilen = klasse + kZeilen + "/";
    // Read at the state's row, as are the amounts gathered below, so that name and amounts always
    // come from the same row. Reporting this field is also what makes the rule walk the rows.
    const OperandRef bezeichnung = feldAn(zeilen + k.bezeichnung);
    Liste betraege;
    // Collects the row fields of all columns, so a row with nothing but costs also needs a name,
    // even where costs do not enter the balance.
    for (const Spalte& sp : k.spalten) betraege.push_back(feldAn(zeilen + sp.zeile));
    // The class wording names the class after the colon of its column messages.
    s.add(k.bezeichnungsregel, zeilen.substr(0, zeilen.size() - 1), bezeichnung,
          und({sindAlleLeer({bezeichnung}), istVorhanden(betraege)}),
          std::string("Bei der Einzelaufstellung bei \"") + k.wortlaut +
              "\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.");
}

// Each class contributes one item-name rule, two rules per column and eight balance rules: 19 for
// each financial class and 17 for current assets, 55 in total. A new entry in klassen() is picked
// up here without further code, but its eight balance rules need texts in kMeldungen.
void klassenregeln(Sammlung& s) {
    for (const Klasse& k : klassen()) {
        const std::string klasse = kGruppe + k.pfad + "/";
        bezeichnungsregel(s, klasse, k);
        spaltenregeln(s, klasse, k);
        saldoEbene(s, klasse + "Sum/", k, false);
        saldoEbene(s, klasse + kZeilen + "/", k, true);
    }
}

// ---- pools of low-value assets of earlier years -------------------------------------------------

struct Pool {
    // Unlike the column fields of a class, these three paths already include their container below
    // the group, so they are appended to kGruppe as they are.
    const char* beginn;
    const char* aufloesung;
    const char* rest;
    int32_t abweichung;  // 0: the balance-differs rule of this pool lies in another group
    int32_t negativ;
    int32_t restPflicht;
    int32_t beginnPflicht;
};

// The three pools that can still carry a residual. The fourth earlier year has no residual field
// and gets its own rules in pools().
constexpr Pool kPools[] = {
    {"Sammelposten_VZm1/E6517392", "Sammelposten_VZm1/E6517393", "Sammelposten_VZm1/E6517394", 0, 658090, 659521,
     659522},
    {"Sammelposten_VZm2/E6517396", "Sammelposten_VZm2/E6517397", "Sammelposten_VZm2/E6517398", 658071, 658091, 659007,
     659008},
    {"Sammelposten_VZm3/E6517401", "Sammelposten_VZm3/E6517402", "Sammelposten_VZm3/E6517403", 656836, 658092, 659001,
     659002},
};

// Adds the rules of the three pools with a residual, then those of the fully dissolved pool, then
// those of the grand total: eleven, three and three. All texts come from kMeldungen, because every
// call uses the short form of add.
void pools(Sammlung& s) {
    for (const Pool& p : kPools) {
        const std::string pfadRest = kGruppe + p.rest;
        const OperandRef beginn = feldAn(kGruppe + p.beginn);
        const OperandRef aufloesung = feldAn(kGruppe + p.aufloesung);
        const OperandRef rest = feldAn(pfadRest);
        // Without this guard the first pool would pass rule number 0, for which meldungVon finds
        // no text and throws.
        if (p.abweichung != 0) s.add(p.abweichung, pfadRest, rest, zweiTermeWeichtAb(rest, beginn, aufloesung));
        // Uses the same difference as the rule above, opening less dissolution, so a case excluded
        // there by its negative result is the subject of this one.
        s.add(p.negativ, pfadRest, rest, saldoNegativ(rest, {beginn, aufloesung}, zahl(beginn) - zahl(aufloesung)));
        s.add(p.restPflicht, pfadRest, rest, gegebenDannPflicht({beginn, aufloesung}, {rest}));
        // Reported on the residual although the opening value is the one demanded, so the rule
        // keeps its place and index space when the opening field is empty.
        s.add(p.beginnPflicht, pfadRest, rest, gegebenDannPflicht({aufloesung, rest}, {beginn}));
    }

    // The pool of the fourth earlier year is dissolved completely: the dissolution amount equals the
    // opening book value, and a non-zero value of either asks for the other; all report the amount.
    const std::string pfadAufloesung = kGruppe + "Sammelposten_VZm4/E6517406";
    // Both fields lie in the same container, so either path would give the same rule place; the
    // amount's path is kept because all three rules report it.
    const OperandRef beginn = feldAn(kGruppe + "Sammelposten_VZm4/E6517405");
    const OperandRef aufloesung = feldAn(pfadAufloesung);
    // Zero and empty are treated differently. An amount of 300 with an empty opening value fires,
    // but an entered 0 asks for nothing, since there is nothing to dissolve. The
    // gegebenDannPflicht rules of the other pools have no such comparison with zero written here.
    const auto nichtNullOhne = [](const OperandRef& gegeben, const OperandRef& gefordert) {
        return und({sindAlleVorhanden({gegeben}), vergleiche(kUngleich, zahl(gegeben), konst("0")),
                    sindAlleLeer({gefordert})});
    };
    // Needs both values: an opening value of 500 against a dissolution of 450 fires. Each of the
    // two rules that follow needs one of the fields empty, so at most one of the three can fire
    // for a partner.
    s.add(656959, pfadAufloesung, aufloesung,
          und({sindAlleVorhanden({aufloesung}), sindAlleVorhanden({beginn}),
               vergleiche(kUngleich, zahl(aufloesung), zahl(beginn))}));
    s.add(659003, pfadAufloesung, aufloesung, nichtNullOhne(aufloesung, beginn));
    s.add(659004, pfadAufloesung, aufloesung, nichtNullOhne(beginn, aufloesung));

    // Grand total of the dissolution amounts: the current year's total, then the first to fourth
    // earlier year; the current year's item rows take no part.
    const std::string pfadGesamt = kGruppe + "GesamtSum/E6517399";
    const OperandRef gesamt = feldAn(pfadGesamt);
    Liste betraege;
    // The first path is one container deeper than the others. feldAn derives the levels from the
    // segments, so mixed depths may stand in one list. None of the paths contains "Einz", so each
    // contributes a single value per partner.
    for (const char* pfad : {"Sammelposten_VZ/Sum/E6507394", "Sammelposten_VZm1/E6517393", "Sammelposten_VZm2/E6517397",
                             "Sammelposten_VZm3/E6517402", "Sammelposten_VZm4/E6517406"})
        betraege.push_back(feldAn(kGruppe + pfad));
    // With amounts of 100, 200, 300, 400 and 500 the expected grand total is 1500. The same list
    // feeds the two rules below, so a pool added to or removed from it changes all three alike.
    s.add(656960, pfadGesamt, gesamt, summeWeichtAb(gesamt, betraege));
    s.add(659005, pfadGesamt, gesamt, gegebenDannPflicht(betraege, {gesamt}));
    s.add(659006, pfadGesamt, gesamt, bedingtePflicht({gesamt}, betraege));
}

}  // namespace

// Entry point of the rule set. The table is built on the first call and kept until the program
// ends, so callers may hold on to the reference. If building throws, the static stays
// uninitialised and the next call tries again.
const RegelTabelle& partnerAssetTotalsRules() {
    static const RegelTabelle tabelle = [] {
        // The collector lives only during the build. Class rules are added before pool rules, 72
        // in all, and that order is the order in which they are handed to the table.
        Sammlung s;
        klassenregeln(s);
        pools(s);
        return RegelTabelle(std::move(s.regeln));
    }();
    return tabelle;
}

}  // namespace oska_q41_2021
