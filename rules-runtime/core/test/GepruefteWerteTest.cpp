#include "rules-runtime/core/check/GepruefteWerte.h"

#include <gtest/gtest.h>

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

TEST(GepruefteWerteTest, HandsTheEntriesOverInIdentifierOrder)
{
    GepruefteWerte werte;
    const std::vector<RtInternalIdentifier> reihenfolge = {
        id("/A", {1}), id("E2", {1}), id("E1", {2}), id("E1", {1, 1}), id("E1", {1}, 2), id("E1", {1}, 1),
    };
    for (auto it = reihenfolge.rbegin(); it != reihenfolge.rend(); ++it) {
        werte.fuegeHinzu(*it, it->getName(), it->getName());
    }
    std::vector<RtInternalIdentifier> erhalten;
    for (const GepruefteWerte::Eintrag* eintrag : werte.inIdentifierOrdnung()) {
        erhalten.push_back(eintrag->identifier);
    }
    std::vector<RtInternalIdentifier> erwartet = reihenfolge;
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(erhalten, erwartet);
}

} // namespace
} // namespace sorvikrules_52_0
