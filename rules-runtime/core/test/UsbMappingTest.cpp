/*
 * Checks the translation between the sub-area numbers of a payload and the consecutive internal
 * numbers, in both directions. Values are registered first and looked up afterwards, and looking
 * up an unregistered sub-area assigns the next free number. If the metadata names index fields,
 * their values identify the sub-areas; otherwise the payload number does. The tests therefore set
 * the index field names before they build the mapping.
 */
#include "rules-runtime/core/identifiers/UsbMapping.h"

#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"
#include "rules-runtime/core/test/GruppenMetadaten.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

using gruppen_test::GruppenMetadaten;
using gruppen_test::TextFormat;

// The index list defaults to {1}, so most cases differ only in name and sub-area.
RtInternalIdentifier id(const char* name, uint32_t usb, std::vector<int32_t> indizes = {1})
{
    return RtInternalIdentifier(name, std::move(indizes), usb);
}

// Sub-areas /S with the data field E21 and the sub-area index field E20; E30 has no sub-areas.
class UsbMappingTest : public ::testing::Test {
protected:
    UsbMappingTest()
    {
        meta.container = {"/S"};
        meta.feld("E20", {"/S/E20", std::make_shared<TextFormat>(), 5});
        meta.feld("E21", {"/S/E21", std::make_shared<TextFormat>(), 5});
        meta.feld("E30", {"/E30", std::make_shared<TextFormat>()});
    }

    GruppenMetadaten meta;
};

TEST_F(UsbMappingTest, WithoutIndexFieldsSubAreasAreNumberedInOrderOfAppearance)
{
    UsbMapping mapping(meta);
    mapping.registriereIndexfeldwert(id("E21", 7), "a");
    mapping.registriereIndexfeldwert(id("E21", 3), "b");
    // Payload number 7 already has internal number 1; registering it again uses up no further
    // number.
    mapping.registriereIndexfeldwert(id("E21", 7), "c");
    EXPECT_EQ(mapping.interneNummer(id("E21", 7)), 1u);
    EXPECT_EQ(mapping.interneNummer(id("E21", 3)), 2u);
    EXPECT_EQ(mapping.payloadUsb(id("E21", 2)), 3u);
    EXPECT_EQ(mapping.payloadUsb(id("E21", 1)), 7u);
    // Without index fields the payload number itself serves as the index text; the unassigned
    // number 5 gives "0".
    EXPECT_EQ(mapping.indexwertText(2), "3");
    EXPECT_EQ(mapping.indexwertText(5), "0");
    // This lookup changes the mapping: 9 was not registered and receives 3, which the reverse
    // lookup below then finds.
    EXPECT_EQ(mapping.interneNummer(id("E21", 9)), 3u);
    EXPECT_EQ(mapping.payloadUsb(id("E21", 3)), 9u);
    // Internal number 8 was not assigned, and the answer falls back to 1.
    EXPECT_EQ(mapping.payloadUsb(id("E21", 8)), 1u);
    EXPECT_FALSE(mapping.istNichtEindeutig());
    EXPECT_EQ(mapping.getIndexwertZuNummer().size(), 3u);
}

TEST_F(UsbMappingTest, NoSubAreaIsNeverTranslated)
{
    UsbMapping mapping(meta);
    // As an unsigned number, -2 is 4294967294, the mark for "no sub-area".
    const uint32_t kein = static_cast<uint32_t>(-2);
    for (uint32_t usb : {0u, kein}) {
        EXPECT_EQ(mapping.interneNummer(id("E21", usb)), usb);
        EXPECT_EQ(mapping.payloadUsb(id("E21", usb)), usb);
    }
    EXPECT_EQ(mapping.interneNummer(id("E30", 4)), 4u); // the field has no sub-areas
}

TEST_F(UsbMappingTest, IndexFieldValuesIdentifySubAreas)
{
    meta.usbIndexFeldNamen = {"E20"};
    UsbMapping mapping(meta);
    mapping.registriereIndexfeldwert(id("E20", 4), "12");
    mapping.registriereIndexfeldwert(id("E21", 4), "999"); // not an index field: nothing
    // The key is the internal number, the value the registered index value: number 1 belongs to
    // 12.
    EXPECT_EQ(mapping.getNummerZuIndexwert(), (std::map<int32_t, int32_t>{{1, 12}}));
    EXPECT_EQ(mapping.interneNummer(id("E20", 4)), 1u);
    EXPECT_EQ(mapping.interneNummer(id("E20", 4, {0})), 1u); // a first index 0 counts as 1
    EXPECT_EQ(mapping.payloadUsb(id("E20", 1)), 4u);
    EXPECT_EQ(mapping.payloadUsb(id("E20", 1, {0})), 1u); // key with $0 is unknown
    EXPECT_EQ(mapping.indexwertText(1), "12");
    EXPECT_FALSE(mapping.istNichtEindeutig());

    // A sub-area without a registered index value gets the next number and makes the mapping ambiguous.
    EXPECT_EQ(mapping.interneNummer(id("E20", 6)), 2u);
    EXPECT_TRUE(mapping.istNichtEindeutig());
}

TEST_F(UsbMappingTest, SameIndexValueTwiceKeepsTheFirstRegistration)
{
    meta.usbIndexFeldNamen = {"E20"};
    UsbMapping mapping(meta);
    mapping.registriereIndexfeldwert(id("E20", 4), "12");
    mapping.registriereIndexfeldwert(id("E20", 5), "12");
    EXPECT_TRUE(mapping.istNichtEindeutig());
    // Payload number 4 came first with value 12 and stays the answer; 5 only makes the mapping
    // ambiguous.
    EXPECT_EQ(mapping.payloadUsb(id("E20", 1)), 4u);
    EXPECT_EQ(mapping.getIndexwertZuNummer().size(), 1u);
}

TEST_F(UsbMappingTest, IndexValueMustBeAnInteger)
{
    meta.usbIndexFeldNamen = {"E20"};
    UsbMapping mapping(meta);
    // The whole text has to be a number: "12a" is not cut to 12, and an empty text does not count
    // as 0.
    EXPECT_THROW(mapping.registriereIndexfeldwert(id("E20", 4), "12a"), boost::bad_lexical_cast);
    EXPECT_THROW(mapping.registriereIndexfeldwert(id("E20", 4), ""), boost::bad_lexical_cast);
}

TEST_F(UsbMappingTest, RenumberingASet)
{
    UsbMapping mapping(meta);
    mapping.registriereIndexfeldwert(id("E21", 7), "a");
    // Only the sub-area number may change. E21 goes from 7 to 1 and keeps its index 2, while E30
    // has no sub-areas and keeps its 7.
    const std::set<RtInternalIdentifier> quelle{id("E21", 7, {2}), id("E30", 7)};
    std::set<RtInternalIdentifier> ziel;
    mapping.nummeriereUm(quelle, ziel);
    EXPECT_EQ(ziel, (std::set<RtInternalIdentifier>{id("E21", 1, {2}), id("E30", 7)}));
}

} // namespace
} // namespace sorvikrules_52_0
