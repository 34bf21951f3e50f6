// Every book-value list gets the same presence pair (closing value missing beside movements;
// closing value without opening value or additions), and lists with a balance a second pair
// (closing value differs from the balance; balance negative). Row lists run one state per row of
// the partner instance, class totals one per partner. All report on the closing book value.
#include "rules-q41-2021/avse_salden/PartnerAssetBalanceRules.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/frame/lists/InstanceCaps.h"
#include "util/PathLevels.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// Default for the row lists that leave out their last initializer. Lists without an opening value
// need their own wording, because this one offers the opening value as a way out; the totals also
// bring their own texts.
const char* const kHerkunftFehlt =
    "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine Angabe "
    "zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den Zugängen erfolgen.";

// One item list: its row container below "/AVSE/", its columns (nullptr where the list has none),
// the closing-missing rule (its origin-missing rule is the next number) with their messages.
struct Zeilenliste {
    // Used twice: as text it becomes part of the rule paths, and its number of levels decides how
    // many indices each field of the list gets. A path with one container more or less therefore
    // changes the addressing as well.
    const char* pfad;
    // This column and the additions are the two origins of a closing value. No list lacks both, so
    // the origin-missing rule has at least one field to ask for.
    const char* beginn;
    const char* zugang;
    // This and the next two columns are the deductions. A nullptr column drops out of the
    // conditions and of the balance alike, so a list such as Grund_u_Boden, with neither of the
    // first two, needs no code of its own.
    const char* sonder;
    const char* afa;
    const char* abgang;
    // Set in every list, since each rule here either demands this field, tests it or reports on
    // it. It is passed on without a null check.
    const char* ende;
    // Zero together with herkunftFehltRegel in kVorjahrespool, which is fine only because that
    // list never goes through listenRegeln; there it would yield a rule called AVSE_0.
    int32_t endeFehltRegel;
    int32_t herkunftFehltRegel;
    const char* endeFehlt;
    const char* herkunftFehlt = kHerkunftFehlt;
};

// kSaldopaare picks its lists from here and from kSummen by position, so moving or inserting a row
// silently ties a balance rule to another list. New rows belong at the end. Both tables name the
// same containers in the same order and differ in field ids, rule numbers and texts.
const Zeilenliste kListen[] = {
    {"Grundstueck/Grund_u_Boden", "E6507014", "E6507016", nullptr, nullptr, "E6507020", "E6507022", 659529, 659530,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder der Zugang und/oder der Abgang "
     "erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden wurde "
     "jedoch nicht angegeben."},
    {"Grundstueck/Gebaeude", "E6507034", "E6507036", "E6507044", "E6507038", "E6507040", "E6507042", 659531, 659532,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die "
     "Sonderabschreibung nach § 7b EStG und/oder die AfA / der Auflösungsbetrag und/oder die Abgänge erklärt, der "
     "eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude wurde jedoch nicht angegeben."},
    {"Grundstueck/Andere", "E6507054", "E6507056", nullptr, "E6507058", "E6507060", "E6507062", 659533, 659534,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der "
     "Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des "
     "Gewinnermittlungszeitraums für grundstücksgleiche Rechte wurde jedoch nicht angegeben."},
    {"Arbeitszimmer/Anteil_Grund_u_Boden", "E6507114", "E6507116", nullptr, nullptr, "E6507120", "E6507122", 659535,
     659536,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Abgänge "
     "erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des "
     "häuslichen Arbeitszimmers wurde jedoch nicht angegeben."},
    {"Arbeitszimmer/Anteil_Gebauede", "E6507134", "E6507136", nullptr, "E6507138", "E6507140", "E6507142", 659537,
     659538,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der "
     "Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des "
     "Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers wurde jedoch nicht angegeben."},
    {"Immaterielle_WG", "E6507246", "E6507247", nullptr, "E6507248", "E6507249", "E6507250", 659539, 659540,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der "
     "Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des "
     "Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter wurde jedoch nicht angegeben."},
    {"Bewegliche_WG/KFZ", "E6507314", "E6507316", "E6507318", "E6507320", "E6507322", "E6507324", 659541, 659542,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der "
     "Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert "
     "am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge wurde jedoch nicht angegeben."},
    {"Bewegliche_WG/Buero", "E6507334", "E6507336", "E6507338", "E6507340", "E6507342", "E6507344", 659543, 659544,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der "
     "Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert "
     "am Ende des Gewinnermittlungszeitraums für Büroausstattung wurde jedoch nicht angegeben."},
    {"Bewegliche_WG/Andere", "E6507354", "E6507356", "E6507358", "E6507360", "E6507362", "E6507364", 659545, 659546,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der "
     "Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert "
     "am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter wurde jedoch nicht angegeben."},
    {"Sammelposten_VZ", nullptr, "E6507384", nullptr, "E6507385", nullptr, "E6507386", 659547, 659548,
     "Es wurden die Zugänge und/oder die AfA / der Auflösungsbetrag erklärt, der eingetragene Buchwert am Ende des "
     "Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG wurde jedoch "
     "nicht angegeben.",
     "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine Angabe zu den "
     "Zugängen erfolgen."},
};

// The class totals: one state per partner; the origin-missing rule asks for the end total given.
const Zeilenliste kSummen[] = {
    {"Grundstueck/Grund_u_Boden", "E6507015", "E6507017", nullptr, nullptr, "E6507021", "E6507023", 659501, 659502,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Grundstueck/Gebaeude", "E6507035", "E6507037", "E6507045", "E6507039", "E6507041", "E6507043", 659503, 659504,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7b EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude angegeben, es wurden jedoch keine Angaben zu der Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Grundstueck/Andere", "E6507055", "E6507057", nullptr, "E6507059", "E6507061", "E6507063", 659505, 659506,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Arbeitszimmer/Anteil_Grund_u_Boden", "E6507115", "E6507117", nullptr, nullptr, "E6507121", "E6507123", 659507,
     659508,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Arbeitszimmer/Anteil_Gebauede", "E6507135", "E6507137", nullptr, "E6507139", "E6507141", "E6507143", 659509,
     659510,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Immaterielle_WG", "E6507225", "E6507226", nullptr, "E6507227", "E6507228", "E6507229", 659511, 659512,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Bewegliche_WG/KFZ", "E6507315", "E6507317", "E6507319", "E6507321", "E6507323", "E6507325", 659513, 659514,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Bewegliche_WG/Buero", "E6507335", "E6507337", "E6507339", "E6507341", "E6507343", "E6507345", 659515, 659516,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Bewegliche_WG/Andere", "E6507355", "E6507357", "E6507359", "E6507361", "E6507363", "E6507365", 659517, 659518,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Sammelposten_VZ", nullptr, "E6507393", nullptr, "E6507394", nullptr, "E6507395", 659519, 659520,
     "Es wurde die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG angegeben, es wurden jedoch keine Angaben zur der Summe der Zugänge getätigt."},
};

// The first of the earlier years' pools: no item rows and no totals block, its fields lie
// directly in the pool's container. Only its balance-differs rule is in this group.
const Zeilenliste kVorjahrespool = {"Sammelposten_VZm1", "E6517392", nullptr, nullptr, "E6517393", nullptr,
                                    "E6517394", 0, 0, nullptr, nullptr};

// The balance texts, by rule number.
struct Regeltext {
    // Looked up by value, so the rows may stand in any order; they are sorted only for reading. A
    // number must occur once, because the search stops at the first match.
    int32_t nummer;
    const char* text;
};

// Each text spells out the formula that saldo builds from the columns of its list. Whoever adds or
// removes a column has to adjust the matching texts too: the pool of the current year reads
// additions minus depreciation, exactly its two non-null columns. Every non-zero number in
// kSaldopaare has its row here.
const Regeltext kSaldoTexte[] = {
    {658046, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."},
    {658048, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658055, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."},
    {658057, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658060, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."},
    {658062, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658063, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658064, "Die Summe des eingetragenen Restwertes am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG (Zugänge (Summe) - AfA/Auflösungsbetrag (Summe)) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658065, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."},
    {658067, "Die Summe des eingetragenen Restwertes am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Zugänge (Summe) - AfA/Auflösungsbetrag (Summe)) ab."},
    {658068, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ab."},
    {658106, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)."},
    {658108, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658110, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7b EStG - AfA/Auflösungsbetrag - Abgänge)."},
    {658112, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7b EStG - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658115, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)."},
    {658117, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658121, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)."},
    {658124, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658130, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)."},
    {658133, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658146, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)."},
    {658148, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658155, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge)."},
    {658157, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658160, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge)."},
    {658162, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658163, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658164, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG (Zugänge - AfA/Auflösungsbetrag) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {658165, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge)."},
    {658167, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Zugänge - AfA/Auflösungsbetrag) ab."},
};

// A linear search is enough, as it runs once per balance rule while the table is being built, not
// for each payload.
const char* saldoText(int32_t nummer) {
    for (const Regeltext& t : kSaldoTexte)
        if (t.nummer == nummer) return t.text;
    // Reached only for a number without a text. No number in kSaldopaare ends here; a new pair
    // entered without its text would hand a null message to the rule.
    return nullptr;
}

// Where a list's fields lie below its container: item rows "Einz", the totals block "Sum", or
// directly in the container.
enum class Schicht { Zeilen, Summe, Keine };

// The balance pair of a list: the balance-differs and the balance-negative rule (0: none here).
struct Saldopaar {
    // Points into the constant tables above, which live as long as the program, so nothing is
    // owned here.
    const Zeilenliste* liste;
    // Has to fit the table the list comes from: Summe for kSummen, Zeilen for kListen. The list
    // itself does not record its layer, and a wrong value would address valid field ids on the
    // wrong level.
    Schicht schicht;
    // Has no zero case: saldoRegeln builds this rule for every pair, unlike the next one.
    int32_t weicht;
    int32_t negativ;
};

// Of the totals only the last five, indices 5 to 9, have a balance pair here, while all ten row
// lists have one. The row numbers are the totals' numbers plus 100, for example 658046 and 658146.
// The differs rule does not always have the lower number: with 658065 and 658063 it is the higher
// one, so neither number can be derived from the other and both are written out.
const Saldopaar kSaldopaare[] = {
    {&kSummen[5], Schicht::Summe, 658046, 658048},  {&kSummen[6], Schicht::Summe, 658055, 658057},
    {&kSummen[7], Schicht::Summe, 658060, 658062},  {&kSummen[8], Schicht::Summe, 658065, 658063},
    {&kSummen[9], Schicht::Summe, 658067, 658064},  {&kVorjahrespool, Schicht::Keine, 658068, 0},
    {&kListen[0], Schicht::Zeilen, 658106, 658108}, {&kListen[1], Schicht::Zeilen, 658110, 658112},
    {&kListen[2], Schicht::Zeilen, 658115, 658117}, {&kListen[3], Schicht::Zeilen, 658121, 658124},
    {&kListen[4], Schicht::Zeilen, 658130, 658133}, {&kListen[5], Schicht::Zeilen, 658146, 658148},
    {&kListen[6], Schicht::Zeilen, 658155, 658157}, {&kListen[7], Schicht::Zeilen, 658160, 658162},
    {&kListen[8], Schicht::Zeilen, 658165, 658163}, {&kListen[9], Schicht::Zeilen, 658167, 658164},
};

// Serves both as the rule's name and as the last part of its path, so the two cannot drift apart.
// Number 659529 gives AVSE_659529 and, for the first row list, the path
// /AVSE/Grundstueck/Grund_u_Boden/Einz/AVSE_659529.
std::string name(int32_t nummer) { return "AVSE_" + std::to_string(nummer); }

// How a list's rules address its fields: the layers of a field, the iteration range and the
// container that prefixes the rule paths and the reported field.
struct Adresse {
    // One set of layers serves all fields of a list, because they are siblings in the same
    // container; only the field id changes.
    std::vector<Ebene> ebenen;
    // Must describe the same levels as `ebenen`, with its bounds shifted by one slot. Both are
    // therefore derived together in adresse and not set separately.
    Bereich bereich;
    // Ends in a slash, so a rule name can be appended directly.
    std::string ort;
};

// Derives all three parts from the container path and the layer. As an example take a path for
// which tiefe is 3 and item rows: the layers are state, 1, 1, state, 1, which makes six
// dimensions, with the partner bound in slot 1 and the row bound in slot 4. For a totals block the
// fourth layer is 1 and its bound stays 1.
Adresse adresse(const Zeilenliste& l, Schicht schicht) {
    const std::string pfad = std::string("/AVSE/") + l.pfad;
    // Levels below the partner: one per container, then the row or totals layer where there is
    // one, then the field; a state is a field's path.
    const auto tiefe = oska::util::pathLevels(pfad);
    // Starts with every container level fixed at index 1; only the levels that repeat are replaced
    // below. The next line writes element 0, so the path must have at least one level.
    std::vector<Ebene> ebenen(tiefe, 1);
    // Level 0 is the partner instance. Taking it from the state keeps all fields of a rule within
    // the same partner; a fixed 1 would read the first partner's values each time.
    ebenen[0] = kAusZustand;
    // Rows take their index from the state as well, so the opening value of row 2 is set against
    // the closing value of row 2. The totals block occurs once and gets a fixed 1, and with
    // Schicht::Keine the level must be left out, or the field would sit one level too deep.
    if (schicht != Schicht::Keine) ebenen.push_back(schicht == Schicht::Zeilen ? kAusZustand : Ebene{1});
    // The field's own index, which has to come last since the order of the layers is the order of
    // the path.
    ebenen.push_back(1);
    // One more than there are layers, because slot 0 of the bounds lies ahead of the partner. A
    // layer at index i thus has its bounds at i + 1. Read the size only after the last push_back.
    const std::size_t dimensionen = ebenen.size() + 1;
    // Every level starts at 1, as instance numbers do; only slot 0 is overwritten.
    std::vector<int32_t> unten(dimensionen, 1);
    unten[0] = kKeinSubbereich;
    // An upper bound of 1 on top of the lower bound of 1 pins a level to a single pass. That is
    // right for containers, the totals block and the field, so only partner and row levels are
    // opened up below.
    std::vector<Obergrenze> oben(dimensionen, 1);
    oben[0] = kKeinSubbereich;
    // The first argument is the level as counted in `ebenen`, the slot written is one higher;
    // hence 0 here goes with slot 1.
    oben[1] = anzahl(0, kPartnerInstanceCap);
    // The same shift for the rows: their layer was appended after tiefe containers and so has
    // index tiefe, with its bound in slot tiefe + 1. Without this line the range would stop at the
    // first row of each partner.
    if (schicht == Schicht::Zeilen) oben[tiefe + 1] = anzahl(static_cast<int32_t>(tiefe), 99);
    // Has to follow the same three cases as the layers above. With Schicht::Keine just the slash
    // remains, giving for instance /AVSE/Sammelposten_VZm1/AVSE_658068.
    const char* block = schicht == Schicht::Zeilen ? "/Einz/" : schicht == Schicht::Summe ? "/Sum/" : "/";
    // `ebenen` may be moved from here because its size has already been taken and nothing below
    // reads it.
    return {std::move(ebenen), gruppenBereich(unten, oben), pfad + block};
}

// Turns column ids into field references at the list's address. Ids that are nullptr are skipped
// and not replaced by a placeholder, so the result can be shorter than the input and a position no
// longer tells which column it holds; the order is kept.
Liste felder(const Adresse& a, std::initializer_list<const char*> ids) {
    Liste out;
    // For the current year's pool the five columns shrink to two, additions and depreciation.
    // Callers that care about the first entries have to check the columns themselves, as
    // saldoRegeln does.
    for (const char* id : ids)
        if (id != nullptr) out.push_back(feld(id, a.ebenen));
    return out;
}

// `zeilen`: the rules walk the item rows "Einz"; else the one totals block "Sum".
void listenRegeln(const Zeilenliste& l, bool zeilen, std::vector<RegelBeschreibung>& regeln) {
    // The caller has to pass the flag that fits the table, true for kListen and false for kSummen.
    // It selects the address here and the form of the second condition below.
    const Adresse a = adresse(l, zeilen ? Schicht::Zeilen : Schicht::Summe);
    // Any column but the closing value can set this rule off, deductions included. The closing
    // value itself is the field demanded, so it must not appear among the triggers.
    regeln.push_back(regel(name(l.endeFehltRegel), a.ort + name(l.endeFehltRegel))
                         .bereich(a.bereich)
                         .wenn(gegebenDannPflicht(felder(a, {l.beginn, l.zugang, l.sonder, l.afa, l.abgang}),
                                                  felder(a, {l.ende})))
                         .meldung(l.ende, l.endeFehlt));
    // Rows and totals differ in what sets this rule off. In a row the deductions count too: a row
    // holding nothing but depreciation is covered by this rule and by the one above. In a totals
    // block only a closing total does, so a lone depreciation total is left to the rule above. The
    // origins are handed over as one list, and the texts ask for either of them, not for both.
    regeln.push_back(regel(name(l.herkunftFehltRegel), a.ort + name(l.herkunftFehltRegel))
                         .bereich(a.bereich)
                         .wenn(zeilen ? gegebenDannPflicht(felder(a, {l.sonder, l.afa, l.abgang, l.ende}),
                                                           felder(a, {l.beginn, l.zugang}))
                                      : bedingtePflicht(felder(a, {l.ende}), felder(a, {l.beginn, l.zugang})))
                         .meldung(l.ende, l.herkunftFehlt));
}

// Opening value (where the list has one) plus additions minus each deduction, left to right.
Zahl saldo(const Liste& terme, bool mitAnfang) {
    // Requires at least one term; element 0 is read unchecked. Every list with a balance pair has
    // at least two. The terms are field references and no payload is at hand, so what is built up
    // here is the calculation, to be filled with values when the rule runs.
    Zahl wert = zahl(terme[0]);
    // Only the second term can be an addition, and only if the flag says so. With opening value
    // 1000, additions 200 and disposals 50 the terms give 1000 + 200 - 50 = 1150. Without the flag
    // each term after the first is deducted: additions 500 and depreciation 100 give 400.
    for (std::size_t i = 1; i < terme.size(); ++i)
        wert = (mitAnfang && i == 1) ? wert + zahl(terme[i]) : wert - zahl(terme[i]);
    return wert;
}

void saldoRegeln(const Saldopaar& s, std::vector<RegelBeschreibung>& regeln) {
    const Zeilenliste& l = *s.liste;
    // The same address as in listenRegeln for this list and layer, so presence and balance rules
    // walk the same instances.
    const Adresse a = adresse(l, s.schicht);
    // The order matters: saldo relies on opening value, additions and then the deductions, and
    // nothing in the resulting list marks which is which.
    const Liste terme = felder(a, {l.beginn, l.zugang, l.sonder, l.afa, l.abgang});
    // Both columns have to exist for the second term to be an addition. The earlier year's pool
    // shows why the opening value alone is not enough: its terms are opening value and
    // depreciation, so 400 and 100 must give 300, whereas a flag set by the opening value would
    // make it 500.
    const Zahl b = saldo(terme, l.beginn != nullptr && l.zugang != nullptr);
    const OperandRef ende = feld(l.ende, a.ebenen);
    // Both balance rules share name, path, range and reported field and differ only in number and
    // condition. The number also selects the text, which keeps message and rule together. The
    // captures are references to locals, so the lambda must not outlive this call. The condition
    // is taken by value so that it can be moved into the rule.
    const auto baue = [&](int32_t nummer, Bedingung kette) {
        regeln.push_back(
            regel(name(nummer), a.ort + name(nummer)).bereich(a.bereich).wenn(std::move(kette)).meldung(l.ende,
                                                                                                       saldoText(nummer)));
    };
    // Only the origins go in beside the balance here, not the deductions. For a list lacking one
    // of the two columns the list has a single entry.
    baue(s.weicht, saldoWeichtAb(ende, felder(a, {l.beginn, l.zugang}), b));
    // Gets the full list of terms, deductions included, unlike the rule above, but the same
    // balance. Both rules thus judge one and the same calculation. The zero check keeps the
    // earlier year's pool from producing a rule AVSE_0 without a text.
    if (s.negativ != 0) baue(s.negativ, saldoNegativ(ende, terme, b));
}

std::vector<RegelBeschreibung> alleRegeln() {
    // Ends up with 71 rules: two for each of the ten totals and ten row lists, and 31 from the
    // sixteen balance pairs, one of which has no negative rule.
    std::vector<RegelBeschreibung> regeln;
    // Totals come before rows, which keeps the presence rules in ascending order, 659501 to 659520
    // and then 659529 to 659548. The balance rules follow in the order of kSaldopaare, not by
    // number.
    for (const Zeilenliste& l : kSummen) listenRegeln(l, false, regeln);
    for (const Zeilenliste& l : kListen) listenRegeln(l, true, regeln);
    for (const Saldopaar& s : kSaldopaare) saldoRegeln(s, regeln);
    return regeln;
}

}  // namespace

const RegelTabelle& partnerAssetBalanceRules() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The language guarantees that concurrent first calls initialize it once. The
    // messages are string literals, so the pointers handed to the rules stay valid just as long.
    static const RegelTabelle tabelle(alleRegeln());
    return tabelle;
}

}  // namespace oska_q41_2021
