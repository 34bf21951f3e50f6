// Submission header "Vorsatz". Its rules name the header fields by name and always read the first
// occurrence of the first header instance; each has exactly one state.
#include "rules-q41-2021/luf_vorsatz/HeaderRules.h"

#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// Builds the rules for the submission header: mandatory fields, the period, the order number type
// against the tax number, identification numbers that may not be given, and the return
// transmission settings. The uniform mandatory checks are rows of kPflichtangaben that a loop in
// alleRegeln turns into rules; the others are written out after it, with beiCode supplying the
// pattern where one field's code decides about other fields. Every condition describes the error
// case, not the valid one. headerRules keeps the finished table, and nothing is checked against
// input here.
const std::vector<int32_t> kVorsatz{-2, 1, 1};
// One level deeper than kVorsatz, for fields inside /Vorsatz/Rueckuebermittlung/. The placeholders
// in the messages spell out the same indices, so $Bescheid@-2@1@1@1$ matches this list and
// $AbsName@-2@1@1$ matches kVorsatz; both have to change together.
const std::vector<int32_t> kRueckuebermittlung{-2, 1, 1, 1};

OperandRef kopf(const std::string& name) { return feld(name, {1, 1}); }
// Three indices because the path /Vorsatz/Rueckuebermittlung/Bescheid has three elements, while a
// field directly below /Vorsatz needs two, as in kopf.
OperandRef rueckuebermittlung(const std::string& name) { return feld(name, {1, 1, 1}); }

// A header field that must be given, with its rule number and message.
struct Pflichtangabe {
    // Serves as the rule's name and also as the last element of its path below /Vorsatz/.
    const char* regel;
    // Used twice: to look the field up through kopf and to attach the message to it. The name
    // inside the message placeholder is typed separately and must be kept equal to it.
    const char* feld;
    const char* nummer;
    const char* meldung;
};

// Only fields directly below /Vorsatz fit in here, since the loop fixes kopf and kVorsatz for each
// row. Bescheid is mandatory as well, but sits one level deeper and therefore has its own rule in
// alleRegeln.
const Pflichtangabe kPflichtangaben[] = {
    {"Vorsatzdaten_AbsName_Pflichtfeld_oska", "AbsName", "10100",
     "Der Absendername muss im Feld $AbsName@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_AbsStr_Pflichtfeld_oska", "AbsStr", "10110",
     "Die Straße des Absenders muss im Feld $AbsStr@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_AbsOrt_Pflichtfeld_oska", "AbsOrt", "10130",
     "Der Ort des Absenders muss im Feld $AbsOrt@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_Unterfallart_Pflichtfeld", "Unterfallart", "10425",
     "Die Unterfallart muss im Feld $Unterfallart@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_Vorgang_Pflichtfeld", "Vorgang", "10427",
     "Der Vorgang muss im Feld $Vorgang@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_Zeitraum_Pflichtfeld", "Zeitraum", "109000004",
     "Der Zeitraum muss im Feld $Zeitraum@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_Copyright_Pflichtfeld", "Copyright", "10435",
     "Das Copyright muss im Feld $Copyright@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_OrdNrArt_Pflichtfeld", "OrdNrArt", "10423",
     "Die Art der Ordnungsnummer muss im Feld $OrdNrArt@-2@1@1$ angegeben werden."},
    {"Bundesfinanzamtsnummer_Pflicht", "Bundesfinanzamtsnummer", "10436",
     "Die Bundesfinanzamtsnummer muss im Feld $Bundesfinanzamtsnummer@-2@1@1$ angegeben werden."},
};

// A condition field holding a code (compared exactly), then the test of the dependent fields.
Bedingung beiCode(const OperandRef& bedingung, const std::string& code, Bedingung abhaengig) {
    // All three parts must hold. The presence test leaves a missing code field to that field's own
    // mandatory rule, so an empty OrdNrArt yields 10423 and neither 10433 nor 10434. The
    // comparison is on text, so only the exact code matches.
    return und({sindAlleVorhanden({bedingung}), vergleiche(kGleich, text(bedingung), code), std::move(abhaengig)});
}

std::vector<RegelBeschreibung> alleRegeln() {
    std::vector<RegelBeschreibung> regeln;
    // Each row supplies all that differs between these rules. The path starts from a std::string
    // because two character pointers cannot be joined with +.
    for (const Pflichtangabe& p : kPflichtangaben)
        regeln.push_back(regel(p.regel, std::string("/Vorsatz/") + p.regel)
                             .nummer(p.nummer)
                             .dokument(kVorsatz)
                             .wenn(pflichtfeld(kopf(p.feld)))
                             .meldung(p.feld, p.meldung));

    const OperandRef bescheid = rueckuebermittlung("Bescheid");
    // For the tax year 2021 a period beginning with 2021 passes and one beginning with 2020 is
    // reported under 109000005. Text without four leading digits reads as 0 and is reported as
    // well. An empty period is excluded there by the presence test and gets 109000004 alone.
    const OperandRef zeitraum = kopf("Zeitraum");
    const OperandRef ordNrArt = kopf("OrdNrArt");
    const OperandRef stNr = kopf("StNr");
    const std::string pfadRueck = "/Vorsatz/Rueckuebermittlung/";
    regeln.push_back(regel("Rueckuebermittlung_Bescheid_Pflichtfeld", pfadRueck + "Rueckuebermittlung_Bescheid_Pflichtfeld")
                         .nummer("10438")
                         .dokument(kRueckuebermittlung)
                         .wenn(pflichtfeld(bescheid))
                         .meldung("Bescheid", "Im Feld $Bescheid@-2@1@1@1$ ist anzugeben, ob die Bereitstellung der "
                                              "Bescheiddaten zur elektronischen Abholung gewünscht wird."));
    // The period starts with the tax year: its first four characters, read as a number (0 unless
    // they are four digits).
    regeln.push_back(regel("Vorsatzdaten_Zeitraum_VZ", "/Vorsatz/Vorsatzdaten_Zeitraum_VZ")
                         .nummer("109000005")
                         .dokument(kVorsatz)
                         .wenn(und({sindAlleVorhanden({zeitraum}),
                                    vergleiche(kUngleich, zahlAusTeilstring(zeitraum, 0, 4), veranlagungsjahr())}))
                         .meldung("Zeitraum", "Der Zeitraum im Feld $Zeitraum@-2@1@1$ muss dem Veranlagungsjahr "
                                              "entsprechen."));
    // This rule and the next are counterparts. Code O with a tax number given is reported here,
    // code S without one is reported there. Since OrdNrArt cannot equal both codes, at most one of
    // them applies, and with another code neither does.
    regeln.push_back(regel("Vorsatzdaten_OrdNrArt_NeuaufnahmeStNr", "/Vorsatz/Vorsatzdaten_OrdNrArt_NeuaufnahmeStNr")
                         .nummer("10434")
                         .dokument(kVorsatz)
                         .wenn(beiCode(ordNrArt, "O", sindAlleVorhanden({stNr})))
                         .meldung("OrdNrArt",
                                  "Es wurde im Feld $OrdNrArt@-2@1@1$ angegeben, dass bei der Steuererklärung eine "
                                  "sogenannte Neuaufnahme vorgenommen werden soll, da keine Steuernummer vorhanden ist. "
                                  "Im Feld $StNr@-2@1@1$ wurde jedoch eine Steuernummer erklärt."));
    // The message is attached to StNr, the field that has to be filled in, although OrdNrArt
    // triggers the rule. In the preceding rule it is attached to OrdNrArt.
    regeln.push_back(regel("Vorsatzdaten_OrdNrArt_Steuernummer", "/Vorsatz/Vorsatzdaten_OrdNrArt_Steuernummer")
                         .nummer("10433")
                         .dokument(kVorsatz)
                         .wenn(beiCode(ordNrArt, "S", sindAlleLeer({stNr})))
                         .meldung("StNr", "Es wurde im Feld $OrdNrArt@-2@1@1$ angegeben, dass die Steuererklärung mit "
                                          "einer vorhandenen Steuernummer abgegeben wird. Diese Steuernummer ist im Feld "
                                          "$StNr@-2@1@1$ zu erklären."));
    // Presence alone is the error here: neither the content of ID nor another header field is
    // looked at. The same holds for IDEhefrau below, which has its own rule so that each field
    // gets its own number and message.
    regeln.push_back(regel("Vorsatzdaten_ID_nicht_erlaubt", "/Vorsatz/Vorsatzdaten_ID_nicht_erlaubt")
                         .nummer("10079")
                         .dokument(kVorsatz)
                         .wenn(sindAlleVorhanden({kopf("ID")}))
                         .meldung("ID", "Die Angabe einer Identifikationsnummer der steuerpflichtigen Person / Ehemann / "
                                        "Person A im Feld $ID@-2@1@1$ ist derzeit nur bei der Einkommensteuererklärung "
                                        "für unbeschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2007 und bei der "
                                        "Einkommensteuererklärung für beschränkt Steuerpflichtige ab dem "
                                        "Veranlagungszeitraum 2011 erlaubt."));
    regeln.push_back(regel("Vorsatzdaten_IDEhefrau_nicht_erlaubt", "/Vorsatz/Vorsatzdaten_IDEhefrau_nicht_erlaubt")
                         .nummer("10080")
                         .dokument(kVorsatz)
                         .wenn(sindAlleVorhanden({kopf("IDEhefrau")}))
                         .meldung("IDEhefrau", "Die Angabe einer Identifikationsnummer der Ehefrau / Person B im Feld "
                                               "$IDEhefrau@-2@1@1$ ist derzeit nur bei der Einkommensteuererklärung für "
                                               "unbeschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2007 erlaubt."));
    // Acts only on code 2 in Bescheid and then objects to entries for the key or the notification
    // address. An empty Bescheid falls to rule 10438 instead.
    regeln.push_back(
        regel("Rueckuebermittlung_Bescheid_nicht_gewuenscht", pfadRueck + "Rueckuebermittlung_Bescheid_nicht_gewuenscht")
            .nummer("10437")
            .dokument(kRueckuebermittlung)
            .wenn(beiCode(bescheid, "2",
                          istVorhanden({rueckuebermittlung("SchluesselRueckuebermittlung"),
                                        rueckuebermittlung("AdresseRueckuebermittlung")})))
            .meldung("Bescheid", "Es wurde im Feld $Bescheid@-2@1@1@1$ angegeben, dass die Bereitstellung des Bescheids "
                                 "zur elektronischen Abholung nicht gewünscht wird. Daher dürfen auch keine Angaben zum "
                                 "Schlüssel für die Bescheidabholung und zur Adresse für die Benachrichtigung über zur "
                                 "Abholung bereitstehende Bescheide gemacht werden."));
    return regeln;
}

}  // namespace

const RegelTabelle& headerRules() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The first call has to come after this file's namespace-level index lists have
    // been constructed, because alleRegeln reads them.
    static const RegelTabelle tabelle(alleRegeln());
    return tabelle;
}

}  // namespace oska_q41_2021
