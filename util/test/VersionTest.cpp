/*
 * Checks util::Version: reading its parts from text, ordering, writing back as text, and the
 * versions the module reports. The parsing table runs parse on a default object and the
 * constructor on the same text, and both must yield the same parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "util/Version.h"

namespace util = oska::util;

namespace {

// valid asks for at least four numbers read: "1.2.3" is filled up with a zero yet stays invalid.
// 40000 exceeds the 16-bit maximum of 32767 and ends the reading, so the 3 and 4 behind it are
// lost too.
struct ParseCase {
    std::string text;
    std::vector<std::int16_t> parts;
    bool valid;
};

class VersionParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(VersionParse, PartsAndValidity)
{
    const ParseCase& c = GetParam();
    util::Version v;
    EXPECT_EQ(v.parse(c.text), c.valid);
    EXPECT_EQ(v.isValid(), c.valid);
    EXPECT_EQ(v.getParts(), c.parts);
    EXPECT_EQ(util::Version(c.text).getParts(), c.parts);
}

INSTANTIATE_TEST_SUITE_P(Text, VersionParse, ::testing::Values(
    ParseCase{"2025, 42, 3, 2", {2025, 42, 3, 2}, true},
    ParseCase{"42.0.0.0", {42, 0, 0, 0}, true},
    ParseCase{"1.2.3", {1, 2, 3, 0}, false},
    ParseCase{"v1.2.3.4.5", {1, 2, 3, 4, 5}, true},
    ParseCase{"1.40000.3.4", {1, 0, 0, 0}, false},
    ParseCase{"", {0, 0, 0, 0}, false},
    ParseCase{"-1 -2 x3y4", {1, 2, 3, 4}, true},
    ParseCase{"32767.0.0.1", {32767, 0, 0, 1}, true}));

TEST(Version, Comparison)
{
    const util::Version a("1.2.3.4"), b("1.2.3.10"), c("2.0.0.0"), d("1.99.99.99"), e("1.2.3.4.9");
    // Parts compare as numbers: 4 is less than 10, although "10" sorts before "4" as text.
    EXPECT_LT(a, b);
    EXPECT_LE(a, b);
    EXPECT_GT(c, d);
    EXPECT_GE(c, d);
    EXPECT_EQ(a, e);  // parts beyond the fourth do not count
    EXPECT_NE(a, b);
    EXPECT_EQ(util::Version::compare(b, a), 1);
    EXPECT_EQ(util::Version::compare(a, b), -1);
    EXPECT_EQ(util::Version::compare(a, e), 0);
    EXPECT_FALSE(a < e);
    EXPECT_TRUE(a <= e && a >= e);
}

TEST(Version, TextForm)
{
    EXPECT_EQ(util::Version(0, 0, 0, 1).toString(), "0, 0, 0, 1");
    EXPECT_EQ(util::Version().toString(), "");
    EXPECT_EQ(util::Version("").toString(), "");
    EXPECT_EQ(util::Version("1.2.3.4.5").toString(), "1, 2, 3, 4");
    util::Version v(1, 2, 3, 4);
    v.setMajor(-5);
    v.setRevision(9);
    std::ostringstream out;
    out << v;
    EXPECT_EQ(out.str(), "-5, 2, 3, 9");
    // Built from numbers and not from a text, a version is not valid even with all four parts set.
    EXPECT_FALSE(util::Version(1, 2, 3, 4).isValid());
}

TEST(Version, ModuleVersions)
{
    // The create functions hand over ownership, so the caller has to delete the object.
    const std::unique_ptr<util::Version> file(util::createFileVersion());
    const std::unique_ptr<util::Version> product(util::createProductVersion());
    EXPECT_EQ(file->toString(), "2025, 42, 3, 2");
    EXPECT_TRUE(file->isValid());
    EXPECT_EQ(product->toString(), "42, 3, 2, 0");
    EXPECT_EQ(util::getPluginInterfaceVersion(), "42.0.0.0");
    EXPECT_GT(*file, *product);
}

} // namespace
