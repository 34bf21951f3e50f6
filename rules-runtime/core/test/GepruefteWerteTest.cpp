/*
 * Checks a store of checked values that keeps one entry per identifier. The first test adds
 * entries one by one and reads them back through the position returned by fuegeHinzu. The second
 * fills two stores with the same six identifiers and asks zurUebernahme once for a chosen subset
 * and once for everything. The store hands entries over as pointers, so a helper copies out their
 * identifiers for comparison with an expected list.
 */
#include "rules-runtime/core/check/GepruefteWerte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {
namespace {

const uint32_t KEIN = static_cast<uint32_t>(-2);

RtInternalIdentifier id(const char* name, std::vector<int32_t> indizes, uint32_t usb = KEIN)
{
    return RtInternalIdentifier(name, std::move(indizes), usb);
}

TEST(GepruefteWerteTest, TheFirstEntryOfAnIdentifierWins)
{
    GepruefteWerte werte;
    EXPECT_TRUE(werte.fuegeHinzu(id("E1", {1, 2}), "1,00", "1.00").second);
    EXPECT_TRUE(werte.fuegeHinzu(id("E1", {1, 3}), "3,00", "3.00").second);
    // The same identifier made anew, with its own name object: found, and kept as it was.
    const auto [gehalten, neu] = werte.fuegeHinzu(id("E1", {1, 2}), "X", "X");
    EXPECT_FALSE(neu);
    EXPECT_EQ(gehalten, 0u);
    EXPECT_EQ(werte[gehalten].wert, "1,00");
    EXPECT_EQ(werte[gehalten].konvertiert, "1.00");
    EXPECT_TRUE(werte.fuegeHinzu(id("E1", {1, 2}, 1), "2", "2").second) << "another sub-area is another identifier";
    EXPECT_EQ(werte.size(), 3u);
    EXPECT_EQ(werte[1].wert, "3,00") << "kept in the order of adding";
}

std::vector<RtInternalIdentifier> identifierIn(const std::vector<GepruefteWerte::Eintrag*>& folge)
{
    std::vector<RtInternalIdentifier> identifier;
    for (const GepruefteWerte::Eintrag* eintrag : folge) {
        identifier.push_back(eintrag->identifier);
    }
    return identifier;
}

TEST(GepruefteWerteTest, HandsTheChosenEntriesOverInIdentifierOrderInTheirPlaces)
{
    // Added in this order; the ones with a sub-area are to be handed over in identifier order.
    const std::vector<RtInternalIdentifier> hinzugefuegt = {
        id("E1", {1}, 2), id("/A", {1}), id("E1", {2}, 1), id("E2", {1}), id("E1", {1}, 1), id("E1", {1, 1}),
    };
    // The predicate picks the entries at places 0, 2 and 4; the other three must stay where they
    // were added.
    const auto mitUsb = [](const GepruefteWerte::Eintrag& e) { return e.identifier.getUsb() != KEIN; };
    GepruefteWerte werte;
    for (const RtInternalIdentifier& identifier : hinzugefuegt) {
        werte.fuegeHinzu(identifier, identifier.getName(), identifier.getName());
    }
    // The sub-area weighs more than the indices in the order: {1} with sub-area 1, then {2} with
    // 1, then {1} with 2. These fill places 0, 2 and 4 in turn.
    const std::vector<RtInternalIdentifier> erwartet = {
        id("E1", {1}, 1), id("/A", {1}), id("E1", {2}, 1), id("E2", {1}), id("E1", {1}, 2), id("E1", {1, 1}),
    };
    EXPECT_EQ(identifierIn(werte.zurUebernahme(mitUsb)), erwartet);

    // A second store starts again from the order of adding, so this result does not depend on the
    // call above. With every entry chosen, the outcome must equal a plain sort.
    GepruefteWerte alle;
    for (const RtInternalIdentifier& identifier : hinzugefuegt) {
        alle.fuegeHinzu(identifier, identifier.getName(), identifier.getName());
    }
    std::vector<RtInternalIdentifier> sortiert = hinzugefuegt;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(identifierIn(alle.zurUebernahme([](const GepruefteWerte::Eintrag&) { return true; })), sortiert);
}

} // namespace
} // namespace sorvikrules_52_0
