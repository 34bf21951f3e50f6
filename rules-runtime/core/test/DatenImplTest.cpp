/*
 * Exercises the value store DatenImpl and the message collector ErgebnisFacade through their
 * public calls. Values go in under external identifiers and come back by direct lookup, through an
 * iterator, or not at all when the key is absent. The remaining cases pin down how an identifier
 * is rendered for display and how messages of different severity are counted.
 */
#include "rules-runtime/core/facades/DatenImpl.h"

#include "rules-runtime/core/facades/ErgebnisFacade.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"

#include <gtest/gtest.h>

#include <memory>

namespace sorvikrules_52_0 {
namespace {

// The cast wraps -2 to 4294967294, the value passed here for an identifier without a sub-area
// number. Zero is a real number by contrast: it is displayed as [0], this one as empty brackets.
constexpr uint32_t OHNE_USB = static_cast<uint32_t>(-2);

TEST(DatenImplTest, ErsterWertBleibtUndUsbUnterscheidet)
{
    DatenImpl daten;
    const RtExternalIdentifier a("E1", {1}, OHNE_USB);
    const RtExternalIdentifier aUsb3("E1", {1}, 3);
    daten.addWert(a, "erster");
    // A second value under an equal identifier is dropped, not written over the first.
    daten.addWert(a, "zweiter");
    daten.addWert(aUsb3, "usb3");

    EXPECT_EQ("erster", daten.getWert(&a));
    EXPECT_EQ("usb3", daten.getWert(&aUsb3));
    const RtExternalIdentifier fehlt("E1", {2}, OHNE_USB);
    EXPECT_EQ("", daten.getWert(&fehlt));
    // Null and an absent key both answer the empty string, so a caller cannot tell them from a
    // stored empty value by this call alone.
    EXPECT_EQ("", daten.getWert(nullptr));
}

TEST(DatenImplTest, IteratorLaeuftInSchluesselordnung)
{
    DatenImpl leer;
    std::unique_ptr<IDatenIterator> nichts(leer.createIterator());
    EXPECT_FALSE(nichts->hasNext());

    DatenImpl daten;
    // Inserted in the reverse of the expected order, so an iterator that followed insertion would
    // yield B first. Name decides before index.
    daten.addWert(RtExternalIdentifier("B", {1}, OHNE_USB), "b");
    daten.addWert(RtExternalIdentifier("A", {2}, OHNE_USB), "a2");
    daten.addWert(RtExternalIdentifier("A", {1}, OHNE_USB), "a1");
    std::vector<std::string> gesehen;
    std::unique_ptr<IDatenIterator> it(daten.createIterator());
    for (; it->hasNext(); it->next()) {
        gesehen.push_back(it->getIdentifier()->getName() + "=" + it->getWert());
    }
    EXPECT_EQ((std::vector<std::string>{"A=a1", "A=a2", "B=b"}), gesehen);
}

TEST(DatenImplTest, Anzeigetext)
{
    struct Fall {
        std::string name;
        std::vector<int32_t> indizes;
        uint32_t usb;
        std::string text;
    };
    // The usb bracket comes first. In "/A/B/F" the leading slash adds an empty first part, which
    // takes index 2, the last part takes index 4, and the middle index 3 does not appear in the
    // text.
    const Fall faelle[] = {
        {"E6000016", {1}, OHNE_USB, "/[]/E6000016[1]"},
        {"E6000016", {1}, 3, "/[3]/E6000016[1]"},
        {"E6000016", {1}, 0, "/[0]/E6000016[1]"},
        // four parts, three indices: container brackets stay empty
        {"/A/B/F", {2, 3, 4}, 5, "/[5]/[2]/A[]/B[]/F[4]"},
        // one index per part
        {"A/B/F", {2, 3, 4}, OHNE_USB, "/[]/A[2]/B[3]/F[4]"},
        // without indices the brackets stay empty
        {"E1", {}, OHNE_USB, "/[]/E1[]"},
        {"A/F", {}, OHNE_USB, "/[]/A[]/F[]"},
    };
    DatenImpl daten;
    for (const auto& f : faelle) {
        const RtExternalIdentifier id(f.name, f.indizes, f.usb);
        EXPECT_EQ(f.text, daten.getAnzeigetext(&id)) << f.name;
    }
}

TEST(ErgebnisFacadeTest, JedeMeldungZaehltAlsFehler)
{
    ErgebnisFacade ergebnis;
    const RtExternalIdentifier feld("/A/F", {1, 2}, 4);
    ergebnis.addFehler("formalePruefung", "feldLeer", feld, "leer");
    ergebnis.addHinweis("R1", "100", feld, "hinweis");
    ergebnis.addInfo("R2", "200", feld, "info");

    // The error count includes hints and infos; only the art of each message keeps the severities
    // apart.
    EXPECT_EQ(3u, ergebnis.getAnzahlFehler());
    EXPECT_EQ(3u, ergebnis.getAnzahlMeldungen());
    const auto meldungen = ergebnis.getMeldungen();
    ASSERT_EQ(3u, meldungen.size());
    EXPECT_EQ(Meldung::FEHLER, meldungen[0].art);
    EXPECT_EQ(Meldung::HINWEIS, meldungen[1].art);
    EXPECT_EQ(Meldung::INFO, meldungen[2].art);
    EXPECT_EQ("feldLeer", meldungen[0].regelNummer);
    EXPECT_EQ("formalePruefung", meldungen[0].regel);
    EXPECT_EQ("leer", meldungen[0].text);
    EXPECT_EQ(RtInternalIdentifier("/A/F", {1, 2}, 4), meldungen[0].identifier);
}

} // namespace
} // namespace sorvikrules_52_0
