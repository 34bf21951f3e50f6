// The form's format parameter records: numbers Z, texts S, dates D, tick J, yes/no JN,
// predefined types V and enumerations E.
#include "rules-q41-2021/frame/meta/FormatRecords.h"

namespace oska_q41_2021 {

using namespace sorvikrules_52_0;

// A const object at namespace scope is local to its source file unless an earlier declaration says
// extern, so the include of FormatRecords.h is what lets the field-record files link to these
// definitions. Z1 and Z2 differ in two places: the first flag, and the 16 or 15 before the last
// flag. Z6 and Z5 form the same kind of pair, with the second flag off. A change to one of a pair
// usually concerns its partner too.
const ZahlFormatRecord kFormatZ1{true, true, false, 12, 2, 2, -1, 4, -1, 16, true, "", ""};
const ZahlFormatRecord kFormatZ2{false, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
// The limit text is written with a point, as in "200000.00", although the form's own decimal
// separator is a comma.
const ZahlFormatRecord kFormatZ3{false, true, false, 6, 2, 2, 4, 4, 9, 9, true, "", "200000.00"};
const ZahlFormatRecord kFormatZ4{false, false, true, -1, 0, 0, -1, 1, 5, 5, false, "", ""};
const ZahlFormatRecord kFormatZ5{false, false, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
const ZahlFormatRecord kFormatZ6{true, false, false, 12, 2, 2, -1, 4, -1, 16, true, "", ""};
const ZahlFormatRecord kFormatZ7{false, true, false, 12, 0, 0, -1, 1, -1, 12, true, "", ""};
const ZahlFormatRecord kFormatZ8{false, true, false, -1, 2, 2, -1, 4, -1, 16, false, "", ""};
// Z9, Z11, Z12 and Z13 are equal except for the closing text: "0.10", "0.20", "1.00" and "1.50". A
// field pointed at the wrong one of the four still has the same shape of number, so the mistake
// shows up in that one value alone.
const ZahlFormatRecord kFormatZ9{false, false, false, 1, 2, 2, -1, 4, 4, 4, true, "", "0.10"};
const ZahlFormatRecord kFormatZ10{false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
const ZahlFormatRecord kFormatZ11{false, false, false, 1, 2, 2, -1, 4, 4, 4, true, "", "0.20"};
const ZahlFormatRecord kFormatZ12{false, false, false, 1, 2, 2, -1, 4, 4, 4, true, "", "1.00"};
const ZahlFormatRecord kFormatZ13{false, false, false, 1, 2, 2, -1, 4, 4, 4, true, "", "1.50"};

// The two texts after the four numbers are a pattern and the message that goes with it; both are
// empty where the record sets no pattern.
const StringFormatRecord kFormatS1{-1, 999, 1, 999, "", "", false, false};
const StringFormatRecord kFormatS2{-1, 30, 1, 30, "", "", false, false};
// The doubled backslash is C++ escaping; the pattern itself is \d+. It asks for digits but not for
// a count, so "123" satisfies it, while the same text fails the [0-9]{5} of S12.
const StringFormatRecord kFormatS3{-1, 5, 1, 5, "\\d+", "Das Feld '$Feld$' enthält eine ungültige Postleitzahl.", false, false};
const StringFormatRecord kFormatS4{-1, 29, 1, 29, "", "", false, false};
const StringFormatRecord kFormatS5{-1, 60, 1, 60, "", "", false, false};
const StringFormatRecord kFormatS6{-1, 25, 1, 25, "", "", false, false};
const StringFormatRecord kFormatS7{-1, 55, 1, 55, "", "", false, false};
// The pattern is the single permitted value, so a form with another value here needs both the
// pattern and the number in the message changed.
const StringFormatRecord kFormatS8{2, 2, 2, 2, "77", "Bei der ZARU ist die Unterfallart 77 im Feld '$Feld$' anzugeben.", false, false};
const StringFormatRecord kFormatS9{13, 13, 13, 13, "", "", false, false};
// The pattern [0-9]+ leaves the length open; the four-digit rule that the message states rests on
// the numbers at the front of the record.
const StringFormatRecord kFormatS10{4, 4, 4, 4, "[0-9]+", "Der Veranlagungszeitraum ist im Feld '$Feld$' als 4-stellige Jahreszahl im Format JJJJ anzugeben.", false, false};
const StringFormatRecord kFormatS11{-1, 45, 1, 45, "", "", false, false};
const StringFormatRecord kFormatS12{-1, 5, 5, 5, "[0-9]{5}", "Die Angabe der Absenderangabe \"Postleitzahl\" im Feld '$Feld$' ist 5-stellig numerisch vorzunehmen. Bei Auslandspostleitzahlen lassen Sie bitte gegebenenfalls die Angabe der Postleitzahl in diesem Feld weg und nehmen Sie die Postleitzahl in die Angabe des Absenderortes mit auf.", false, false};
const StringFormatRecord kFormatS13{-1, 50, 1, 50, "", "", false, false};
// Three characters, each a capital letter or a digit: "A1B" fits, "a1b" does not.
const StringFormatRecord kFormatS14{3, 3, 3, 3, "([A-Z]|[0-9]){3}", "Der angegebene Wert im Feld $Feld$ entspricht keiner gültigen Telenummer.", false, false};
// The alternation and the two values explained in the message must stay in step; a third letter
// has to be added to both.
const StringFormatRecord kFormatS15{1, 1, 1, 1, "S|O", "Aktuell werden nur die Werte \"S\" für Steuernummer und \"O\" für Ordnungsbegriff (Beantragung neuer Steuernummer, sogenannte Neuaufnahme) im Feld '$Feld$' unterstützt.", false, false};
const StringFormatRecord kFormatS16{1, 10, 1, 10, "", "", false, false};
const StringFormatRecord kFormatS17{1, 2997, 1, 2997, "", "", false, false};

// D1 has day and month without a year, and its flag is false; D2 has the year and its flag is
// true. The first of March 2022 is "01.03." in D1 and "01.03.2022" in D2.
const DatumFormatRecord kFormatD1{"dd.MM.", false, 0};
const DatumFormatRecord kFormatD2{"dd.MM.yyyy", true, 0};
// The tick has one value, "1"; the yes/no format has two, "1" and "2", so there the negative
// answer is a value of its own.
const JaFormatRecord kFormatJ1{"1"};
const JaNeinFormatRecord kFormatJN1{"1", "2"};
// These records carry two numbers and a type name but no pattern and no message, so this table
// alone does not say how the content of such a value is checked.
const VordefiniertFormatRecord kFormatV1{13, 13, "Steuernummer"};
const VordefiniertFormatRecord kFormatV2{4, 4, "Bundesfinanzamtsnummer"};
const VordefiniertFormatRecord kFormatV3{11, 11, "IDNr"};
const VordefiniertFormatRecord kFormatV4{1, 290, "EMail"};

namespace {
// The arrays of one enumeration are parallel: the entry at a position here belongs to the entry at
// the same position in the display texts and the category values. Position 0 is "310",
// "Aktiengesellschaft", "KOE"; position 14 is "200", "Atypisch stille Gesellschaft", "PG". Insert,
// remove or move an entry in all three arrays together. The record holds bare pointers without a
// count, so the closing nullptr is the one mark of the end.
const char* const kE1Werte[] = {"310", "320", "350", "360", "370", "450", "490", "510", "590", "621", "810", "820", "834", "910", "200", "210", "220", "230", "240", "250", "260", "270", "280", "290", "920", "110", "120", "130", "140", "150", "160", "190", nullptr};
// 32 texts for the 32 values, in the order of the values and not sorted by name.
const char* const kE1Oberflaechenwerte[] = {
    "Aktiengesellschaft",
    "Kommanditgesellschaft auf Aktien",
    "Gesellschaft mit beschränkter Haftung",
    "Europäische Gesellschaft (SE)",
    "Unternehmergesellschaft (haftungsbeschränkt)",
    "Europäische Genossenschaft (SCE)",
    "sonstige Genossenschaft im Sinne des Genossenschaftsgesetzes",
    "Versicherungsverein auf Gegenseitigkeit",
    "sonstige juristische Person des privaten Rechts",
    "Nichtrechtsfähiger Verein",
    "Gebietskörperschaft",
    "Öffentlich-rechtliche Religionsgesellschaft",
    "Sonstige juristische Person des öffentlichen Rechts (zum Beispiel Zweckverband)",
    "Ausländische Rechtsform, die mit Körperschaften nach § 1 Absatz 1 Nummer 1 KStG vergleichbar ist",
    "Atypisch stille Gesellschaft",
    "Offene Handelsgesellschaft",
    "Kommanditgesellschaft",
    "GmbH und Co. KG",
    "GmbH und Co. OHG",
    "Aktiengesellschaft und Co. KG",
    "Aktiengesellschaft und Co. OHG",
    "Gesellschaft des bürgerlichen Rechts",
    "Europäische wirtschaftliche Interessenvereinigung (EWIV)",
    "sonstige Personengesellschaften",
    "ausländische Rechtsform, die einer Personengesellschaft entspricht",
    "Hausgewerbetreibende oder gleichgestellte Person",
    "Sonstige Einzelgewerbetreibende (außer Hausgewerbe und gleichgestellte Personen)",
    "Land- oder Forstwirt",
    "Angehörige(r) der freien Berufe",
    "Sonstige selbstständig tätige Personen",
    "Person mit Beteiligungen an gewerblichen Personengesellschaften",
    "Sonstige natürliche Person",
    nullptr};
// Names the one category by which the values are grouped; the group of each value stands in the
// next array.
const char* const kE1Kategorien[] = {"Rechtsformgruppe", nullptr};
// One group per value: 14 times "KOE" for "310" to "910", 11 times "PG" for "200" to "920", 7
// times "TID" for "110" to "190".
const char* const kE1KategorieWerte[] = {"KOE", "KOE", "KOE", "KOE", "KOE", "KOE", "KOE", "KOE", "KOE", "KOE", "KOE", "KOE", "KOE", "KOE", "PG", "PG", "PG", "PG", "PG", "PG", "PG", "PG", "PG", "PG", "PG", "TID", "TID", "TID", "TID", "TID", "TID", "TID", nullptr};
// The values are not in numeric order, so a position is not a value: "2" comes first and belongs
// to "Gewerbebetrieb", "1" to "Land- und Forstwirtschaft".
const char* const kE2Werte[] = {"2", "1", "3", nullptr};
const char* const kE2Oberflaechenwerte[] = {
    "Gewerbebetrieb",
    "Land- und Forstwirtschaft",
    "Selbständige Arbeit",
    nullptr};
// Runs downwards, from "3" for both persons to "1" for the single taxpayer, company or
// corporation.
const char* const kE3Werte[] = {"3", "2", "1", nullptr};
const char* const kE3Oberflaechenwerte[] = {
    "Beide Ehegatten/Lebenspartner[innen]",
    "Ehefrau/Person B (Ehegatte B/Lebenspartner[in] B)",
    "Steuerpflichtige Person/Ehemann/Person A (Ehegatte A/Lebenspartner[in] A)/Gesellschaft/Körperschaft",
    nullptr};
const char* const kE4Werte[] = {"1", "2", nullptr};
const char* const kE4Oberflaechenwerte[] = {
    "Veräußert oder Aufgabe",
    "Unentgeltliche Übertragung",
    nullptr};
// The value is the text "01"; "1" without the zero would be a different string.
const char* const kE5Werte[] = {"01", nullptr};
const char* const kE5Oberflaechenwerte[] = {
    "Veranlagung",
    nullptr};
}  // namespace

// E1 is the one enumeration with categories; the others pass nullptr for both category pointers.
// The messages contain $Feld$ as a literal mark, which must survive any rewording.
const EnumerationFormatRecord kFormatE1{"Das Feld '$Feld$' enthält einen ungültigen Wert.", kE1Werte, kE1Oberflaechenwerte, kE1Kategorien, kE1KategorieWerte, ""};
// The message lists the permitted values by hand, as does the one of E3, so a change to the value
// array needs the same change in the text.
const EnumerationFormatRecord kFormatE2{"Bitte wählen Sie im Feld '$Feld$' einen zulässigen Wert aus. Es sind die Werte \"1\", \"2\" und \"3\" erlaubt.", kE2Werte, kE2Oberflaechenwerte, nullptr, nullptr, ""};
const EnumerationFormatRecord kFormatE3{"Bitte wählen Sie im Feld '$Feld$' einen zulässigen Wert aus. Es sind die Werte \"1\", \"2\" und \"3\" erlaubt.", kE3Werte, kE3Oberflaechenwerte, nullptr, nullptr, ""};
const EnumerationFormatRecord kFormatE4{"Das Feld '$Feld$' enthält einen ungültigen Wert.", kE4Werte, kE4Oberflaechenwerte, nullptr, nullptr, ""};
const EnumerationFormatRecord kFormatE5{"Bei der ZARU ist im Feld '$Feld$' nur der Wert \"01\" zulässig.", kE5Werte, kE5Oberflaechenwerte, nullptr, nullptr, ""};

}  // namespace oska_q41_2021
