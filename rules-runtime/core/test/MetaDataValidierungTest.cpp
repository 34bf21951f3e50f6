/*
 * A small test form is built anew for each test, and its metadata is queried through the
 * validation interface. The queries cover the data type, the translation between unique names and
 * paths, limits and index fields, the contents of containers, and the permitted characters, which
 * can also be set. A recurring point is how unknown names are handled: some queries throw, others
 * return a neutral value.
 */
#include "rules-runtime/core/model/MetaDataValidierungIntern.h"

#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/meta/DefaultFehlerLookup.h"
#include "rules-runtime/meta/test/MiniFormular.h"

#include "rules-runtime/meta/test/TestHilfen.h"

#include <gtest/gtest.h>

#include <functional>

namespace sorvikrules_52_0 {
namespace {

using testformular::fehlerVon;


class MetaDataValidierungTest : public ::testing::Test {
protected:
    // Must stay declared before v: members are initialised in this order, and v refers to an
    // object owned by meta.
    std::unique_ptr<MetaDatenartVZApp> meta = testformular::baue();
    const IMetaDataValidierung& v = meta->getMetaDataValidierung();
};

TEST_F(MetaDataValidierungTest, DataTypeValues) {
    EXPECT_EQ(v.getAnwendung(), "oska");
    EXPECT_EQ(v.getDatenart(), "Q41");
    EXPECT_EQ(v.getVZ(), "2021");
    EXPECT_EQ(v.getAppVersion(), "2021");
    EXPECT_EQ(v.getVersion(), "17.0");
    EXPECT_EQ(v.getDezimaltrenner(), ',');
    EXPECT_TRUE(v.istVZbasiert());
    EXPECT_EQ(v.getVZJahr(), 2021u);
    EXPECT_FALSE(v.istHModell());
    EXPECT_TRUE(v.hatIndexFields());
    EXPECT_EQ(*v.getJahresbeginn(), boost::posix_time::ptime(boost::gregorian::date(2021, 1, 1)));
    // With false as the second argument the year 2021 is not used, and getVZJahr falls back to
    // 2000.
    EXPECT_EQ(testformular::baue(testformular::datenart(2021, false))->getMetaDataValidierung().getVZJahr(), 2000u);
}

TEST_F(MetaDataValidierungTest, NamesOfFieldsAndContainers) {
    // A field path is translated to its unique name, which can carry a suffix; a container path
    // comes back unchanged.
    EXPECT_EQ(v.getUniqueName("/SE/Beteiligter"), "Beteiligter_2");
    EXPECT_EQ(v.getUniqueName("/SE/Bet"), "/SE/Bet");
    EXPECT_EQ(fehlerVon([&] { v.getUniqueName("Gibt"); }), "Feld <Gibt> in Regelmenge nicht definiert");
    EXPECT_EQ(v.getPfadName("E6000017"), "/ZARU/Allg/E6000017");
    EXPECT_EQ(v.getPfadName("/ZARU/Allg"), "/ZARU/Allg");
    EXPECT_EQ(fehlerVon([&] { v.getPfadName("Gibt"); }), "Container <Gibt> in Regelmenge nicht definiert");
    EXPECT_TRUE(v.istFeldDefiniert("/ZARU/Allg/E6000017"));
    EXPECT_FALSE(v.istFeldDefiniert("/ZARU/Allg"));
    EXPECT_TRUE(v.istContainerDefiniert("/ZARU/Allg"));
    EXPECT_TRUE(v.istUniqueNameDefiniert("E6000017"));
    // Unique names and paths are separate sets of keys, so a full path is not accepted as a unique
    // name.
    EXPECT_FALSE(v.istUniqueNameDefiniert("/ZARU/Allg/E6000017"));
    EXPECT_EQ(v.getValidierung("E6000103"), 6);
    EXPECT_EQ(fehlerVon([&] { v.getMetaFeld("X"); }), "The set of fields does not contain <X>.");
}

TEST_F(MetaDataValidierungTest, IndicesLimitsAndIndexFields) {
    EXPECT_EQ(v.getMaxIndicesZuFeld("E6000102"), (std::vector<int32_t>{1, 1, 1, 99, 1}));
    EXPECT_EQ(v.getMaxIndicesZuContainer("/SE/Bet"), (std::vector<int32_t>{99999, 1}));
    // Index limits throw for unknown names, unlike the sub-area, row, index field and format
    // queries below.
    EXPECT_THROW(v.getMaxIndicesZuFeld("Gibt"), std::invalid_argument);
    EXPECT_THROW(v.getMaxIndicesZuContainer("/Gibt"), std::invalid_argument);
    EXPECT_EQ(v.getMaxUsb("Nr"), 5);
    EXPECT_EQ(v.getMaxUsb("E6000017"), -2);
    // The same -2 as for the known field above, so this result cannot show whether a field exists.
    EXPECT_EQ(v.getMaxUsb("Gibt"), -2);
    EXPECT_EQ(v.getMaxZeile("E6000017"), 1);
    EXPECT_EQ(v.getMaxZeile("Gibt"), 0);
    EXPECT_TRUE(v.istIndexFeld("Beteiligter_2"));
    EXPECT_FALSE(v.istIndexFeld("E6000017"));
    EXPECT_FALSE(v.istIndexFeld("Gibt"));
    EXPECT_TRUE(v.istExplizitPflicht("/SE/Beteiligter"));
    EXPECT_EQ(v.getIndexFields("/SE")->size(), 1u);
    EXPECT_NE(v.getFormatDefinition("E6000017"), nullptr);
    EXPECT_EQ(v.getFormatDefinition("Gibt"), nullptr);
}

TEST_F(MetaDataValidierungTest, ElementsOfContainers) {
    EXPECT_EQ(v.getFelder("/SE"), (std::set<std::string>{"Beteiligter_2"}));
    EXPECT_EQ(v.getUntercontainer("/SE"), (std::set<std::string>{"/SE/Bet"}));
    EXPECT_EQ(v.getElemente("/SE"), (std::set<std::string>{"Beteiligter_2", "/SE/Bet"}));
    // An unknown container gives an empty set, just as an existing one without fields would.
    EXPECT_TRUE(v.getFelder("/Gibt").empty());
}

TEST_F(MetaDataValidierungTest, MandatoryTextsAndPermittedCharacters) {
    EXPECT_EQ(v.getPflichtfeldFehlertext("Beteiligter_2"), getDefaultFehlerLookup().getFehlertext(85));
    // The text is taken out of the metadata by a cast, so a field with no text stored there throws
    // and does not give an empty string.
    EXPECT_THROW(v.getPflichtfeldFehlertext("E6000017"), boost::bad_any_cast);
    // This is the same object that v refers to, so what is set here is visible through v below.
    IMetaDataValidierung& schreibbar = meta->getMetaDataValidierung();
    schreibbar.setErlaubteZeichenbereiche({{32, 126}});
    TrieNode::Kinder kinder;
    kinder.emplace('a', TrieNode({}, true));
    schreibbar.setErlaubteZeichenfolgen(TrieNode(kinder, false));
    EXPECT_EQ(v.getErlaubteZeichenbereiche().size(), 1u);
    EXPECT_NE(v.getErlaubteZeichenfolgen().getKind('a'), nullptr);
}

} // namespace
} // namespace sorvikrules_52_0
