// Every rule is a single chain over fields named by their form path. A field whose path runs
// through "Einz" is read at the row of the current state; a rule reported on such a field walks the
// rows of the runner's group instance (1 to min(getAnzahl, 99)), every other rule has the one state
// of its reported field. The rule path is the container of the reported field and the rule name.
#include "rules-q41-2021/av_summen/AssetRegisterTotalsRules.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// ---- messages -----------------------------------------------------------------------------------

struct Meldung {
    // Has to be unique, because meldungVon() returns the first match and a second entry with the
    // same number would never be reached. The 71 entries match the 71 rules built below: 48 for
    // the classes, 19 for the pool lines, two for the fourth earlier year and two for the grand
    // total.
    int32_t nummer;
    // Points to a string literal, which lives as long as the program, so the pointer can be handed
    // on without a question of ownership.
    const char* text;
};

// Every message once, by rule number.
constexpr Meldung kMeldungen[] = {
    {608055, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."},
    {608057, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608060, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."},
    {608062, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608063, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608064, "Die Summe des eingetragenen Restwertes am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG (Zugänge (Summe) - AfA/Auflösungsbetrag (Summe)) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608065, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."},
    {608067, "Die Summe des eingetragenen Restwertes am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Zugänge (Summe) - AfA/Auflösungsbetrag (Summe)) ab."},
    {608068, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ab."},
    {608070, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe))."},
    {608071, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ab."},
    {608073, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe)), ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608075, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe))."},
    {608077, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe)) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608080, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen entspricht nicht dem sich rechnerisch ergebenden Wert (Anschaffungs-/Herstellungskosten/Einlagewert (Summe) + Zugänge (Summe) - Abgänge (Summe))."},
    {608082, "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen (Anschaffungs-/Herstellungskosten/Einlagewert (Summe) + Zugänge (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608090, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608091, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608092, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608155, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge)."},
    {608157, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608160, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge)."},
    {608162, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608163, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608164, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG (Zugänge - AfA/Auflösungsbetrag) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608165, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge)."},
    {608167, "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Zugänge - AfA/Auflösungsbetrag) ab."},
    {608170, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)."},
    {608173, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge), ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608175, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)."},
    {608177, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {608180, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen entspricht nicht dem sich rechnerisch ergebenden Wert (Anschaffungs-/Herstellungskosten/Einlagewert + Zugänge - Abgänge)."},
    {608182, "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen (Anschaffungs-/Herstellungskosten/Einlagewert + Zugänge - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {609001, "Es wurden bei den Sammelposten nach § 6 Absatz 2a EStG der Buchwert zu Beginn des Wirtschaftsjahres oder AfA/Auflösungsbetrag erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."},
    {609002, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums erfolgen."},
    {609003, "Bei den Sammelposten nach § 6 Absatz 2a EStG wurde der Auflösungsbetrag für den Sammelposten erklärt, der Buchwert zu Beginn des Gewinnermittlungszeitraums wurde jedoch nicht angegeben."},
    {609004, "Bei den Sammelposten nach § 6 Absatz 2a EStG wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums erklärt, der Auflösungsbetrag für den Sammelposten wurde jedoch nicht angegeben."},
    {609005, "Es wurden zu den Sammelposten nach § 6 Absatz 2a EStG Auflösungsbeträge erklärt, die Summe der Auflösungsbeträge wurde jedoch nicht angegeben."},
    {609006, "Es wurde die Summe der Auflösungsbeträge zu den Sammelposten nach § 6 Absatz 2a EStG angegeben, es wurden jedoch keine Angaben zu den Auflösungsbeträgen der Vorjahre getätigt."},
    {609007, "Es wurden für den Sammelposten nach § 6 Absatz 2a EStG der Buchwert zu Beginn des Wirtschaftsjahres, AfA/Auflösungsbetrag erklärt, der Restwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."},
    {609008, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums erfolgen."},
    {609513, "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge wurde jedoch nicht angegeben."},
    {609514, "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {609515, "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung wurde jedoch nicht angegeben."},
    {609516, "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {609517, "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter wurde jedoch nicht angegeben."},
    {609518, "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {609519, "Es wurde die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG wurde jedoch nicht angegeben."},
    {609520, "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG angegeben, es wurden jedoch keine Angaben zur der Summe der Zugänge getätigt."},
    {609521, "Es wurden für den Sammelposten nach § 6 Absatz 2a EStG der Buchwert zu Beginn des Wirtschaftsjahres und/oder der AfA/Auflösungsbetrag erklärt, der Restwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."},
    {609522, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums erfolgen."},
    {609523, "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, wurde jedoch nicht angegeben."},
    {609524, "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {609525, "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen wurde jedoch nicht angegeben."},
    {609526, "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {609527, "Es wurde die Summe der Anschaffungs-/Herstellungskosten / des Einlagewertes und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das Umlaufvermögen wurde jedoch nicht angegeben."},
    {609528, "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das Umlaufvermögen angegeben, es wurden jedoch keine Angaben zur Summe der Anschaffungs-/Herstellungskosten / des Einlagewertes oder der Summe der Zugänge getätigt."},
    {609541, "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge wurde jedoch nicht angegeben."},
    {609542, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den Zugängen erfolgen."},
    {609543, "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung wurde jedoch nicht angegeben."},
    {609544, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den Zugängen erfolgen."},
    {609545, "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter wurde jedoch nicht angegeben."},
    {609546, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den Zugängen erfolgen."},
    {609547, "Es wurden die Zugänge und/oder die AfA / der Auflösungsbetrag erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG wurde jedoch nicht angegeben."},
    {609548, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine Angabe zu den Zugängen erfolgen."},
    {609549, "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, wurde jedoch nicht angegeben."},
    {609550, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den Zugängen erfolgen."},
    {609551, "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen wurde jedoch nicht angegeben."},
    {609552, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den Zugängen erfolgen."},
    {609553, "Es wurden Anschaffungs-/Herstellungskosten/Einlagewerte und/oder Zugänge und/oder Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen wurde jedoch nicht angegeben."},
    {609554, "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine Angaben zu Anschaffungs-/Herstellungskosten/Einlagewert oder zu den Zugängen erfolgen."},
};

// A plain linear search is enough: it runs once for each rule while the table is built, and not
// when rules are evaluated. The order of the entries therefore has no meaning for the result.
const char* meldungVon(int32_t nummer) {
    for (const Meldung& m : kMeldungen)
        if (m.nummer == nummer) return m.text;
    // Raised while the table is being built, that is on the first call of
    // assetRegisterTotalsRules(), and not when the rule would report. One rule number without a
    // text thus stops the whole table. The static there stays uninitialised after the exception,
    // so the next call builds again and fails again.
    throw std::logic_error("no message for rule " + std::to_string(nummer));
}

// ---- fields and rules ---------------------------------------------------------------------------

const std::string kGruppe = "/AVZARU/";
// Serves two sides that have to agree: klassen() builds the row paths with it and feldAn()
// recognises the row level by it. The pool paths in kPools spell the same element as part of their
// literals, so a change here has to be carried over to them.
constexpr const char* kZeilen = "Einz";

// A field by its form path: index 1 at every element, the state's row at "Einz".
OperandRef feldAn(const std::string& pfad) {
    // Gets one entry for each path element, the field itself included.
    // "/AVZARU/Sammelposten_VZ/Einz/E6007384" becomes {1, 1, kAusZustand, 1}.
    std::vector<Ebene> ebenen;
    // Starts behind the leading slash; starting at 0 would yield an empty first element and shift
    // every level by one. A path must therefore begin with a slash, and it must not end with one,
    // since the loop would then add a level for an empty last element.
    std::size_t anfang = 1;
    while (anfang <= pfad.size()) {
        std::size_t ende = pfad.find('/', anfang);
        // The last element, the field id, has no slash after it and ends with the string.
        if (ende == std::string::npos) ende = pfad.size();
        // The comparison covers the element in full, so a longer name that merely contains "Einz"
        // keeps index 1. This line also decides how a rule runs: bereichAn() looks for the
        // kAusZustand set here to tell a row rule from a rule with one state.
        ebenen.emplace_back(pfad.compare(anfang, ende - anfang, kZeilen) == 0 ? kAusZustand : 1);
        anfang = ende + 1;
    }
    // The operand is named by the bare id behind the last slash; baue() later uses this name for
    // the field of the finding, while the containers live on only in the levels.
    return feld(pfad.substr(pfad.rfind('/') + 1), std::move(ebenen));
}

// The index space of a rule reported on `gemeldet`: its one state, or the rows of the group instance
// when the field lies in a row list.
Bereich bereichAn(const OperandRef& gemeldet) {
    // One slot more than the field has levels. Slot 0 belongs to no path element and receives
    // kKeinSubbereich, so level n of the field is found in slot n + 1. For a field with four
    // levels the vector is {kKeinSubbereich, 1, 1, 1, 1}.
    std::vector<int32_t> unten(gemeldet->ebenen.size() + 1, 1);
    unten[0] = kKeinSubbereich;
    // Takes the first level that is read from the state. That is sufficient because the paths in
    // this file contain "Einz" at most once.
    const auto zeile = std::find_if(gemeldet->ebenen.begin(), gemeldet->ebenen.end(),
                                    [](const Ebene& e) { return e.von == kAusZustand; });
    // Without a row level every index is fixed at 1 and the rule has a single state. Totals, the
    // pools of the earlier years and the grand total end here.
    if (zeile == gemeldet->ebenen.end()) return dokumentBereich(unten);
    // Upper bounds begin as a copy of the lower ones, so each index runs from 1 to 1 until the
    // bound of the row level is replaced.
    std::vector<Obergrenze> oben(unten.begin(), unten.end());
    const auto ebene = static_cast<int32_t>(zeile - gemeldet->ebenen.begin());
    // In "/AVZARU/Bewegliche_WG/KFZ/Einz/E6007324" the rows are level 3, so slot 4 receives
    // anzahl(3, 99), the number of rows limited to 99. The added one accounts for slot 0; without
    // it the bound would fall on the container above the rows, and the rows themselves would stay
    // at 1.
    oben[static_cast<std::size_t>(ebene) + 1] = anzahl(ebene, 99);
    return gruppenBereich(unten, oben);
}

// What a rule needs beyond the path of its field. There is no member for the index range, because
// baue() derives it from the reported operand.
struct Einzelregel {
    int32_t nummer;
    // Has two uses: its name is the field shown in the finding, and its levels determine which
    // states the rule walks.
    OperandRef gemeldet;
    Bedingung kette;
};

// Completes a rule from number, operand and condition. The path comes as separate text because the
// rule path is cut from it, while range and field name are taken from the operand. Both have to
// denote the same field, otherwise a rule would be filed under one container and walk another.
RegelBeschreibung baue(const Einzelregel& r, const std::string& pfadDesFeldes) {
    const std::string name = "Zaru_" + std::to_string(r.nummer);
    // Cuts off the field id. From "/AVZARU/Bewegliche_WG/KFZ/Sum/E6007325" and number 608055 the
    // rule path becomes "/AVZARU/Bewegliche_WG/KFZ/Sum/Zaru_608055".
    const std::string ort = pfadDesFeldes.substr(0, pfadDesFeldes.rfind('/'));
    return regel(name, ort + "/" + name)
        .bereich(bereichAn(r.gemeldet))
        .wenn(r.kette)
        .meldung(r.gemeldet->name, meldungVon(r.nummer));
}

// Rules gathered with the path of their reported field.
class Sammlung {
public:
    // Condition and operands are already built when this is called, since they are arguments; the
    // rule description with its range and message is created only here.
    void add(int32_t nummer, const std::string& pfad, const OperandRef& gemeldet, Bedingung kette) {
        // Number 0 stands for "no such rule" and is dropped, before meldungVon() would throw for
        // want of a text.
        if (nummer != 0) regeln.push_back(baue({nummer, gemeldet, std::move(kette)}, pfad));
    }
    // Keeps the order of the add() calls, which is the order in which the rules are handed to
    // RegelTabelle.
    std::vector<RegelBeschreibung> regeln;
};

// Two-term balance of a pool: residual and its single source given, source - deduction >= 0 and
// the residual differs from it.
Bedingung zweiTermeWeichtAb(const OperandRef& rest, const OperandRef& quelle, const OperandRef& abzug) {
    // The deduction is not tested for presence, only residual and source are. With source 100,
    // deduction 20 and residual 70 the last term compares 70 with 80 and the rule reports. With
    // source 100 and deduction 150 the difference is -50, the third term fails and the case is
    // left to the negative-balance rule, so the two never report together.
    return und({sindAlleVorhanden({rest}), sindAlleVorhanden({quelle}),
                vergleiche(kGroesserGleich, zahl(quelle) - zahl(abzug), konst("0")),
                vergleiche(kUngleich, zahl(rest), zahl(quelle) - zahl(abzug))});
}

// ---- asset classes: totals and item rows --------------------------------------------------------

// Columns of a class: opening value, additions, special depreciation, depreciation, disposals, end
// value; the financial and current assets have no depreciation columns (nullptr).
using Spalten = std::array<const char*, 6>;

// Rule numbers of one line of a class, either its total or its item rows. They are filled by
// position in kKlassen, so the order of the members is part of the table's meaning.
struct Ebenenregeln {
    // The size of a number says nothing about its role: in "Bewegliche_WG/Andere" the differing
    // balance is 608065 and the negative one 608063, the reverse of the other classes. Sorting the
    // numbers there would swap the two messages.
    int32_t abweichung;     // balance differs
    int32_t negativ;        // balance negative
    int32_t endePflicht;    // end value required
    int32_t quellenPflicht; // opening value or additions required
};

// All that separates one asset class from another. klassenEbene() contains the logic once, so a
// further class with the same column scheme needs an entry here and its eight messages, but no
// code.
struct Klasse {
    // Written without a slash at either end; klassen() puts the group in front and the totals or
    // row element behind.
    const char* pfad;  // below the group
    Spalten summe;
    Spalten zeile;
    Ebenenregeln summenRegeln;
    Ebenenregeln zeilenRegeln;
};

// A column that a class lacks is held open by nullptr, so disposals stay at index 4 and the end
// value at index 5 everywhere. Row numbers are written out because their distance varies: the
// balance rules of the rows lie 100 above those of the totals, but for completeness 609513 leads
// to 609541 (28 higher) and 609523 to 609549 (26 higher).
constexpr Klasse kKlassen[] = {
    {"Bewegliche_WG/KFZ",
     {"E6007315", "E6007317", "E6007319", "E6007321", "E6007323", "E6007325"},
     {"E6007314", "E6007316", "E6007318", "E6007320", "E6007322", "E6007324"},
     {608055, 608057, 609513, 609514},
     {608155, 608157, 609541, 609542}},
    {"Bewegliche_WG/Buero",
     {"E6007335", "E6007337", "E6007339", "E6007341", "E6007343", "E6007345"},
     {"E6007334", "E6007336", "E6007338", "E6007340", "E6007342", "E6007344"},
     {608060, 608062, 609515, 609516},
     {608160, 608162, 609543, 609544}},
    {"Bewegliche_WG/Andere",
     {"E6007355", "E6007357", "E6007359", "E6007361", "E6007363", "E6007365"},
     {"E6007354", "E6007356", "E6007358", "E6007360", "E6007362", "E6007364"},
     {608065, 608063, 609517, 609518},
     {608165, 608163, 609545, 609546}},
    {"Finanzanlage/Unternehmensanteile",
     {"E6007415", "E6007417", nullptr, nullptr, "E6007421", "E6007423"},
     {"E6007414", "E6007416", nullptr, nullptr, "E6007420", "E6007422"},
     {608070, 608073, 609523, 609524},
     {608170, 608173, 609549, 609550}},
    {"Finanzanlage/Andere",
     {"E6007435", "E6007437", nullptr, nullptr, "E6007441", "E6007443"},
     {"E6007434", "E6007436", nullptr, nullptr, "E6007440", "E6007442"},
     {608075, 608077, 609525, 609526},
     {608175, 608177, 609551, 609552}},
    {"Umlaufvermoegen",
     {"E6007513", "E6007515", nullptr, nullptr, "E6007517", "E6007519"},
     {"E6007512", "E6007514", nullptr, nullptr, "E6007516", "E6007518"},
     {608080, 608082, 609527, 609528},
     {608180, 608182, 609553, 609554}},
};

// The four rules of one line of a class (its total or its item rows). The end-value-required rule
// reads every column before the end value; the opening-or-additions-required rule of the total
// needs the end value, that of a row any column after the additions.
void klassenEbene(Sammlung& s, const std::string& container, const Spalten& spalten, const Ebenenregeln& r,
                  bool istZeile) {
    // Parallel to `spalten`: position i holds the operand of column i.
    std::vector<OperandRef> f;
    // A missing column is stored as a null operand and not left out, otherwise the fixed positions
    // 0, 1 and 5 used below would be wrong for the financial and current assets. `container` must
    // end with a slash, as the id is appended directly.
    for (const char* id : spalten) f.push_back(id != nullptr ? feldAn(container + id) : nullptr);
    // These are references into the vector, so `f` must not grow from here on; a reallocation
    // would leave them dangling. Opening value, additions and end value are present in every class
    // and are used without a null test, only columns 2 and 3 may be null.
    const OperandRef& anfang = f[0];
    const OperandRef& zugang = f[1];
    const OperandRef& ende = f[5];
    // All four rules of the line are reported on the end value, also those that complain about a
    // missing opening value, so this one path places them in the same container.
    const std::string pfadEnde = container + spalten[5];

    // Two views of the same columns: `bewegungen` takes everything before the end value,
    // `nachZugang` only what follows the additions. The second list is used for item rows alone,
    // but is filled for totals too.
    Liste bewegungen, nachZugang;
    // This is an expression and not an amount: it is put together once here, and the fields are
    // read when a rule is evaluated for a state.
    Zahl saldo = zahl(anfang) + zahl(zugang);
    // Stops before index 5, because the end value is what the balance is compared with and must
    // not become part of it.
    for (std::size_t i = 0; i < 5; ++i) {
        // Skips the columns held open by nullptr. For current assets the loop thus handles
        // positions 0, 1 and 4, and the balance is opening plus additions minus disposals.
        if (!f[i]) continue;
        bewegungen.push_back(f[i]);
        // Positions 0 and 1 already went into the balance with a plus sign; each later column is a
        // deduction. For motor vehicles, 1000 + 200 - 50 - 100 - 150 gives a balance of 900. A new
        // column that increases the value could therefore not simply be placed behind the
        // additions.
        if (i >= 2) {
            saldo = saldo - zahl(f[i]);
            nachZugang.push_back(f[i]);
        }
    }
    // Added after the loop, so the end value comes last in the list, behind the deductions.
    nachZugang.push_back(ende);

    // The pair of opening value and additions is passed apart from the balance as its basis, so
    // deductions are part of the computed amount but not of that basis.
    s.add(r.abweichung, pfadEnde, ende, saldoWeichtAb(ende, {anfang, zugang}, saldo));
    // Here the list contains every movement, deductions included, in contrast to the balance rule
    // above. Both work on the same balance expression, so a change to the formula reaches both.
    s.add(r.negativ, pfadEnde, ende, saldoNegativ(ende, bewegungen, saldo));
    // The end value is not in `bewegungen`, so it cannot call for itself.
    s.add(r.endePflicht, pfadEnde, ende, gegebenDannPflicht(bewegungen, {ende}));
    // Take a line in which only disposals are given. In an item row the disposals are in
    // `nachZugang`, so this rule asks for opening value or additions in addition to the missing
    // end value. In the total only the end value triggers it, and the same entry leads to the
    // end-value rule alone.
    s.add(r.quellenPflicht, pfadEnde, ende,
          istZeile ? gegebenDannPflicht(nachZugang, {anfang, zugang}) : bedingtePflicht({ende}, {anfang, zugang}));
}

void klassen(Sammlung& s) {
    // Yields 48 rules, eight for each of the six classes, with the totals of a class before its
    // rows. None of the numbers is 0, so add() drops nothing here.
    for (const Klasse& k : kKlassen) {
        // Ends with a slash, for example "/AVZARU/Bewegliche_WG/KFZ/", because the next two lines
        // append the line element directly.
        const std::string basis = kGruppe + k.pfad + "/";
        klassenEbene(s, basis + "Sum/", k.summe, k.summenRegeln, false);
        // The flag and the element have to go together: "Einz" in the path makes the rules walk
        // the rows, and `true` selects the row form of the fourth rule.
        klassenEbene(s, basis + kZeilen + "/", k.zeile, k.zeilenRegeln, true);
    }
}

// ---- pools of low-value assets ------------------------------------------------------------------

// A pool line: its source (additions of the current year, opening book value of an earlier year),
// the dissolution amount and the residual value, paths below the group.
struct Pool {
    // A pool has only this one positive term, so its balance is source minus dissolution amount
    // and never contains opening value and additions together.
    const char* quelle;
    const char* aufloesung;
    // The reported field of all rules of the line, in the same way as the end value of an asset
    // class. Whether the rules walk rows follows from this path alone.
    const char* rest;
    // Zero is used for the pool of the third earlier year; its other three rules exist as usual.
    int32_t abweichung;   // 0: no balance rule for this pool
    int32_t negativ;
    int32_t restPflicht;
    // Asks for the source when other entries of the pool are given; the flag below decides which
    // entries count.
    int32_t quellePflicht;
    bool quellePflichtNurBeiRest;  // the total of the current year asks for the additions only beside a residual
};

// The current year has two lines, total and item rows, whose source is the additions. The earlier
// years have no "Einz" in their paths, so each of them is one line with a single state. Numbers
// follow no pattern from year to year (609521, 609007, 609001 for the missing residual) and have
// to be entered singly.
constexpr Pool kPools[] = {
    {"Sammelposten_VZ/Sum/E6007393", "Sammelposten_VZ/Sum/E6007394", "Sammelposten_VZ/Sum/E6007395", 608067, 608064,
     609519, 609520, true},
    {"Sammelposten_VZ/Einz/E6007384", "Sammelposten_VZ/Einz/E6007385", "Sammelposten_VZ/Einz/E6007386", 608167, 608164,
     609547, 609548, false},
    {"Sammelposten_VZm1/E6017392", "Sammelposten_VZm1/E6017393", "Sammelposten_VZm1/E6017394", 608068, 608090, 609521,
     609522, false},
    {"Sammelposten_VZm2/E6017396", "Sammelposten_VZm2/E6017397", "Sammelposten_VZm2/E6017398", 608071, 608091, 609007,
     609008, false},
    {"Sammelposten_VZm3/E6017401", "Sammelposten_VZm3/E6017402", "Sammelposten_VZm3/E6017403", 0, 608092, 609001,
     609002, false},
};

void pools(Sammlung& s) {
    // Four rules for each line except the third earlier year with three, 19 in all.
    for (const Pool& p : kPools) {
        // Kept as text beside the operand, since add() needs the path for the container and the
        // operand for name and range.
        const std::string pfadRest = kGruppe + p.rest;
        const OperandRef quelle = feldAn(kGruppe + p.quelle);
        const OperandRef aufloesung = feldAn(kGruppe + p.aufloesung);
        const OperandRef rest = feldAn(pfadRest);
        // add() would drop a number of 0 as well; testing it here also avoids building a condition
        // that nobody uses.
        if (p.abweichung != 0) s.add(p.abweichung, pfadRest, rest, zweiTermeWeichtAb(rest, quelle, aufloesung));
        // Computes the same difference as the balance rule. With additions 100 and a dissolution
        // amount of 150 the balance is -50, a case that zweiTermeWeichtAb() excludes through its
        // test for a difference of at least 0.
        s.add(p.negativ, pfadRest, rest, saldoNegativ(rest, {quelle, aufloesung}, zahl(quelle) - zahl(aufloesung)));
        // Either of the two amounts is enough to require the residual value; they need not both be
        // given.
        s.add(p.restPflicht, pfadRest, rest, gegebenDannPflicht({quelle, aufloesung}, {rest}));
        // If only the dissolution amount is given, the total of the current year gets just 609519
        // for the missing residual. An item row of the same year gets 609547 and 609548, because
        // there the dissolution amount alone already asks for the additions.
        s.add(p.quellePflicht, pfadRest, rest,
              p.quellePflichtNurBeiRest ? bedingtePflicht({rest}, {quelle})
                                        : gegebenDannPflicht({aufloesung, rest}, {quelle}));
    }

    // The pool of the fourth earlier year is dissolved completely: a non-zero opening book value asks
    // for the dissolution amount and the other way round; both rules report the dissolution amount.
    const std::string pfadAufloesung = kGruppe + "Sammelposten_VZm4/E6017406";
    // This pool has no residual field in these rules, so it does not fit the Pool structure and is
    // handled separately.
    const OperandRef anfang = feldAn(kGruppe + "Sammelposten_VZm4/E6017405");
    const OperandRef aufloesung = feldAn(pfadAufloesung);
    // The condition is one-sided: the first field is given and not 0 while the second is empty. An
    // explicit 0 asks for nothing, so an opening value of 0 without a dissolution amount passes. A
    // required field that is given as 0 counts as present and satisfies the rule.
    const auto nichtNullOhne = [](const OperandRef& gegeben, const OperandRef& gefordert) {
        return und({sindAlleVorhanden({gegeben}), vergleiche(kUngleich, zahl(gegeben), konst("0")),
                    sindAlleLeer({gefordert})});
    };
    // With a dissolution amount of 50 and no opening value this rule reports. The next one cannot
    // report at the same time, since each of the two needs the field that the other requires to be
    // empty.
    s.add(609003, pfadAufloesung, aufloesung, nichtNullOhne(aufloesung, anfang));
    s.add(609004, pfadAufloesung, aufloesung, nichtNullOhne(anfang, aufloesung));

    // Grand total of the dissolution amounts: current year first, then the first to fourth earlier year.
    const std::string pfadGesamt = kGruppe + "GesamtSum/E6017399";
    // Has no row level, so both rules below have one state and report at most once.
    const OperandRef gesamt = feldAn(pfadGesamt);
    Liste betraege;
    // For the current year the total is taken and not the item rows. A path through "Einz" would
    // read its row from the state, and rules reported on the grand total have no row to offer.
    for (const char* pfad : {"Sammelposten_VZ/Sum/E6007394", "Sammelposten_VZm1/E6017393", "Sammelposten_VZm2/E6017397",
                             "Sammelposten_VZm3/E6017402", "Sammelposten_VZm4/E6017406"})
        betraege.push_back(feldAn(kGruppe + pfad));
    // One given amount out of the five is enough to require the grand total; the condition tests
    // entries and receives no computed sum.
    s.add(609005, pfadGesamt, gesamt, gegebenDannPflicht(betraege, {gesamt}));
    // The reverse direction, with the same list: a grand total without its underlying amounts.
    // Since both rules share `betraege`, a further pool year has to be added in one place only.
    s.add(609006, pfadGesamt, gesamt, bedingtePflicht({gesamt}, betraege));
}

}  // namespace

// Entry point for the rules of this file. The returned reference stays valid until the program
// ends, so callers may keep it, and every call yields the same table.
const RegelTabelle& assetRegisterTotalsRules() {
    // A function-local static is initialised on the first call, exactly once even if several
    // threads arrive together. The const table is not changed afterwards.
    static const RegelTabelle tabelle = [] {
        Sammlung s;
        // Class rules enter the table before pool rules; the calls do not depend on each other,
        // they only append to the same collection.
        klassen(s);
        pools(s);
        // Moves the list out instead of copying 71 descriptions; the collection is a local of the
        // lambda and is not used again.
        return RegelTabelle(std::move(s.regeln));
    }();
    return tabelle;
}

}  // namespace oska_q41_2021
