/*
 * Checks a directory that finds the instance of a repeated group by the value of its key field.
 * Tests register values under field identifiers, whose indices name the enclosing instances, the
 * instance itself and a final row. They then search with the container, the enclosing instances
 * and a key, and get the instance number or -5. Further tests cover key fields marked as erroneous
 * and key fields that were never supplied and take a default. The metadata comes from hand-filled
 * tables.
 */
#include "rules-runtime/core/identifiers/IndexFeldVerzeichnis.h"

#include "rules-runtime/core/test/GruppenMetadaten.h"

#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

using gruppen_test::GruppenMetadaten;
using gruppen_test::TextFormat;
using gruppen_test::zahlFormat;

const uint32_t KEIN = static_cast<uint32_t>(-2);

RtInternalIdentifier id(const char* name, std::vector<int32_t> indizes)
{
    return RtInternalIdentifier(name, std::move(indizes), KEIN);
}

// Partners /P keyed by a number (E1), nested rows /P/R keyed by a number (E5), text-keyed
// groups /T (E2, default key "1"), a group /Y with two keys and a group /Z without key.
class IndexFeldVerzeichnisTest : public ::testing::Test {
protected:
    // The fixture is constructed anew for each test, so a test may change the tables without
    // affecting the others.
    IndexFeldVerzeichnisTest()
    {
        meta.container = {"/P", "/P/R", "/T", "/Y", "/Z"};
        meta.indexFeld("/P", "E1", {"/P/E1", zahlFormat(true)});
        meta.feld("E3", {"/P/E3", std::make_shared<TextFormat>()});
        meta.indexFeld("/P/R", "E5", {"/P/R/E5", zahlFormat(false)});
        meta.indexFeld("/T", "E2", {"/T/E2", std::make_shared<TextFormat>("1")});
        meta.feld("E4", {"/T/E4", std::make_shared<TextFormat>()});
        meta.indexFeld("/Y", "E6", {"/Y/E6", zahlFormat(false)});
        meta.indexFeld("/Y", "E7", {"/Y/E7", zahlFormat(false)});
        meta.feld("E8", {"/Z/E8", zahlFormat(false)});
    }

    GruppenMetadaten meta;
};

// "007" is registered for instance 3 and kept as "7". Searched keys go through the same
// normalisation, so "07", "7,00" and "007," meet it. A leading blank is not removed, and " 7"
// finds nothing.
TEST_F(IndexFeldVerzeichnisTest, NumericKeysAreNormalised)
{
    IndexFeldVerzeichnis verzeichnis(meta);
    verzeichnis.registriereWert(id("E1", {3, 1}), "007");
    const std::pair<const char*, int32_t> faelle[] = {
        {"7", 3}, {"07", 3}, {"7,00", 3}, {"007,", 3}, {"8", -5}, {"70", -5}, {" 7", -5},
    };
    for (const auto& [schluessel, instanz] : faelle) {
        EXPECT_EQ(verzeichnis.sucheInstanz("/P", {}, schluessel), instanz) << schluessel;
    }
}

// Leading zeros go, as do trailing zeros behind the comma and then the comma itself, while zeros
// of a whole number such as "100" stay. A negative zero and a lone comma become "0". "1.00" stays
// unchanged because the metadata names the comma as decimal separator.
TEST_F(IndexFeldVerzeichnisTest, NormalisationOfNumberTexts)
{
    IndexFeldVerzeichnis verzeichnis(meta);
    const std::pair<const char*, const char*> faelle[] = {
        {"0", "0"},     {"00", "0"},    {"-0", "0"},      {"0,00", "0"},    {",", "0"},
        {"-007", "-7"}, {"7,50", "7,5"}, {"100", "100"},  {"1.00", "1.00"}, {"", ""},
    };
    for (const auto& [wert, erwartet] : faelle) {
        EXPECT_EQ(verzeichnis.normalisiereSchluessel("E1", wert), erwartet) << wert;
    }
    EXPECT_EQ(verzeichnis.normalisiereSchluessel("E2", "007"), "007");
}

TEST_F(IndexFeldVerzeichnisTest, TextKeysAndContainersWithoutOneKeyFieldUseTheKeyUnchanged)
{
    IndexFeldVerzeichnis verzeichnis(meta);
    verzeichnis.registriereWert(id("E2", {2, 1}), " 7");
    EXPECT_EQ(verzeichnis.sucheInstanz("/T", {}, " 7"), 2);
    EXPECT_EQ(verzeichnis.sucheInstanz("/T", {}, "7"), -5);

    // The value is normalised by its own field E6 and stored as "7". The search only knows the
    // container, and /Y has two key fields and thus no single one to normalise by, so it compares
    // the key as given: "7" matches and "07" does not.
    verzeichnis.registriereWert(id("E6", {4, 1}), "07");
    EXPECT_EQ(verzeichnis.schluesselfeldVon("/Y"), "");
    EXPECT_EQ(verzeichnis.sucheInstanz("/Y", {}, "7"), 4);
    EXPECT_EQ(verzeichnis.sucheInstanz("/Y", {}, "07"), -5);
    EXPECT_EQ(verzeichnis.schluesselfeldVon("/Z"), "");
    EXPECT_EQ(verzeichnis.schluesselfeldVon("/P"), "E1");
}

TEST_F(IndexFeldVerzeichnisTest, LookupsWithoutKeysAnswerMinusFive)
{
    IndexFeldVerzeichnis verzeichnis(meta);
    EXPECT_EQ(verzeichnis.sucheInstanz("/P", {}, "1"), -5);
    EXPECT_EQ(verzeichnis.sucheInstanz("/Z", {}, "1"), -5);
    // Null, not an empty map, when nothing was registered; callers have to test for it.
    EXPECT_EQ(verzeichnis.getWerteZu("/P", {}), nullptr);
    EXPECT_TRUE(verzeichnis.keineSchluesselwerte("/P", {}));
}

// In {2, 3, 1} the 2 is the enclosing partner, the 3 the row that is found, and the last index
// plays no part in the result. Key "5" may therefore exist under partner 1 and partner 2 side by
// side. Under partner 2 rows 1 and 3 share it, which leaves one entry pointing to row 3.
TEST_F(IndexFeldVerzeichnisTest, NestedKeysAreKeptPerEnclosingInstance)
{
    IndexFeldVerzeichnis verzeichnis(meta);
    verzeichnis.registriereWert(id("E5", {1, 2, 1}), "5");
    verzeichnis.registriereWert(id("E5", {2, 1, 1}), "5");
    verzeichnis.registriereWert(id("E5", {2, 3, 1}), "5");
    EXPECT_EQ(verzeichnis.sucheInstanz("/P/R", {1}, "5"), 2);
    EXPECT_EQ(verzeichnis.sucheInstanz("/P/R", {2}, "05"), 3); // a later registration overwrites
    EXPECT_EQ(verzeichnis.sucheInstanz("/P/R", {3}, "5"), -5);
    ASSERT_NE(verzeichnis.getWerteZu("/P/R", {2}), nullptr);
    EXPECT_EQ(verzeichnis.getWerteZu("/P/R", {2})->size(), 1u);
}

// The answer consists of path names, not unique names, and an empty container name gives an empty
// set.
TEST_F(IndexFeldVerzeichnisTest, IndexFieldsOfAContainerIncludeThoseOfItsParents)
{
    IndexFeldVerzeichnis verzeichnis(meta);
    EXPECT_EQ(verzeichnis.getIndexFelder("/P/R"), (std::set<std::string>{"/P/E1", "/P/R/E5"}));
    EXPECT_EQ(verzeichnis.getIndexFelder("/Z"), std::set<std::string>{});
    EXPECT_TRUE(verzeichnis.getIndexFelder("").empty());
}

// The mark is stored for the field together with its enclosing instances, here {2}. It therefore
// covers every row of E5 under partner 2, but not partner 1 and not another field.
TEST_F(IndexFeldVerzeichnisTest, ErroneousIndexFieldsArePerPrefix)
{
    IndexFeldVerzeichnis verzeichnis(meta);
    verzeichnis.markiereFehlerhaftesIndexFeld(id("E5", {2, 3, 1}));
    EXPECT_TRUE(verzeichnis.istIndexFeldFehlerhaft(id("E5", {2, 1, 1})));
    EXPECT_FALSE(verzeichnis.istIndexFeldFehlerhaft(id("E5", {1, 3, 1})));
    EXPECT_FALSE(verzeichnis.istIndexFeldFehlerhaft(id("E1", {2, 1})));
}

TEST_F(IndexFeldVerzeichnisTest, AbsentKeyFieldOfASingleInstanceGetsItsDefault)
{
    IndexFeldVerzeichnis einmal(meta);
    // E4 shows that instance 1 of /T exists, while its key field E2 has no value. E2 has a
    // default, so it is reported with the same indices.
    einmal.registriereWert(id("E4", {1, 1}), "x");
    const std::set<RtInternalIdentifier> fehlend = einmal.fehlendeSchluesselfelder();
    ASSERT_EQ(fehlend.size(), 1u);
    EXPECT_TRUE(*fehlend.begin() == id("E2", {1, 1}));
    EXPECT_TRUE(einmal.fehlendeSchluesselfelder().empty()); // the instance record was dropped

    // With two instances nothing is filled in; both would receive the same default key "1".
    IndexFeldVerzeichnis zweimal(meta);
    zweimal.registriereWert(id("E4", {1, 1}), "x");
    zweimal.registriereWert(id("E4", {2, 1}), "y");
    EXPECT_TRUE(zweimal.fehlendeSchluesselfelder().empty());

    IndexFeldVerzeichnis mitSchluessel(meta);
    mitSchluessel.registriereWert(id("E2", {1, 1}), "9");
    EXPECT_TRUE(mitSchluessel.fehlendeSchluesselfelder().empty());

    // A key field that is explicitly mandatory is not replaced by its default. The directory is
    // created after the change to the table.
    meta.felder["E2"].explizitPflicht = true;
    IndexFeldVerzeichnis pflicht(meta);
    pflicht.registriereWert(id("E4", {1, 1}), "x");
    EXPECT_TRUE(pflicht.fehlendeSchluesselfelder().empty());
}

// The same registration that reports E2 as missing above reports nothing once the metadata denies
// having index fields.
TEST_F(IndexFeldVerzeichnisTest, WithoutIndexFieldsNoInstancesAreRecorded)
{
    meta.mitIndexFeldern = false;
    IndexFeldVerzeichnis verzeichnis(meta);
    verzeichnis.registriereWert(id("E4", {1, 1}), "x");
    EXPECT_TRUE(verzeichnis.fehlendeSchluesselfelder().empty());
}

// E1 without indices names no instance, and E5 with a single index names the partner but no row,
// so neither value is stored.
TEST_F(IndexFeldVerzeichnisTest, IdentifiersTooShortForTheirGroupAreIgnored)
{
    IndexFeldVerzeichnis verzeichnis(meta);
    verzeichnis.registriereWert(id("E1", {}), "1");
    verzeichnis.registriereWert(id("E5", {1}), "1");
    EXPECT_TRUE(verzeichnis.keineSchluesselwerte("/P", {}));
    // The mark needs only the enclosing instances. A top-level group has none, so E1 without
    // indices marks the field for every partner, including {1}.
    verzeichnis.markiereFehlerhaftesIndexFeld(id("E1", {}));
    EXPECT_TRUE(verzeichnis.istIndexFeldFehlerhaft(id("E1", {1})));
}

} // namespace
} // namespace sorvikrules_52_0
