// Every item list gets the item triple from the item-list family, per partner instance, at
// the depth its path gives. Messages are stored whole per item because their wording follows no
// one pattern ("zu den", "zu", "für"). The mandatory totals and profits run from the document-level
// list and visit the partner instances themselves; the disposal check pairs by partner key.
#include "rules-q41-2021/se_ausgaben/PartnerSonderausgabenRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/frame/lists/InstanceCaps.h"
#include "util/PathLevels.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// One item list of the special calculation: a list of rows with description and amount, and a
// total over the rows. The members are filled by position in the table below and most of them have
// the same type, so two swapped strings would still compile.
struct SePosten {
    const char* container;  // below "/SE/Sonderberechnung/"
    // Field number of the total over the rows; the missing-total and the sum rule are about this
    // field.
    const char* summe;
    const char* bezeichnung;
    const char* betrag;
    // Rule numbers in the order row rule, missing total, sum. The array that postenRegeln returns
    // is ordered differently: missing total first, sum second, row rule last. For the gifts row
    // that means 630396 is the row rule, 630397 the missing total and 630398 the sum.
    PostenNummern nummern;
    // The three messages follow the order of the numbers above: description and amount not given
    // together, row amount without a total, total different from the sum of the rows.
    const char* meldungZeile;
    const char* meldungOhneSumme;
    const char* meldungSumme;
};

// In rule-number order; the rule lists call them in form order.
const SePosten kPosten[] = {
    // restricted special expenses, non-deductible share
    {"Sonder_BAus/Beschr_abziehbare_SonderBAus_nicht_abziehbar/Geschenke", "E6304001", "E6304005", "E6304006", {630396,
     630397, 630398},
     "Die Bezeichnung und der Betrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für "
     "Geschenke (nicht abziehbar) müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für Geschenke "
     "(nicht abziehbar) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu den beschränkt "
     "abziehbaren Sonderbetriebsausgaben für Geschenke (nicht abziehbar) stimmt nicht mit dem "
     "erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/Beschr_abziehbare_SonderBAus_nicht_abziehbar/Bewirtung", "E6304101", "E6304103", "E6304104", {630399,
     630400, 630401},
     "Die Bezeichnung und der Betrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für "
     "Bewirtungsaufwendungen (nicht abziehbar) müssen in der Einzelaufstellung gemeinsam angegeben "
     "werden.",
     "Es wurde ein Einzelbetrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für "
     "Bewirtungsaufwendungen (nicht abziehbar) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu den beschränkt "
     "abziehbaren Sonderbetriebsausgaben für Bewirtungsaufwendungen (nicht abziehbar) stimmt nicht "
     "mit dem erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/Beschr_abziehbare_SonderBAus_nicht_abziehbar/Arbeitszimmer", "E6305102", "E6305105", "E6305106",
     {630402, 630403, 630404},
     "Die Bezeichnung und der Betrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für ein "
     "häusliches Arbeitszimmer (nicht abziehbar) müssen in der Einzelaufstellung gemeinsam angegeben "
     "werden.",
     "Es wurde ein Einzelbetrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für ein "
     "häusliches Arbeitszimmer (nicht abziehbar) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu den beschränkt "
     "abziehbaren Sonderbetriebsausgaben für ein häusliches Arbeitszimmer (nicht abziehbar) stimmt "
     "nicht mit dem erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/Beschr_abziehbare_SonderBAus_nicht_abziehbar/Sonst", "E6304301", "E6304305", "E6304306", {630405,
     630406, 630407},
     "Die Bezeichnung und der Betrag zu sonstigen beschränkt abziehbaren Sonderbetriebsausgaben "
     "(nicht abziehbar) müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu sonstigen beschränkt abziehbaren Sonderbetriebsausgaben (nicht "
     "abziehbar) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu sonstigen beschränkt "
     "abziehbaren Sonderbetriebsausgaben (nicht abziehbar) stimmt nicht mit dem erklärten "
     "Gesamtbetrag überein."},
    // restricted special expenses, deductible share
    {"Sonder_BAus/Beschr_abziehbare_SonderBAus_abziehbar/Geschenke", "E6304002", "E6304007", "E6304008", {630408,
     630409, 630410},
     "Die Bezeichnung und der Betrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für "
     "Geschenke (abziehbar) müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für Geschenke "
     "(abziehbar) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu den beschränkt "
     "abziehbaren Sonderbetriebsausgaben für Geschenke (abziehbar) stimmt nicht mit dem erklärten "
     "Gesamtbetrag überein."},
    {"Sonder_BAus/Beschr_abziehbare_SonderBAus_abziehbar/Bewirtung", "E6304102", "E6304105", "E6304106", {630411,
     630412, 630413},
     "Die Bezeichnung und der Betrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für "
     "Bewirtungsaufwendungen (abziehbar) müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für "
     "Bewirtungsaufwendungen (abziehbar) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu den beschränkt "
     "abziehbaren Sonderbetriebsausgaben für Bewirtungsaufwendungen (abziehbar) stimmt nicht mit dem "
     "erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/Beschr_abziehbare_SonderBAus_abziehbar/Verpflegung", "E6305002", "E6305005", "E6305006", {630414,
     630415, 630416},
     "Die Bezeichnung und der Betrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für "
     "Verpflegungsmehraufwendungen (abziehbar) müssen in der Einzelaufstellung gemeinsam angegeben "
     "werden.",
     "Es wurde ein Einzelbetrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für "
     "Verpflegungsmehraufwendungen (abziehbar) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu den beschränkt "
     "abziehbaren Sonderbetriebsausgaben für Verpflegungsmehraufwendungen (abziehbar) stimmt nicht "
     "mit dem erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/Beschr_abziehbare_SonderBAus_abziehbar/Arbeitszimmer", "E6303101", "E6303103", "E6303104", {630417,
     630418, 630419},
     "Die Bezeichnung und der Betrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für "
     "Aufwendungen für ein häusliches Arbeitszimmer (abziehbar) müssen in der Einzelaufstellung "
     "gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für Aufwendungen "
     "für ein häusliches Arbeitszimmer (abziehbar) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu den beschränkt "
     "abziehbaren Sonderbetriebsausgaben für Aufwendungen für ein häusliches Arbeitszimmer "
     "(abziehbar) stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/Beschr_abziehbare_SonderBAus_abziehbar/Sonst", "E6304302", "E6304307", "E6304308", {630420, 630421,
     630422},
     "Die Bezeichnung und der Betrag zu sonstigen beschränkt abziehbaren Sonderbetriebsausgaben "
     "(abziehbar) müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu sonstigen beschränkt abziehbaren Sonderbetriebsausgaben "
     "(abziehbar) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu sonstigen beschränkt "
     "abziehbaren Sonderbetriebsausgaben (abziehbar) stimmt nicht mit dem erklärten Gesamtbetrag "
     "überein."},
    // car and travel costs
    {"Sonder_BAus/KFZ_u_Fahrtkosten/Leasing", "E6305801", "E6305802", "E6305803", {630423, 630424, 630425},
     "Die Bezeichnung und der Betrag zu Leasingkosten müssen in der Einzelaufstellung gemeinsam "
     "angegeben werden.",
     "Es wurde ein Einzelbetrag zu Leasingkosten angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Leasingkosten stimmt "
     "nicht mit dem erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/KFZ_u_Fahrtkosten/Steuer_Versicherung_Maut", "E6305903", "E6305908", "E6305909", {630426, 630427,
     630428},
     "Die Bezeichnung und der Betrag zu Steuern, Versicherungen und Maut müssen in der "
     "Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu Steuern, Versicherungen und Maut angegeben, aber nicht der "
     "Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Steuern, Versicherungen "
     "und Maut stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/KFZ_u_Fahrtkosten/Sonst", "E6306003", "E6306004", "E6306005", {630429, 630430, 630431},
     "Die Bezeichnung und der Betrag zu sonstigen tatsächlichen Fahrtkosten ohne AfA und Zinsen "
     "müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu sonstigen tatsächlichen Fahrtkosten ohne AfA und Zinsen angegeben, "
     "aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu sonstigen tatsächlichen "
     "Fahrtkosten ohne AfA und Zinsen stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Nutzungseinlage", "E6306103", "E6306104", "E6306105", {630432, 630433,
     630434},
     "Die Bezeichnung und der Betrag zu Fahrtkosten für nicht zum Betriebsvermögen gehörende "
     "Fahrzeuge müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu Fahrtkosten für nicht zum Betriebsvermögen gehörende Fahrzeuge "
     "angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Fahrtkosten für nicht "
     "zum Betriebsvermögen gehörende Fahrzeuge stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg", "E6302701", "E6302702", "E6302703", {630435, 630436,
     630437},
     "Die Bezeichnung und der Betrag zu Fahrtkosten für Wege zwischen Wohnung und erster "
     "Betriebsstätte / Familienheimfahrten (pauschaliert oder tatsächlich) müssen in der "
     "Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu Fahrtkosten für Wege zwischen Wohnung und erster Betriebsstätte / "
     "Familienheimfahrten (pauschaliert oder tatsächlich) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Fahrtkosten für Wege "
     "zwischen Wohnung und erster Betriebsstätte / Familienheimfahrten (pauschaliert oder "
     "tatsächlich) stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/KFZ_u_Fahrtkosten/Entfernungspausch_Familienheimfahrt", "E6303702", "E6303704", "E6303705", {630438,
     630439, 630440},
     "Die Bezeichnung und der Betrag zu mindestens abziehbaren Fahrtkosten für Wege zwischen Wohnung "
     "und erster Betriebsstätte (Entfernungspauschale) / Familienheimfahrten müssen in der "
     "Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu mindestens abziehbaren Fahrtkosten für Wege zwischen Wohnung und "
     "erster Betriebsstätte (Entfernungspauschale) / Familienheimfahrten angegeben, aber nicht der "
     "Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu mindestens abziehbaren "
     "Fahrtkosten für Wege zwischen Wohnung und erster Betriebsstätte (Entfernungspauschale) / "
     "Familienheimfahrten stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    // non-deductible special expenses (one level higher)
    {"Sonder_BAus/Nicht_abziehbar", "E6303601", "E6303602", "E6303603", {630441, 630442, 630443},
     "Die Bezeichnung und der Betrag zu nicht abziehbaren Beträgen müssen in der Einzelaufstellung "
     "gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu nicht abziehbaren Beträgen angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu nicht abziehbaren "
     "Beträgen stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    // profit additions, investment deduction and shares of results of the profit determination (one level higher)
    {"Ermittlung_Gewinn/Gewinnzuschlag_6c_u_6b", "E6306401", "E6306403", "E6306404", {630444, 630445, 630446},
     "Die Bezeichnung und der Betrag zu Gewinnzuschlägen nach § 6c in Verbindung mit § 6b Absatz 7 "
     "und 10 EStG (bei der Ermittlung des Gewinns) müssen in der Einzelaufstellung gemeinsam "
     "angegeben werden.",
     "Es wurde ein Einzelbetrag zu Gewinnzuschlägen nach § 6c in Verbindung mit § 6b Absatz 7 und 10 "
     "EStG (bei der Ermittlung des Gewinns) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Gewinnzuschlägen nach § "
     "6c in Verbindung mit § 6b Absatz 7 und 10 EStG (bei der Ermittlung des Gewinns) stimmt nicht "
     "mit dem erklärten Gesamtbetrag überein."},
    {"Ermittlung_Gewinn/InvestAbzugsbetrag_P7g", "E6304804", "E6304807", "E6304808", {630447, 630448, 630449},
     "Die Bezeichnung und der Betrag zu Investitionsabzugsbeträgen nach § 7g Absatz 1 EStG (bei der "
     "Ermittlung des Gewinns) müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu Investitionsabzugsbeträgen nach § 7g Absatz 1 EStG (bei der "
     "Ermittlung des Gewinns) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu "
     "Investitionsabzugsbeträgen nach § 7g Absatz 1 EStG (bei der Ermittlung des Gewinns) stimmt "
     "nicht mit dem erklärten Gesamtbetrag überein."},
    {"Ermittlung_Gewinn/Ergebnisanteil_Bet_PersG", "E6306703", "E6306708", "E6306709", {630450, 630451, 630452},
     "Die Bezeichnung und der Betrag zu Ergebnisanteilen aus Beteiligungen an Personengesellschaften "
     "(auch Kostenträgergemeinschaften) (bei der Ermittlung des Gewinns) müssen in der "
     "Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu Ergebnisanteilen aus Beteiligungen an Personengesellschaften (auch "
     "Kostenträgergemeinschaften) (bei der Ermittlung des Gewinns) angegeben, aber nicht der "
     "Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Ergebnisanteilen aus "
     "Beteiligungen an Personengesellschaften (auch Kostenträgergemeinschaften) (bei der Ermittlung "
     "des Gewinns) stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    // other special expenses deductible without restriction
    {"Sonder_BAus/Sonst_unbeschraenkt/Erhaltungsaufwand", "E6304313", "E6304314", "E6304315", {630489, 630490, 630491},
     "Die Bezeichnung und der Betrag zu Erhaltungsaufwendungen (ohne solche für Gebäude und "
     "Kraftfahrzeuge) müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu Erhaltungsaufwendungen (ohne solche für Gebäude und "
     "Kraftfahrzeuge) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Erhaltungsaufwendungen "
     "(ohne solche für Gebäude und Kraftfahrzeuge) stimmt nicht mit dem erklärten Gesamtbetrag "
     "überein."},
    {"Sonder_BAus/Sonst_unbeschraenkt/EDV", "E6304405", "E6304406", "E6304407", {630492, 630493, 630494},
     "Die Bezeichnung und der Betrag für laufende EDV-Kosten müssen in der Einzelaufstellung "
     "gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag für laufende EDV-Kosten angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu laufenden EDV-Kosten "
     "stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/Sonst_unbeschraenkt/Arbeitsmittel", "E6304408", "E6304409", "E6304410", {630495, 630496, 630497},
     "Die Bezeichnung und der Betrag für Arbeitsmittel müssen in der Einzelaufstellung gemeinsam "
     "angegeben werden.",
     "Es wurde ein Einzelbetrag für Arbeitsmittel angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten für Arbeitsmittel stimmt "
     "nicht mit dem erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/Sonst_unbeschraenkt/Abfall", "E6304411", "E6304412", "E6304413", {630498, 630499, 630500},
     "Die Bezeichnung und der Betrag zu Kosten für Abfallbeseitigung und Entsorgung müssen in der "
     "Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu Kosten für Abfallbeseitigung und Entsorgung angegeben, aber nicht "
     "der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Kosten für "
     "Abfallbeseitigung und Entsorgung stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    {"Sonder_BAus/Sonst_unbeschraenkt/Verpackung_Transport", "E6304414", "E6304415", "E6304416", {630501, 630502,
     630503},
     "Die Bezeichnung und der Betrag zu Kosten für Verpackung und Transport müssen in der "
     "Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu Kosten für Verpackung und Transport angegeben, aber nicht der "
     "Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Kosten für Verpackung "
     "und Transport stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    // tax-free income and partial deductions of the profit determination (one level higher)
    {"Ermittlung_Gewinn/P3_26_26a_26b_abziehbar", "E6307203", "E6307209", "E6307210", {630504, 630505, 630506},
     "Die Bezeichnung und der Betrag zu steuerfreien Einnahmen nach § 3 Nummer 26, 26a, 26b EStG "
     "müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu steuerfreien Einnahmen nach § 3 Nummer 26, 26a, 26b EStG "
     "angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu steuerfreien Einnahmen "
     "nach § 3 Nummer 26, 26a, 26b EStG stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    {"Ermittlung_Gewinn/P3_sonst", "E6307204", "E6307252", "E6307253", {630507, 630508, 630509},
     "Die Bezeichnung und der Betrag zu steuerfreien Einnahmen nach § 3 EStG (ohne Nummer 26, 26a, "
     "26b und Teileinkünfteverfahren) müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu steuerfreien Einnahmen nach § 3 EStG (ohne Nummer 26, 26a, 26b und "
     "Teileinkünfteverfahren) angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu steuerfreien Einnahmen "
     "nach § 3 EStG (ohne Nummer 26, 26a, 26b und Teileinkünfteverfahren) stimmt nicht mit dem "
     "erklärten Gesamtbetrag überein."},
    {"Ermittlung_Gewinn/P3_26_26a_26b_nicht_abziehbar", "E6307206", "E6307254", "E6307255", {630510, 630511, 630512},
     "Die Bezeichnung und der Betrag zu nicht abziehbaren Betriebsausgaben nach § 3 Nummer 26, 26a, "
     "26b EStG müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu nicht abziehbaren Betriebsausgaben nach § 3 Nummer 26, 26a, 26b "
     "EStG angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu nicht abziehbaren "
     "Betriebsausgaben nach § 3 Nummer 26, 26a, 26b EStG stimmt nicht mit dem erklärten Gesamtbetrag "
     "überein."},
    {"Ermittlung_Gewinn/P3c_1", "E6307207", "E6307256", "E6307257", {630513, 630514, 630515},
     "Die Bezeichnung und der Betrag zu nicht abziehbaren Betriebsausgaben nach § 3c Absatz 1 EStG "
     "müssen in der Einzelaufstellung gemeinsam angegeben werden.",
     "Es wurde ein Einzelbetrag zu nicht abziehbaren Betriebsausgaben nach § 3c Absatz 1 EStG "
     "angegeben, aber nicht der Gesamtbetrag.",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu nicht abziehbaren "
     "Betriebsausgaben nach § 3c Absatz 1 EStG stimmt nicht mit dem erklärten Gesamtbetrag überein."},
};

// Layers of the item container below /SE: the partner from the state, 1 for every container
// further down.
std::vector<Ebene> ebenenVon(const std::string& pfad) {
    // The depth is taken from the path because the containers do not all lie equally deep:
    // "Sonder_BAus/Nicht_abziehbar" is one element shorter than
    // "Sonder_BAus/KFZ_u_Fahrtkosten/Leasing".
    const auto tiefe = oska::util::pathLevels(pfad);
    std::vector<Ebene> ebenen(tiefe, 1);
    // Needs a path with at least one element, otherwise there is no first layer to overwrite. The
    // paths built in this file start with "/SE", which is the repeated partner element.
    ebenen[0] = kAusZustand;
    return ebenen;
}
// Upper bounds matching ebenenVon layer by layer. The first layer runs over the partner instances
// up to the cap, and the deeper containers are bounded by 1, so the partner is what varies.
std::vector<Obergrenze> obenVon(const std::string& pfad) {
    // The size comes from ebenenVon so that bounds and layers cannot drift apart when a path
    // changes its depth.
    std::vector<Obergrenze> oben(ebenenVon(pfad).size(), 1);
    oben[0] = anzahl(0, kPartnerInstanceCap);
    return oben;
}

// Turns each table row into three rules and appends them, so a new item list needs no more than a
// new row in kPosten.
void postenDazu(std::vector<RegelBeschreibung>& regeln) {
    for (const SePosten& a : kPosten) {
        const std::string pfad = std::string("/SE/Sonderberechnung/") + a.container;
        // Filled by position: container path, layers, bounds, then total, description and amount,
        // then numbers and messages. The total comes before the description, as in SePosten.
        const Posten p{pfad,     ebenenVon(pfad), obenVon(pfad),  a.summe,           a.bezeichnung,
                       a.betrag, a.nummern,        a.meldungZeile, a.meldungOhneSumme, a.meldungSumme};
        // The loop keeps the returned array alive until it ends, which is why its elements can be
        // moved out instead of copied.
        for (RegelBeschreibung& r : postenRegeln(p, "SE_")) regeln.push_back(std::move(r));
    }
}

// The partial-income rows carry a description, an amount and a correction amount; each of the two
// amount columns has its own total with the missing-total and sum rules of an item, and the row
// rule asks for all three fields together (no exemption for an amount 0).
void teileinkuenfteDazu(std::vector<RegelBeschreibung>& regeln) {
    // The rules are appended as 630454 to 630457 first and 630453 last, because the row rule spans
    // both amount columns and is built once after the loop.
    const std::string pfad = "/SE/Sonderberechnung/Ermittlung_Gewinn/Teileinkuenfte_P8b";
    const char* const bezeichnung = "E6306906";
    const char* const betrag = "E6306907";
    const char* const korrektur = "E6306909";
    // Ends with a space on purpose: the messages append "(Gesamtbetrag)" or "(Korrekturbetrag)"
    // directly behind it.
    const std::string thema =
        "zu bereits berücksichtigten Beträgen, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt ";
    // One amount column seen as an item list of its own. Both columns share the container and the
    // description field and differ in total, row amount, rule numbers and the word used in the
    // messages.
    struct Spalte {
        const char* summe;
        // The field in the row, not the total. In the list below, the plain name betrag is the
        // local constant for E6306907, while this member receives either of the two row fields.
        const char* betrag;
        PostenNummern nummern;  // no row rule: the pair rule below replaces it
        const char* art;
    };
    // First pass: rows E6306907 against total E6306902, rules 630454 and 630455. Second pass: rows
    // E6306909 against total E6306903, rules 630456 and 630457. The loop iterates over a temporary
    // list that lives until the loop is done.
    for (const Spalte& s : {Spalte{"E6306902", betrag, {0, 630454, 630455}, "(Gesamtbetrag)"},
                            Spalte{"E6306903", korrektur, {0, 630456, 630457}, "(Korrekturbetrag)"}}) {
        // The row-rule number is 0 and its message is empty because that rule is thrown away
        // below; neither may reach the rule list.
        const Posten p{pfad,
                       ebenenVon(pfad),
                       obenVon(pfad),
                       s.summe,
                       bezeichnung,
                       s.betrag,
                       s.nummern,
                       "",
                       "Es wurde ein Einzelbetrag " + thema + s.art + " angegeben, aber nicht der Gesamtbetrag.",
                       "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + thema + s.art +
                           " stimmt nicht mit dem erklärten Gesamtbetrag überein."};
        // postenRegeln builds the full triple in any case. The third element is the row rule,
        // which knows a description and one amount and cannot express the three-field condition of
        // these rows, so it is left behind in the array.
        std::array<RegelBeschreibung, 3> drei = postenRegeln(p, "SE_");
        regeln.push_back(std::move(drei[0]));  // missing total
        regeln.push_back(std::move(drei[1]));  // sum; the pair rule below replaces the row rule
    }

    // Coordinates of a field in a row: the container's layers, then the row number from the state,
    // then 1 for the field itself. Both the partner and the row thus come from the state.
    std::vector<Ebene> zeile = ebenenVon(pfad);
    zeile.insert(zeile.end(), {kAusZustand, 1});
    // One slot more than the field has layers, because the first slot stands for the sub-area,
    // which is switched off here. The remaining lower bounds are 1.
    std::vector<int32_t> unten(zeile.size() + 1, 1);
    unten[0] = kKeinSubbereich;
    // Built to the same length as the lower bounds: one slot for the sub-area, the container's
    // layers, then row and field. If a layer is added to zeile, it has to be added here too.
    std::vector<Obergrenze> oben{kKeinSubbereich};
    for (const Obergrenze& g : obenVon(pfad)) oben.push_back(g);
    // The row layer comes directly after the container's layers, so counted from 0 its position
    // equals their number; the partner is position 0 in the same way in obenVon. Rows are bounded
    // by 99, and the field layer is fixed at 1.
    oben.insert(oben.end(), {anzahl(static_cast<int32_t>(ebenenVon(pfad).size()), 99), 1});
    // Reports on the description field of a row that has some but not all of the three entries. A
    // row with description and amount but no correction amount is reported; a row with all three,
    // or with none of them, is not. Since the range includes the row layer, each faulty row is
    // judged by itself.
    regeln.push_back(regel("SE_630453", pfad + "/Einz/SE_630453")
                         .bereich(gruppenBereich(unten, oben))
                         .wenn(alleOderKeines({feld(bezeichnung, zeile), feld(betrag, zeile), feld(korrektur, zeile)}))
                         .meldung(bezeichnung, "Die Bezeichnung, der Betrag und der Korrekturbetrag " + thema +
                                                   "(Gesamtbetrag) müssen in der Einzelaufstellung gemeinsam "
                                                   "angegeben werden."));
}

// Item totals compared with the totals of other items, one state per partner: the reduction
// amounts against the five addition amounts, and the commuting-cost correction against the car
// costs.
void summenVergleicheDazu(std::vector<RegelBeschreibung>& regeln) {
    // The depth counts the path elements including "SE" and the field, and the sub-area slot is
    // added on top: depth 6 gives seven slots. The partner in slot 1 is the one layer whose upper
    // bound is more than a fixed 1, so a rule is evaluated once per partner.
    const auto summenBereich = [](std::size_t tiefe) {
        std::vector<int32_t> unten(tiefe + 1, 1);
        unten[0] = kKeinSubbereich;
        std::vector<Obergrenze> oben(tiefe + 1, 1);
        oben[0] = kKeinSubbereich;
        oben[1] = anzahl(0, kPartnerInstanceCap);
        return gruppenBereich(unten, oben);
    };
    // Reference to a total of the partner now being evaluated. The number of levels must match the
    // field's real path, again with "SE" and the field counted, or the reference points to no such
    // field.
    const auto summenFeld = [](const char* id, std::size_t ebenen) {
        std::vector<Ebene> e(ebenen, 1);
        e[0] = kAusZustand;
        return feld(id, e);
    };

    const std::string herabsetzung = "/SE/Sonderberechnung/Sonder_BAus/Herabsetzung_P7g/Sum/";
    // Six levels: SE, Sonderberechnung, Sonder_BAus, Herabsetzung_P7g, Sum and the field. The same
    // figure goes into summenBereich for the two rules below.
    const OperandRef reduktion = summenFeld("E6303102", 6);
    // The five addition amounts. The profit formula in gewinnDazu adds the same five fields, so a
    // change to this set usually concerns both places.
    Liste hinzurechnungen;
    for (const char* id : {"E6309607", "E6309606", "E6307302", "E6307402", "E6307502"})
        hinzurechnungen.push_back(summenFeld(id, 6));
    // Covers the case with no addition amount at all. One filled addition amount, whatever its
    // value, is enough to silence this rule and hand the question to SE_630573.
    regeln.push_back(regel("SE_630563", herabsetzung + "SE_630563")
                         .bereich(summenBereich(6))
                         .wenn(und({sindAlleVorhanden({reduktion}), sindAlleLeer(hinzurechnungen)}))
                         .meldung("E6303102",
                                  "Es werden Herabsetzungsbeträge nach § 7g Absatz 2 Satz 3 EStG geltend gemacht, "
                                  "obwohl keine Hinzurechnungsbeträge nach § 7g Absatz 2 Satz 1 EStG erklärt werden."));
    // Needs an addition amount to be present, so that it and SE_630563 never report together for
    // one partner. A reduction of 500 against additions of 300 and 100 is reported because 500 is
    // greater than 400; a reduction of exactly 400 is accepted.
    regeln.push_back(regel("SE_630573", herabsetzung + "SE_630573")
                         .bereich(summenBereich(6))
                         .wenn(und({sindAlleVorhanden({reduktion}), istVorhanden(hinzurechnungen),
                                    vergleiche(kGroesser, zahl(reduktion), summe(hinzurechnungen))}))
                         .meldung("E6303102",
                                  "Die geltend gemachten Herabsetzungsbeträge dürfen die Hinzurechnungsbeträge nicht "
                                  "übersteigen (§ 7g Absatz 2 EStG)."));

    // A car-cost total counts as without costs when it reads as 0 or, failing that, is empty.
    std::vector<Bedingung> kette{vergleiche(kGroesser, zahl(summenFeld("E6302701", 7)), konst("0"))};
    // The four totals of actual or flat car costs. They lie one level deeper than the reduction
    // totals above because of the extra group KFZ_u_Fahrtkosten, hence 7.
    for (const char* id : {"E6305801", "E6305903", "E6306003", "E6306103"}) {
        const OperandRef t = summenFeld(id, 7);
        // Each total adds one condition to the chain, and the chain is joined with "and": a single
        // total that is filled with something other than 0 is enough to keep the rule silent.
        kette.push_back(oder({vergleiche(kGleich, zahl(t), konst("0")), sindAlleLeer({t})}));
    }
    // With a correction of 120 and the four cost totals empty or 0 the rule reports; with leasing
    // costs of 80 it does not, since only the presence of costs matters here and not whether they
    // cover the correction. A correction of 0 fails the first condition and is never reported.
    regeln.push_back(regel("SE_630564", "/SE/Sonderberechnung/Sonder_BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg/Sum/"
                                        "SE_630564")
                         .bereich(summenBereich(7))
                         .wenn(und(std::move(kette)))
                         .meldung("E6302701",
                                  "Der Korrekturbetrag zu den Kfz-Kosten für Wege zwischen Wohnung und Betriebsstätte "
                                  "kann nicht ohne Angabe von tatsächlichen beziehungsweise pauschalierten Kfz-Kosten "
                                  "vorliegen."));
}

// The amounts of the special business expenses in form-line order, with their path depth (SE and
// the field counted) and how each enters the computed total.
enum class Anteil { kA, kB, kMinus };
// One summand of the special business expenses. The level count is stored beside the field number
// because the amounts lie at different depths, from 4 to 7, and the table gives no path from which
// to derive it.
struct Ausgabenbetrag {
    const char* feld;
    std::size_t ebenen;
    Anteil anteil;
};
// Short names for the enumerators, so that the table below stays one narrow line per field.
constexpr Anteil kA = Anteil::kA;
constexpr Anteil kB = Anteil::kB;
constexpr Anteil kMinus = Anteil::kMinus;
// This table decides which fields count as entered amounts and which are added. The kMinus rows
// are the exception to watch: they join the list of sources, but the subtraction itself is written
// out by field number in ausgabenSummeDazu. A further kMinus row would therefore not be subtracted
// until a term is added there, and its level count has to agree in both places.
const Ausgabenbetrag kAusgabenbetraege[] = {
    {"E6302304", 4, kA},
    {"E6301501", 6, kA},
    {"E6301601", 6, kA},
    {"E6301701", 6, kA},
    {"E6301801", 6, kA},
    {"E6301901", 5, kA},
    {"E6302001", 5, kA},
    {"E6302101", 5, kA},
    {"E6302201", 5, kA},
    {"E6303102", 6, kA},
    {"E6302301", 6, kA},
    {"E6303302", 5, kA},
    {"E6302401", 5, kA},
    {"E6303201", 7, kB},
    {"E6303703", 7, kB},
    {"E6303301", 7, kB},
    {"E6303901", 7, kB},
    {"E6304004", 7, kB},
    {"E6304003", 7, kB},
    {"E6304801", 7, kB},
    {"E6304304", 7, kB},
    {"E6304313", 7, kB},
    {"E6304402", 7, kB},
    {"E6304405", 7, kB},
    {"E6304408", 7, kB},
    {"E6304411", 7, kB},
    {"E6304414", 7, kB},
    {"E6304501", 7, kB},
    {"E6304202", 7, kB},
    {"E6304303", 7, kB},
    {"E6305001", 7, kB},
    {"E6305101", 7, kB},
    {"E6305201", 6, kB},
    {"E6304901", 7, kB},
    {"E6304002", 7, kB},
    {"E6304102", 7, kB},
    {"E6305002", 7, kB},
    {"E6303101", 7, kB},
    {"E6304302", 7, kB},
    {"E6305801", 7, kB},
    {"E6305903", 7, kB},
    {"E6306003", 7, kB},
    {"E6306103", 7, kB},
    {"E6302701", 7, kMinus},
    {"E6303702", 7, kB},
    {"E6303601", 6, kMinus},
};

// The total of the special business expenses: an entry for every partner instance present (from
// the document-level list), a total other than 0 needs an amount, and the total must equal group A
// plus group B less the commuting-cost correction and the non-deductible expenses.
void ausgabenSummeDazu(std::vector<RegelBeschreibung>& regeln) {
    // The three rules split the cases of the total: not entered for an existing partner, entered
    // without any amount, and entered but different from the computed value.
    const std::string pfad = "/SE/Sonderberechnung/Sonder_BAus/Summe_BAus/";
    const char* const summeFeld = "E6305301";
    // Six slots: the switched-off sub-area, the partner, and four fixed layers down to the total
    // field, which itself has five levels.
    const Bereich bereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1});
    // Same scheme as the total references above: the partner from the state and 1 on the remaining
    // layers, with the depth supplied by the table row.
    const auto einzelFeld = [](const char* id, std::size_t ebenen) {
        std::vector<Ebene> e(ebenen, 1);
        e[0] = kAusZustand;
        return feld(id, e);
    };
    const OperandRef gesamt = einzelFeld(summeFeld, 5);
    // The full list serves the emptiness check and names the sources of the total; the two groups
    // hold just the amounts that are added.
    Liste alle, gruppeA, gruppeB;
    for (const Ausgabenbetrag& b : kAusgabenbetraege) {
        alle.push_back(einzelFeld(b.feld, b.ebenen));
        // Reuses the reference just appended, so the group and the full list refer to the same
        // field. Rows marked kMinus fall through both tests and end up in the full list alone.
        if (b.anteil == kA) gruppeA.push_back(alle.back());
        if (b.anteil == kB) gruppeB.push_back(alle.back());
    }
    // Example: 1000 in group A and 500 in group B, less a commuting-cost correction of 200 and
    // non-deductible expenses of 50, give 1250. The two subtracted fields carry the same level
    // counts as their table rows, 7 and 6.
    const Zahl berechnet = summe(gruppeA) + summe(gruppeB) - zahl(einzelFeld("E6302701", 7)) -
                           zahl(einzelFeld("E6303601", 6));

    // An empty total alone would not tell a forgotten entry from a partner instance that does not
    // exist, so the presence of the SE container for the current state is asked first.
    regeln.push_back(regel("SE_630597", pfad + "SE_630597")
                         .bereich(bereich)
                         .wenn(und({containerVorhandenAusZustand("SE", 1, kKeinSubbereich,
                                                                 container("/SE", {kAusZustand})),
                                    sindAlleLeer({gesamt})}))
                         .meldung(summeFeld,
                                  "Es liegt kein Eintrag zur Summe der Sonderbetriebsausgaben vor. Sofern Sie keine "
                                  "Sonderbetriebsausgaben haben oder diese nicht geltend machen möchten, tragen Sie "
                                  "bitte eine \"0\" in einer Ausgabenposition (zum Beispiel in Zeile 56) ein."));
    // A total of 0 without amounts passes, whereas a total of 700 without amounts is reported. The
    // list includes the two subtracted fields, so a lone entry in one of them already counts as an
    // amount for this rule.
    regeln.push_back(regel("SE_630604", pfad + "SE_630604")
                         .bereich(bereich)
                         .wenn(und({sindAlleVorhanden({gesamt}), vergleiche(kUngleich, zahl(gesamt), konst("0")),
                                    sindAlleLeer(alle)}))
                         .meldung(summeFeld, "Es wurde die Summe der Sonderbetriebsausgaben eingetragen, es wurden "
                                             "aber keine Einzelwerte angegeben."));
    // Takes the full list of sources next to the computed value, so the subtracted fields are
    // named as sources too. With the amounts from the example above, a declared total of 1300 is
    // reported because 1250 was computed.
    regeln.push_back(regel("SE_630614", pfad + "SE_630614")
                         .bereich(bereich)
                         .wenn(wertWeichtAb(gesamt, alle, berechnet))
                         .meldung(summeFeld, "Der bei der Summe der Sonderbetriebsausgaben eingetragene Wert "
                                             "entspricht nicht der sich rechnerisch ergebenden Summe aus den "
                                             "erklärten Einzelwerten."));
}

// The corrected, the pre-addition and the taxable profit of the special calculation: each must be
// entered for every partner instance present (document-level list) and agree with its components.
void gewinnDazu(std::vector<RegelBeschreibung>& regeln) {
    // The rules form a chain: SE_630648 checks the corrected profit against its parts, SE_630644
    // builds the profit before the addition on it, and SE_630645 builds the taxable profit on
    // that. The later links use the declared values, not recomputed ones, so an error in one link
    // is not carried into the next as a further finding by itself.
    const std::string pfad = "/SE/Sonderberechnung/Ermittlung_Gewinn/";
    // Fields directly in a container of the profit determination have five levels, totals six.
    const auto gewinnFeld = [](const char* id, bool summe = false) {
        std::vector<Ebene> e(summe ? 6 : 5, 1);
        e[0] = kAusZustand;
        return feld(id, e);
    };
    // Counts slots, not field levels: the sub-area slot is included. A five-level field therefore
    // needs 6 and a total in a "Sum" group needs 7, whereas summenBereich above takes the level
    // count and adds the slot itself.
    const auto bereich = [](std::size_t positionen) {
        std::vector<int32_t> unten(positionen, 1);
        unten[0] = kKeinSubbereich;
        std::vector<Obergrenze> oben(positionen, 1);
        oben[0] = kKeinSubbereich;
        // The partner layer, directly behind the sub-area slot, is the one that varies; the others
        // stay at 1.
        oben[1] = anzahl(0, kPartnerInstanceCap);
        return gruppenBereich(unten, oben);
    };

    // A profit figure that has to be entered whenever the partner instance exists. The three rules
    // differ in nothing but these strings.
    struct Pflicht {
        // Serves as the rule's name and also as the last element of its path, so it is written
        // once.
        const char* name;
        const char* container;
        const char* feld;
        const char* meldung;
    };
    const Pflicht pflichten[] = {
        {"SE_630640", "Korrektur_GuV", "E6306801",
         "Es liegt kein Eintrag zum korrigierten Gewinn/Verlust der Sonderberechnung vor."},
        {"SE_630641", "Stpfl_GuV", "E6307002",
         "Es liegt kein Eintrag zum Gewinn/Verlust der Sonderberechnung vor Anwendung des § 4 Absatz 4a EStG vor."},
        {"SE_630642", "Stpfl_GuV", "E6307202",
         "Es liegt kein Eintrag zum steuerpflichtigen Gewinn/Verlust der Sonderberechnung vor."},
    };
    for (const Pflicht& p : pflichten) {
        // Two conditions as in SE_630597: the partner instance exists and the figure is empty. An
        // entered 0 is an entry and satisfies the rule. The range has 6 slots because the three
        // figures lie directly in their container and have five levels.
        regeln.push_back(regel(p.name, pfad + p.container + "/" + p.name)
                             .bereich(bereich(6))
                             .wenn(und({containerVorhandenAusZustand("SE", 1, kKeinSubbereich,
                                                                     container("/SE", {kAusZustand})),
                                        sindAlleLeer({gewinnFeld(p.feld)})}))
                             .meldung(p.feld, p.meldung));
    }

    // Used twice: as the result checked by SE_630644 and as a summand in SE_630645.
    const OperandRef vorHinzurechnung = gewinnFeld("E6307002");
    const OperandRef steuerpflichtig = gewinnFeld("E6307202");
    // Example: a corrected profit of 1000, a value of 200 in E6308105 and a correction amount of
    // -50 in E6306903 make 1150; any other figure in E6307002 is reported. The last two summands
    // are totals in "Sum" groups and need the longer reference.
    regeln.push_back(
        regel("SE_630644", pfad + "Stpfl_GuV/SE_630644")
            .bereich(bereich(6))
            .wenn(summeWeichtAb(vorHinzurechnung, {gewinnFeld("E6306801"), gewinnFeld("E6308105", true),
                                                   gewinnFeld("E6306903", true)}))
            .meldung("E6307002",
                     "Der Gewinn/Verlust der Sonderberechnung vor Anwendung des § 4 Absatz 4a EStG entspricht nicht dem "
                     "korrigierten Gewinn/Verlust nach Berücksichtigung des InvStG und des Teileinkünfteverfahrens "
                     "beziehungsweise § 8b KStG (Korrekturbetrag)."));
    // Continues the example: 1150 before the addition plus an addition amount of 30 must give a
    // taxable profit of 1180. It relies on the declared E6307002, so if that figure is wrong but
    // the addition fits, SE_630644 reports and this rule does not.
    regeln.push_back(regel("SE_630645", pfad + "Stpfl_GuV/SE_630645")
                         .bereich(bereich(6))
                         .wenn(summeWeichtAb(steuerpflichtig, {vorHinzurechnung, gewinnFeld("E6307102")}))
                         .meldung("E6307202",
                                  "Der steuerpflichtige Gewinn/Verlust der Sonderberechnung entspricht nicht dem Gewinn "
                                  "vor Anwendung des § 4 Absatz 4a EStG zuzüglich des Hinzurechnungsbetrags nach § 4 "
                                  "Absatz 4a EStG."));
    // Compares the presence of the two totals, not their values. Both are filled by the two
    // columns handled in teileinkuenfteDazu, and the second one enters SE_630644, so a missing
    // correction total would otherwise show up just as a deviating profit. Seven slots, since the
    // fields lie in a "Sum" group.
    regeln.push_back(regel("SE_630646", pfad + "Teileinkuenfte_P8b/Sum/SE_630646")
                         .bereich(bereich(7))
                         .wenn(alleOderKeines({gewinnFeld("E6306902", true), gewinnFeld("E6306903", true)}))
                         .meldung("E6306902", "Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren "
                                              "beziehungsweise § 8b KStG wurden nicht gemeinsam angegeben."));

    // The corrected profit, computed left to right from the carried-over income.
    struct Glied {
        // Field number of one term of the profit formula.
        const char* feld;
        bool summe;  // a total in a "Sum" group
        // True when the term is subtracted, false when it is added.
        bool abzug;
    };
    // The signs follow the wording of the message below: expenses, tax-free income and the
    // investment deduction reduce the profit, non-deductible expenses and additions raise it. The
    // second value must match where the field lies, because it selects between five and six
    // levels.
    const Glied glieder[] = {
        {"E6305601", false, true},  {"E6307203", true, true},  {"E6307204", true, true},
        {"E6307205", false, true},  {"E6307206", true, false}, {"E6307207", true, false},
        {"E6307208", false, false}, {"E6309607", true, false}, {"E6309606", true, false},
        {"E6307302", true, false},  {"E6307402", true, false}, {"E6307502", true, false},
        {"E6306401", true, false},  {"E6304804", true, true},  {"E6306702", true, false},
        {"E6306703", true, false},
    };
    // The income that opens the formula stands outside the table because it has no operator in
    // front of it. The list collects it and the terms as sources for the comparison.
    Liste quellen{gewinnFeld("E6305501")};
    Zahl gewinn = zahl(quellen.front());
    // Builds the sources and the formula in step, so a new table row takes effect in both. Income
    // of 1000, expenses of 600 in E6305601 and 50 in E6307206 give 1000 - 600 + 50 = 450.
    for (const Glied& g : glieder) {
        quellen.push_back(gewinnFeld(g.feld, g.summe));
        // The operand is the reference appended on the line before, so the append has to come
        // first.
        gewinn = g.abzug ? gewinn - zahl(quellen.back()) : gewinn + zahl(quellen.back());
    }
    // Compares the declared corrected profit with the formula. This declared value is the first
    // summand of SE_630644, which makes this rule the start of the chain. The range needs 6 slots
    // for the five-level result field, even though many of the sources lie a level deeper.
    regeln.push_back(
        regel("SE_630648", pfad + "Korrektur_GuV/SE_630648")
            .bereich(bereich(6))
            .wenn(wertWeichtAb(gewinnFeld("E6306801"), quellen, gewinn))
            .meldung("E6306801",
                     "Der korrigierte Gewinn/Verlust der Sonderberechnung entspricht nicht den Sonderbetriebseinnahmen "
                     "abzüglich der Summe der Sonderbetriebsausgaben und der steuerfreien Einnahmen zuzüglich nicht "
                     "abziehbarer Betriebsausgaben, korrigiert um die Investitionsabzugsbeträge (nach § 7g Absatz 1 und "
                     "§ 7g Absatz 2 EStG), den Gewinnzuschlag nach § 6c in Verbindung mit § 6b Absatz 7 und 10 EStG, "
                     "die Hinzurechnungen beziehungsweise Abrechnungen beim Wechsel der Gewinnermittlungsart sowie um "
                     "die Ergebnisanteile aus Beteiligungen an Personengesellschaften."));
}

// The remaining book values of the disposed assets against the disposal totals of the eleven
// fixed-asset classes of the asset register of the partner with the same key (document level,
// one state per key).
void abgaengeDazu(std::vector<RegelBeschreibung>& regeln) {
    // Differs from the helpers above in its first layer: the instance is found through the partner
    // key, not taken as a running number from the state. Partner 2 in one form need not be
    // instance 2 in the other, so equal positions would compare different partners.
    const auto verknuepft = [](const char* id, std::size_t ebenen) {
        std::vector<Ebene> e(ebenen, 1);
        e[0] = kVerknuepft;
        return feld(id, e);
    };
    const OperandRef restbuchwerte = verknuepft("E6302401", 5);
    // Collects the disposal totals that are added up on the other side of the comparison.
    Liste abgaenge;
    for (const char* id : {"E6507021", "E6507041", "E6507061", "E6507121", "E6507141"})
        abgaenge.push_back(verknuepft(id, 5));
    // This total has four levels where the other ten have five, so it is added by itself between
    // the two loops. With the wrong level count its reference would not match the field's path.
    abgaenge.push_back(verknuepft("E6507228", 4));
    for (const char* id : {"E6507323", "E6507343", "E6507363", "E6507421", "E6507441"})
        abgaenge.push_back(verknuepft(id, 5));
    // Compares when the book value, the field Beteiligter_2 and a disposal total are present.
    // Without the last condition a partner with no disposals in the register would be compared
    // against nothing. Book values of 5000 match disposals of 3000 and 2000; with 3000 and 1500
    // the rule reports, and it would do so as well if the disposals were the higher side.
    regeln.push_back(
        regel("SE_630657", "/SE/Sonderberechnung/Sonder_BAus/Weitere_Angabe/SE_630657")
            .bereich(verknuepfterBereich({kKeinSubbereich, kVerknuepft, 1, 1, 1, 1},
                                         {kKeinSubbereich, kVerknuepft, 1, 1, 1, 1}, {"/AVSE", "/SE"}))
            .wenn(und({sindAlleVorhanden({restbuchwerte}), sindAlleVorhanden({verknuepft("Beteiligter_2", 2)}),
                       istVorhanden(abgaenge), vergleiche(kUngleich, zahl(restbuchwerte), summe(abgaenge))}))
            .meldung("E6302401",
                     "Die Summe der in der Anlage AVSE erklärten Abgänge (Summe der Werte aus der Spalte \"Abgänge\" "
                     "ohne Abgänge des Umlaufvermögens) entspricht nicht den Restbuchwerten der ausgeschiedenen "
                     "Wirtschaftsgüter in der Anlage SE."));
}

}  // namespace

// Entry point for the rules of this file. The building functions live in an unnamed namespace, so
// a new one has no effect until it is listed here.
const RegelTabelle& partnerSonderausgabenRules() {
    // Created on the first call and shared by later ones; the language makes this first
    // initialisation thread-safe. The listed functions just append to the vector they are given
    // and read nothing back from it, so none of them relies on another having run before.
    static const RegelTabelle tabelle{postenDazu, teileinkuenfteDazu, summenVergleicheDazu, ausgabenSummeDazu,
                                      gewinnDazu, abgaengeDazu};
    return tabelle;
}

}  // namespace oska_q41_2021
