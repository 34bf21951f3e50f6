/*
 * Exercises RandomGenerator by drawing many values and checking properties that must hold for each
 * draw, since the values themselves cannot be predicted. Strings are checked for length, alphabet
 * and forbidden substrings, integers for their bounds. Invalid arguments must throw.
 */
#include "util/RandomGenerator.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using oska::util::RandomGenerator;

TEST(RandomGenerator, StringsAvoidForbiddenSubstrings) {
    RandomGenerator generator;
    // The empty entry has to be ignored: it is a substring of any string, so honouring it would
    // leave nothing to return.
    const std::set<std::string> forbidden = {"11", "AB", "Z", ""};
    for (int i = 0; i < 2000; ++i) {
        std::string s = generator.randomString(3, forbidden);
        ASSERT_EQ(s.size(), 3u);
        EXPECT_EQ(s.find_first_not_of(RandomGenerator::kDefaultAlphabet), std::string::npos) << s;
        EXPECT_EQ(s.find_first_of("0O"), std::string::npos) << s;
        for (const char* bad : {"11", "AB", "Z"}) EXPECT_EQ(s.find(bad), std::string::npos) << s;
    }
    // Only "xyxyx" and "yxyxy" satisfy both bans.
    EXPECT_EQ(generator.randomString(5, "xy", {"xx", "yy"}).find("xx"), std::string::npos);
    EXPECT_EQ(generator.randomString(0), "");
    EXPECT_THROW(generator.randomString(3, "", {}), std::invalid_argument);
}

TEST(RandomGenerator, StringsDrawEveryCharacter) {
    RandomGenerator generator;
    std::set<char> seen;
    for (int i = 0; i < 500; ++i)
        for (char c : generator.randomString(3)) seen.insert(c);
    // Comparing with a set works only while the alphabet has no repeated character.
    EXPECT_EQ(seen.size(), RandomGenerator::kDefaultAlphabet.size());
}

TEST(RandomGenerator, IntegersStayInTheirInterval) {
    RandomGenerator generator;
    for (int i = 0; i < 200; ++i) {
        // The upper bound is exclusive, so the interval from 5 to 6 holds just 5, and equal bounds
        // describe an empty interval, which throws.
        EXPECT_EQ(generator.randomInt(5, 6), 5);
        int v = generator.randomInt(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 3);
        EXPECT_GE(generator.randomInt(), 0);
    }
    try {
        generator.randomInt(5, 5);
        ADD_FAILURE();
    } catch (const std::range_error& e) {
        EXPECT_STREQ(e.what(), "Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
}

} // namespace
