#include "tools/oskahost/TemporaryFile.h"

#include <gtest/gtest.h>

#include <string>

namespace oska::oskahost {
namespace {

// ".NAME.XXXXXX" where it fits the folder's limit; a longer name is shortened to fit, never
// inside a UTF-8 character.
TEST(TemporaryFile, NamePatternFitsTheLimit)
{
    const auto umlauts = [](int count) {
        std::string s;
        for (int i = 0; i < count; ++i)
            s += "\xC3\xA4";
        return s;
    };
    const struct {
        std::string name;
        std::size_t limit;
        std::string pattern;
    } cases[] = {
        {"payload.xml", 255, ".payload.xml.XXXXXX"},
        {std::string(247, 'n'), 255, "." + std::string(247, 'n') + ".XXXXXX"},
        {std::string(248, 'n'), 255, "." + std::string(247, 'n') + ".XXXXXX"},
        {std::string(255, 'n'), 255, "." + std::string(247, 'n') + ".XXXXXX"},
        {std::string(20, 'n'), 16, "." + std::string(8, 'n') + ".XXXXXX"},
        // Two-byte characters: 247 bytes would end inside the 124th, which is dropped.
        {umlauts(127), 255, "." + umlauts(123) + ".XXXXXX"},
        // ... and after one ASCII byte they end just behind the 123rd, which is kept.
        {"1" + umlauts(127), 255, ".1" + umlauts(123) + ".XXXXXX"},
        // A three-byte character cut after its second byte.
        {"ab\xE2\x82\xAC", 12, ".ab.XXXXXX"},
        {"abc", 8, "..XXXXXX"},
    };
    for (const auto& c : cases) {
        const std::string pattern = temporaryNamePattern(c.name, c.limit);
        EXPECT_EQ(pattern, c.pattern) << c.name.size() << " bytes, limit " << c.limit;
        EXPECT_LE(pattern.size(), c.limit);
    }
}

} // namespace
} // namespace oska::oskahost
