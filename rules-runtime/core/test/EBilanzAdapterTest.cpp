/*
 * Checks the adapters that let rules work with encoded names while the payload keeps its own.
 * EBilanzDaten translates lookups towards the payload and iterated identifiers towards the rules,
 * and EBilanzErgebnis translates findings back before passing them to the receiver. Both adapters
 * share one EBilanzWertMap, whose size shows when two spellings mean the same occurrence. The
 * ordering tests cover the comparison functions for such identifiers.
 */
#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/facades/EBilanzDaten.h"
#include "rules-runtime/core/model/EBilanzName.h"
#include "rules-runtime/core/facades/ErgebnisFacade.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

TEST(EBilanzName, KodierenUndDekodieren)
{
    struct Fall {
        const char* nutzdaten;
        const char* regel;
    };
    // A colon becomes "__co" and a dot "__pt", with the next character following directly: "a:b"
    // turns into "a__cob". Names without either character stay unchanged in both directions.
    const Fall faelle[] = {
        {"de-gaap-ci:bs.ass.fixAss", "de-gaap-ci__cobs__ptass__ptfixAss"},
        {"a:b:c.d", "a__cob__coc__ptd"},
        {"ohneSonderzeichen", "ohneSonderzeichen"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(kodiereEBilanzName(f.nutzdaten), f.regel) << f.nutzdaten;
        EXPECT_EQ(dekodiereEBilanzName(f.regel), f.nutzdaten) << f.regel;
    }
    // A payload name holding a substitute itself does not survive the round trip.
    EXPECT_EQ(dekodiereEBilanzName(kodiereEBilanzName("x__pty")), "x.y");
}

class EBilanzAdapter : public ::testing::Test {
protected:
    void SetUp() override
    {
        nutzdaten.addWert(RtExternalIdentifier("gaap:bs.ass", {1, 2}, 3), "100");
    }

    DatenImpl nutzdaten;
    // Kept outside the adapters and passed to them by the tests, so its size can be observed
    // between calls.
    EBilanzWertMap wertMap;
};

TEST_F(EBilanzAdapter, WertUeberRegelformUndNutzdatenformTeilenEinenEintrag)
{
    EBilanzDaten daten(nutzdaten, wertMap);
    RtExternalIdentifier regelForm("gaap__cobs__ptass", {1, 2}, 3);
    RtExternalIdentifier nutzdatenForm("gaap:bs.ass", {1, 2}, 3);

    EXPECT_EQ(daten.getWert(&regelForm), "100");
    // Repeating the lookup answers from the same entry; neither this call nor the payload spelling
    // below makes the map grow.
    EXPECT_EQ(daten.getWert(&regelForm), "100");
    EXPECT_EQ(wertMap.size(), 1u);
    EXPECT_EQ(daten.getWert(&nutzdatenForm), "100");
    EXPECT_EQ(wertMap.size(), 1u);

    // Identifiers differing only in the sub-area number are different occurrences.
    RtExternalIdentifier andereUsb("gaap__cobs__ptass", {1, 2}, 4);
    EXPECT_EQ(daten.getWert(&andereUsb), "");
    // The failed lookup leaves an entry too: the map grows to 2 although usb 4 has no value.
    EXPECT_EQ(wertMap.size(), 2u);
}

TEST_F(EBilanzAdapter, IteratorLiefertRegelform)
{
    EBilanzDaten daten(nutzdaten, wertMap);
    std::unique_ptr<IDatenIterator> it(daten.createIterator());
    ASSERT_TRUE(it->hasNext());
    const IIdentifier* id = it->getIdentifier();
    EXPECT_EQ(id->getName(), "gaap__cobs__ptass");
    EXPECT_EQ(id->getIndizes(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(id->getUsb(), 3u);
    EXPECT_EQ(it->getWert(), "100");
    // The translated identifier is itself recognised and not translated again.
    EXPECT_EQ(&uebersetzeIdentifier(wertMap, *id), id);
    it->next();
    EXPECT_FALSE(it->hasNext());
}

TEST_F(EBilanzAdapter, BefundErreichtEmpfaengerInNutzdatenform)
{
    ErgebnisFacade empfaenger;
    EBilanzErgebnis ergebnis(empfaenger, wertMap);
    ergebnis.addHinweis("/R", "1", RtExternalIdentifier("gaap__cobs__ptass", {1, 2}, 3), "T");
    // This name has not passed through the map before, so the receiver can only see "x:y" if the
    // adapter decodes it on the way.
    ergebnis.addFehler("/R", "2", RtExternalIdentifier("x__coy", {1}, 0), "U");

    const auto meldungen = empfaenger.getMeldungen();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].identifier.getName(), "gaap:bs.ass");
    EXPECT_EQ(meldungen[0].art, Meldung::HINWEIS);
    EXPECT_EQ(meldungen[1].identifier.getName(), "x:y");
    EXPECT_EQ(meldungen[1].text, "U");
    // The count is 2 although one of the findings is a hint, in line with the receiver's way of
    // counting.
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 2u);
}

TEST_F(EBilanzAdapter, AddWertIstVerboten)
{
    EBilanzDaten daten(nutzdaten, wertMap);
    try {
        daten.addWert(RtExternalIdentifier("a", {1}, 0), "x");
        // Reached only if nothing was thrown. FAIL() then records a fatal failure and leaves the
        // test body.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "EBilanzDaten::addWert(): not allowed");
    }
}

TEST(EBilanzOrdnung, NameDannIndizesDannUsb)
{
    const RtExternalIdentifier a("a", {1, 2}, 5);
    const RtExternalIdentifier ab("ab", {1}, 0);
    const RtExternalIdentifier kurz("a", {1}, 9);
    const RtExternalIdentifier usbNegativ("a", {1, 2}, static_cast<uint32_t>(-2));
    // The name outranks the indices: a has the longer index vector and still sorts before ab.
    EXPECT_TRUE(eBilanzKleiner(a, ab));          // name prefix first
    // Index length outranks the usb: kurz comes first despite 9 against 5.
    EXPECT_TRUE(eBilanzKleiner(kurz, a));        // shorter index vector first
    // Compared as unsigned, 4294967294 would sort after 5 and reverse this result.
    EXPECT_TRUE(eBilanzKleiner(usbNegativ, a));  // sub-area number compared as signed
    // An element must not be less than itself, as sorted containers require of a strict ordering.
    EXPECT_FALSE(eBilanzKleiner(a, a));
    EXPECT_TRUE(eBilanzGleich(a, RtExternalIdentifier("a", {1, 2}, 5)));
}

} // namespace
} // namespace sorvikrules_52_0
