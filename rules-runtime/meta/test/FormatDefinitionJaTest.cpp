/*
 * Checks the yes format, which accepts one text, and the yes/no format, which accepts two. Both
 * take their stored texts from a record, and the presentation parameters WertWahr and WertFalsch
 * replace those texts for checking and conversion. Each format is therefore run once with and once
 * without such parameters.
 */
#include "rules-runtime/meta/FormatDefinitionJa.h"

#include "rules-runtime/meta/test/FormatPruefer.h"

#include <gtest/gtest.h>

namespace sorvikrules_52_0::testformular {
namespace {

TEST(FormatDefinitionJa, OnlyTheYesTextInEffectPasses) {
    const FormatDefinitionJa ja(JaFormatRecord{"X"});
    const FormatPruefer ohne;
    EXPECT_EQ(ohne.pruefe(ja, "X").ergebnis, 0);
    // The comparison is case-sensitive, and an empty value is a finding too.
    for (const char* wert : {"x", "1", ""}) {
        const Befund b = ohne.pruefe(ja, wert);
        EXPECT_EQ(b.schluessel, "feldJaFalsch") << wert;
        EXPECT_EQ(b.text, ohne.standardtext(50, {{"<trueValue>", "X"}}));
    }
    // WertWahr takes the place of X: ja now passes, X fails, and the message names ja.
    const FormatPruefer darstellung(2021, {{"WertWahr", "ja"}});
    EXPECT_EQ(darstellung.pruefe(ja, "ja").ergebnis, 0);
    EXPECT_EQ(darstellung.pruefe(ja, "X").text, darstellung.standardtext(50, {{"<trueValue>", "ja"}}));
    // Converting back does not look at the text: irgendwas becomes X as well. An empty value stays
    // empty when it is converted for presentation.
    EXPECT_EQ(ja.konvertiere("irgendwas", darstellung.darstellung(), false, nullptr), "X");
    EXPECT_EQ(ja.konvertiere("X", darstellung.darstellung(), true, nullptr), "ja");
    EXPECT_EQ(ja.konvertiere("", darstellung.darstellung(), true, nullptr), "");
    EXPECT_EQ(ja.konvertiere("X", ohne.darstellung(), true, nullptr), "X");
    EXPECT_EQ(ja.vergleiche("X", ""), 0);
    EXPECT_EQ(ja.getTyp(), 4);
    // The length is that of the stored X, not of a presentation text.
    EXPECT_EQ(boost::any_cast<int32_t>(*ja.getWert("MaxLaenge")), 1);
    EXPECT_TRUE(ja.getWert("WertFalsch")->empty());
}

TEST(FormatDefinitionJaNein, YesAndNoTextsWithPresentationTexts) {
    const FormatDefinitionJaNein jn(JaNeinFormatRecord{"1", "2"});
    const FormatPruefer darstellung(2021, {{"WertWahr", "J"}, {"WertFalsch", "N"}});
    EXPECT_EQ(darstellung.pruefe(jn, "J").ergebnis, 0);
    EXPECT_EQ(darstellung.pruefe(jn, "N").ergebnis, 0);
    // The stored 1 fails as soon as J and N are in effect.
    const Befund b = darstellung.pruefe(jn, "1");
    EXPECT_EQ(b.schluessel, "feldJaNeinFalsch");
    EXPECT_EQ(b.text, darstellung.standardtext(49, {{"<trueValue>", "J"}, {"<falseValue>", "N"}}));
    EXPECT_EQ(jn.konvertiere("2", darstellung.darstellung(), true, nullptr), "N");
    // A value that is neither yes nor no passes through unchanged, unlike in the plain yes format.
    EXPECT_EQ(jn.konvertiere("3", darstellung.darstellung(), true, nullptr), "3");
    EXPECT_EQ(jn.konvertiere("J", darstellung.darstellung(), false, nullptr), "1");
    const FormatPruefer ohne;
    EXPECT_EQ(ohne.pruefe(jn, "2").ergebnis, 0);
    EXPECT_EQ(ohne.pruefe(jn, "").schluessel, "feldJaNeinFalsch");
    // Yes sorts before no. As soon as one side is neither, as with 3, the result is 0.
    EXPECT_EQ(jn.vergleiche("1", "2"), -1);
    EXPECT_EQ(jn.vergleiche("2", "1"), 1);
    EXPECT_EQ(jn.vergleiche("2", "3"), 0);
    EXPECT_EQ(jn.getTyp(), 5);
    const FormatDefinitionJaNein wahrFalsch(JaNeinFormatRecord{"true", "false"});
    // The shorter text, true, gives the minimum of 4 and the longer, false, the maximum of 5.
    EXPECT_EQ(boost::any_cast<int32_t>(*wahrFalsch.getWert("MinLaenge")), 4);
    EXPECT_EQ(boost::any_cast<int32_t>(*wahrFalsch.getWert("MaxLaenge")), 5);
    EXPECT_EQ(boost::any_cast<std::string>(*wahrFalsch.getWert("WertFalsch")), "false");
}

} // namespace
} // namespace sorvikrules_52_0::testformular
