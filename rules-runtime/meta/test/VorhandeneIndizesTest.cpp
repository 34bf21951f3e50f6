#include "rules-runtime/meta/VorhandeneIndizes.h"

#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

TEST(VorhandeneIndizes, PrefixesOfRegisteredIdentifiers) {
    VorhandeneIndizes vorhanden;
    vorhanden.registriere(RtInternalIdentifier("/A/F", {2, 3}, 7));
    EXPECT_TRUE(vorhanden.enthaelt({7}, -1));
    EXPECT_TRUE(vorhanden.enthaelt({7, 2}, -1));
    EXPECT_TRUE(vorhanden.enthaelt({7, 2, 3}, -1));
    EXPECT_FALSE(vorhanden.enthaelt({7, 3}, -1));
    EXPECT_FALSE(vorhanden.enthaelt({7, 2, 3, 1}, -1));
    EXPECT_FALSE(vorhanden.enthaelt({8}, -1));
}

TEST(VorhandeneIndizes, WildcardPositionOfALinkedDimension) {
    VorhandeneIndizes vorhanden;
    vorhanden.registriere(RtInternalIdentifier("/A/F", {2, 3}, 7));
    EXPECT_TRUE(vorhanden.enthaelt({7, 1, 3}, 0));
    EXPECT_FALSE(vorhanden.enthaelt({7, 1, 4}, 0));
    // The last entry is never replaced: (7, 1) itself is looked up.
    EXPECT_FALSE(vorhanden.enthaelt({7, 1}, 0));
    EXPECT_TRUE(vorhanden.istVorhanden({7, 2}, 0));
}

} // namespace
} // namespace sorvikrules_52_0
