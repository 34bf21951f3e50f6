// The formal-error table as data, compiled in; the lookup (DefaultFehlerLookup.h) reads it
// straight. Texts carry the table's German placeholders.
#include "rules-runtime/meta/FormaleFehlerDokument.h"

#include "rules-runtime/meta/IFormaleFehlerConstants.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace sorvikrules_52_0 {

namespace {

using IdArt = FormalFehlerIdArt;
namespace S = fehlerschluessel;
namespace F = formalerfehler;

// One row per text: kind of id, id, the type the text belongs to (nullptr when it is tied to
// none), error key, text. Code rows carry the number that formalFehlerSchluessel looks up.
// FehlerId rows need key and id together: S::ungueltigeIBAN has 601 to 604, while -1 stands in
// rows with different keys, such as S::ungueltigeEmail and S::ungueltigeSteuernummer. Keine rows
// share id 0, so the id does not tell them apart. Placeholders must be spelled as
// konvertierePlatzhalter expects: <DezimalTrenner> is converted only with a 0 before it and 00 or
// <Nullen> after it.
const FormalFehlerEintrag EINTRAEGE[] = {
    {IdArt::Code, 1, "Zahl", "", "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten."},
    {IdArt::Code, 2, "Zahl", "", "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' mit genau <AnzahlNachkommastellen> Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Code, 3, "Zahl", "", "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' oder '-0<DezimalTrenner><Nullen>' mit genau <AnzahlNachkommastellen> Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Code, 4, "Zahl", "", "Das Feld '$<FeldSchluessel>$' muss eine Zahl mit <AnzahlNachkommastellen> bis <AnzahlNachkommastellenBis> Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Code, 5, "Zahl", "", "Das Feld '$<FeldSchluessel>$' muss eine Zahl sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Code, 6, "Zahl", S::stelligkeitZuLang, "Das Feld '$<FeldSchluessel>$' darf nur maximal <MaxLaenge> Stellen umfassen."},
    {IdArt::Code, 7, "Zahl", S::zahlMitVorzeichen, "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Code, 8, "Zahl", "", "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Code, 9, "Zahl", S::zahlHatDezimalTrenner, "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten."},
    {IdArt::Code, 10, "Zahl", S::zahlNullEnthaeltVorzeichen, "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Code, 11, "Zahl", "", "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen enthalten."},
    {IdArt::Code, 12, "Zahl", "", "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen und ein negatives Vorzeichen enthalten."},
    {IdArt::Code, 13, "Zahl", "", "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen enthalten."},
    {IdArt::Code, 14, "Zahl", "", "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen und ein negatives Vorzeichen enthalten."},
    {IdArt::Code, 15, "Zahl", "", "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer als 0 sein."},
    {IdArt::Code, 16, "Zahl", "", "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss ungleich 0 sein."},
    {IdArt::Code, 17, "Zahl", S::zahlHatFuehrendeNullen, "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {IdArt::Code, 18, "Zahl", S::zahlZuKurz, "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {IdArt::Code, 19, "Zahl", S::zahlZuLang, "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {IdArt::Code, 20, "Zahl", S::zahlZuKlein, "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {IdArt::Code, 21, "Zahl", S::zahlZuGross, "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {IdArt::Code, 22, "Geldbetrag ohne Cent", "", "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig."},
    {IdArt::Code, 23, "Geldbetrag ohne Cent", "", "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."},
    {IdArt::Code, 24, "Geldbetrag ohne Cent", S::zahlMitVorzeichen, "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Code, 25, "Geldbetrag ohne Cent", "", "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Code, 26, "Geldbetrag ohne Cent", S::zahlNullEnthaeltVorzeichen, "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."},
    {IdArt::Code, 27, "Geldbetrag ohne Cent", "", "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen enthalten."},
    {IdArt::Code, 28, "Geldbetrag ohne Cent", "", "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen und ein negatives Vorzeichen enthalten."},
    {IdArt::Code, 29, "Geldbetrag ohne Cent", S::zahlHatFuehrendeNullen, "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {IdArt::Code, 30, "Geldbetrag ohne Cent", S::zahlZuKurz, "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {IdArt::Code, 31, "Geldbetrag ohne Cent", S::zahlZuLang, "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {IdArt::Code, 32, "Geldbetrag ohne Cent", S::zahlZuKlein, "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {IdArt::Code, 33, "Geldbetrag ohne Cent", S::zahlZuGross, "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {IdArt::Code, 34, "Geldbetrag mit Cent", "", "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Code, 35, "Geldbetrag mit Cent", "", "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' oder '-0<DezimalTrenner>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Code, 36, "Geldbetrag mit Cent", S::zahlMitVorzeichen, "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Code, 37, "Geldbetrag mit Cent", "", "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0<DezimalTrenner>00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Code, 38, "Geldbetrag mit Cent", S::zahlNullEnthaeltVorzeichen, "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0<DezimalTrenner>00 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."},
    {IdArt::Code, 39, "Geldbetrag mit Cent", "", "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen enthalten."},
    {IdArt::Code, 40, "Geldbetrag mit Cent", "", "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen und ein negatives Vorzeichen enthalten."},
    {IdArt::Code, 41, "Geldbetrag mit Cent", S::zahlHatFuehrendeNullen, "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {IdArt::Code, 42, "Geldbetrag mit Cent", S::zahlZuKurz, "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {IdArt::Code, 43, "Geldbetrag mit Cent", S::zahlZuLang, "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {IdArt::Code, 44, "Geldbetrag mit Cent", S::zahlZuKlein, "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {IdArt::Code, 45, "Geldbetrag mit Cent", S::zahlZuGross, "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {IdArt::Code, 46, "String", S::stringZuKurz, "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {IdArt::Code, 47, "String", S::stringZuLang, "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {IdArt::Code, 48, "String", S::stringMitNewline, "Das Feld '$<FeldSchluessel>$' darf keine Zeilenumbrüche enthalten."},
    {IdArt::Code, 49, "JaNein", S::feldJaNeinFalsch, "'$<FeldSchluessel>$': Unzulässiges Zeichen: Es darf nur '<WahrWert>' (für Ja) oder '<FalschWert>' (für Nein) eingetragen werden."},
    {IdArt::Code, 50, "Ja", S::feldJaFalsch, "'$<FeldSchluessel>$': Unzulässiges Zeichen: Es darf nur '<WahrWert>' (für Ja) eingetragen werden."},
    {IdArt::Code, 51, "Datum", S::datumFormatFalsch, "Das Datum im Feld '$<FeldSchluessel>$' ist nicht gültig. (Erforderliches Format: <Datumformat>)."},
    {IdArt::Code, 52, "Datum", S::datumFalsch, "Das Datum im Feld '$<FeldSchluessel>$' darf nicht vor dem 16.10.1583 liegen. Falls ein älteres Datum zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein. (Erforderliches Format: <Datumformat>)."},
    {IdArt::Code, 53, "Datum", S::datumFalsch, "Das Datum im Feld '$<FeldSchluessel>$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <Datumformat>)."},
    {IdArt::Code, 54, "Datum", S::datumFalsch, "'$<FeldSchluessel>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {IdArt::Code, 55, "Datum", S::datumFalsch, "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {IdArt::Code, 56, "Datum", S::datumFalsch, "'$<FeldSchluessel>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss."},
    {IdArt::Code, 57, "Datum", S::datumFalsch, "'$<FeldSchluessel>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden."},
    {IdArt::Code, 58, "Datum", S::datumFalsch, "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig."},
    {IdArt::Code, 59, "Datum", S::datumFalsch, "'$<FeldSchluessel>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat spezifiziert werden."},
    {IdArt::Code, 60, "Datum", S::datumFalsch, "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss."},
    {IdArt::Code, 61, "Datum", S::datumFalsch, "'$<FeldSchluessel>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss."},
    {IdArt::Code, 62, "Datum", S::datumFalsch, "'$<FeldSchluessel>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {IdArt::Code, 63, "Datum", S::datumFalsch, "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {IdArt::Code, 64, "DatumBereich", S::datumBereichFormatFalsch, "Der Datumsbereich im Feld '$<FeldSchluessel>$' ist nicht gültig. (Erforderliches Format: <Datumsbereichsformat>)."},
    {IdArt::Code, 65, "DatumBereich", S::datumBereichNichtGueltig, "Der Datumsbereich im Feld '$<FeldSchluessel>$' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <Datumsbereichsformat>)."},
    {IdArt::Code, 66, "DatumBereich", S::datumBereichDatumFalsch, "Datumsangaben für das Feld '$<FeldSchluessel>$' dürfen nicht vor dem 16.10.1583 liegen. Falls ein älteres Datum zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein. (Erforderliches Format: <Datumsbereichsformat>)."},
    {IdArt::Code, 67, "DatumBereich", S::datumBereichDatumFalsch, "Datumsangaben für das Feld '$<FeldSchluessel>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <Datumsbereichsformat>)."},
    {IdArt::Code, 68, nullptr, S::zuKleineLfdNummer, "Das Feld '$<FeldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer."},
    {IdArt::Code, 69, nullptr, S::zuGrosseLfdNummer, "Laufende Nummer für das Feld '$<FeldSchluessel>$' ist größer als die maximal erlaubte laufende Nummer."},
    {IdArt::Code, 70, nullptr, S::zuKleineZeile, "Das Feld '$<FeldName>$' hat eine ungültige Zeilennummer."},
    {IdArt::Code, 71, nullptr, S::zuGrosseZeile, "Zeilenangabe für das Feld '$<FeldSchluessel>$' ist größer als die maximal erlaubte Zeilenangabe."},
    {IdArt::Code, 72, nullptr, S::zuKleinerUsb, "Das Feld '$<FeldName>$' hat einen ungültigen USB."},
    {IdArt::Code, 73, nullptr, S::zuGrosserUsb, "Der angegebene USB für das Feld '$<FeldSchluessel>$' ist größer als der maximal erlaubte USB."},
    {IdArt::Code, 74, nullptr, S::keinUsbAngegeben, "Für das Feld '$<FeldSchluessel>$' wurde kein oder ein ungültiger USB angegeben."},
    {IdArt::Code, 75, nullptr, S::usbAngegebenBeiMaxUsbNull, "Für das Feld '$<FeldSchluessel>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."},
    {IdArt::Code, 76, nullptr, S::feldLeer, "Der Wert des Feldes '$<FeldSchluessel>$' darf kein Leerstring sein."},
    {IdArt::Code, 77, nullptr, S::wertZuLang, "Der Wert des Feldes '$<FeldSchluessel>$' überschreitet die maximal erlaubte Anzahl an Zeichen."},
    {IdArt::Code, 78, nullptr, S::fuehrendesBlank, "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht mit einem Leerzeichen beginnen."},
    {IdArt::Code, 79, nullptr, S::nachfolgendesBlank, "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht mit einem Leerzeichen enden."},
    {IdArt::Code, 80, nullptr, S::feldUnbekannt, "Das Feld '$<FeldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt."},
    {IdArt::Code, 81, nullptr, S::ZeichenNichtImZeichensatz, "Das Feld '$<FeldSchluessel>$' enthält ein oder mehrere ungültige Zeichen."},
    {IdArt::Code, 82, nullptr, S::falscheAnzahlIndices, "Für das Feld '$<FeldPfadname>$' wurden <AnzahlIndicesAngegeben> Indices spezifiziert, aber <AnzahlIndicesErwartet> Indices erwartet."},
    {IdArt::Code, 83, nullptr, S::zuKleineKontextnummer, "Die Instanznummer für Kontext '$<KontextName>$' wurde mit <KontextIndexAngegeben> spezifiziert, es sind aber nur Zahlen größer 0 erlaubt."},
    {IdArt::Code, 84, nullptr, S::zuGrosseKontextnummer, "Die Instanznummer für Kontext '$<KontextName>$' wurde mit <KontextIndexAngegeben> spezifiziert, es sind aber maximal <MaxKontextIndex> erlaubt."},
    {IdArt::Code, F::mandatoryField.code, nullptr, F::mandatoryField.schluessel, "'$<FeldName>$': Das Feld muss angegeben werden."},
    {IdArt::Code, F::uniqueIndex.code, nullptr, F::uniqueIndex.schluessel, "'$<FeldName>$': Die Werte des Feldes müssen eindeutig sein."},
    {IdArt::Code, F::solitaryIndex.code, nullptr, F::solitaryIndex.schluessel, "Sie haben angegeben, dass Sie Angaben für '$<FeldName>.Wert$' machen möchten, haben aber außer der Angabe im Feld '$<FeldName>$' keine weiteren Angaben getätigt."},
    {IdArt::Code, 88, "Enumeration", S::stringFalschesMuster, "Das Feld '$<FeldName>$' enthält einen ungültigen Wert."},
    {IdArt::FehlerId, -1, "Email", S::ungueltigeEmail, "Feld '$<FeldSchluessel>$': ungültige E-Mail-Adresse."},
    {IdArt::FehlerId, 705, "IDNummer", S::testIDNummer, "Feld '$<FeldSchluessel>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    {IdArt::FehlerId, -1, "IDNummer", S::ungueltigeIDNummer, "Feld '$<FeldSchluessel>$': Ungültige Identifikationsnummer."},
    {IdArt::FehlerId, 601, "IBAN", S::ungueltigeIBAN, "Feld '$<FeldSchluessel>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."},
    {IdArt::FehlerId, 602, "IBAN", S::ungueltigeIBAN, "Feld '$<FeldSchluessel>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im SORVIK-Verfahren nicht unterstützt."},
    {IdArt::FehlerId, 603, "IBAN", S::ungueltigeIBAN, "Feld '$<FeldSchluessel>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."},
    {IdArt::FehlerId, 604, "IBAN", S::ungueltigeIBAN, "Feld '$<FeldSchluessel>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden Prüfziffer."},
    {IdArt::FehlerId, 101, "BIC", S::ungueltigeBIC, "Feld '$<FeldSchluessel>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {IdArt::FehlerId, 102, "BIC", S::ungueltigeBIC, "Feld '$<FeldSchluessel>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im SORVIK-Verfahren nicht unterstützt."},
    {IdArt::FehlerId, 201, "Bundesfinanzamtsnummer", S::ungueltigeBundesfinanzamtsnummer, "Feld '$<FeldSchluessel>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {IdArt::FehlerId, 202, "Bundesfinanzamtsnummer", S::ungueltigeBundesfinanzamtsnummer, "Feld '$<FeldSchluessel>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird aktuell im SORVIK-Verfahren nicht unterstützt."},
    {IdArt::FehlerId, -1, "Länderkürzel", S::ungueltigesLaenderkuerzel, "Feld '$<FeldSchluessel>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im SORVIK-Verfahren nicht unterstützt."},
    {IdArt::FehlerId, 901, "UStIDNr", S::ungueltigeUStIDNr, "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', jedoch keine anderen Sonderzeichen, keine Leerzeichen und keine Umlaute sein."},
    {IdArt::FehlerId, 902, "UStIDNr", S::ungueltigeUStIDNr, "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
    {IdArt::FehlerId, 903, "UStIDNr", S::ungueltigeUStIDNr, "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."},
    {IdArt::FehlerId, 904, "UStIDNr", S::ungueltigeUStIDNr, "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."},
    {IdArt::FehlerId, 905, "UStIDNr", S::ungueltigeUStIDNr, "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {IdArt::FehlerId, -1, "Steuernummer", S::ungueltigeSteuernummer, "Feld '$<FeldSchluessel>$': Sie haben eine ungültige Steuernummer angegeben."},
    {IdArt::FehlerId, -1, "Bundesteuernummer", S::ungueltigeBundessteuernummer, "Feld '$<FeldSchluessel>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
    {IdArt::FehlerId, 1102, "deutscheUStIDNr", S::ungueltigeDeutscheUStIDNr, "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {IdArt::FehlerId, 1101, "deutscheUStIDNr", S::ungueltigeDeutscheUStIDNr, "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr genau 9 Ziffern enthalten."},
    {IdArt::FehlerId, 1103, "deutscheUStIDNr", S::ungueltigeDeutscheUStIDNr, "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {IdArt::FehlerId, -1, "Datum 'MM.JJ'", S::ungueltigesDatumMMJJ, "Das Datum im Feld '$<FeldSchluessel>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {IdArt::FehlerId, -1, "Datum 'TT.MM.JJ'", S::ungueltigesDatumTTMMJJ, "Das Datum im Feld '$<FeldSchluessel>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {IdArt::FehlerId, -1, "EinheitswertAktenzeichen", S::ungueltigesEinheitswertAktenzeichen, "Feld '$<FeldSchluessel>$': Sie haben ein ungültiges Aktenzeichen angegeben."},
    {IdArt::FehlerId, 1701, "WirtschaftsIdentifikationsnummer", S::ungueltigeWirtschaftsIdentifikationsnummer, "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer: Der formale Aufbau der angegebenen Wirtschafts-Identifikationsnummer ist ungültig. Die Wirtschafts-Identifikationsnummer muss nach dem Präfix DE genau 9 Ziffern enthalten."},
    {IdArt::FehlerId, 1702, "WirtschaftsIdentifikationsnummer", S::ungueltigeWirtschaftsIdentifikationsnummer, "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer: Die angegebene Wirtschafts-Identifikationsnummer ist ungültig."},
    {IdArt::FehlerId, 1801, "StrafAktenzeichen", S::ungueltigesStrafAktenzeichen, "Feld '$<FeldSchluessel>$': Ungültiges Straf-Aktenzeichen."},
    {IdArt::FehlerId, 1802, "StrafAktenzeichen", S::ungueltigesStrafAktenzeichen, "Feld '$<FeldSchluessel>$': Ungültiges Straf-Aktenzeichen."},
    {IdArt::FehlerId, 1901, "WirtschaftsIdentifikationsnummerU", S::ungueltigeWirtschaftsIdentifikationsnummerU, "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Der formale Aufbau der angegebenen Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig. Die Wirtschafts-Identifikationsnummer muss mit DE beginnen, dann müssen 9 Ziffern, ein Bindestrich und die 5-stellige Unterscheidungsnummer folgen."},
    {IdArt::FehlerId, 1902, "WirtschaftsIdentifikationsnummerU", S::ungueltigeWirtschaftsIdentifikationsnummerU, "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Die angegebene Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig."},
    {IdArt::FehlerId, 2001, "IBANinternational", S::ungueltigeIBANinternational, "Feld '$<FeldSchluessel>$': Ungültige IBAN (International): IBAN (International) muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."},
    {IdArt::FehlerId, 2002, "IBANinternational", S::ungueltigeIBANinternational, "Feld '$<FeldSchluessel>$': Ungültige IBAN (International): Die angegebene IBAN (International) entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."},
    {IdArt::FehlerId, 2003, "IBANinternational", S::ungueltigeIBANinternational, "Feld '$<FeldSchluessel>$': Ungültige IBAN (International): Die Prüfziffernberechnung zur angegebenen IBAN (International) führt zu einer abweichenden Prüfziffer."},
    {IdArt::Keine, 0, "Zahl", S::zahlMitPlus, "Feld '$<FeldSchluessel>$': Ein positives Vorzeichen ist nicht zulässig."},
    {IdArt::Keine, 0, "Zahl", "", "Das Feld '$<FeldSchluessel>$' muss eine Zahl sein."},
    {IdArt::Keine, 0, "Zahl", S::zahlOhneDezimalTrenner, "Das Feld '$<FeldSchluessel>$' muss ein Dezimaltrennzeichen enthalten."},
    {IdArt::Keine, 0, "Zahl", S::zahlFalscheAnzahlNachkommastellen, "Das Feld '$<FeldSchluessel>$' hat eine unzulässige Anzahl an Nachkommastellen."},
    {IdArt::Keine, 0, "Zahl", S::zahlHatUngueltigeZeichen, "Das Feld '$<FeldSchluessel>$' enthält unzulässige Zeichen."},
    {IdArt::Keine, 0, "Zahl", S::zahlZuvieleVorkommastellen, "Das Feld '$<FeldSchluessel>$' enthält zu viele Vorkommastellen."},
    {IdArt::Keine, 0, "Zahl", S::zahlIstNull, "Der im Feld '$<FeldSchluessel>$' eingegebene Wert darf nicht 0 sein."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", S::zahlHatUngueltigeZeichen, "Feld '$<FeldSchluessel>$': Der Geldbetrag enthält unzulässige Zeichen."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "", "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge eingetragen werden."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "", "Feld '$<FeldSchluessel>$': Der Geldbetrag ist ungültig."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", S::stelligkeitZuLang, "Das Feld '$<FeldSchluessel>$' darf nur maximal <MaxLaenge> Stellen umfassen."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", S::zahlHatDezimalTrenner, "Feld '$<FeldSchluessel>$': Volle Geldbeträge dürfen kein Dezimaltrennzeichen enthalten."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", S::zahlMitPlus, "Feld '$<FeldSchluessel>$': Ein positives Vorzeichen ist nicht zulässig."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "", "Feld '$<FeldSchluessel>$': Negative Geldbeträge sind nicht zulässig."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", S::zahlZuvieleVorkommastellen, "Das Feld '$<FeldSchluessel>$' enthält zu viele Stellen."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", S::zahlIstNull, "Der im Feld '$<FeldSchluessel>$' eingegebene Betrag darf nicht 0 sein."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "", "Feld '$<FeldSchluessel>$': Der Betrag ist zu klein."},
    {IdArt::Keine, 0, "Geldbetrag ohne Cent", "", "Feld '$<FeldSchluessel>$': Der Betrag ist zu groß."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", S::stelligkeitZuLang, "Das Feld '$<FeldSchluessel>$' darf nur maximal <MaxLaenge> Stellen umfassen."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", S::zahlMitPlus, "Feld '$<FeldSchluessel>$': Ein positives Vorzeichen ist nicht zulässig."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", "", "Feld '$<FeldSchluessel>$': Geldbeträge müssen mit genau 2 Nachkommastellen eingetragen werden."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", S::zahlOhneDezimalTrenner, "Feld '$<FeldSchluessel>$': Geldbeträge müssen ein Dezimaltrennzeichen enthalten."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", S::zahlFalscheAnzahlNachkommastellen, "Feld '$<FeldSchluessel>$': Geldbeträge müssen genau 2 Nachkommastellen haben."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", S::zahlHatUngueltigeZeichen, "Feld '$<FeldSchluessel>$': Der Geldbetrag enthält unzulässige Zeichen."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", S::zahlZuvieleVorkommastellen, "Das Feld '$<FeldSchluessel>$' enthält zu viele Vorkommastellen."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", S::zahlIstNull, "Der im Feld '$<FeldSchluessel>$' eingegebene Betrag darf nicht 0<DezimalTrenner>00 sein."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", "", "Feld '$<FeldSchluessel>$': Der Betrag ist zu klein."},
    {IdArt::Keine, 0, "Geldbetrag mit Cent", "", "Feld '$<FeldSchluessel>$': Der Betrag ist zu groß."},
    {IdArt::Keine, 0, "String", S::stringFalschesMuster, "Das Feld '$<FeldSchluessel>$' entspricht nicht dem geforderten Muster."},
    {IdArt::Keine, 0, "DatumBereich", S::datumBereichTrennerFehlt, "Im Datumsbereich des Feldes '$<FeldSchluessel>$' fehlt das Trennzeichen. (Erforderliches Format: <Datumsbereichsformat>)."},
    {IdArt::Keine, 0, "NichtAbgeschlosseneEnumeration", S::stringZuLang, "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {IdArt::Keine, 0, "NichtAbgeschlosseneEnumeration", S::stringMitNewline, "Das Feld '$<FeldSchluessel>$' darf keine Zeilenumbrüche enthalten."},
};

} // namespace

// Hands out the whole table in source order with all kinds of rows together, so a caller has to
// check art before it reads id as a code: the first row is a Code with id 1, the IBAN rows are
// FehlerId with 601 to 604. The rows are not sorted by id throughout, as 1102 stands before 1101,
// so a search has to walk them. The texts come out raw; konvertierePlatzhalter is not applied
// here, so a caller who wants the reporting placeholders has to run it on each text.
std::span<const FormalFehlerEintrag> formaleFehlerEintraege() {
    // The span takes its length from the array type, so a new row is included without a count to
    // keep up to date. Nothing is copied: the span points into EINTRAEGE, which has static
    // storage, so it stays valid after the return and for the rest of the program.
    return EINTRAEGE;
}

// Gives the error key that belongs to a formal-error code. The first call walks EINTRAEGE and
// fills a vector with a slot per code; later calls only test the code and read its slot. The
// language runs the initialisation of a local static once even when several threads arrive
// together, and as the vector is const afterwards, concurrent reads need no lock. If building it
// throws, the static stays uninitialised and the next call tries again. Codes may share a key: 52
// to 63 all give S::datumFalsch, so a key cannot be turned back into a code.
const std::string& formalFehlerSchluessel(int32_t code) {
    // Indexed by code, built once; a code the table lacks has no entry.
    static const std::vector<std::optional<std::string>> schluessel = [] {
        // The slots are optional so that a number without a Code row is told apart from one that
        // has a row, whatever text its key holds. With plain strings a gap would read as an empty
        // key, and the caller would not learn that the code is unknown.
        std::vector<std::optional<std::string>> jeCode;
        // Reads the same array that formaleFehlerEintraege hands out, so the keys cannot drift
        // away from the table, and a new Code row is picked up here without any further change.
        // The order of the rows does not affect the result as long as each code occurs once; it
        // only decides how often the vector grows.
        for (const auto& e : EINTRAEGE) {
            // The ids of the other kinds are no codes and must stay out. A FehlerId of -1 would
            // become the largest size_t value at the cast below, index + 1 would wrap round to 0,
            // and the write would land outside the vector. The Keine rows would all fall on slot
            // 0, each replacing the key of the one before, and give code 0 a key. FehlerId 2003
            // would stretch the vector to 2004 slots.
            if (e.art != IdArt::Code) {
                continue;
            }
            // A Code row must have an id of zero or more, since the cast turns a negative one into
            // a huge index. The ids written as numbers run from 1 to 84 and then 88; the three
            // rows between them take code and key from the constants in formalerfehler. A change
            // to those constants moves the slots without an edit in the table, and the new values
            // must not meet a code that is already in use.
            const auto index = static_cast<std::size_t>(e.id);
            // Grows only when the code lies beyond the end. A row with a lower code than one
            // already read finds its slot in place; without this test the resize would shrink the
            // vector and drop the keys stored above that code.
            if (index >= jeCode.size()) {
                // The slot at index needs a size of index + 1: the first row, code 1, makes two
                // slots, 0 and 1, and code 2 then makes three. resize fills the new slots with
                // empty optionals, so where the codes jump, the numbers in between count as
                // unknown until a row of their own fills them.
                jeCode.resize(index + 1);
            }
            // The optional gets its own std::string made from the key, and that string is what
            // callers later receive a reference to. Row 6, for example, puts S::stelligkeitZuLang
            // into slot 6. A second Code row with the same number would silently replace the key
            // of the first, so codes have to be unique among these rows. The text of the row is
            // not kept here, as this lookup is only asked for keys.
            jeCode[index] = e.errorKey;
        }
        // The vector is now one longer than the highest code, at least 89 slots because of code
        // 88, and its last slot is filled. It becomes the const static as a whole, so no caller
        // sees a half-built one.
        return jeCode;
    }();
    // The size test must come before the slot is read, because operator[] on a vector does no
    // bounds check and || stops at the first test that holds. The sign test keeps negative numbers
    // away from the cast, and the last test catches numbers inside the range that no Code row
    // filled. Code 6 gets past all three: it is not negative, lies below the size, and its slot
    // holds a key. Code -1 stops at the first test, a number above the highest code at the second.
    if (code < 0 || static_cast<std::size_t>(code) >= schluessel.size() || !schluessel[code]) {
        // The function returns a reference and has no spare value for an unknown code, so it
        // throws and names the number: -1 gives "Unbekannter runtimeFormalError -1". The vector is
        // left as it was, so later calls with known codes still work.
        throw std::out_of_range("Unbekannter runtimeFormalError " + std::to_string(code));
    }
    // The test above has made sure that the slot is filled; dereferencing an empty optional would
    // be undefined behaviour. The reference points into the static vector, which does not change
    // once built, so callers may keep it without copying the string while the program runs. It
    // ends with the vector at program exit, so the destructor of a static object that was
    // constructed earlier must not use it.
    return *schluessel[code];
}

} // namespace sorvikrules_52_0
