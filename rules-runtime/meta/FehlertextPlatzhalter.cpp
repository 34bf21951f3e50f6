/*
 * Converts a table text in one of two ways: a text equal to one fixed sentence is swapped whole,
 * and everything else runs through a list of literal, case-sensitive replacements. A placeholder
 * the list does not know stays in the text unchanged.
 */
#include "rules-runtime/meta/FehlertextPlatzhalter.h"

#include <boost/algorithm/string/replace.hpp>

#include <utility>

namespace sorvikrules_52_0 {

namespace {

// Table placeholder -> reporting placeholder, in the order of replacement.
const std::pair<const char*, const char*> PLATZHALTER[] = {
    {"$<FeldName>.Wert$", "$<fieldName>.Value$"},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", "<fieldPathName>"},
    {"$<KontextName>$", "<groupName>"},
    {"<AnzahlIndicesAngegeben>", "<numberOfIndicesSpecified>"},
    {"<AnzahlIndicesErwartet>", "<numberOfIndicesExpected>"},
    {"<KontextIndexAngegeben>", "<groupIndexSpecified>"},
    {"<MaxKontextIndex>", "<maxGroupIndex>"},
    {"<MinLaenge>", "<minLength>"},
    {"<MaxLaenge>", "<maxLength>"},
    {"<MinWert>", "<minValue>"},
    {"<MaxWert>", "<maxValue>"},
    {"<AnzahlVorkommastellen>", "<numberOfDigitsBeforeDecimalPoint>"},
    {"<AnzahlNachkommastellen>", "<numberOfDecimalPlaces>"},
    {"<AnzahlNachkommastellenBis>", "<maxNumberOfDecimalPlaces>"},
    {"<WahrWert>", "<trueValue>"},
    {"<FalschWert>", "<falseValue>"},
    {"<Datumformat>", "<dateFormat>"},
    {"<Datumsbereichsformat>", "<timeIntervalFormat>"},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", "<decimalSeparatorInvalid>"},
    {"<NullWert>", "0"},
};

// Must stay byte for byte equal to the table text of code 88, or that text falls through to the
// list and comes out with '$<fieldName>$' instead of '$Feld$'.
const char* const UNGUELTIGER_WERT_TABELLE = "Das Feld '$<FeldName>$' enthält einen ungültigen Wert.";
const char* const UNGUELTIGER_WERT_MELDUNG = "Das Feld '$Feld$' enthält einen ungültigen Wert.";


} // namespace

std::string konvertierePlatzhalter(const std::string& tabellenText) {
    if (tabellenText == UNGUELTIGER_WERT_TABELLE) {
        return UNGUELTIGER_WERT_MELDUNG;
    }
    std::string text = tabellenText;
    for (const auto& [von, nach] : PLATZHALTER) {
        // Every occurrence is replaced, so code 3 gets both its '0<DezimalTrenner><Nullen>' forms
        // converted, the one after the minus sign included.
        boost::algorithm::replace_all(text, von, nach);
    }
    return text;
}

} // namespace sorvikrules_52_0
