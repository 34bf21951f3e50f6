/*
 * Checks the metadata model of a small form: values of the data type itself, look-ups of fields
 * and containers, annotations, lengths and subject area entries. Values come back as boost::any,
 * so the tests distinguish three answers: an empty any, a typed null pointer and an exception.
 * Look-ups go from the data type through keys with a parameter to an entity, which is then asked
 * by key in turn. Variants of the model are built inside a test where a flag, the year or a record
 * has to differ.
 */
#include "rules-runtime/meta/MetaDatenartVZApp.h"

#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/model/MetaContainer.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/core/model/MetaSchluessel.h"
#include "rules-runtime/core/support/SchluesselNichtDefiniertException.h"
#include "rules-runtime/meta/DefaultFehlerLookup.h"
#include "rules-runtime/meta/test/MiniFormular.h"
#include "rules-runtime/meta/xml/IXMLReader.h"

#include "rules-runtime/meta/test/TestHilfen.h"

#include <gtest/gtest.h>

#include <functional>

namespace sorvikrules_52_0::testformular {
namespace {


// GoogleTest creates a new fixture object for each test, so every test gets its own freshly built
// model.
class MiniFormularTest : public ::testing::Test {
protected:
    // Accepts a unique name or a full path. An unknown name gives a null pointer inside the any,
    // so the cast still succeeds and callers that dereference the result must use a defined name.
    const IMetaFeld* feld(const std::string& name) const {
        return boost::any_cast<const IMetaFeld*>(meta->getWertParams(KEY_MetaFeld, {boost::any(name)}));
    }
    const IMetaContainer* container(const std::string& pfad) const {
        return boost::any_cast<const IMetaContainer*>(meta->getWertParams(KEY_MetaContainer, {boost::any(pfad)}));
    }
    // T has to be the exact stored type. An empty any or another type throws boost::bad_any_cast,
    // which is why absent values are tested with empty() instead.
    template <typename T>
    T wert(const IMetaEntity& e, const std::string& key) const {
        return boost::any_cast<T>(e.getWert(key));
    }

    std::unique_ptr<MetaDatenartVZApp> meta = baue();
};

// Covers keys that need no parameter, keys that refuse to be asked without one, and models built
// from other records.
TEST_F(MiniFormularTest, DataTypeValuesAndName) {
    EXPECT_EQ(meta->getName(), "oska_Q41_2021_52.1.0");
    // The number of keys is pinned, so adding or removing a key of the data type requires a change
    // here.
    EXPECT_EQ(meta->getSchluessel().size(), 23u);
    EXPECT_EQ(wert<std::string>(*meta, "VZ"), "2021");
    EXPECT_EQ(wert<char>(*meta, "Dezimaltrenner"), ',');
    EXPECT_TRUE(wert<bool>(*meta, "W58DV"));
    EXPECT_TRUE(wert<bool>(*meta, "IndexFields"));
    EXPECT_EQ(wert<std::string>(*meta, "BranchUrsprung"), "");
    // A missing reader is a null pointer of the right type, unlike "Annotation" below, whose any
    // is empty.
    EXPECT_EQ(wert<const IXMLReader*>(*meta, "XMLReader"), nullptr);
    EXPECT_TRUE(meta->getWert("Annotation").empty());
    const auto wurzeln = wert<std::vector<const IMetaContainer*>>(*meta, "ContainerListe");
    ASSERT_EQ(wurzeln.size(), 3u);
    EXPECT_EQ(wurzeln[0]->getName(), "ZARU");
    EXPECT_EQ(wurzeln[2]->getName(), "USB");
    // These keys exist but need a name, so asking without one gives a message that points to
    // getWertParams. A key of another entity type, such as MaxUSB, gives
    // SchluesselNichtDefiniertException instead.
    EXPECT_EQ(fehlerVon([&] { meta->getWert("MetaFeld"); }),
              "Fuer den Schluessel 'KEY_MetaFeld' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    EXPECT_EQ(fehlerVon([&] { meta->getWert("MetaFeldEindeutig"); }),
              "Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt mit "
              "getWertParams().");
    EXPECT_THROW(meta->getWert("MaxUSB"), SchluesselNichtDefiniertException);
    // With the second argument false the name stays the same, but the validation view reports the
    // year 2000 instead of 2021.
    const auto nichtVZbasiert = baue(datenart(2021, false));
    EXPECT_EQ(nichtVZbasiert->getName(), "oska_Q41_2021_52.1.0");
    EXPECT_EQ(nichtVZbasiert->getMetaDataValidierung().getVZJahr(), 2000u);
    MetaDatenartRecord falschesJahr = datenart();
    // The year is checked while the model is built, so the exception comes from baue and not from
    // a later query.
    falschesJahr.bezugsjahr = 1399;
    EXPECT_THROW(baue(falschesJahr), std::out_of_range);
}

// A field takes its year from the data type: 2021 in the normal model, and 2000 when the model is
// built with year 0, where "VZ" is empty.
TEST_F(MiniFormularTest, ReferenceYearOfAFieldComesFromVZ) {
    EXPECT_EQ(dynamic_cast<const MetaFeld&>(*feld("E6000017")).getVZJahr(), 2021u);
    const auto ohneVZ = baue(datenart(0));
    EXPECT_TRUE(ohneVZ->getWert("VZ").empty());
    const auto* f = boost::any_cast<const IMetaFeld*>(ohneVZ->getWertParams(KEY_MetaFeld, {boost::any(std::string("E6000017"))}));
    EXPECT_EQ(dynamic_cast<const MetaFeld&>(*f).getVZJahr(), 2000u);
}

// Compares pointers, so a look-up by name and one by path must lead to the same object and not
// merely to equal ones.
TEST_F(MiniFormularTest, LookupsByPathUniqueNameAndContainer) {
    EXPECT_NE(feld("E6000302"), nullptr);
    EXPECT_EQ(feld("E6000302"), feld("/ZARU/Allg/E6000302"));
    // Names are case-sensitive, and the empty name finds nothing.
    EXPECT_EQ(feld("e6000302"), nullptr);
    EXPECT_EQ(feld(""), nullptr);
    // The unique name differs from the last part of the path, "Beteiligter", so one cannot be
    // derived from the other by cutting the path.
    EXPECT_EQ(feld("Beteiligter_2"), feld("/SE/Beteiligter"));
    EXPECT_NE(container("/ZARU"), nullptr);
    // A trailing slash is not stripped, so the path is unknown.
    EXPECT_EQ(container("/ZARU/"), nullptr);
    EXPECT_EQ(fehlerVon([&] { meta->getWertParams(KEY_MetaFeld, {}); }), "Anzahl der Parameter muss 1 sein");
    EXPECT_EQ(fehlerVon([&] { meta->getWertParams(KEY_MetaFeld, {boost::any(42)}); }),
              "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad).");
    EXPECT_EQ(fehlerVon([&] { meta->getWertParams(KEY_MetaContainer, {boost::any(1)}); }),
              "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname).");
    // Takes the model as an argument because the same query is put to two differently built models
    // below.
    const auto eindeutig = [&](const MetaDatenartVZApp& m, const std::string& name) {
        return boost::any_cast<const IMetaFeld*>(m.getWertParams(KEY_MetaFeldUnique, {boost::any(name)}));
    };
    EXPECT_EQ(eindeutig(*meta, "E6000017"), feld("E6000017"));
    // This key accepts unique names only; a full path gives null, although KEY_MetaFeld would find
    // it.
    EXPECT_EQ(eindeutig(*meta, "/ZARU/Allg/E6000017"), nullptr);
    // The third argument builds the other model variant, in which the unique name must be found as
    // well.
    const auto hModell = baue(datenart(2021, true, false));
    EXPECT_NE(eindeutig(*hModell, "E6000017"), nullptr);
    // The validation view answers what the keyed look-ups answer, on both models.
    for (const MetaDatenartVZApp* m : {meta.get(), hModell.get()}) {
        const IMetaDataValidierung& v = m->getMetaDataValidierung();
        // The names mix a unique name, a field path, a name with suffix, a container path, a wrong
        // case and an empty text, so each predicate meets both defined and undefined input.
        for (const std::string name : {"E6000017", "/ZARU/Allg/E6000017", "Beteiligter_2", "/ZARU", "e6000302", ""}) {
            // Adds the name to any failure inside the loop body.
            SCOPED_TRACE(name);
            const auto* keyed = boost::any_cast<const IMetaFeld*>(m->getWertParams(KEY_MetaFeld, {boost::any(name)}));
            EXPECT_EQ(v.istFeldDefiniert(name), keyed != nullptr);
            EXPECT_EQ(v.istUniqueNameDefiniert(name), eindeutig(*m, name) != nullptr);
            EXPECT_EQ(v.istContainerDefiniert(name),
                      boost::any_cast<const IMetaContainer*>(m->getWertParams(KEY_MetaContainer, {boost::any(name)})) !=
                          nullptr);
            // getMetaFeld is asked only for defined names; what it does with others is not part of
            // this comparison.
            if (keyed != nullptr) {
                EXPECT_EQ(v.getMetaFeld(name), keyed);
            }
        }
    }
    // The parent path is the part before the last slash, so a root gives an empty text. A name
    // without a slash comes back unchanged.
    EXPECT_EQ(MetaDatenartVZApp::getElternPfad("/ZARU"), "");
    EXPECT_EQ(MetaDatenartVZApp::getElternPfad("Name"), "Name");
    EXPECT_EQ(MetaDatenartVZApp::getElternPfad("/ZARU/Allg/E6000017"), "/ZARU/Allg");
    // No table cache was set on this model, so asking for one throws instead of returning null.
    EXPECT_EQ(fehlerVon([&] { meta->getTableCache(); }),
              "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any "
              "ITableCache. This should not happen.");
}

// A container lists one maximum per path level: the four levels down to Einz give 1, 1, 1, 99. The
// list of E6000102 has the same four numbers and a further 1.
TEST_F(MiniFormularTest, MaxIndicesOfFieldsAndContainers) {
    EXPECT_EQ(wert<std::vector<int32_t>>(*feld("E6000102"), "MaxIndices"), (std::vector<int32_t>{1, 1, 1, 99, 1}));
    EXPECT_EQ(wert<std::vector<int32_t>>(*feld("E6300001"), "MaxIndices"), (std::vector<int32_t>{99999, 1, 1}));
    // /USB has no MaxIndex of its own, and its field Nr lists only a single number.
    EXPECT_EQ(wert<std::vector<int32_t>>(*feld("Nr"), "MaxIndices"), (std::vector<int32_t>{1}));
    EXPECT_EQ(wert<std::vector<int32_t>>(*container("/ZARU/BEin/Kleinunternehmer/Einz"), "MaxIndices"),
              (std::vector<int32_t>{1, 1, 1, 99}));
    EXPECT_EQ(wert<int32_t>(*container("/SE"), "MaxIndex"), 99999);
    // MaxIndex and MaxUSB are both known keys of a container. The one that does not apply gives an
    // empty any and no exception.
    EXPECT_TRUE(container("/USB")->getWert("MaxIndex").empty());
    EXPECT_EQ(wert<int32_t>(*container("/USB"), "MaxUSB"), 5);
    EXPECT_TRUE(container("/ZARU")->getWert("MaxUSB").empty());
}

TEST_F(MiniFormularTest, IndexFieldsAndSubAreaIndexField) {
    // The any holds a pointer to the vector, not a copy, so the cast type must include the
    // pointer.
    const auto* se = wert<const std::vector<const IMetaFeld*>*>(*container("/SE"), "IndexFields");
    ASSERT_EQ(se->size(), 1u);
    EXPECT_EQ((*se)[0], feld("Beteiligter_2"));
    const auto* usb = wert<const std::vector<const IMetaFeld*>*>(*container("/USB"), "IndexFields");
    // The order is part of the expectation: Nr comes before Zweit, and Nr is also the field
    // reported as USBIndexFeld.
    EXPECT_EQ(*usb, (std::vector<const IMetaFeld*>{feld("Nr"), feld("Zweit")}));
    EXPECT_EQ(wert<const IMetaFeld*>(*container("/USB"), "USBIndexFeld"), feld("Nr"));
    EXPECT_EQ(wert<const IMetaFeld*>(*container("/ZARU"), "USBIndexFeld"), nullptr);
    EXPECT_EQ(meta->getMetaDataValidierung().getUsbIndexFeldNamen(), (std::vector<std::string>{"Nr"}));
    // All fields of the container are listed here, so there are three where IndexFields has two.
    const auto felder = wert<std::vector<const IMetaFeld*>>(*container("/USB"), "FelderListe");
    EXPECT_EQ(felder.size(), 3u);
    const auto kinder = wert<std::vector<const IMetaContainer*>>(*container("/ZARU"), "ContainerListe");
    EXPECT_EQ(kinder.size(), 3u);
}

// Asks for annotations from both sides: from the data type, which collects all entities with a
// given annotation, and from a single entity.
TEST_F(MiniFormularTest, AnnotationsOfEntities) {
    const auto alle = boost::any_cast<std::map<std::string, std::string>>(
        meta->getWertParams("ALL_AnnotatedEntities", {boost::any(std::string("W58_TDG_UNFILLABLE_OK"))}));
    // The result maps path to annotation text and holds a container and a field side by side.
    EXPECT_EQ(alle, (std::map<std::string, std::string>{{"/USB", ""}, {"/USB/ID", ""}}));
    EXPECT_TRUE(meta->getWertParams("ALL_AnnotatedEntities", {boost::any(std::string("X"))}).empty());
    EXPECT_EQ(boost::any_cast<std::string>(
                  feld("ID")->getWertParams("Annotation", {boost::any(std::string("W58_TDG_UNFILLABLE_OK"))})),
              "");
    // An annotated entity gives a string, even an empty one; an entity without the annotation
    // gives an empty any. Callers must therefore test the any and not the text.
    EXPECT_TRUE(feld("E6000017")->getWertParams("Annotation", {boost::any(std::string("W58_TDG_UNFILLABLE_OK"))}).empty());
    EXPECT_FALSE(
        container("/USB")->getWertParams("Annotation", {boost::any(std::string("W58_TDG_UNFILLABLE_OK"))}).empty());
    EXPECT_FALSE(meta->getMetaDataValidierung().istZeichenpruefungAbgeschaltet());
    // Built with ZEICHENPRUEFUNG_AUS as the only difference, to show that the validation view
    // takes the switch from there.
    const auto aus = baue(datenart(2021, true, true, ZEICHENPRUEFUNG_AUS));
    EXPECT_TRUE(aus->getMetaDataValidierung().istZeichenpruefungAbgeschaltet());
}

// Contrasts values a field always answers with optional ones. FormatKennzeichen is an empty
// string, while InterneNr and the following keys give an empty any.
TEST_F(MiniFormularTest, FieldValuesFromRecordAndFormat) {
    const IMetaFeld& betrag = *feld("E6000103");
    EXPECT_EQ(betrag.getName(), "E6000103");
    EXPECT_EQ(betrag.getSchluessel().size(), 34u);
    EXPECT_EQ(wert<std::string>(betrag, "Feldtyp"), "GeldBetragMitCent");
    EXPECT_EQ(wert<int32_t>(betrag, "MinLaenge"), 4);
    EXPECT_EQ(wert<int32_t>(betrag, "MaxLaenge"), 16);
    EXPECT_EQ(wert<int32_t>(betrag, "Validierung"), 6);
    EXPECT_EQ(wert<int32_t>(betrag, "MaxZeile"), 1);
    EXPECT_EQ(wert<char>(betrag, "DezimalTrenner"), ',');
    EXPECT_EQ(wert<std::string>(betrag, "VordruckZeilennummer"), "4");
    EXPECT_EQ(wert<std::string>(betrag, "FormatKennzeichen"), "");
    EXPECT_TRUE(betrag.getWert("InterneNr").empty());
    EXPECT_TRUE(betrag.getWert("EnumerationFreitextBezeichnung").empty());
    EXPECT_TRUE(betrag.getWert("SbKzRepetition1").empty());
    EXPECT_TRUE(betrag.getWert("CustomErrorMessageForRequired").empty());
    // A field that needs no index field answers with a typed null pointer.
    EXPECT_EQ(wert<const IMetaFeld*>(betrag, "IndexFieldRequired4SbKzQuery"), nullptr);
    EXPECT_THROW(betrag.getWert("MaxUSB"), SchluesselNichtDefiniertException);
    EXPECT_EQ(wert<std::string>(*feld("ID"), "EingefuegtKennzeichen"), "E");
    EXPECT_TRUE(wert<bool>(*feld("ID"), "TransientField"));
    // A string field answers the field's lengths, not those its format checks.
    EXPECT_EQ(wert<int32_t>(*feld("E6000017"), "MinLaenge"), 1);
    EXPECT_EQ(wert<int32_t>(*feld("E6000017"), "MaxLaenge"), 999);
}

// Lengths of an enumeration field are computed from its permitted values, and its error text falls
// back to a default if it has none of its own.
TEST_F(MiniFormularTest, EnumerationFieldComputesLengthsTextAndCategories) {
    const IMetaFeld& rechtsform = *feld("E6000602");
    EXPECT_EQ(wert<int32_t>(rechtsform, "MinLaenge"), 3);
    EXPECT_EQ(wert<int32_t>(rechtsform, "MaxLaenge"), 3);
    EXPECT_EQ(wert<std::string>(rechtsform, "Fehlertext"), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
    // Two-level map: permitted value first, then category name, so "834" leads to "KOE" under
    // "Rechtsformgruppe".
    const auto kategorien = wert<EnumerationKategorien>(rechtsform, "EnumerationCategoryValues");
    EXPECT_EQ(kategorien.at("834").at("Rechtsformgruppe"), "KOE");
    // The expected text is fetched by code 88 and not spelled out, so the test holds if the
    // wording changes.
    EXPECT_EQ(wert<std::string>(*feld("Art"), "Fehlertext"), getDefaultFehlerLookup().getFehlertext(88));
    // Asking a field that is no enumeration gives an empty map, not an empty any, so the cast is
    // valid.
    EXPECT_TRUE(wert<EnumerationKategorien>(*feld("E6000017"), "EnumerationCategoryValues").empty());

    // Three umlauts take six bytes but count as three characters, so the maximum must be 3; "a"
    // gives the minimum 1. The null pointer ends the list.
    static constexpr const char* WERTE[] = {"a", "\xC3\xA4\xC3\xA4\xC3\xA4", "b", nullptr};
    // Static storage is required: the next record is constexpr and contains the address of this
    // one.
    static constexpr EnumerationFormatRecord UMLAUTE = {"", WERTE, nullptr, nullptr, nullptr, ""};
    // The namespace qualifier is needed because the fixture's member feld would hide the free
    // function that builds the record.
    static constexpr MetaFeldRecord rec = testformular::feld(0, "U", "/ZARU/U", 7, &UMLAUTE);
    const MetaFeld umlaute(meta.get(), rec, {});
    EXPECT_EQ(boost::any_cast<int32_t>(umlaute.getWert("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int32_t>(umlaute.getWert("MaxLaenge")), 3);
}

// The requirement text keeps its "<fieldName>" placeholder at this stage, and "Name" gives the
// last path part without the suffix of the unique name.
TEST_F(MiniFormularTest, MandatoryFieldGetsTheStandardText) {
    const IMetaFeld& partner = *feld("Beteiligter_2");
    EXPECT_TRUE(wert<bool>(partner, "ExplicitlyMandatory"));
    EXPECT_TRUE(wert<bool>(partner, "IndexField"));
    EXPECT_EQ(wert<std::string>(partner, "CustomErrorMessageForRequired"),
              "'$<fieldName>$': Das Feld muss angegeben werden.");
    EXPECT_EQ(wert<std::string>(partner, "Name"), "Beteiligter");
}

// An entry is found by one index per path level and, for some fields, by the value of an index
// field. Whatever does not match gives an empty entry and no exception.
TEST_F(MiniFormularTest, SubjectAreaEntries) {
    const IMetaFeld& zeitraum = *feld("E6000302");
    EXPECT_EQ(zeitraum.getSbKzEintrag({1, 1, 1}, KEIN_INDEXWERT), SbKzEintrag("15", "131"));
    EXPECT_EQ(zeitraum.getSbKzText({1, 1, 1}, ""), "131");
    const SbKzEintrag leer;
    // Three ways to miss: two indices for a path of three levels, an index of 0, and a second
    // index above its maximum of 1.
    for (const std::vector<int32_t>& indizes : {std::vector<int32_t>{1, 1}, {0, 1, 1}, {1, 2, 1}}) {
        EXPECT_EQ(zeitraum.getSbKzEintrag(indizes, ""), leer);
    }
    // This field has no index field, so a value given for one prevents a match.
    EXPECT_EQ(zeitraum.getSbKzEintrag({1, 1, 1}, "a"), leer);
    // Repetition level 0 (the partner) counts as 1.
    EXPECT_EQ(feld("E6300001")->getSbKzEintrag({5, 1, 1}, ""), SbKzEintrag("50", "010"));
    // Counting as 1 does not lift the range check: 100000 lies above the maximum of 99999.
    EXPECT_EQ(feld("E6300001")->getSbKzEintrag({100000, 1, 1}, ""), leer);
    // The index field's value selects the repetition of its container.
    const IMetaFeld& betrag = *feld("Betrag");
    EXPECT_EQ(wert<const IMetaFeld*>(betrag, "IndexFieldRequired4SbKzQuery"), feld("Art"));
    // "b" leads to 201 and "c" to 202, which are the two entries counted at the end. "a", the
    // unknown "x" and the empty value have none.
    EXPECT_EQ(betrag.getSbKzEintrag({1, 1, 1}, "b"), SbKzEintrag("30", "201"));
    EXPECT_EQ(betrag.getSbKzEintrag({1, 3, 1}, "c"), SbKzEintrag("30", "202"));
    EXPECT_EQ(betrag.getSbKzEintrag({1, 1, 1}, "a"), leer);
    EXPECT_EQ(betrag.getSbKzEintrag({1, 1, 1}, "x"), leer);
    EXPECT_EQ(betrag.getSbKzEintrag({1, 1, 1}, ""), leer);
    EXPECT_EQ(wert<SbKzTabelle>(betrag, "SbKz").size(), 2u);
}

// A reader that tells when it is deleted.
class ZaehlenderReader : public IXMLReader {
public:
    // The counter lives outside the reader, so it can still be read after the reader is gone.
    explicit ZaehlenderReader(int& geloescht) : m_geloescht(geloescht) {}
    ~ZaehlenderReader() override { ++m_geloescht; }
    void read(std::string_view, XMLReaderDaten&, ILogger&, XMLReaderWarnungen&) const override {}

private:
    int& m_geloescht;
};

// setXMLReader takes over ownership, so the test never deletes the reader itself, and getWert only
// lends the pointer.
TEST(MetaDatenartVZApp, OwnsTheRegisteredReader) {
    int geloescht = 0;
    {
        auto meta = baue();
        auto* reader = new ZaehlenderReader(geloescht);
        meta->setXMLReader(reader);
        EXPECT_EQ(boost::any_cast<const IXMLReader*>(meta->getWert("XMLReader")), reader);
        // Handing out the pointer must not delete the reader; that happens when meta leaves the
        // inner block.
        EXPECT_EQ(geloescht, 0);
    }
    // Exactly 1: a count of 0 would be a leak, a count of 2 a double deletion.
    EXPECT_EQ(geloescht, 1);
}

} // namespace
} // namespace sorvikrules_52_0::testformular
