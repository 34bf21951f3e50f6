/*
 * Holds one list of error keys and expands it twice: into constant character arrays for tables
 * built at compile time, and into std::string members for code that works with string objects.
 * Since both expansions read the same list, a key's identifier, its array and its string stay in
 * step.
 */
#pragma once

// The error keys under which formal findings are reported; each constant is
// named after its text.

#include <string>

namespace sorvikrules_52_0 {

// The list takes the name of another macro as X and applies it to each key, so a key added here
// appears in both expansions. A key must be a valid C++ identifier, because it becomes a variable
// name as well as a text; a key listed twice stops the build as a redefinition.
#define SORVIK_FORMALE_FEHLER_SCHLUESSEL(X)                                                                 \
    X(datumFalsch) X(datumBereichDatumFalsch) X(datumBereichFormatFalsch) X(datumBereichAnfangVor1960)      \
    X(datumBereichEndeNachVZPlusEins) X(datumBereichEndeVorAnfang) X(datumBereichUmfasstMehrAlsEinJahr)     \
    X(datumBereichNichtGueltig) X(datumBereichTrennerFehlt) X(datumFormatFalsch) X(falscheAnzahlIndices)    \
    X(feldJaFalsch) X(feldJaNeinFalsch) X(feldLeer) X(feldUnbekannt) X(fuehrendesBlank) X(uniqueIndex)      \
    X(keinUsbAngegeben) X(zuGrosseKontextnummer) X(zuKleineKontextnummer) X(zuGrosseLfdNummer)              \
    X(zuKleineLfdNummer) X(nachfolgendesBlank) X(zahlNullEnthaeltVorzeichen) X(mandatoryField)              \
    X(solitaryIndex) X(stringFalschesMuster) X(stringMitNewline) X(stringZuKurz) X(stringZuLang)            \
    X(usbAngegebenBeiMaxUsbNull) X(zuGrosserUsb) X(zuKleinerUsb) X(wertZuLang) X(zahlMitPlus)               \
    X(zahlMitVorzeichen) X(zahlFalscheAnzahlNachkommastellen) X(zahlHatDezimalTrenner)                      \
    X(zahlHatFuehrendeNullen) X(zahlIstNull) X(zahlHatUngueltigeZeichen) X(zahlOhneDezimalTrenner)          \
    X(zahlZuvieleVorkommastellen) X(zahlZuGross) X(zahlZuKlein) X(zahlZuKurz) X(zahlZuLang)                 \
    X(zuGrosseZeile) X(zuKleineZeile) X(formalePruefung) X(pflichtFeldNichtVorhanden)                       \
    X(pflichtFeldPruefung) X(stelligkeitZuLang) X(testIDNummer) X(ungueltigesDatumMMJJ)                     \
    X(ungueltigesDatumTTMMJJ) X(ungueltigesEinheitswertAktenzeichen) X(ungueltigesLaenderkuerzel)           \
    X(ungueltigesStrafAktenzeichen) X(ungueltigeBIC) X(ungueltigeBundesfinanzamtsnummer)                    \
    X(ungueltigeBundessteuernummer) X(ungueltigeDeutscheUStIDNr) X(ungueltigeEmail) X(ungueltigeIBAN)       \
    X(ungueltigeIBANinternational) X(ungueltigeIDNummer) X(ungueltigeSteuernummer) X(ungueltigeUStIDNr)     \
    X(ungueltigeWirtschaftsIdentifikationsnummer) X(ungueltigeWirtschaftsIdentifikationsnummerU)            \
    X(wertNurLeerzeichen) X(ZeichenNichtImZeichensatz)

// The keys as constant texts, for tables that are built at compile time.
namespace fehlerschluessel {
// The # operator makes the text from the identifier: datumFalsch becomes an array holding
// "datumFalsch". Renaming a key therefore changes the reported text too.
#define SORVIK_FEHLER_SCHLUESSEL_TEXT(name) inline constexpr char name[] = #name;
SORVIK_FORMALE_FEHLER_SCHLUESSEL(SORVIK_FEHLER_SCHLUESSEL_TEXT)
#undef SORVIK_FEHLER_SCHLUESSEL_TEXT
} // namespace fehlerschluessel

class IFormaleFehlerConstants {
public:
    virtual ~IFormaleFehlerConstants() = default;

// The qualifier fehlerschluessel:: is needed, since the bare name would mean the member being
// defined. Unlike the arrays, these strings are built at run time and cannot be used in constant
// expressions.
#define SORVIK_FEHLER_SCHLUESSEL_KONSTANTE(name) inline static const std::string name{fehlerschluessel::name};
    SORVIK_FORMALE_FEHLER_SCHLUESSEL(SORVIK_FEHLER_SCHLUESSEL_KONSTANTE)
#undef SORVIK_FEHLER_SCHLUESSEL_KONSTANTE
};

} // namespace sorvikrules_52_0
