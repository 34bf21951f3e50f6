/*
 * Metadata entities are maps from permitted keys to values of varying type, and these tests pin
 * their access rules. A key outside the permitted list throws, while a permitted one without a
 * value gives an empty any. Containers fill their values from a static record and get their lists
 * in later steps: maximum indices from the parent, then fields, then setListen. Callers must cast
 * to the exact stored type.
 */
#include "rules-runtime/core/model/MetaContainer.h"
#include "rules-runtime/core/model/MetaEntity.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/core/support/SchluesselNichtDefiniertException.h"
#include "rules-runtime/meta/MetaRecords.h"
#include "rules-runtime/meta/test/MiniFormular.h"

#include "rules-runtime/meta/test/TestHilfen.h"

#include <gtest/gtest.h>

#include <functional>

namespace sorvikrules_52_0 {
namespace {

using testformular::fehlerVon;

// The null pointer ends the list and is not a key itself.
const char* const SCHLUESSEL[] = {"A", "Annotation", nullptr};


TEST(MetaEntity, PermittedKeysOnly) {
    MetaEntity e(SCHLUESSEL);
    EXPECT_EQ(e.getSchluessel(), (std::set<std::string>{"A", "Annotation"}));
    EXPECT_EQ(e.getName(), "MetaEntity");
    // Permitted but never set: the empty value tells this case apart from a key that is not
    // permitted, which throws.
    EXPECT_TRUE(e.getWert("A").empty());
    e.setWert("A", int32_t{3});
    e.setWert("A", int32_t{4});
    EXPECT_EQ(boost::any_cast<int32_t>(e.getWert("A")), 4);
    try {
        e.getWert("B");
        ADD_FAILURE();
    } catch (const SchluesselNichtDefiniertException& x) {
        EXPECT_STREQ(x.what(), "Unbekannter Schluessel 'B' beim Zugriff auf die Metadatenschnittstelle.");
        EXPECT_EQ(x.getSchluessel(), "B");
        // The exception carries the address of the entity, so it may be used only while the entity
        // lives.
        EXPECT_EQ(x.getEntity(), &e);
    }
    EXPECT_THROW(e.setWert("B", 1), SchluesselNichtDefiniertException);
}

TEST(MetaEntity, AnnotationLookupWithOneTextParameter) {
    MetaEntity e(SCHLUESSEL);
    e.setWert("Annotation", AnnotationMap{{"k", "v"}});
    EXPECT_EQ(boost::any_cast<std::string>(e.getWertParams("Annotation", {boost::any(std::string("k"))})), "v");
    EXPECT_TRUE(e.getWertParams("Annotation", {boost::any(std::string("x"))}).empty());
    // The parameter is ignored for a key other than Annotation; the plain value is returned, which
    // is unset here.
    EXPECT_TRUE(e.getWertParams("A", {boost::any(std::string("k"))}).empty());
    // The number of parameters is checked as well as their type: two give this error, a single int
    // gives the next one.
    EXPECT_EQ(fehlerVon([&] { e.getWertParams("Annotation", {boost::any(std::string("k")), boost::any(1)}); }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
    EXPECT_EQ(fehlerVon([&] { e.getWertParams("Annotation", {boost::any(1)}); }),
              "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
    EXPECT_THROW(e.getWertParams("B", {boost::any(std::string("k"))}), SchluesselNichtDefiniertException);
    EXPECT_EQ(leseAnnotationen(testformular::ANNOTATION_ID), (AnnotationMap{{"W58_TDG_UNFILLABLE_OK", ""}}));
    EXPECT_TRUE(leseAnnotationen(nullptr).empty());
}

TEST(MetaContainer, ValuesFromTheRecord) {
    // In the record, 0 means no maximum index and -1 means no maximum sub-area, and both come out
    // as empty values. The container below has 0 as its sub-area maximum, which is a real value.
    const MetaContainer ohne(MetaContainerRecord{"Wurzel", 0, nullptr, -1, "", nullptr}, {});
    EXPECT_EQ(ohne.getName(), "Wurzel");
    EXPECT_TRUE(ohne.getWert("MaxIndex").empty());
    EXPECT_TRUE(ohne.getWert("MaxUSB").empty());
    EXPECT_TRUE(ohne.getWert("Annotation").empty());
    // This entry is set and holds a null pointer of the right type, so the cast works where an
    // empty any would throw.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(ohne.getWert("USBIndexFeld")), nullptr);
    const MetaContainer mit(MetaContainerRecord{"/A/B", 7, "", 0, "", nullptr}, {{"x", "y"}});
    EXPECT_EQ(mit.getName(), "B");
    EXPECT_EQ(boost::any_cast<std::string>(mit.getWert("PfadName")), "/A/B");
    EXPECT_EQ(boost::any_cast<int32_t>(mit.getWert("MaxIndex")), 7);
    EXPECT_EQ(boost::any_cast<int32_t>(mit.getWert("MaxUSB")), 0);
    EXPECT_EQ(boost::any_cast<std::string>(mit.getWertParams("Annotation", {boost::any(std::string("x"))})), "y");
    // Two extra parameters do no harm here, as the rule of exactly one belongs to annotations.
    EXPECT_EQ(boost::any_cast<int32_t>(mit.getWertParams("MaxIndex", {boost::any(1), boost::any(2)})), 7);
}

TEST(MetaContainer, IndexFieldsByNameOrPathAndMaxIndices) {
    const auto meta = testformular::baueLeer();
    MetaContainer eltern(MetaContainerRecord{"/A", 1, "", -1, "", nullptr}, {});
    // The third entry lists the index fields, separated by commas, either by short name or by full
    // path.
    MetaContainer c(MetaContainerRecord{"/A/B", 99, "X,/A/B/Y", -1, "", nullptr}, {});
    // The parent goes first, because the child puts its own maximum behind the parent's indices:
    // {1} and 99 give {1, 99}.
    eltern.setMaxIndices(nullptr, 1);
    c.setMaxIndices(&eltern, 99);
    EXPECT_EQ(boost::any_cast<std::vector<int32_t>>(c.getWert("MaxIndices")), (std::vector<int32_t>{1, 99}));
    // The unique name X_1 differs from the listed X, so the match has to use the last part of the
    // path.
    static constexpr MetaFeldRecord X = testformular::feld(0, "X_1", "/A/B/X", 1, &testformular::S_TEXT);
    static constexpr MetaFeldRecord Y = testformular::feld(1, "Y_1", "/A/B/Y", 1, &testformular::S_TEXT);
    static constexpr MetaFeldRecord Z = testformular::feld(2, "Z", "/A/B/Z", 1, &testformular::S_TEXT);
    const MetaFeld x(meta.get(), X, {});
    const MetaFeld y(meta.get(), Y, {});
    const MetaFeld z(meta.get(), Z, {});
    c.addFeld(&x);
    c.addFeld(&y);
    c.addFeld(&z);
    // Called after the fields are added, so that the lists can contain them.
    c.setListen();
    // This value is a pointer to a vector, while the field list below is the vector itself; mixing
    // up the casts throws. Z is a field but not listed as an index field.
    EXPECT_EQ(*boost::any_cast<const std::vector<const IMetaFeld*>*>(c.getWert("IndexFields")),
              (std::vector<const IMetaFeld*>{&x, &y}));
    EXPECT_EQ(boost::any_cast<std::vector<const IMetaFeld*>>(c.getWert("FelderListe")).size(), 3u);
    EXPECT_TRUE(boost::any_cast<std::vector<const IMetaContainer*>>(c.getWert("ContainerListe")).empty());
    c.setPfad("/A/B/X");
    EXPECT_EQ(c.getPfad(), "/A/B/X");
}

} // namespace
} // namespace sorvikrules_52_0
