/*
 * Checks the error texts from the raw table to the finished lookup: the conversion of
 * placeholders, the texts found by code or by error key, the shape of the compiled table and the
 * key belonging to each formal error code. The lookup returns texts that are already converted, so
 * its expectations contain the reporting placeholders. Id 0 gives an empty text, while an unknown
 * code or combination throws with a message naming it.
 */
#include "rules-runtime/meta/DefaultFehlerLookup.h"

#include "rules-runtime/meta/FehlertextPlatzhalter.h"
#include "rules-runtime/meta/FormaleFehlerDokument.h"

#include "rules-runtime/meta/test/TestHilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

namespace sorvikrules_52_0 {
namespace {

using testformular::fehlerVon;


TEST(FehlertextPlatzhalter, TablePlaceholdersBecomeReportingPlaceholders) {
    struct Fall {
        const char* tabelle;
        const char* ergebnis;
    };
    // The replacement of FeldName depends on the text around it: the first row gives $Feld$, the
    // second $<fieldName>$. NullWert becomes a plain 0, and FeldPfadname loses its dollar signs,
    // so these rows cannot be derived from a simple renaming.
    const Fall faelle[] = {
        {"Das Feld '$<FeldName>$' enthält einen ungültigen Wert.", "Das Feld '$Feld$' enthält einen ungültigen Wert."},
        {"'$<FeldName>.Wert$' und '$<FeldName>$'", "'$<fieldName>.Value$' und '$<fieldName>$'"},
        {"Format '0<DezimalTrenner><Nullen>' ohne <DezimalTrennerFalsch>",
         "Format '0<decimalSeparator><zeros>' ohne <decimalSeparatorInvalid>"},
        {"Der Betrag 0<DezimalTrenner>00 und <NullWert>", "Der Betrag 0<decimalSeparator>00 und 0"},
        {"Für '$<FeldPfadname>$' <AnzahlIndicesAngegeben> statt <AnzahlIndicesErwartet>",
         "Für '<fieldPathName>' <numberOfIndicesSpecified> statt <numberOfIndicesExpected>"},
        {"<MinLaenge>-<MaxLaenge> <MinWert>-<MaxWert> <WahrWert>/<FalschWert> <Datumformat> <Datumsbereichsformat>",
         "<minLength>-<maxLength> <minValue>-<maxValue> <trueValue>/<falseValue> <dateFormat> <timeIntervalFormat>"},
        {"ohne Platzhalter", "ohne Platzhalter"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(konvertierePlatzhalter(f.tabelle), f.ergebnis);
    }
}

TEST(DefaultFehlerLookup, StandardTextsAfterConversion) {
    const DefaultFehlerLookup& lookup = getDefaultFehlerLookup();
    // 0 is answered with an empty text, not with the exception that 89, the first code past the
    // table, causes.
    EXPECT_EQ(lookup.getFehlertext(0), "");
    EXPECT_EQ(lookup.getFehlertext(76), "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.");
    EXPECT_EQ(lookup.getFehlertext(88), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
    EXPECT_EQ(lookup.getFehlertext(85), "'$<fieldName>$': Das Feld muss angegeben werden.");
    EXPECT_EQ(lookup.getFehlertext(37), "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 "
                                        "sowie positive Beträge müssen ohne Vorzeichen eingetragen werden.");
    EXPECT_EQ(lookup.getFehlertext(82), "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices "
                                        "spezifiziert, aber <numberOfIndicesExpected> Indices erwartet.");
    EXPECT_EQ(fehlerVon([&] { lookup.getFehlertext(89); }), "Unbekannte fehlerId '89'\n");
}

TEST(DefaultFehlerLookup, TextsOfPredefinedTypeErrors) {
    const DefaultFehlerLookup& lookup = getDefaultFehlerLookup();
    EXPECT_EQ(lookup.getFehlertextZuErrorKey("ungueltigeIBAN", 0), "");
    // Id 0 is answered before the key matters, so even an unknown key gives an empty text.
    EXPECT_EQ(lookup.getFehlertextZuErrorKey("gibtEsNicht", 0), "");
    // This key yields its text for an arbitrary id such as 12345, whereas ungueltigeIBAN below
    // throws for an id it does not list.
    EXPECT_EQ(lookup.getFehlertextZuErrorKey("ungueltigeEmail", 12345), "Feld '$<fieldName>$': ungültige E-Mail-Adresse.");
    EXPECT_EQ(lookup.getFehlertextZuErrorKey("testIDNummer", 705),
              "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.");
    // A position of 0 from rfind with start 0 means that the text begins with this prefix; the
    // rest of the text is left open.
    EXPECT_EQ(lookup.getFehlertextZuErrorKey("ungueltigeDeutscheUStIDNr", 1101).rfind("Feld '$<fieldName>$': ", 0), 0u);
    EXPECT_EQ(fehlerVon([&] { lookup.getFehlertextZuErrorKey("ungueltigeIBAN", 605); }),
              "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n");
    EXPECT_EQ(fehlerVon([&] { lookup.getFehlertextZuErrorKey("zahlZuLang", 1); }),
              "Unbekannte Kombination aus errorKey 'zahlZuLang' und fehlerId '1'\n");
}

TEST(DefaultFehlerLookup, CompiledTableHoldsEveryCodeOnce) {
    const Fehlertexte t = fehlertexteDerTabelle();
    // With 88 distinct codes, the smallest 1 and the largest 88, there can be no gap. A new code
    // therefore needs all of these numbers changed, as well as the first unknown code 89 used in
    // the other tests.
    EXPECT_EQ(t.nachCode.size(), 88u);
    EXPECT_EQ(t.nachCode.begin()->first, 1);
    EXPECT_EQ(t.nachCode.rbegin()->first, 88);
    std::size_t ids = 0;
    for (const auto& [key, texte] : t.nachErrorKey) {
        ids += texte.size();
        // An entry under -1 has to be the only one of its key; a key with specific ids must not
        // have it as well.
        EXPECT_TRUE(texte.count(-1) == 0 || texte.size() == 1) << key;
    }
    // Counts the texts over all error keys, so an added or dropped id is noticed even if its key
    // remains.
    EXPECT_EQ(ids, 34u);
}

// The formal check reports each of its codes under the key the table gives that code.
TEST(DefaultFehlerLookup, KeyOfACodeComesFromTheTable) {
    using K = IFormaleFehlerConstants;
    // The constants are held by pointer and dereferenced for the comparison, which avoids copying
    // the strings.
    const std::pair<int32_t, const std::string*> faelle[] = {
        {68, &K::zuKleineLfdNummer}, {77, &K::wertZuLang}, {80, &K::feldUnbekannt},
        {84, &K::zuGrosseKontextnummer}, {51, &K::datumFormatFalsch}};
    for (const auto& [code, schluessel] : faelle) {
        EXPECT_EQ(formalFehlerSchluessel(code), *schluessel) << code;
    }
    // Code 1 exists but has no key and gives an empty string. Codes outside 1 to 88 throw,
    // including 0, which getFehlertext accepts.
    EXPECT_EQ(formalFehlerSchluessel(1), "");
    EXPECT_THROW(formalFehlerSchluessel(0), std::out_of_range);
    EXPECT_THROW(formalFehlerSchluessel(89), std::out_of_range);
    EXPECT_THROW(formalFehlerSchluessel(-1), std::out_of_range);
}

} // namespace
} // namespace sorvikrules_52_0
