/*
 * The helper functions read single facts from metadata so that callers need neither key names nor
 * casts. Data type values come from a simple entity backed by a map, field values from a
 * configurable test metadata object that is filled step by step between the checks.
 */
#include "rules-runtime/core/model/MetadatenHelfer.h"

#include "rules-runtime/core/test/GruppenMetadaten.h"

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

using gruppen_test::GruppenMetadaten;
using gruppen_test::TextFormat;

class WerteEntity : public IMetaEntity {
public:
    // Public so that a test can swap values between calls. A key that is not entered makes getWert
    // throw std::out_of_range.
    std::map<std::string, boost::any> werte;
    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& s) const override { return werte.at(s); }

private:
    std::set<std::string> schluessel;
    std::string name = "Datenart";
};

TEST(MetadatenHelferTest, DataTypeTextsAndFlags)
{
    WerteEntity datenart;
    datenart.werte = {{"AnhaengeNamespace", std::string("urn:a")},
                      {"AnhaengeVersion", std::string("2")},
                      {"DVLNamespace", std::string("urn:d")},
                      {"qXMLRootElementName", std::string("Root")},
                      {"qXMLSchemaSpecificationVersion", std::string("1.0")},
                      {"qXMLRootGroupLevelAsRoot", true},
                      {"TransientField", false}};
    EXPECT_EQ(getAnhaengeNamespace(datenart), "urn:a");
    EXPECT_EQ(getAnhaengeVersion(datenart), "2");
    EXPECT_EQ(getDVLNamespace(datenart), "urn:d");
    EXPECT_EQ(getRootElementName(datenart), "Root");
    EXPECT_EQ(getSchemaSpecificationVersion(datenart), "1.0");
    EXPECT_TRUE(isRootGroupLevelAsRoot(datenart));
    EXPECT_FALSE(isTransientField(datenart));

    // A text is not converted to a flag: the stored type must be bool.
    datenart.werte["TransientField"] = std::string("ja");
    EXPECT_THROW(isTransientField(datenart), boost::bad_any_cast);
}

TEST(MetadatenHelferTest, FieldLookups)
{
    GruppenMetadaten meta;
    meta.container = {"/S"};
    GruppenMetadaten::FeldDef betrag("/S/E1", gruppen_test::zahlFormat(false), 7);
    // The position counts from 0, so position 1 gives 9 and position 2 lies past the end.
    betrag.maxIndizes = {3, 9};
    meta.feld("E1", betrag);
    meta.feld("E2", {"/S/E2", std::make_shared<TextFormat>()});

    EXPECT_FALSE(hatIndexFelderDefiniert(meta));
    // The answer depends on this list of names, not on the fields already defined.
    meta.usbIndexFeldNamen = {"E1"};
    EXPECT_TRUE(hatIndexFelderDefiniert(meta));
    EXPECT_EQ(getUniqueNameZuFeld(meta, "/S/E1"), "E1");
    EXPECT_EQ(getMaxIndex(meta, "E1", 1), 9);
    EXPECT_THROW(getMaxIndex(meta, "E1", 2), std::out_of_range);
    EXPECT_EQ(getMaxUsbZuPfad(meta, "/S/E1"), 7);
    // The lookup takes a path or a unique name; a field without a maximum gives -2.
    EXPECT_EQ(getMaxUsbZuPfad(meta, "E1"), 7);
    EXPECT_EQ(getMaxUsbZuPfad(meta, "E2"), -2);
    EXPECT_TRUE(istZahlFeld(meta, "E1"));
    EXPECT_FALSE(istZahlFeld(meta, "E2"));
    // An unknown field counts as not numeric and does not throw.
    EXPECT_FALSE(istZahlFeld(meta, "E9"));
    EXPECT_EQ(getTabellenWertZuFeld(meta, "E1", "1", "Spalte"), "");
}

} // namespace
} // namespace sorvikrules_52_0
