/*
 * Exercises compiled patterns on three levels: whole-value matching, the groups a matcher exposes
 * after a match, and the process-wide cache that hands out references. Invalid pattern text
 * surfaces as std::runtime_error at construction and must leave nothing behind in the cache.
 */
#include "rules-runtime/fieldtypes/Pattern.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

struct MusterFall {
    const char* muster;
    const char* wert;
    bool passt;
};

// "a|ab" has to try its second alternative to cover "ab", and "S|O" must not accept "SO"
// piecewise. A truncated UTF-8 sequence fails even ".*", and \d refuses the Arabic-Indic digit
// one.
TEST(Pattern, TheWholeValueMustMatch) {
    const MusterFall faelle[] = {
        {"[0-9]{11}", "12345678901", true},   {"[0-9]{11}", "123456789012", false},
        {"[0-9]{11}", "x12345678901", false}, {"", "", true},
        {"", "a", false},                     {".*", "a\xC3", false},
        {"\\d+", "\xD9\xA1", false},          {"^[0-9]{2}$", "12", true},
        {"a|ab", "ab", true},                 {"S|O", "SO", false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(passtGanz(Pattern(f.muster), f.wert), f.passt) << f.muster << " / " << f.wert;
    }
}

TEST(Pattern, GroupsOfTheLastMatch) {
    const Pattern p("([0-9]+)(-([a-z]+))?");
    const std::string wert = "42";
    Pattern::Matcher m(p, wert);
    EXPECT_EQ(m.group(1), "");
    ASSERT_TRUE(m.matches());
    // The count includes group 0. An unset group and an index past the end both read as empty
    // text.
    EXPECT_EQ(m.groupCount(), 4u);
    EXPECT_EQ(m.group(0), "42");
    EXPECT_EQ(m.group(1), "42");
    EXPECT_EQ(m.group(3), "");
    EXPECT_EQ(m.group(4), "");
    const std::string voll = "7-ab";
    Pattern::Matcher m2(p, voll);
    ASSERT_TRUE(m2.matches());
    EXPECT_EQ(m2.group(3), "ab");
}

TEST(Pattern, CopiesAreIndependentAndInvalidTextsThrow) {
    auto quelle = std::make_unique<Pattern>("[A-Z]{2}");
    const Pattern kopie(*quelle);
    // The source is destroyed first, so a copy sharing its compiled state without owning it would
    // dangle.
    quelle.reset();
    EXPECT_TRUE(passtGanz(kopie, "DE"));
    Pattern ziel("x");
    ziel = Pattern("[0-9]");
    EXPECT_TRUE(passtGanz(ziel, "5"));
    try {
        Pattern("([0-9]");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pattern ([0-9] nicht valide");
    }
}

TEST(PatternCache, SameObjectForSameTextAndNoEntryForInvalidText) {
    const Pattern& a = PatternCache::instance().get("[0-9]{3}x");
    const Pattern& b = PatternCache::instance().get("[0-9]{3}x");
    EXPECT_EQ(&a, &b);
    EXPECT_TRUE(passtGanz(a, "123x"));
    EXPECT_THROW(PatternCache::instance().get("(["), std::runtime_error);
    // The repeated call would return instead of throwing if the first failure had left an entry.
    EXPECT_THROW(PatternCache::instance().get("(["), std::runtime_error);
}

} // namespace
} // namespace sorvikrules_52_0
