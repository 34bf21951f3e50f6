/*
 * Pins down how presentation parameters are stored and how DarstellungsInformation reads its
 * settings from them. The tests first cover the parameter map alone, then the object without
 * parameters, with valid ones and with unusable separators. Expected messages are compared in
 * full, so a change of wording breaks these tests.
 */
#include "rules-runtime/core/values/DarstellungsInformation.h"

#include "rules-runtime/core/support/UngueltigeDarstellungsInformationException.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

TEST(DarstellungsParameterTest, SetGetAndReplace)
{
    DarstellungsParameter p;
    // A key that was not set reads as the text "null", not as an empty string.
    EXPECT_EQ(p.getWert("WertWahr"), "null");
    p.set("WertWahr", "ja");
    // The second set on the same key has to replace the first value rather than keep it or add to
    // it.
    p.set("WertWahr", "J");
    EXPECT_EQ(p.getWert("WertWahr"), "J");
    p.setWert("Spalte", "zwei", "x");
    EXPECT_EQ(p.getWert("Spalte", "zwei"), "x");
    // The value stored under "Spalte" with "zwei" is an entry of its own, so the plain key still
    // counts as unset.
    EXPECT_EQ(p.getWert("Spalte"), "null");
    EXPECT_EQ(p.getNummer(), 0);
}

TEST(DarstellungsParameterTest, EmptyKeyThrowsAndLeavesTheMap)
{
    DarstellungsParameter p;
    try {
        p.set("", "v");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = 'v')");
    }
    // The rejected call must leave no entry behind, so the check comes after the exception was
    // handled.
    EXPECT_TRUE(p.istLeer());
}

TEST(DarstellungsInformationTest, DefaultsWithoutParameters)
{
    const DarstellungsInformation d(',', DarstellungsParameter(), 2021);
    EXPECT_EQ(d.getDezimaltrenner(), ',');
    EXPECT_EQ(d.getStandardDezimaltrenner(), ',');
    EXPECT_FALSE(d.istDezimaltrennerAngegeben());
    EXPECT_TRUE(d.istDezimaltrennerNichtPunkt());
    EXPECT_EQ(d.getWertWahr(), "null");
    EXPECT_EQ(d.getWertFalsch(), "null");
    EXPECT_FALSE(d.istKonvertiereSteuernummer());
    EXPECT_FALSE(d.istKonvertiereEnumerationen());
    // Month 13 and day 45 do not exist, so getting the same text back shows that it is neither
    // parsed nor checked here.
    EXPECT_EQ(d.datumAusDarstellung("2021-13-45", "yyyy-MM-dd", false), "2021-13-45");
    EXPECT_EQ(d.datumInDarstellung("x", "dd.MM.yyyy", true), "x");
    EXPECT_EQ(d.datumBereichAusDarstellung("a-b", "dd.MM.", "-", 1), "a-b");
    EXPECT_EQ(d.datumBereichInDarstellung("a-b", "dd.MM.", "-", 1), "a-b");
    EXPECT_EQ(d.passeDatumMusterAn("dd.MM.yyyy"), "dd.MM.yyyy");
    EXPECT_EQ(d.brauchtAbschliessendenPunkt("dd.MM."), 0);
}

TEST(DarstellungsInformationTest, SettingsFromParameters)
{
    DarstellungsParameter p;
    p.set("DezimalTrenner", ".");
    p.set("WertWahr", "ja");
    p.set("WertFalsch", "nein");
    p.set("KonvertiereSteuernummer", "ja");
    p.set("KonvertiereEnumerationen", "j");
    const DarstellungsInformation d(',', p, 2021);
    EXPECT_EQ(d.getDezimaltrenner(), '.');
    // The separator passed to the constructor stays available as the standard one even when a
    // parameter overrides the effective one.
    EXPECT_EQ(d.getStandardDezimaltrenner(), ',');
    EXPECT_TRUE(d.istDezimaltrennerAngegeben());
    EXPECT_FALSE(d.istDezimaltrennerNichtPunkt());
    EXPECT_EQ(d.getWertWahr(), "ja");
    EXPECT_EQ(d.getWertFalsch(), "nein");
    // The two switches were given different texts: "ja" leaves this one off, while "j" turns the
    // next one on.
    EXPECT_FALSE(d.istKonvertiereSteuernummer());
    EXPECT_TRUE(d.istKonvertiereEnumerationen());
    EXPECT_EQ(d.getWert("WertWahr"), "ja");

    // A copy has to carry the settings along with it.
    const DarstellungsInformation kopie = d;
    EXPECT_EQ(kopie.getWertFalsch(), "nein");
}

TEST(DarstellungsInformationTest, InvalidDecimalSeparatorThrows)
{
    // An empty value that was set is an error, not a fallback to the default. The text "null" is
    // refused too, although getWert returns it for an unset key.
    for (const char* wert : {";", "", ",,", "null"}) {
        DarstellungsParameter p;
        p.set("DezimalTrenner", wert);
        try {
            DarstellungsInformation d('.', p, 2021);
            // Without FAIL, a constructor that accepts the value would skip the catch block and
            // the case would pass unnoticed.
            FAIL() << "no exception for '" << wert << "'";
        } catch (const UngueltigeDarstellungsInformationException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Ungueltiger Dezimaltrenner '") + wert +
                                                 "' in Darstellungsinformation.");
        }
    }
}

TEST(DarstellungsInformationTest, DecimalSeparatorAsPattern)
{
    EXPECT_EQ(DarstellungsInformation::dezimaltrennerAlsMuster(0), "\\.");
    // The escaped form has two characters, a backslash and the dot. In a regular expression a bare
    // dot would match nearly any character, while the comma needs no escape.
    EXPECT_EQ(DarstellungsInformation::dezimaltrennerAlsMuster(0).size(), 2u);
    EXPECT_EQ(DarstellungsInformation::dezimaltrennerAlsMuster(1), ",");
}

} // namespace
} // namespace sorvikrules_52_0
