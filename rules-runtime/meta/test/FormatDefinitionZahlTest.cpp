/*
 * Checks a numeric field format against fixed records, one aspect per test: which rule key a bad
 * value triggers, how the reported text is filled, how the decimal separator follows the
 * presentation settings, and which metadata the format answers. Values go through FormatPruefer,
 * which runs the format's check and hands back the return code with the first message. Expected
 * texts are built by the same helper from the default texts, so the tests pin the code and the
 * inserted limits and not the wording. The four records at the top are constants shared by the
 * tests.
 */
#include "rules-runtime/meta/FormatDefinitionZahl.h"

#include "rules-runtime/meta/test/FormatPruefer.h"

#include <gtest/gtest.h>

namespace sorvikrules_52_0::testformular {
namespace {

// Money with two fixed decimals, may be negative (max. 12 integer digits).
constexpr ZahlFormatRecord GELD = {true, true, false, 12, 2, 2, -1, 4, -1, 16, true, "", ""};
// Money, not negative, zero not allowed, at most 1 integer digit, value up to 0.10.
constexpr ZahlFormatRecord KLEINGELD = {false, false, false, 1, 2, 2, -1, 4, 4, 4, true, "", "0.10"};
// Plain integer without decimals, lengths 2 to 5, value 10 to 500.
constexpr ZahlFormatRecord GANZ = {false, true, false, -1, 0, -1, 2, 2, 5, 5, false, "10", "500"};
// Plain number with 1 to 3 decimals.
constexpr ZahlFormatRecord DEZIMAL = {true, true, true, 4, 1, 3, -1, 1, -1, 10, false, "-5.5", ""};

// One row of the rule table: the record to build the format from, the input, and the expected key.
// The pointer lets many rows share one record.
struct ZahlFall {
    const ZahlFormatRecord* format;
    const char* wert;
    const char* schluessel; // "" when valid
};

// Many inputs break more than one rule, so the rows also pin which rule is reported first. "12,00"
// in KLEINGELD has two integer digits where one is allowed and is also above 0.10, yet the digit
// count is reported. "123456" in GANZ is longer than 5 and above 500, and the length wins. "-0,00"
// in KLEINGELD reports the forbidden zero, while "-1,00" reports the sign.
TEST(FormatDefinitionZahl, EveryRuleReportsItsOwnKey) {
    // Limits are inclusive: "10" passes GANZ and "-5,5" passes DEZIMAL, while "501" and "-6,0"
    // fail. "0012,25" passes DEZIMAL because that record permits leading zeros, its four integer
    // digits just reach the limit, and two decimals lie within 1 to 3.
    const ZahlFall faelle[] = {
        {&GELD, "+5,00", "zahlMitPlus"},
        {&GELD, "5.5", "zahlHatUngueltigeZeichen"},
        {&GELD, "1.000,50", "zahlHatUngueltigeZeichen"},
        {&GELD, "1 000,50", "zahlHatUngueltigeZeichen"},
        {&GELD, "1234567890123456,00", "stelligkeitZuLang"},
        {&GELD, "-0,00", "zahlNullEnthaeltVorzeichen"},
        {&KLEINGELD, "-1,00", "zahlMitVorzeichen"},
        {&KLEINGELD, "-0,00", "zahlIstNull"},
        {&GANZ, "-12", "zahlMitVorzeichen"},
        {&GANZ, "12,5", "zahlHatDezimalTrenner"},
        {&GELD, "12", "zahlOhneDezimalTrenner"},
        {&GELD, "12,5", "zahlFalscheAnzahlNachkommastellen"},
        {&DEZIMAL, "1,2345", "zahlFalscheAnzahlNachkommastellen"},
        {&KLEINGELD, "12,00", "zahlZuvieleVorkommastellen"},
        {&KLEINGELD, "0,00", "zahlIstNull"},
        {&GELD, "007,00", "zahlHatFuehrendeNullen"},
        {&GANZ, "5", "zahlZuKurz"},
        {&GANZ, "123456", "zahlZuLang"},
        {&GANZ, "09", "zahlHatFuehrendeNullen"},
        {&GANZ, "99", ""},
        {&GANZ, "501", "zahlZuGross"},
        {&GANZ, "10", ""},
        {&DEZIMAL, "-6,0", "zahlZuKlein"},
        {&DEZIMAL, "-5,5", ""},
        {&DEZIMAL, "0012,25", ""},
        {&KLEINGELD, "0,11", "zahlZuGross"},
        {&KLEINGELD, "0,10", ""},
        {&GELD, "12,50", ""},
        {&GELD, "0,50", ""},
        {&GELD, "-0,50", ""},
        {&GELD, "0,00", ""},
    };
    const FormatPruefer pruefer;
    for (const auto& f : faelle) {
        // The format is built anew for each row, so no row can depend on state left by an earlier
        // one.
        const FormatDefinitionZahl format(*f.format);
        const Befund b = pruefer.pruefe(format, f.wert);
        // The input is appended to a failure message because the loop reports the same source line
        // for every row.
        EXPECT_EQ(b.schluessel, f.schluessel) << f.wert;
        // The return code must agree with the key: 0 when the expected key is empty, otherwise 1.
        EXPECT_EQ(b.ergebnis, *f.schluessel == '\0' ? 0 : 1) << f.wert;
    }
}

// Each expectation pairs an error code with the placeholder values taken from the record, so a
// wrong code and a wrong limit both show up as a text difference.
TEST(FormatDefinitionZahl, ErrorTextsNameTheLimitsOfTheField) {
    const FormatPruefer pruefer;
    const FormatDefinitionZahl geld(GELD);
    // Money with 2 decimals and sign allowed: code 35 for a missing separator.
    EXPECT_EQ(pruefer.pruefe(geld, "12").text,
              pruefer.standardtext(35, {{"<decimalSeparatorInvalid>", "Punkte"}, {"<decimalSeparator>", ","}}));
    // The number has 16 integer digits. The text names 15 as the limit, not the record's 12, so
    // this is a separate check that comes before the one for integer digits.
    EXPECT_EQ(pruefer.pruefe(geld, "1234567890123456,00").text, pruefer.standardtext(6, {{"<maxLength>", "15"}}));
    const FormatDefinitionZahl ganz(GANZ);
    EXPECT_EQ(pruefer.pruefe(ganz, "501").text, pruefer.standardtext(21, {{"<maxValue>", "500"}}));
    EXPECT_EQ(pruefer.pruefe(ganz, "5").text, pruefer.standardtext(18, {{"<minLength>", "2"}}));
    // A decimal separator in a plain integer field selects code 9.
    EXPECT_EQ(pruefer.pruefe(ganz, "12,5").text, pruefer.standardtext(9));
    const FormatDefinitionZahl klein(KLEINGELD);
    // The record stores the limit as "0.10" with a point, but the text has to show it with the
    // comma of the presentation.
    EXPECT_EQ(pruefer.pruefe(klein, "0,11").text, pruefer.standardtext(45, {{"<maxValue>", "0,10"}}));
    EXPECT_EQ(pruefer.pruefe(klein, "12,00").text,
              pruefer.standardtext(39, {{"<numberOfDigitsBeforeDecimalPoint>", "1"}}));
    // The plus sign is reported directly; its text names the field as well.
    EXPECT_EQ(pruefer.pruefe(geld, "+5,00").text, pruefer.standardtext(37, {{"<decimalSeparator>", ","}}));
    const FormatDefinitionZahl dezimal(DEZIMAL);
    // Four decimals exceed the range 1 to 3, and the text names both ends of that range.
    EXPECT_EQ(pruefer.pruefe(dezimal, "1,2345").text,
              pruefer.standardtext(4, {{"<numberOfDecimalPlaces>", "1"},
                                       {"<maxNumberOfDecimalPlaces>", "3"},
                                       {"<decimalSeparatorInvalid>", "Punkte"}}));
}

// Changing the separator swaps the roles of the two characters: the point becomes valid, the comma
// becomes an invalid character, and the text names them the other way round.
TEST(FormatDefinitionZahl, PointSeparatorFromPresentationSettings) {
    const FormatPruefer punkt(2021, {{"DezimalTrenner", "."}});
    const FormatDefinitionZahl geld(GELD);
    EXPECT_EQ(punkt.pruefe(geld, "12.50").ergebnis, 0);
    const Befund b = punkt.pruefe(geld, "12,50");
    EXPECT_EQ(b.schluessel, "zahlHatUngueltigeZeichen");
    EXPECT_EQ(b.text, punkt.standardtext(35, {{"<decimalSeparatorInvalid>", "Kommata"}, {"<decimalSeparator>", "."}}));
    // With true the stored comma becomes the presented point, with false the way back is taken.
    // "1,5" has one decimal where GELD demands two, so this conversion does not apply the formal
    // check.
    EXPECT_EQ(geld.konvertiere("1,5", punkt.darstellung(), true, nullptr), "1.5");
    EXPECT_EQ(geld.konvertiere("1.5", punkt.darstellung(), false, nullptr), "1,5");
    const FormatPruefer ohne;
    // Without a separator setting the presented form keeps the comma.
    EXPECT_EQ(geld.konvertiere("1,5", ohne.darstellung(), true, nullptr), "1,5");
}

TEST(FormatDefinitionZahl, MetadataZeroValueAndOrder) {
    const FormatDefinitionZahl geld(GELD);
    const FormatDefinitionZahl ganz(GANZ);
    // Same kind of money record but with 0 decimals, which turns the reported field type from
    // GeldBetragMitCent into GeldBetragOhneCent.
    const FormatDefinitionZahl ohneCent(ZahlFormatRecord{false, true, false, 12, 0, 0, -1, 1, -1, 12, true, "", ""});
    EXPECT_EQ(boost::any_cast<std::string>(*geld.getWert("Feldtyp")), "GeldBetragMitCent");
    EXPECT_EQ(boost::any_cast<std::string>(*ohneCent.getWert("Feldtyp")), "GeldBetragOhneCent");
    EXPECT_EQ(boost::any_cast<std::string>(*ganz.getWert("Feldtyp")), "Zahl");
    EXPECT_EQ(boost::any_cast<int32_t>(*geld.getWert("MinLaenge")), 4);
    EXPECT_EQ(boost::any_cast<int32_t>(*geld.getWert("MaxLaenge")), 16);
    EXPECT_EQ(boost::any_cast<int32_t>(*geld.getWert("Nachkommastellen")), 2);
    // The key is answered, but with an empty value; the dereference relies on an answer being
    // there.
    EXPECT_TRUE(geld.getWert("Format")->empty());
    EXPECT_TRUE(geld.istNegativErlaubt());
    const FormatPruefer pruefer;
    // The zero value follows the decimals of the record: two give "0,00", none gives "0".
    EXPECT_EQ(geld.getNullwert(pruefer.meta(), DarstellungsParameter()), "0,00");
    EXPECT_EQ(ganz.getNullwert(pruefer.meta(), DarstellungsParameter()), "0");
    // Comparison is numeric: as text "10" would sort before "9,5", and "2,50" would differ from
    // "2,5".
    EXPECT_EQ(geld.vergleiche("10", "9,5"), 1);
    EXPECT_EQ(geld.vergleiche("2,50", "2,5"), 0);
    EXPECT_EQ(geld.vergleiche("-1", "0"), -1);
    EXPECT_EQ(geld.getTyp(), 0);
}

} // namespace
} // namespace sorvikrules_52_0::testformular
