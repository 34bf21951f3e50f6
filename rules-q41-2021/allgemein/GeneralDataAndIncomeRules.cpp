// General data, deviating fiscal year and operating income of the main form ZARU.
#include "rules-q41-2021/allgemein/GeneralDataAndIncomeRules.h"

#include <array>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// Index lists passed to dokument, one for each depth at which this group reports: a -2, then as
// many 1s as the matching operand helper below has levels. kAllg goes with allg (three),
// kWeitereAngabe with weitereAngabe (four) and kKategorie with kategorieSumme (five). A rule moved
// to another path needs the list of its new depth.
const std::vector<int32_t> kAllg{-2, 1, 1, 1};
const std::vector<int32_t> kWeitereAngabe{-2, 1, 1, 1, 1};
const std::vector<int32_t> kKategorie{-2, 1, 1, 1, 1, 1};

// A field of "/ZARU/Allg" or "/ZARU/Abw_Zeitraum".
OperandRef allg(const std::string& id) { return feld(id, {1, 1, 1}); }
// A total of an income category, "/ZARU/BEin/<category>/Sum/<id>".
OperandRef kategorieSumme(const std::string& id) { return feld(id, {1, 1, 1, 1, 1}); }
// A field of "/ZARU/BEin/Weitere_Angabe".
OperandRef weitereAngabe(const std::string& id) { return feld(id, {1, 1, 1, 1}); }
// An asset-register field: a row field over rows 1 to 99, or a total.
OperandRef avZeilen(const std::string& id) { return feld(id, {1, 1, 1, zeilen(1, 99), 1}); }
// Same five levels as avZeilen, but the fourth is fixed at 1 where the row field spans 1 to 99.
// Swapping the two helpers for an id would still compile and would address other instances.
OperandRef avSumme(const std::string& id) { return feld(id, {1, 1, 1, 1, 1}); }

// ---- general data I: partners, business, address, deviating fiscal year ---------------------------

std::vector<RegelBeschreibung> allgemeinUndZeitraum() {
    // The operands and expressions in these functions are descriptions, not values. No tax return
    // is at hand while the table is built, so a condition has to be put together from the rule
    // notation and cannot use an ordinary C++ if on a field.
    const OperandRef art = allg("E6000017");
    // The three address fields and the tax number work together in two rules. Zaru_600011 applies
    // when OrdNrArt is "O" and all four are empty; Zaru_600013 looks at the three address fields
    // alone and asks for them together. Zaru_600014 tests the format of the postcode only when one
    // is present, so "1234" is reported there while a missing postcode is left to the other two.
    const OperandRef strasse = allg("E6000023");
    const OperandRef plz = allg("E6000024");
    const OperandRef ort = allg("E6000025");
    const OperandRef stnr = allg("E6000026");
    // Beginning and end are optional as a pair: Zaru_600022 deals with one given without the
    // other. The comparison in Zaru_600025 therefore first requires both, and the one in
    // Zaru_600026 requires the end, so that they do not judge a date that was not entered.
    const OperandRef beginn = allg("E6000302");
    const OperandRef ende = allg("E6000303");
    // Shared by Zaru_600023 and Zaru_600025. In Zaru_600023 the end may fall in the assessment
    // year or the year after it. For assessment year 2021, an end in 2020 is refused because 2020
    // < 2021, 2021 and 2022 pass, and 2023 is refused because 2023 - 1 > 2021.
    const Zahl jahrEnde = jahr(datum(ende));
    // Zaru_600025 compares the end's year with this value and the month and day with those of the
    // beginning. For 2021, a beginning on 1 July with an end on 30 June 2021 is reported, since
    // the years match and 6 < 7; an end on 30 June 2022 is not. The day is compared only when the
    // months are equal.
    const Zahl vz = veranlagungsjahr();

    // wenn states the error case: where the condition holds, the message is reported at the field
    // named first in meldung. Limits are exclusive. Zaru_600003 accepts exactly 500 instances and
    // reports 501, and it counts "SE" and "ER" separately, so 300 of one and 300 of the other
    // pass. Zaru_600026 likewise accepts an end that equals the check date.
    return {
        regel("Zaru_600003", "/ZARU/Allg/Zaru_600003")
            .dokument(kAllg)
            .wenn(oder({vergleiche(kGroesser, anzahlInstanzen({"SE"}, -2), konst("500")),
                        vergleiche(kGroesser, anzahlInstanzen({"ER"}, -2), konst("500"))}))
            .meldung("E6300001",
                     "Es sind Werte zu mehr als 500 Beteiligten angegeben. Aktuell sind nur Angaben zu maximal 500 "
                     "Beteiligten zulässig."),
        pflichtfeldRegel("Zaru_600010", "/ZARU/Allg/Zaru_600010", kAllg, art,
                         "Die Art des Betriebes wurde auf der Anlage ZARU nicht eingetragen."),
        regel("Zaru_600011", "/ZARU/Allg/Zaru_600011")
            .dokument(kAllg)
            .wenn(und({vergleiche(kGleich, text(feld("OrdNrArt", {1, 1})), "O"),
                       sindAlleLeer({strasse, plz, ort, stnr})}))
            .meldung("E6000023",
                     "Damit das Finanzamt die Anlage ZARU bei einer Neuaufnahme (= Fall ohne Steuernummer) eindeutig "
                     "zuordnen kann, muss entweder eine vollständige Adressangabe zum Betrieb oder die Angabe der "
                     "Steuernummer der Leitsteuererklärung erfolgen."),
        regel("Zaru_600013", "/ZARU/Allg/Zaru_600013")
            .dokument(kAllg)
            .wenn(alleOderKeines({strasse, plz, ort}))
            .meldung("E6000023",
                     "Die Adressangaben zum Betrieb sind unvollständig, die Angaben Straße und Hausnummer, "
                     "Postleitzahl und Ort sind gemeinsam anzugeben."),
        regel("Zaru_600014", "/ZARU/Allg/Zaru_600014")
            .dokument(kAllg)
            .wenn(und({sindAlleVorhanden({plz}), passtZuMuster(kPasstNicht, text(plz), "[0-9]{5}")}))
            .meldung("E6000024", "Die Postleitzahl bei den Adressangaben zum Betrieb ist fünfstellig anzugeben."),
        regel("Zaru_600022", "/ZARU/Abw_Zeitraum/Zaru_600022")
            .dokument(kAllg)
            .wenn(alleOderKeines({beginn, ende}))
            .meldung("E6000302", "Beginn und Ende des Wirtschaftsjahres müssen gemeinsam angegeben werden."),
        regel("Zaru_600023", "/ZARU/Abw_Zeitraum/Zaru_600023")
            .dokument(kAllg)
            .wenn(oder({und({sindAlleVorhanden({ende}), vergleiche(kKleiner, jahrEnde, vz)}),
                        vergleiche(kGroesser, jahrEnde - konst("1"), vz)}))
            .meldung("E6000303", "Das beim Ende des Wirtschaftsjahres angegebene Jahr ist nicht plausibel."),
        regel("Zaru_600025", "/ZARU/Abw_Zeitraum/Zaru_600025")
            .dokument(kAllg)
            .wenn(und({sindAlleVorhanden({beginn}), sindAlleVorhanden({ende}),
                       oder({vergleiche(kKleiner, jahrEnde, vz),
                             und({vergleiche(kGleich, jahrEnde, vz),
                                  vergleiche(kKleiner, monat(datum(ende)), monat(datum(beginn)))}),
                             und({vergleiche(kGleich, jahrEnde, vz),
                                  vergleiche(kGleich, monat(datum(ende)), monat(datum(beginn))),
                                  vergleiche(kKleiner, tag(datum(ende)), tag(datum(beginn)))})})}))
            .meldung("E6000303",
                     "Das angegebene Ende des Wirtschaftsjahres liegt vor dem Beginn des Wirtschaftsjahres."),
        regel("Zaru_600026", "/ZARU/Abw_Zeitraum/Zaru_600026")
            .dokument(kAllg)
            .wenn(und({sindAlleVorhanden({ende}), vergleiche(kGroesser, datum(ende), pruefdatum())}))
            .meldung("E6000303",
                     "Das erklärte Ende des abweichenden Wirtschaftsjahres liegt in der Zukunft. Die Abgabe einer "
                     "Anlage ZARU für ein abweichendes Wirtschaftsjahr kann jedoch erst nach dem Ablauf des "
                     "erklärten abweichenden Wirtschaftsjahres erfolgen."),
    };
}

// ---- general data II: mandatory statements and legal-form restrictions -----------------------------

struct Rechtsformregel {
    // Serves twice: as the rule's name and as the last part of its path, so "Zaru_600066" is
    // placed at "/ZARU/Allg/Zaru_600066".
    const char* name;
    std::vector<std::string> gruppen;  // refused legal-form groups
    // Joined by "and" to the two tests that the loop below puts in front, so an entry lists only
    // what is special to it. Several tests here narrow the rule, as in Zaru_600068, which needs
    // both the amount and the missing SZ container.
    std::vector<Bedingung> rest;       // the tail tests
    // Reported at the legal-form field E6000602 for the whole family, even where the text speaks
    // of another entry.
    const char* meldung;
};

// Builds two sorts of rules into one list: first those written out singly, then twelve legal-form
// rules that differ only in groups, tail tests and message and are therefore generated from a
// table. A further restriction by legal form needs just a table entry; a rule reported at another
// field belongs in the first part.
std::vector<RegelBeschreibung> pflichtangabenUndRechtsform() {
    const OperandRef name = allg("E6000016");
    const OperandRef art = allg("E6000017");
    const OperandRef grundstueck = allg("E6000019");
    // Used for the question whether a legal form was entered at all. A missing entry is the
    // subject of Zaru_600065, so the restrictions below require this field and stay silent without
    // it.
    const OperandRef rechtsform = allg("E6000602");
    // Reads the same field E6000602 through its second name, which yields the group. The refused
    // values such as "KOE" or "PG" are groups, so they must be compared with this operand and not
    // with rechtsform.
    const OperandRef gruppe = feldMitZweitname("E6000602", {1, 1, 1}, "Rechtsformgruppe");
    const OperandRef bescheid = feld("Bescheid", {1, 1, 1});
    // Tested in opposite directions: Zaru_600066 objects when this container exists for the groups
    // KOE and PG, Zaru_600068 when it is absent for the group TID.
    const OperandRef sz = container("/SZ", {1});
    // Five pairs of row field and total. Zaru_600051 adds rows and totals together, which counts
    // an amount twice, but the result is only compared with 0: a row of 100 with its total of 100
    // gives 200 and still contradicts the answer "2". The sum must not be used as an amount. Both
    // kinds are listed so that a total entered without rows is noticed too.
    const Liste abgaengeGrundstuecke{avZeilen("E6007020"), avSumme("E6007021"), avZeilen("E6007040"),
                                     avSumme("E6007041"),  avZeilen("E6007060"), avSumme("E6007061"),
                                     avZeilen("E6007120"), avSumme("E6007121"), avZeilen("E6007140"),
                                     avSumme("E6007141")};
    // Rows and totals interleaved in the form's column order.
    const Liste arbeitszimmer{avZeilen("E6007111"), avZeilen("E6007112"), avSumme("E6007113"), avZeilen("E6007114"),
                     avSumme("E6007115"),  avZeilen("E6007116"), avSumme("E6007117"), avZeilen("E6007120"),
                     avSumme("E6007121"),  avZeilen("E6007122"), avSumme("E6007123"), avZeilen("E6007131"),
                     avZeilen("E6007132"), avSumme("E6007133"),  avZeilen("E6007134"), avSumme("E6007135"),
                     avZeilen("E6007136"), avSumme("E6007137"),  avZeilen("E6007138"), avSumme("E6007139"),
                     avZeilen("E6007140"), avSumme("E6007141"),  avZeilen("E6007142"), avSumme("E6007143")};
    // Shortens the most frequent tail test, the presence of a single field. The levels are passed
    // in because the fields lie at different depths, from four for E6007102 to seven for E6005002,
    // and the number of 1s has to match the field's place in the form.
    const auto summeVorhanden = [](const std::string& id, std::vector<Ebene> ebenen) {
        return sindAlleVorhanden({feld(id, std::move(ebenen))});
    };

    // These rules keep their own paths and report at the field they are about. Zaru_600051 is
    // guarded step by step: the answer must be present and equal "2", the disposal list must hold
    // an entry, and only then does its sum count. An entry of 0 alone therefore does not
    // contradict a "no".
    std::vector<RegelBeschreibung> regeln{
        pflichtfeldRegel("Zaru_600035", "/ZARU/Allg/Zaru_600035", kAllg, name,
                         "Auf der Anlage ZARU muss eine Angabe im Feld '$E6000016@-2@1@1@1$' getätigt werden."),
        regel("Zaru_600044", "/ZARU/Allg/Zaru_600044")
            .dokument(kAllg)
            .wenn(und({containerVorhanden("ZARU", 1, -2, container("/ZARU", {1})), sindAlleVorhanden({bescheid}),
                       vergleiche(kGleich, text(bescheid), "1")}))
            .meldung("E6000017",
                     "Bei der ZARU können Sie keine Bescheidabholung anfordern, da diese im SORVIK-Verfahren nur "
                     "aus technischen und organisatorischen Gründen von der Leitsteuererklärung getrennt übertragen "
                     "wird. Eine Bescheidabholung können Sie daher nur bei der Übertragung der zugehörigen "
                     "Leitsteuererklärung (in der Regel die Einkommensteuererklärung) anfordern."),
        pflichtfeldRegel("Zaru_600050", "/ZARU/Allg/Zaru_600050", kAllg, grundstueck,
                         "Auf der Anlage ZARU muss eine Aussage getroffen werden, ob im Kalenderjahr/Wirtschaftsjahr "
                         "Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden."),
        regel("Zaru_600051", "/ZARU/Allg/Zaru_600051")
            .dokument(kAllg)
            .wenn(und({sindAlleVorhanden({grundstueck}), vergleiche(kGleich, text(grundstueck), "2"),
                       istVorhanden(abgaengeGrundstuecke),
                       vergleiche(kUngleich, summe(abgaengeGrundstuecke), konst("0"))}))
            .meldung("E6000019",
                     "Es wurde eine Eintragung mit Wert ungleich 0 zu einem Abgang bei "
                     "Grundstücken/grundstücksgleichen Rechten in der Anlage AVZARU getätigt. Dies widerspricht der "
                     "Eintragung \"NEIN\" bei der Frage, ob im Kalenderjahr/Wirtschaftsjahr "
                     "Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden."),
        regel("Zaru_600052", "/ZARU/Allg/Zaru_600052")
            .dokument(kAllg)
            .wenn(vergleiche(kGleich, text(name), text(art)))
            .meldung("E6000017", "Der Name des Steuerpflichtigen kann nicht mit der Art des Betriebs übereinstimmen."),
        pflichtfeldRegel("Zaru_600065", "/ZARU/Allg/Zaru_600065", kAllg, rechtsform,
                         "Die Rechtsform des Betriebs wurde nicht eingetragen."),
    };

    // Each entry gives name, refused groups, tail tests and message, in the order of the struct's
    // fields. In Zaru_600068 the limit itself is allowed: 2050.00 passes without the SZ container,
    // 2050.01 does not. Most entries refuse the mere presence of a field, whatever its amount, so
    // an entered 0 is treated like any other value.
    const std::vector<Rechtsformregel> familie{
        {"Zaru_600066",
         {"KOE", "PG"},
         {containerVorhanden("SZ", 1, -2, sz)},
         "Die Schuldzinsenberechnung mit der Anlage SZ ist bei der eingegebenen Rechtsform nicht möglich. Bei "
         "Körperschaften ist sie unzulässig, da § 4 Absatz 4a EStG auf Körperschaften nicht anwendbar ist "
         "(vergleiche Richtlinie 32 Absatz 1 KStR). Bei Personengesellschaften ist die Berechnung der nicht "
         "abziehbaren Schuldzinsen gesellschafterbezogen vorzunehmen (vergleiche BMF-Schreiben vom 07.05.2008, "
         "BStBl I Seite 588)."},
        {"Zaru_600067",
         {"KOE"},
         {summeVorhanden("E6003703", {1, 1, 1, 1, 1, 1})},
         "Die Angabe zu Miete/Aufwendungen für doppelte Haushaltsführung ist bei der eingegebenen Rechtsform "
         "unzulässig."},
        {"Zaru_600068",
         {"TID"},
         {vergleiche(kGroesser, zahl(feld("E6004303", {1, 1, 1, 1, 1, 1})), konst("2050.00")),
          containerNichtVorhanden("SZ", 1, -2, sz)},
         "Die geltend gemachten übrigen Schuldzinsen übersteigen den Betrag von 2.050,00 Euro. Angaben zur "
         "Ermittlung der nicht abziehbaren Schuldzinsen (Anlage SZ) liegen jedoch nicht vor."},
        {"Zaru_600069",
         {"KOE"},
         {summeVorhanden("E6005002", {1, 1, 1, 1, 1, 1, 1})},
         "Die Angabe zu Verpflegungsmehraufwendungen ist bei der eingegebenen Rechtsform unzulässig."},
        {"Zaru_600070",
         {"KOE"},
         {summeVorhanden("E6003101", {1, 1, 1, 1, 1, 1, 1})},
         "Die Angabe zu abziehbaren Aufwendungen für ein häusliches Arbeitszimmer ist bei der eingegebenen "
         "Rechtsform unzulässig."},
        {"Zaru_600071",
         {"KOE"},
         {summeVorhanden("E6005102", {1, 1, 1, 1, 1, 1, 1})},
         "Die Angabe zu nicht abziehbaren Aufwendungen für ein häusliches Arbeitszimmer ist bei der eingegebenen "
         "Rechtsform unzulässig."},
        {"Zaru_600072",
         {"KOE"},
         {summeVorhanden("E6002701", {1, 1, 1, 1, 1, 1})},
         "Die Angabe zu Kraftfahrzeugkosten für Wege zwischen Wohnung und Betriebsstätte ist bei der "
         "eingegebenen Rechtsform unzulässig."},
        {"Zaru_600073",
         {"KOE"},
         {summeVorhanden("E6003702", {1, 1, 1, 1, 1, 1})},
         "Die Angabe zu mindestens abziehbaren Kraftfahrzeugkosten für Wege zwischen Wohnung und Betriebsstätte "
         "(Entfernungspauschale) ist bei der eingegebenen Rechtsform unzulässig."},
        {"Zaru_600074",
         {"KOE"},
         {summeVorhanden("E6007102", {1, 1, 1, 1})},
         "Die Angabe zum Hinzurechnungsbetrag nach § 4 Absatz 4a EStG ist bei der eingegebenen Rechtsform "
         "unzulässig."},
        {"Zaru_600075",
         {"KOE", "PG"},
         {summeVorhanden("E6006601", {1, 1, 1, 1, 1, 1})},
         "Die Angabe zu Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen ist bei der eingegebenen "
         "Rechtsform unzulässig."},
        {"Zaru_600076",
         {"KOE", "PG"},
         {summeVorhanden("E6006701", {1, 1, 1, 1, 1, 1})},
         "Die Angabe zu Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen ist bei der eingegebenen "
         "Rechtsform unzulässig."},
        {"Zaru_600077",
         {"KOE"},
         {istVorhanden(arbeitszimmer)},
         "Die Angaben zum häuslichen Arbeitszimmer im Anlageverzeichnis sind bei der eingegebenen Rechtsform "
         "unzulässig."},
    };
    for (const Rechtsformregel& r : familie) {
        // The shared head of the chain: a legal form is present and its group is among the refused
        // ones. A group list with two names means either of them, so {"KOE", "PG"} applies to
        // both.
        std::vector<Bedingung> kette{sindAlleVorhanden({rechtsform}), wertInMenge(gruppe, r.gruppen)};
        // The tail tests are copied, since the table is const, and go behind the head. Zaru_600066
        // ends up with three conditions and Zaru_600068 with four, all of which must hold.
        kette.insert(kette.end(), r.rest.begin(), r.rest.end());
        // Appending keeps the table's order, so the generated rules follow the single ones in the
        // returned list.
        regeln.push_back(regel(r.name, std::string("/ZARU/Allg/") + r.name)
                             .dokument(kAllg)
                             .wenn(und(std::move(kette)))
                             .meldung("E6000602", r.meldung));
    }
    return regeln;
}

// ---- general data III: income type and its consequences ---------------------------------------------

std::vector<RegelBeschreibung> einkunftsart() {
    // Hides the function of the same name inside this body. The rules that test its value also
    // require it to be present: wertNichtInMenge alone would leave open what happens to an empty
    // field, and the missing entry already has its own rule, Zaru_600078.
    const OperandRef einkunftsart = allg("E6000603");
    // Two rules use the end of the fiscal year from opposite sides. With income type 1,
    // Zaru_600080 objects when beginning and end are both empty. With another type, Zaru_600081
    // objects when the end lies in the year after the assessment year: for 2021, an end in 2022 is
    // reported because 2022 - 1 = 2021, and an end in 2021 is not.
    const OperandRef ende = allg("E6000303");
    // Only the value "2" conflicts with an entry in E6006702; with another value Zaru_600086 does
    // not apply.
    const OperandRef uebertragung = allg("E6000502");
    // Kept in one place because Zaru_600082 and Zaru_600084 make the same objection to two
    // different amounts, and their wording has to stay alike.
    const std::string afaMeldung =
        "Negative Eingabewerte bei der AfA auf bewegliche Wirtschaftsgüter sind nicht zulässig, sofern bei der "
        "Zuordnung zur Einkunftsart nicht der Wert 1 (= Einkünfte aus Land- und Forstwirtschaft) angegeben wurde.";
    // Builds the condition for one amount: amount and income type present, amount below 0, type
    // other than 1. An amount of -100 with type "3" is reported, with type "1" it is not, and 0
    // passes for every type. The lambda refers to the local einkunftsart, so it must not be kept
    // beyond this function.
    const auto negativeAfa = [&](const OperandRef& betrag) {
        return und({sindAlleVorhanden({betrag}), sindAlleVorhanden({einkunftsart}),
                    vergleiche(kKleiner, zahl(betrag), konst("0")), wertNichtInMenge(einkunftsart, {"1"})});
    };

    // Zaru_600087 joins two alternative triggers, the LuF container or an entry in E6002402 or
    // E6002403, and then excuses the types "1" and "2". The oder has to stay nested in the und:
    // pulled apart, the container alone would be enough to report a permitted type. Zaru_600232 is
    // stricter and excuses type "1" alone.
    return {
        pflichtfeldRegel("Zaru_600078", "/ZARU/Allg/Zaru_600078", kAllg, einkunftsart,
                         "Es wurde keine Eintragung zur Zuordnung der Anlage ZARU zur Einkunftsart vorgenommen."),
        pflichtfeldRegel("Zaru_600079", "/ZARU/Allg/Zaru_600079", kAllg, allg("E6000604"),
                         "Es wurde keine Eintragung zur Zuordnung der Anlage ZARU zum Betriebsinhaber vorgenommen."),
        regel("Zaru_600080", "/ZARU/Allg/Zaru_600080")
            .dokument(kAllg)
            .wenn(und({sindAlleVorhanden({einkunftsart}), wertInMenge(einkunftsart, {"1"}),
                       sindAlleLeer({allg("E6000302"), ende})}))
            .meldung("E6000603",
                     "Es liegt ein land- und forstwirtschaftlicher Betrieb vor (Eintrag 1 bei der Zuordnung zur "
                     "Einkunftsart), aber es wurden keine Eintragungen zum Beginn und Ende des Wirtschaftsjahres "
                     "vorgenommen."),
        regel("Zaru_600081", "/ZARU/Allg/Zaru_600081")
            .dokument(kAllg)
            .wenn(und({sindAlleVorhanden({einkunftsart}), wertNichtInMenge(einkunftsart, {"1"}),
                       sindAlleVorhanden({ende}),
                       vergleiche(kGleich, jahr(datum(ende)) - konst("1"), veranlagungsjahr())}))
            .meldung("E6000603",
                     "Nach der Eintragung beim Ende des Wirtschaftsjahres liegt ein vom Kalenderjahr abweichendes "
                     "Wirtschaftsjahr vor. Bei der Gewinnermittlung nach § 4 Absatz 3 EStG können jedoch nur Land- "
                     "und Forstwirte ein abweichendes Wirtschaftsjahr haben (§ 4a Absatz 1 Nummer 1 EStG, § 8c "
                     "EStDV)."),
        regel("Zaru_600082", "/ZARU/Allg/Zaru_600082")
            .dokument(kAllg)
            .wenn(negativeAfa(feld("E6002101", {1, 1, 1, 1})))
            .meldung("E6000603", afaMeldung),
        regel("Zaru_600084", "/ZARU/Allg/Zaru_600084")
            .dokument(kAllg)
            .wenn(negativeAfa(feld("E6007361", {1, 1, 1, 1, 1})))
            .meldung("E6000603", afaMeldung),
        regel("Zaru_600086", "/ZARU/Allg/Zaru_600086")
            .dokument(kAllg)
            .wenn(und({sindAlleVorhanden({uebertragung}), wertInMenge(uebertragung, {"2"}),
                       sindAlleVorhanden({feld("E6006702", {1, 1, 1, 1, 1})})}))
            .meldung("E6000502",
                     "Es wurden sowohl Hinzu- und Abrechnungen beim Wechsel der Gewinnermittlungsart (Zeile 102) als "
                     "auch eine unentgeltliche Übertragung des Betriebs im Wirtschaftsjahr (Zeile 9) erklärt. Dies "
                     "ist nicht zulässig."),
        regel("Zaru_600087", "/ZARU/Allg/Zaru_600087")
            .dokument(kAllg)
            .wenn(und({oder({containerVorhanden("LuF", 1, -2, container("/LuF", {1})),
                             istVorhanden({allg("E6002402"), allg("E6002403")})}),
                       sindAlleVorhanden({einkunftsart}), wertNichtInMenge(einkunftsart, {"1", "2"})}))
            .meldung("E6000603",
                     "Angaben auf der Anlage LuF, sowie Angaben in den Zeilen 24 und 25 dürfen nur bei den "
                     "Einkunftsarten Land- und Forstwirtschaft und Gewerbebetrieb gemacht werden."),
        regel("Zaru_600232", "/ZARU/Allg/Zaru_600232")
            .dokument(kAllg)
            .wenn(und({sindAlleVorhanden({kategorieSumme("E6000301"), einkunftsart}),
                       wertNichtInMenge(einkunftsart, {"1"})}))
            .meldung("E6000603",
                     "Es liegen Eintragungen zur Durchschnittssatzbesteuerung (§ 24 UStG) für Land- und Forstwirte "
                     "vor, obwohl es sich nach der Angabe der Zuordnung der Einkunftsart um keinen land- und "
                     "forstwirtschaftlichen Betrieb handelt."),
    };
}

// ---- operating income: totals and VAT-ratio hints ------------------------------------------------

std::vector<RegelBeschreibung> betriebseinnahmenSummen() {
    // Zaru_600210 ties this total to E6000201: an amount there calls for an entry here, because
    // the first is a part of the second. The reverse is not demanded.
    const OperandRef kleinunternehmer = kategorieSumme("E6000101");
    const OperandRef nichtSteuerbar = kategorieSumme("E6000201");
    // Base of two checks on the VAT received. Zaru_600240 reports a base other than 0 with no VAT
    // entry at all. Zaru_600250 needs both entries and gives a hint below 5 percent less 1: for a
    // base of 10000 the limit is 500 - 1 = 499, so 498 gives the hint and 499 does not. The
    // deduction of 1 keeps rounding of small amounts from triggering it.
    const OperandRef steuerpflichtig = kategorieSumme("E6000401");
    const OperandRef vereinnahmt = kategorieSumme("E6000601");
    const OperandRef gesamt = weitereAngabe("E6001201");
    // The parts that must add up to the total in E6001201, shared by Zaru_600260 and Zaru_600271.
    // E6000201 is left out on purpose: it is contained in E6000101, and listing it would count
    // that income twice. A new kind of income has to be added here, or correct returns would be
    // reported as deviating.
    const Liste posten{kleinunternehmer,
                       kategorieSumme("E6000301"),
                       steuerpflichtig,
                       kategorieSumme("E6000501"),
                       vereinnahmt,
                       kategorieSumme("E6000701"),
                       kategorieSumme("E6000801"),
                       kategorieSumme("E6000901"),
                       kategorieSumme("E6001001"),
                       weitereAngabe("E6001101")};
    // The incomes that may carry VAT, for the upper limit in Zaru_600272. With a sum of 10000 the
    // limit is 1900 + 1 = 1901: 1901 passes and 1902 gives the hint. The message names these four
    // lines of the form, so list and text must be changed together.
    const Liste basis19{steuerpflichtig, kategorieSumme("E6000801"), kategorieSumme("E6000901"),
                        kategorieSumme("E6001001")};

    // The two ratio rules, Zaru_600250 and Zaru_600272, are marked with hinweis() because unusual
    // ratios can be legitimate; the others here are not. Both ratio rules also demand a base of at
    // least 0. With a base of -1000 the lower limit would be -51, and a fitting VAT of -190 would
    // fall below it and be reported.
    return {
        regel("Zaru_600210", "/ZARU/BEin/Kleinunternehmer/Sum/Zaru_600210")
            .dokument(kKategorie)
            .wenn(bedingtePflicht({nichtSteuerbar}, {kleinunternehmer}))
            .meldung("E6000101",
                     "Es wurden Einnahmen im Sinne des § 19 Absatz 3 Nummer 1 und Nummer 2 UStG angegeben, aber "
                     "nicht die Summe aller Betriebseinnahmen des Kleinunternehmers."),
        regel("Zaru_600240", "/ZARU/BEin/USt_Vereinnahmt_Unentgeltl/Sum/Zaru_600240")
            .dokument(kKategorie)
            .wenn(und({sindAlleVorhanden({steuerpflichtig}), vergleiche(kUngleich, zahl(steuerpflichtig), konst("0")),
                       sindAlleLeer({vereinnahmt})}))
            .meldung("E6000601",
                     "Es wurden Umsatzsteuerpflichtige Betriebseinnahmen angegeben, aber keine vereinnahmte "
                     "Umsatzsteuer."),
        regel("Zaru_600250", "/ZARU/BEin/USt_Vereinnahmt_Unentgeltl/Sum/Zaru_600250")
            .hinweis()
            .dokument(kKategorie)
            .wenn(und({sindAlleVorhanden({vereinnahmt}), sindAlleVorhanden({steuerpflichtig}),
                       vergleiche(kGroesserGleich, zahl(steuerpflichtig), konst("0")),
                       vergleiche(kKleiner, zahl(vereinnahmt), zahl(steuerpflichtig) * konst("0.05") - konst("1"))}))
            .meldung("E6000601",
                     "Die vereinnahmte Umsatzsteuer beträgt weniger als 5 Prozent der umsatzsteuerpflichtigen "
                     "Betriebseinnahmen."),
        pflichtfeldRegel("Zaru_600253", "/ZARU/BEin/Weitere_Angabe/Zaru_600253", kWeitereAngabe, gesamt,
                         "Es liegt kein Eintrag zur Summe der Betriebseinnahmen vor."),
        regel("Zaru_600260", "/ZARU/BEin/Weitere_Angabe/Zaru_600260")
            .dokument(kWeitereAngabe)
            .wenn(und({sindAlleVorhanden({gesamt}), vergleiche(kUngleich, zahl(gesamt), konst("0")),
                       sindAlleLeer(posten)}))
            .meldung("E6001201", "Es wurde die Summe der Betriebseinnahmen angegeben, aber keine Einzelwerte."),
        regel("Zaru_600271", "/ZARU/BEin/Weitere_Angabe/Zaru_600271")
            .dokument(kWeitereAngabe)
            .wenn(summeWeichtAb(gesamt, posten))
            .meldung("E6001201", "Die eingetragene Summe der Betriebseinnahmen entspricht nicht der Summe der Einzelwerte."),
        regel("Zaru_600272", "/ZARU/BEin/USt_Vereinnahmt_Unentgeltl/Sum/Zaru_600272")
            .hinweis()
            .dokument(kKategorie)
            .wenn(und({istVorhanden(basis19), sindAlleVorhanden({vereinnahmt}),
                       vergleiche(kGroesserGleich, summe(basis19), konst("0")),
                       vergleiche(kGroesser, zahl(vereinnahmt), summe(basis19) * konst("0.19") + konst("1"))}))
            .meldung("E6000601",
                     "Die vereinnahmte Umsatzsteuer in Zeile 16 beträgt mehr als 19 Prozent der gegebenenfalls "
                     "umsatzsteuerpflichtigen Betriebseinnahmen (Zeile 14 + Zeile 18 + Zeile 19 + Zeile 20). Dies ist "
                     "nur in Ausnahmefällen zulässig (zum Beispiel, wenn die Umsatzsteuer auf unentgeltliche "
                     "Wertabgaben auf Basis der Mindestbemessungsgrundlage ermittelt wird, § 10 Absatz 5 UStG)."),
    };
}

// ---- operating income: item lists of the ten categories -------------------------------------------

struct Kategorie {
    // The element name below "/ZARU/BEin/", from which the path of the category's rules is formed.
    const char* name;
    // The id of the category's total, the same field that betriebseinnahmenSummen compares with
    // other totals.
    const char* summe;
    // The ids of description and amount cannot be computed from the total: E6000101 goes with 102
    // and 103, but E6000601 with 605 and 606. They are therefore written out.
    const char* bezeichnung;
    const char* betrag;
    // Three rule numbers per category. Over the ten rows they run without a gap from 600300 to
    // 600329, so a repeated or skipped number shows up at once.
    PostenNummern nummern;
    // Placed in the middle of three different sentences, so it must fit after a noun and before a
    // verb. This is why the text for USt_StFrei ends with a comma: it closes the relative clause
    // before the sentence goes on.
    const char* einnahmen;  // the income as the messages name it, with its preposition
};

// Turns each category into its item-list rules through postenRegeln. The checks are the same for
// the ten categories: description and amount together, no single amount without a total, and a
// total that equals the sum of the items. What differs is held in the table.
std::vector<RegelBeschreibung> betriebseinnahmenPosten() {
    const Kategorie kategorien[] = {
        {"Kleinunternehmer", "E6000101", "E6000102", "E6000103", {600300, 600301, 600302},
         "zu Betriebseinnahmen als umsatzsteuerlicher Kleinunternehmer"},
        {"Umsatz_nicht_steuerbar", "E6000201", "E6000202", "E6000203", {600303, 600304, 600305},
         "zu nicht steuerbaren Umsätzen sowie Umsätzen nach § 19 Absatz 3 Satz 1 Nummer 1 und 2 UStG (enthalten in "
         "den Betriebseinnahmen)"},
        {"Land_Forst", "E6000301", "E6000304", "E6000305", {600306, 600307, 600308},
         "zu Betriebseinnahmen als Land- und Forstwirt"},
        {"USt_StPflicht", "E6000401", "E6000402", "E6000403", {600309, 600310, 600311},
         "zu umsatzsteuerpflichtigen Betriebseinnahmen"},
        {"USt_StFrei", "E6000501", "E6000503", "E6000504", {600312, 600313, 600314},
         "zu umsatzsteuerfreien, nicht umsatzsteuerbaren Betriebseinnahmen sowie Betriebseinnahmen, die der "
         "Leistungsempfänger nach § 13b UStG schuldet,"},
        {"USt_Vereinnahmt_Unentgeltl", "E6000601", "E6000605", "E6000606", {600315, 600316, 600317},
         "zur vereinnahmten Umsatzsteuer sowie zur Umsatzsteuer auf unentgeltliche Wertabgaben"},
        {"USt_Erstattet_Verrechnet", "E6000701", "E6000702", "E6000703", {600318, 600319, 600320},
         "zur vom Finanzamt erstatteten und gegebenenfalls verrechneten Umsatzsteuer"},
        {"Anlagevermoegen", "E6000801", "E6000802", "E6000803", {600321, 600322, 600323},
         "zur Veräußerung oder Entnahme von Anlagevermögen"},
        {"Nutzung_Priv_Kfz", "E6000901", "E6000902", "E6000903", {600324, 600325, 600326}, "zur privaten Kfz-Nutzung"},
        {"Entnahme_Sonst", "E6001001", "E6001002", "E6001003", {600327, 600328, 600329},
         "zu sonstigen Sach-, Nutzungs- und Leistungsentnahmen"},
    };
    std::vector<RegelBeschreibung> regeln;
    for (const Kategorie& k : kategorien) {
        // A std::string is needed here because the messages below are joined with +, which does
        // not work between two character literals and pointers.
        const std::string einnahmen = k.einnahmen;
        // Filled by position, so the order must follow the fields of Posten. The three ids and the
        // three messages have like types, and exchanging two of them would compile without
        // complaint and give wrong rules.
        const Posten p{std::string("/ZARU/BEin/") + k.name,
                       {1, 1, 1},
                       {1, 1, 1},
                       k.summe,
                       k.bezeichnung,
                       k.betrag,
                       k.nummern,
                       "Die Bezeichnung und der Betrag " + einnahmen +
                           " müssen in der Einzelaufstellung gemeinsam angegeben werden.",
                       "Es wurde ein Einzelbetrag " + einnahmen + " angegeben, aber nicht der Gesamtbetrag.",
                       "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + einnahmen +
                           " stimmt nicht mit dem erklärten Gesamtbetrag überein."};
        // The returned list lives until the loop ends and is not used again, so its rules are
        // moved out instead of copied.
        for (RegelBeschreibung& r : postenRegeln(p)) regeln.push_back(std::move(r));
    }
    return regeln;
}

}  // namespace

// The table is built on the first call and then shared; the reference stays valid until static
// objects are destroyed, and C++ guards the first call against concurrent threads. The index lists
// at the top of the namespace are ordinary globals, so this function must not be called while
// another source file's globals are still being initialised.
const RegelTabelle& generalDataAndIncomeRules() {
    static const RegelTabelle tabelle = [] {
        std::vector<RegelBeschreibung> alle;
        // The sections are named without parentheses, so the list holds function pointers and each
        // is called once in the inner loop. They need the same signature for the type to be
        // deduced. A new section takes effect only when it is added here, and its place decides
        // where its rules stand in the table.
        for (auto teil : {allgemeinUndZeitraum, pflichtangabenUndRechtsform, einkunftsart, betriebseinnahmenSummen,
                          betriebseinnahmenPosten})
            for (RegelBeschreibung& r : teil()) alle.push_back(std::move(r));
        return RegelTabelle(std::move(alle));
    }();
    return tabelle;
}

}  // namespace oska_q41_2021
