/*
 * Drives DatenKontext, which stores registered values and derives counters, present index paths,
 * group instances and error marks from them. Tests register occurrences first and then query,
 * because the derived figures follow from what was registered. Metadata supplied by the fixtures
 * ties short field names to container paths and names the key field of a group. Semantic indices
 * are resolved by searching the key field's values for the matching instance. Formally rejected
 * occurrences take a separate two-step route: they are collected and then taken over.
 */
#include "rules-runtime/core/iteration/DatenKontext.h"

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/identifiers/SemanticIndexSpec.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"
#include "rules-runtime/core/test/GruppenMetadaten.h"
#include "rules-runtime/core/test/TestMetadaten.h"
#include "rules-runtime/meta/VorhandeneIndizes.h"

#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

using Vektor = std::vector<int32_t>;
// Read as signed, this is the -2 that heads index paths such as {-2, 2} in the tests below.
constexpr uint32_t OHNE_USB = static_cast<uint32_t>(-2);

class DatenKontextTest : public ::testing::Test {
protected:
    // The context receives pointers and is constructed before the body fills the metadata, so it
    // has to look the entries up later through the pointer.
    DatenKontextTest() : darstellung(',', DarstellungsParameter(), 2021), kontext(&meta, &modus, &darstellung)
    {
        meta.container["/G"] = {9, 9};
        meta.container["/G/H"] = {9, 9};
        meta.container["/P"] = {99};
        meta.feld("E1", {"/G/H/E1", {9, 9}});
        // PNr supplies the keys of group /P: its value in instance n is the key by which instance
        // n is found.
        meta.feld("PNr", {"/P/PNr", {99, 1}, -2, std::make_shared<test::TestFormat>(), true});
        meta.feld("PWert", {"/P/PWert", {99, 1}});
        meta.feld("U1", {"/U/U1", {1}, 5});
    }
    void registriere(const std::string& name, Vektor indizes, const std::string& wert, uint32_t usb = OHNE_USB)
    {
        // The input value gets the prefix "e:" so that a mix-up between input value and value
        // would show up in the assertions.
        kontext.registriereWert(RtInternalIdentifier(name, std::move(indizes), usb), "e:" + wert, wert);
    }

    // The context points at the three members above it. Declared last, it is built after them and
    // destroyed before them.
    test::TestMetadaten meta;
    ValidierungsModus modus;
    DarstellungsInformation darstellung;
    DatenKontext kontext;
};

TEST_F(DatenKontextTest, ZaehlerVorUndNachRegistrierung)
{
    // A repetition count never registered answers 1, even for level 5, whereas the dimension, row
    // and usb counts start at 0.
    EXPECT_EQ(1, kontext.getAnzahl(0));
    EXPECT_EQ(1, kontext.getAnzahl(5));
    EXPECT_EQ(0, kontext.getAnzahlDimension(0));
    EXPECT_EQ(0, kontext.getMaxZeilen());
    EXPECT_EQ(0, kontext.getAnzahlUsb());

    // a field: the last index counts as row, the others as repetitions
    registriere("E1", {2, 3}, "a");
    // With {2, 3} the 3 becomes the row count and the 2 the repetitions of level 0, so level 1
    // stays at 1. Dimension 0 belongs to the usb, which is why the first index is found under
    // dimension 1.
    EXPECT_EQ(3, kontext.getMaxZeilen());
    EXPECT_EQ(2, kontext.getAnzahl(0));
    EXPECT_EQ(1, kontext.getAnzahl(1));
    EXPECT_EQ(2, kontext.getAnzahlDimension(1));

    // a container path: every index counts
    registriere("/G", {4, 7}, "X");
    EXPECT_EQ(4, kontext.getAnzahl(0));
    EXPECT_EQ(7, kontext.getAnzahl(1));
    // The container's 7 went to level 1 and leaves the row maximum from E1 untouched.
    EXPECT_EQ(3, kontext.getMaxZeilen());

    const auto* zeilen = kontext.getMaxZeilenJeFeld("E1");
    ASSERT_NE(nullptr, zeilen);
    // The map key is the usb followed by the indices without the row: E1 {2, 3} is stored as {-2,
    // 2} with maximum row 3.
    EXPECT_EQ(3, zeilen->at(Vektor{-2, 2}));

    registriere("U1", {1}, "u", 4);
    EXPECT_EQ(4, kontext.getAnzahlDimension(0));
    EXPECT_EQ(4, kontext.getAnzahlUsb());
}

TEST_F(DatenKontextTest, WerteUndErsterWertBleibt)
{
    const RtInternalIdentifier id("E1", {1, 1}, OHNE_USB);
    EXPECT_EQ("", kontext.getWert(id));
    EXPECT_EQ("", kontext.getEingabewert(id));
    EXPECT_FALSE(kontext.istWertVorhanden(id));

    registriere("E1", {1, 1}, "erster");
    // The first registration wins for both the value and the input value.
    registriere("E1", {1, 1}, "zweiter");
    EXPECT_EQ("erster", kontext.getWert(id));
    EXPECT_EQ("e:erster", kontext.getEingabewert(id));
    EXPECT_TRUE(kontext.istWertVorhanden(id));
    EXPECT_FALSE(kontext.istWertVorhanden(RtInternalIdentifier("E1", {1, 1}, 3)));
}

TEST_F(DatenKontextTest, SemantischerIndexUeberSchluessel)
{
    registriere("PNr", {1, 1}, "7");
    registriere("PNr", {2, 1}, "3");
    registriere("PWert", {2, 1}, "zwei");

    // The key "3" is the value of PNr in instance 2, so the semantic placeholder becomes 2 and
    // {INDEX_SEMANTISCH, 1} normalises to {2, 1}.
    const RtInternalIdentifier perSchluessel("PWert", {INDEX_SEMANTISCH, 1}, OHNE_USB, "",
                                             SemanticIndexSpec(std::string("3")));
    EXPECT_EQ((Vektor{2, 1}), kontext.normalisiere(perSchluessel).getIndizes());
    EXPECT_EQ("zwei", kontext.getWert(perSchluessel));
    EXPECT_TRUE(kontext.istWertVorhanden(perSchluessel));

    const RtInternalIdentifier unbekannt("PWert", {INDEX_SEMANTISCH, 1}, OHNE_USB, "",
                                         SemanticIndexSpec(std::string("8")));
    // A key that matches no instance does not throw. The position turns into INDEX_UNBEKANNT, and
    // reading with it yields the empty string.
    EXPECT_EQ((Vektor{INDEX_UNBEKANNT, 1}), kontext.normalisiere(unbekannt).getIndizes());
    EXPECT_EQ("", kontext.getWert(unbekannt));

    // the key taken from a key field's value
    const RtInternalIdentifier ueberFeld("PWert", {INDEX_SEMANTISCH, 1}, OHNE_USB, "",
                                         SemanticIndexSpec(RtInternalIdentifier("PNr", {2, 1}, OHNE_USB)));
    EXPECT_EQ("zwei", kontext.getWert(ueberFeld));

    // Keys come back sorted, not in order of registration, where "7" came first.
    EXPECT_EQ((std::vector<std::string>{"3", "7"}), kontext.getSchluesselwerte({"/P"}, {-2}));
    EXPECT_EQ(2, kontext.sucheInstanzZuGruppe("P", "3"));
    EXPECT_EQ(INDEX_UNBEKANNT, kontext.sucheInstanzZuGruppe("P", "4"));

    // Position 1 of {-2, -6, 1} is replaced by the instance whose key is "7", which is 1. The usb
    // in front and the row behind stay as they were, and the state remembers the key.
    const IterationState mitInstanz = kontext.zustandMitInstanz(IterationState({-2, -6, 1}, ""), 1, "/P", "7");
    EXPECT_EQ((Vektor{-2, 1, 1}), mitInstanz.getIndizes());
    EXPECT_EQ("7", mitInstanz.getSchluessel());
}

TEST_F(DatenKontextTest, FehlerMarkierenMitContainern)
{
    const RtInternalIdentifier feld("E1", {2, 3}, OHNE_USB);
    const RtInternalIdentifier container("/G/H", {2}, OHNE_USB);
    EXPECT_FALSE(kontext.istFehlerhaft(feld, false));
    // The mark on E1 {2, 3} also reaches the enclosing containers /G/H and /G at index 2, with the
    // row dropped. These container marks are reported only when the second argument is true.
    kontext.markiereFehlerhaft(feld);
    EXPECT_TRUE(kontext.istFehlerhaft(feld, false));
    EXPECT_TRUE(kontext.istFehlerhaft(container, true));
    EXPECT_FALSE(kontext.istFehlerhaft(container, false));
    EXPECT_TRUE(kontext.istFehlerhaft(RtInternalIdentifier("/G", {2}, OHNE_USB), true));

    // a rule's formal error also becomes an external formally invalid occurrence
    kontext.markiereFehler(RtInternalIdentifier("PNr", {4, 1}, OHNE_USB));
    std::set<const IIdentifier*> formal;
    kontext.getFormalFehlerhafte(formal);
    ASSERT_EQ(1u, formal.size());
    // The occurrence was marked under its short name PNr but is handed out under its path name.
    EXPECT_EQ("/P/PNr", (*formal.begin())->getName());
    EXPECT_TRUE(kontext.istIndexFeldFehlerhaft(RtInternalIdentifier("PNr", {4, 1}, OHNE_USB)));
}

TEST_F(DatenKontextTest, GruppenInstanzenUndUnbekannteFelder)
{
    registriere("E1", {1, 1}, "a");
    registriere("E1", {3, 1}, "b");
    registriere("U1", {1}, "u", 2);
    EXPECT_TRUE(kontext.hatGruppenInstanzen("G"));
    EXPECT_FALSE(kontext.hatGruppenInstanzen("P"));
    // Counts distinct instances, not the highest index: 1 and 3 give 2. The second argument
    // selects the usb, so the same group has no instance under usb 1.
    EXPECT_EQ(2, kontext.getAnzahlInstanzen("G", -2));
    EXPECT_EQ(0, kontext.getAnzahlInstanzen("G", 1));
    // The maximum comes from U1 in group U, registered with usb 2. A group without registered
    // values contributes 0.
    EXPECT_EQ(2, kontext.getMaxUsbDerGruppen({"G", "U"}));
    EXPECT_EQ(0, kontext.getMaxUsbDerGruppen({"X"}));

    // Unknown fields are kept once per name, and the first occurrence stays, so X ends with index
    // 1 and not 2.
    kontext.erfasseUnbekanntesFeld(RtExternalIdentifier("X", {1}, OHNE_USB));
    kontext.erfasseUnbekanntesFeld(RtExternalIdentifier("X", {2}, OHNE_USB));
    ASSERT_EQ(1u, kontext.getUnbekannteFelder().size());
    EXPECT_EQ((Vektor{1}), kontext.getUnbekannteFelder().at("X").getIndizes());
}

TEST_F(DatenKontextTest, VorhandeneIndizesWerdenBeiRegistrierungGefuellt)
{
    registriere("E1", {2, 3}, "a");
    VorhandeneIndizes& vorhanden = *kontext.getVorhandeneIndizes();
    // Every prefix counts as present, {-2, 2} as well as {-2, 2, 3}. {-2, 3} does not, because 3
    // was registered only beneath 2.
    EXPECT_TRUE(vorhanden.enthaelt({-2, 2}, -1));
    EXPECT_TRUE(vorhanden.enthaelt({-2, 2, 3}, -1));
    EXPECT_FALSE(vorhanden.enthaelt({-2, 3}, -1));
}

// An occurrence that failed the formal check is there without a value: it counts for the
// repetitions and the present index paths, so a walk over the rows reaches it (and finds it not
// available), but it registers no value and no group instance of its own.
TEST_F(DatenKontextTest, FormalAbgelehntesVorkommenZaehltOhneWert)
{
    registriere("E1", {1, 1}, "a");
    // The rejected occurrence arrives with its external path name, while the queries after the
    // takeover use the short name E1. Collecting comes first, since the takeover works on what was
    // collected.
    kontext.erfasseFormalFehlerhaft(RtExternalIdentifier("/G/H/E1", {2, 3}, OHNE_USB));
    kontext.uebernehmeFormalFehlerhafte();
    EXPECT_EQ(2, kontext.getAnzahl(0));
    EXPECT_EQ(3, kontext.getMaxZeilen());
    EXPECT_EQ(3, kontext.getMaxZeilenJeFeld("E1")->at(Vektor{-2, 2}));
    EXPECT_TRUE(kontext.getVorhandeneIndizes()->enthaelt({-2, 2, 3}, -1));
    const RtInternalIdentifier abgelehnt("E1", {2, 3}, OHNE_USB);
    EXPECT_FALSE(kontext.istWertVorhanden(abgelehnt));
    EXPECT_TRUE(kontext.istFehlerhaft(abgelehnt, false));
    // The one instance is E1 at index 1; index 2 raises the repetitions above but not this count.
    EXPECT_EQ(1, kontext.getAnzahlInstanzen("G", -2));
}

TEST_F(DatenKontextTest, ExternerIdentifierTraegtPfadname)
{
    // Only the name changes, from the short form to the path; indices and usb are carried over.
    const RtExternalIdentifier extern_ = kontext.bildeExternenIdentifier(RtInternalIdentifier("E1", {2, 3}, OHNE_USB));
    EXPECT_EQ("/G/H/E1", extern_.getName());
    EXPECT_EQ((Vektor{2, 3}), extern_.getIndizes());
    EXPECT_EQ(OHNE_USB, extern_.getUsb());
}

// Key fields: defaults for absent keys, erroneous key fields, key-field identifiers.
class DatenKontextSchluesselTest : public ::testing::Test {
protected:
    DatenKontextSchluesselTest() : darstellung(',', DarstellungsParameter(), 2021), kontext(&meta, &modus, &darstellung)
    {
        meta.container.insert("/P");
        // The format of PNr carries "1", the default that the first test below finds as the key.
        // PWert's format is built without one.
        meta.indexFeld("/P", "PNr", {"/P/PNr", std::make_shared<gruppen_test::TextFormat>("1")});
        meta.feld("PWert", {"/P/PWert", std::make_shared<gruppen_test::TextFormat>()});
    }

    gruppen_test::GruppenMetadaten meta;
    ValidierungsModus modus;
    DarstellungsInformation darstellung;
    DatenKontext kontext;
};

TEST_F(DatenKontextSchluesselTest, VorgabeFuerFehlendenSchluesselEinerEinzigenInstanz)
{
    kontext.registriereWert(RtInternalIdentifier("PWert", {1, 1}, OHNE_USB), "w", "w");
    // Runs after the registrations because the number of instances decides. Here /P has the single
    // instance 1 without a key, so PNr {1, 1} receives "1" and the search by key then finds it.
    kontext.ergaenzeSchluesselVorgaben();
    const RtInternalIdentifier schluessel("PNr", {1, 1}, OHNE_USB);
    EXPECT_EQ("1", kontext.getWert(schluessel));
    EXPECT_EQ(1, kontext.sucheInstanzZuGruppe("P", "1"));
}

TEST_F(DatenKontextSchluesselTest, KeineVorgabeBeiMehrerenInstanzen)
{
    kontext.registriereWert(RtInternalIdentifier("PWert", {1, 1}, OHNE_USB), "w", "w");
    kontext.registriereWert(RtInternalIdentifier("PWert", {2, 1}, OHNE_USB), "w", "w");
    // Two instances exist, so no default is filled in; giving it to both would leave "1" pointing
    // at instance 1 and instance 2 alike.
    kontext.ergaenzeSchluesselVorgaben();
    EXPECT_FALSE(kontext.istWertVorhanden(RtInternalIdentifier("PNr", {1, 1}, OHNE_USB)));
}

TEST_F(DatenKontextSchluesselTest, FormalFehlerhaftesSchluesselfeld)
{
    kontext.erfasseFormalFehlerhaft(RtExternalIdentifier("/P/PNr", {3, 1}, OHNE_USB));
    // The takeover sets three marks from the one occurrence: on the field itself, on it as key
    // field, and on its container /P at index 3.
    kontext.uebernehmeFormalFehlerhafte();
    const RtInternalIdentifier schluessel("PNr", {3, 1}, OHNE_USB);
    EXPECT_TRUE(kontext.istFehlerhaft(schluessel, false));
    EXPECT_TRUE(kontext.istIndexFeldFehlerhaft(schluessel));
    EXPECT_TRUE(kontext.istFehlerhaft(RtInternalIdentifier("/P", {3}, OHNE_USB), true));
}

TEST_F(DatenKontextSchluesselTest, SchluesselfeldIdentifier)
{
    EXPECT_EQ("PNr", kontext.getIndexFeldName("/P"));
    const RtInternalIdentifier semantisch("PWert", {INDEX_SEMANTISCH, 1}, OHNE_USB, "",
                                          SemanticIndexSpec(std::string("7")));
    // Swaps PWert for the key field of its group and keeps the semantic index together with its
    // key, so the result names the PNr that should hold "7".
    const RtInternalIdentifier feld = kontext.bildeSchluesselfeldIdentifier(semantisch);
    EXPECT_EQ("PNr", feld.getName());
    EXPECT_EQ((Vektor{INDEX_SEMANTISCH, 1}), feld.getIndizes());
    EXPECT_EQ("7", feld.getSemanticIndexSpec().getWert());
    // The literal key is returned as it stands, although no PNr with "7" has been registered.
    EXPECT_EQ("7", kontext.getSchluesselwert(feld.getSemanticIndexSpec()));
}

} // namespace
} // namespace sorvikrules_52_0
