/*
 * Checks FormatDefinitionString in its roles: plain text with length limits and a pattern, closed
 * and open enumerations, and enumerations read from a table. The record type passed to the
 * constructor selects the role. Values then go through a FormatPruefer, whose parameters decide
 * whether an enumeration expects stored or displayed values. Table enumerations also need an
 * ITableCache, and their errors appear at construction, not when a value is checked.
 */
#include "rules-runtime/meta/FormatDefinitionString.h"

#include "rules-runtime/core/interfaces/ITableCache.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/meta/test/FormatPruefer.h"
#include "rules-runtime/meta/test/GepackteTabelle.h"

#include <gtest/gtest.h>

namespace sorvikrules_52_0::testformular {
namespace {

struct StringFall {
    const char* wert;
    const char* schluessel; // "" when the value passes
};

TEST(FormatDefinitionString, LengthLimitsCountUtf8CharactersAndCrLfOnce) {
    // The first two numbers are the limits used here, with -1 for no minimum. The first flag
    // allows line breaks.
    const StringFormatRecord zweiBisFuenf = {2, 5, 2, 5, "", "", false, false};
    const StringFormatRecord mitUmbruch = {-1, 3, 1, 3, "", "", true, false};
    const FormatDefinitionString kurz(zweiBisFuenf);
    const FormatDefinitionString umbruch(mitUmbruch);
    const FormatPruefer pruefer;
    // The literal with the umlaut is split because the hex escape would otherwise swallow the b as
    // another digit. The last value has nine characters but reports the line break, so that check
    // comes before the length; a lone CR counts as a break.
    const StringFall faelle[] = {
        {"a", "stringZuKurz"},  {"abcdef", "stringZuLang"},   {"abc", ""},
        {"\xC3\xBC" "b", ""},   {"a\nb", "stringMitNewline"}, {"a\rbcdefgh", "stringMitNewline"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(pruefer.pruefe(kurz, f.wert).schluessel, f.schluessel) << f.wert;
    }
    EXPECT_EQ(pruefer.pruefe(kurz, "a").text, pruefer.standardtext(46, {{"<minLength>", "2"}}));
    EXPECT_EQ(pruefer.pruefe(kurz, "abcdef").text, pruefer.standardtext(47, {{"<maxLength>", "5"}}));
    // CR and LF together count as one character: this value has four bytes but length 3, which is
    // just allowed. One more letter makes 4.
    EXPECT_EQ(pruefer.pruefe(umbruch, "a\r\nb").ergebnis, 0);
    EXPECT_EQ(pruefer.pruefe(umbruch, "a\r\nbc").schluessel, "stringZuLang");
}

TEST(FormatDefinitionString, PatternFailureReportsOwnTextWithFieldPlaceholders) {
    // Both patterns ask for five digits. 1234x has the right length, so its finding can come from
    // nothing but the pattern.
    const StringFormatRecord plz = {-1, 5, 5, 5, "[0-9]{5}", "Feld $Feld$: '$Feld.Wert$' ist keine PLZ.", false, false};
    const StringFormatRecord ohneText = {-1, 5, 5, 5, "[0-9]{5}", "", false, false};
    const FormatPruefer pruefer;
    const Befund b = pruefer.pruefe(FormatDefinitionString(plz), "1234x");
    EXPECT_EQ(b.ergebnis, 1);
    EXPECT_EQ(b.schluessel, "stringFalschesMuster");
    // The placeholder for the field becomes its display text, still between dollar signs, while
    // the value is inserted bare.
    EXPECT_EQ(b.text, "Feld $" + pruefer.anzeigetext() + "$: '1234x' ist keine PLZ.");
    EXPECT_EQ(pruefer.pruefe(FormatDefinitionString(plz), "12345").ergebnis, 0);
    // Without a text of its own the record yields an empty message, not a default one; the key
    // still marks the finding.
    const Befund leer = pruefer.pruefe(FormatDefinitionString(ohneText), "abc");
    EXPECT_EQ(leer.schluessel, "stringFalschesMuster");
    EXPECT_EQ(leer.text, "");
}

TEST(FormatDefinitionString, MetadataValuesOfThePlainString) {
    const StringFormatRecord ohneMinimum = {-1, 999, 1, 999, "", "", false, true};
    const FormatDefinitionString f(ohneMinimum);
    // The answer is 1, the third number of the record, although the first is -1.
    EXPECT_EQ(boost::any_cast<int32_t>(*f.getWert("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int32_t>(*f.getWert("MaxLaenge")), 999);
    EXPECT_EQ(boost::any_cast<std::string>(*f.getWert("Feldtyp")), "String");
    EXPECT_TRUE(f.getWert("Fehlertext")->empty());
    EXPECT_TRUE(f.getWert("SValue")->empty());
    EXPECT_TRUE(f.getWert("Unbekannt")->empty());
    EXPECT_TRUE(f.ersetztWertDurchX());
    EXPECT_EQ(f.getTyp(), 1);
    // Case is ignored, and a text that is the beginning of another sorts before it.
    EXPECT_EQ(f.vergleiche("abc", "ABC"), 0);
    EXPECT_EQ(f.vergleiche("ab", "abc"), -1);
    EXPECT_EQ(f.vergleiche("b", "A"), 1);
}

TEST(FormatDefinitionString, ClosedEnumerationChecksStoredOrSurfaceValues) {
    // Stored and displayed values belong together by position, and a null pointer ends each list.
    static constexpr const char* WERTE[] = {"02", "01", nullptr};
    static constexpr const char* ANZEIGE[] = {"Zwei", "Eins", nullptr};
    const EnumerationFormatRecord rec = {"", WERTE, ANZEIGE, nullptr, nullptr, "01"};
    const FormatDefinitionString f(rec);
    const FormatPruefer gespeichert;
    // Without the switch, stored values are expected exactly: 1 is not padded to 01, and a
    // displayed text is rejected.
    for (const char* wert : {"1", "03", "Eins"}) {
        const Befund b = gespeichert.pruefe(f, wert);
        EXPECT_EQ(b.schluessel, "stringFalschesMuster") << wert;
        EXPECT_EQ(b.text, "Das Feld '$" + gespeichert.anzeigetext() + "$' enthält einen ungültigen Wert.");
    }
    EXPECT_EQ(gespeichert.pruefe(f, "01").ergebnis, 0);
    // The switch reverses the check: now the displayed text passes and the stored value fails.
    const FormatPruefer darstellung(2021, {{"KonvertiereEnumerationen", "j"}});
    EXPECT_EQ(darstellung.pruefe(f, "Eins").ergebnis, 0);
    EXPECT_EQ(darstellung.pruefe(f, "01").schluessel, "stringFalschesMuster");
    EXPECT_EQ(f.konvertiere("01", darstellung.darstellung(), true, nullptr), "Eins");
    EXPECT_EQ(f.konvertiere("Zwei", darstellung.darstellung(), false, nullptr), "02");
    // A value outside the list is not converted but returned as it is.
    EXPECT_EQ(f.konvertiere("07", darstellung.darstellung(), true, nullptr), "07");
    EXPECT_EQ(f.konvertiere("01", gespeichert.darstellung(), true, nullptr), "01");
    // Order follows the position in the list, not the text: 02 is listed first and so precedes 01.
    // An unlisted value sorts after a listed one.
    EXPECT_EQ(f.vergleiche("02", "01"), -1);
    EXPECT_EQ(f.vergleiche("xx", "01"), 1);
    EXPECT_EQ(boost::any_cast<std::string>(*f.getWert("SValue")), "01");
    EXPECT_EQ(boost::any_cast<int32_t>(*f.getWert("MaxLaenge")), -1);
}

TEST(FormatDefinitionString, EnumerationCategoriesAndOpenEnumeration) {
    static constexpr const char* WERTE[] = {"310", "210", nullptr};
    static constexpr const char* NAMEN[] = {"Gruppe", "Kurz", nullptr};
    // The categories form a flat table, one row per value and one column per name. The row of 210
    // has index 1 and Kurz is column 1, so the entry is 1 * 2 + 1 = 3, OHG.
    static constexpr const char* KATEGORIEN[] = {"KOE", "AG", "PG", "OHG", nullptr};
    const FormatDefinitionString e(EnumerationFormatRecord{"", WERTE, nullptr, NAMEN, KATEGORIEN, ""});
    EXPECT_EQ(e.getTabellenWert("210", "Kurz"), "OHG");
    EXPECT_EQ(e.getTabellenWert("310", "Gruppe"), "KOE");
    EXPECT_EQ(e.getTabellenWert("999", "Gruppe"), "");
    // The reverse lookup stays empty for an enumeration given in the record, even though KOE is a
    // category of 310.
    EXPECT_TRUE(e.getEnumerationCategoryValues({"KOE"}).empty());
    const auto& kategorien = boost::any_cast<const EnumerationKategorien&>(*e.getWert("EnumerationCategoryValues"));
    EXPECT_EQ(kategorien.at("310").at("Kurz"), "AG");

    static constexpr const char* VORSCHLAEGE[] = {"Bank", nullptr};
    // The list of an open enumeration is just a suggestion: Post is not in it but passes. Length
    // and line breaks are still checked, and Posten exceeds the limit of 4.
    const FormatDefinitionString offen(OffeneEnumerationFormatRecord{4, VORSCHLAEGE});
    const FormatPruefer pruefer;
    EXPECT_EQ(pruefer.pruefe(offen, "Post").ergebnis, 0);
    EXPECT_EQ(pruefer.pruefe(offen, "Posten").schluessel, "stringZuLang");
    EXPECT_EQ(pruefer.pruefe(offen, "a\nb").schluessel, "stringMitNewline");
    EXPECT_EQ(boost::any_cast<std::string>(*offen.getWert("Feldtyp")), "NichtAbgeschlosseneEnumeration");
}

TEST(FormatDefinitionString, TableEnumerationReadsKeyDisplayAndGroupColumns) {
    // A appears twice with different countries, so the rows test both the removal of duplicates
    // and the collection of groups.
    const std::string text = "Code;Code_Display;Code.Lang;Land\nA;Alpha;Alpha lang;DE\nB;Beta;Beta lang;AT\n"
                             "A;Alpha;Alpha lang;AT\n";
    GepackteTabellen resourcen;
    resourcen.add("T", text);
    // U lacks the column Land, which the failing construction below asks for.
    resourcen.add("U", "Code;Code_Display;Code.Lang\nA;x;\n");
    // A repeated header name merges two columns: the display column grows twice as long.
    resourcen.add("V", "Code;Code_Display;Code_Display\nA;x;y\n");
    const ITableCache cache(resourcen.records());
    static constexpr const char* WEITERE[] = {"Land", nullptr};
    const FormatDefinitionString f(TabellenEnumerationFormatRecord{"", "T", "Code", WEITERE}, cache);
    // Duplicate keys are dropped and the order of first appearance is kept, for displayed values
    // too.
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(*f.getWert("EnumerationWerte")),
              (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(*f.getWert("EnumerationOberflaechenwerte")),
              (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(boost::any_cast<std::string>(*f.getWert("Feldtyp")), "Enumeration");
    // The name Lang is looked up as Code.Lang, the key column and the name joined by a point. An
    // unknown key gives an empty text.
    EXPECT_EQ(f.getTabellenWert("B", "Lang"), "Beta lang");
    EXPECT_EQ(f.getTabellenWert("C", "Lang"), "");
    // A belongs to AT only through its second row, so duplicate rows must still add their group.
    EXPECT_EQ(f.getEnumerationCategoryValues({"AT"}), (std::set<std::string>{"A", "B"}));
    EXPECT_EQ(f.getEnumerationCategoryValues({"FR"}).size(), 0u);
    const FormatPruefer pruefer;
    EXPECT_EQ(pruefer.pruefe(f, "B").ergebnis, 0);
    EXPECT_EQ(pruefer.pruefe(f, "C").schluessel, "stringFalschesMuster");

    // A missing table and a missing column both end in out_of_range; columns of unequal length
    // give invalid_argument.
    EXPECT_THROW(FormatDefinitionString(TabellenEnumerationFormatRecord{"", "Fehlt", "Code", nullptr}, cache),
                 std::out_of_range);
    EXPECT_THROW(FormatDefinitionString(TabellenEnumerationFormatRecord{"", "U", "Code", WEITERE}, cache),
                 std::out_of_range);
    EXPECT_THROW(FormatDefinitionString(TabellenEnumerationFormatRecord{"", "V", "Code", nullptr}, cache),
                 std::invalid_argument);
}

} // namespace
} // namespace sorvikrules_52_0::testformular
