/*
 * Checks the lookup of index keys built from registered identifiers. A key is the identifier's
 * last constructor argument followed by its indices, so {2, 3} with 7 becomes (7, 2, 3), and
 * registering it makes each of its prefixes findable too.
 */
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
    // 3 was registered below (7, 2) only; a prefix must start at the front and leave no level out.
    EXPECT_FALSE(vorhanden.enthaelt({7, 3}, -1));
    EXPECT_FALSE(vorhanden.enthaelt({7, 2, 3, 1}, -1));
    EXPECT_FALSE(vorhanden.enthaelt({8}, -1));
}

TEST(VorhandeneIndizes, KeysSharingPrefixesKeepEveryLayer) {
    VorhandeneIndizes vorhanden;
    vorhanden.registriere(RtInternalIdentifier("/A/F", {2, 3}, 7));
    vorhanden.registriere(RtInternalIdentifier("/A/G", {2, 3}, 7));  // the same full key
    vorhanden.registriere(RtInternalIdentifier("/A/F", {2, 4}, 7));  // a sibling row
    vorhanden.registriere(RtInternalIdentifier("/A", {2}, 7));        // a key already there as a prefix
    vorhanden.registriere(RtInternalIdentifier("/B/F", {5, 1, 1}, 7)); // deeper, under a new first index
    vorhanden.registriere(RtInternalIdentifier("/A/F", {2, 3}, 8));  // another sub-area
    struct Fall {
        std::vector<int32_t> schluessel;
        bool vorhanden;
    };
    // The path plays no part in the key: "/B/F" with {5, 1, 1} is found under 7 just like the "/A"
    // entries. Branches stay separate, so (7, 2, 4) exists but (8, 2, 4) does not.
    const Fall faelle[] = {
        {{7}, true},          {{7, 2}, true},      {{7, 2, 3}, true},  {{7, 2, 4}, true},
        {{7, 5}, true},       {{7, 5, 1}, true},   {{7, 5, 1, 1}, true}, {{8}, true},
        {{8, 2}, true},       {{8, 2, 3}, true},   {{8, 2, 4}, false}, {{8, 5}, false},
        {{7, 2, 3, 1}, false}, {{7, 3}, false},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(vorhanden.enthaelt(fall.schluessel, -1), fall.vorhanden) << ::testing::PrintToString(fall.schluessel);
    }
}

TEST(VorhandeneIndizes, WildcardPositionOfALinkedDimension) {
    VorhandeneIndizes vorhanden;
    vorhanden.registriere(RtInternalIdentifier("/A/F", {2, 3}, 7));
    // Position 0 means the first index after the leading number. The 1 there matches any value, so
    // (7, 1, 3) finds (7, 2, 3), while the 4 in the next call still has to match exactly.
    EXPECT_TRUE(vorhanden.enthaelt({7, 1, 3}, 0));
    EXPECT_FALSE(vorhanden.enthaelt({7, 1, 4}, 0));
    // The last entry is never replaced: (7, 1) itself is looked up.
    EXPECT_FALSE(vorhanden.enthaelt({7, 1}, 0));
    // Here position 0 is also the last entry, so (7, 2) is looked up unchanged and found as a
    // prefix.
    EXPECT_TRUE(vorhanden.istVorhanden({7, 2}, 0));
}

} // namespace
} // namespace sorvikrules_52_0
