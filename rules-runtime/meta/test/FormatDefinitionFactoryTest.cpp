/*
 * Checks that erzeugeFormatDefinition turns a numeric code and an untyped record into the right
 * format class, and what it does with unknown codes, a null record and a table format without its
 * table. One table of cases pairs each code with its record, class and type number, and a loop
 * builds and inspects each format. A second test uses a minimal implementation of
 * IFormatDefinition to pin the conversion that the interface itself provides.
 */
#include "rules-runtime/meta/FormatDefinitionDatum.h"
#include "rules-runtime/meta/FormatDefinitionJa.h"
#include "rules-runtime/meta/FormatDefinitionString.h"
#include "rules-runtime/meta/FormatDefinitionVordefiniert.h"
#include "rules-runtime/meta/FormatDefinitionZahl.h"
#include "rules-runtime/meta/test/FormatPruefer.h"
#include "rules-runtime/meta/test/GepackteTabelle.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace sorvikrules_52_0::testformular {
namespace {

TEST(FormatDefinitionFactory, EveryCodeBuildsItsClass) {
    GepackteTabellen resourcen;
    // A table with one column and one row is enough for code 9, whose record names table T and
    // column Code.
    resourcen.add("T", "Code\nA\n");
    const ITableCache cache(resourcen.records());
    // The lists are passed without a length, so an empty one consists of a single null entry.
    static constexpr MetaContainerRecord KEINE[] = {{nullptr, 0, nullptr, 0, nullptr, nullptr}};
    static constexpr const MetaFeldRecord* KEINE_FELDER[] = {nullptr};
    const MetaDatenartVZApp mitCache(datenart(), KEINE_FELDER, KEINE, &cache);

    static constexpr DatumBereichFormatRecord BEREICH = {"dd.MM.yyyy", false, "-", 0};
    static constexpr VordefiniertFormatRecord IBAN = {1, 34, "IBAN"};
    static constexpr const char* WERTE[] = {"x", nullptr};
    static constexpr OffeneEnumerationFormatRecord OFFEN = {10, WERTE};
    static constexpr TabellenEnumerationFormatRecord TABELLE = {"", "T", "Code", nullptr};
    struct Fall {
        int32_t code;
        // The pointer carries no type; the code alone tells the factory how to read it. A row that
        // pairs a code with the wrong record would be undefined behaviour, not a failed
        // expectation.
        const void* record;
        const std::type_info& klasse;
        int32_t typ;
    };
    // Code and type number agree up to 6. Codes 7, 8 and 9, the enumerations, build
    // FormatDefinitionString and therefore answer type 1.
    const Fall faelle[] = {
        {0, &Z_BETRAG, typeid(FormatDefinitionZahl), 0},
        {1, &S_TEXT, typeid(FormatDefinitionString), 1},
        {2, &D_TAG_MONAT, typeid(FormatDefinitionDatum), 2},
        {3, &BEREICH, typeid(FormatDefinitionDatumBereich), 3},
        {4, &J_1, typeid(FormatDefinitionJa), 4},
        {5, &JN_12, typeid(FormatDefinitionJaNein), 5},
        {6, &IBAN, typeid(FormatDefinitionVordefiniert), 6},
        {7, &E_ART, typeid(FormatDefinitionString), 1},
        {8, &OFFEN, typeid(FormatDefinitionString), 1},
        {9, &TABELLE, typeid(FormatDefinitionString), 1},
    };
    for (const auto& f : faelle) {
        const std::unique_ptr<IFormatDefinition> format(erzeugeFormatDefinition(f.code, f.record, &mitCache));
        // ASSERT ends the test here, because the lines below dereference the pointer.
        ASSERT_NE(format, nullptr) << f.code;
        // typeid applied to a reference to a polymorphic object gives the class actually built,
        // not the interface.
        const IFormatDefinition& definition = *format;
        EXPECT_EQ(typeid(definition), f.klasse) << f.code;
        EXPECT_EQ(format->getTyp(), f.typ) << f.code;
        // An unknown name yields a pointer to an empty value, never a null pointer, so it can be
        // dereferenced directly.
        EXPECT_NE(format->getWert("GibtEsNicht"), nullptr);
        EXPECT_TRUE(format->getWert("GibtEsNicht")->empty());
    }
    // 10 is the first number after the last known code; -1 covers the negative side.
    for (const int32_t code : {10, -1, 99}) {
        EXPECT_EQ(erzeugeFormatDefinition(code, &S_TEXT, &mitCache), nullptr) << code;
    }
    // A record that names no format data gives no format rather than a crash.
    EXPECT_EQ(erzeugeFormatDefinition(0, nullptr, &mitCache), nullptr);
    const auto ohneCache = baueLeer();
    // Unlike an unknown code, a table format that cannot get its table throws and does not return
    // null.
    EXPECT_THROW(erzeugeFormatDefinition(9, &TABELLE, ohneCache.get()), std::runtime_error);
}

// A format that keeps the interface's own conversion.
class OhneKonvertierung : public IFormatDefinition {
public:
    int32_t validiere(const FeldPruefKontext&, const IMetaDataValidierung&) const override { return 0; }
    const boost::any* getWert(const std::string&) const override { return leererWert(); }
    std::string getNullwert(const IMetaDataValidierung&, const DarstellungsParameter&) const override { return {}; }
    int32_t getTyp() const override { return 1; }
    int32_t vergleiche(const std::string&, const std::string&) const override { return 0; }
};

TEST(IFormatDefinition, OwnConversionLeavesValuesUnchanged) {
    const OhneKonvertierung format;
    // Both parameters would matter to a number or enumeration format. Here 1,5 keeps its comma
    // although the decimal separator is a point.
    const FormatPruefer pruefer(2021, {{"DezimalTrenner", "."}, {"KonvertiereEnumerationen", "j"}});
    EXPECT_EQ(format.konvertiere("1,5", pruefer.darstellung(), true, nullptr), "1,5");
    EXPECT_EQ(format.konvertiere("1.5", pruefer.darstellung(), false, nullptr), "1.5");
}

} // namespace
} // namespace sorvikrules_52_0::testformular
