/*
 * Exercises the path type as pure text handling: building, joining, splitting, climbing to the
 * parent and changing the extension. Slashes are turned into backslashes on the way in, and the
 * later operations look for backslashes. Most tests run a table of paths with drive, network share
 * and relative forms. Only the special directories depend on the machine, so they are checked by
 * their shape and not by their value.
 */
#include "util/FilePath.h"

#include <gtest/gtest.h>

namespace {

using oska::util::FilePath;
using oska::util::SpecialDirectory;

TEST(FilePath, SlashesBecomeBackslashesAndComparisonIsByteWise) {
    FilePath p("a/b/c");
    EXPECT_EQ(p.getPath(), "a\\b\\c");
    // The right-hand text is compared as it is, without turning its slashes, so it has to be
    // written with backslashes to match.
    EXPECT_TRUE(p != "a/b/c");
    EXPECT_TRUE(p == "a\\b\\c");
    EXPECT_TRUE(p == std::string("a\\b\\c"));
    // The cast picks the const char* constructor; a null pointer gives an empty path.
    EXPECT_TRUE(FilePath(static_cast<const char*>(nullptr)) == "");
    EXPECT_TRUE(FilePath("A\\b") != FilePath("a\\b"));
    FilePath assigned;
    assigned = "x/y";
    EXPECT_EQ(assigned.str(), "x\\y");
    assigned.assign(static_cast<const char*>(nullptr));
    EXPECT_EQ(assigned.str(), "");
}

// A separator is added when both sides have text and neither brings one. Separators already there
// are kept, so "dir/" and "/file" end up with two.
TEST(FilePath, JoinWithSeparatorInsertsExactlyOne) {
    struct Case { const char* left; const char* right; const char* joined; };
    const Case cases[] = {
        {"D:\\dir\\", "file", "D:\\dir\\file"},
        {"dir", "\\file", "dir\\file"},
        {"", "file", "file"},
        {"dir", "", "dir"},
        {"dir", "sub/file", "dir\\sub\\file"},
        {"dir/", "/file", "dir\\\\file"},
    };
    for (const Case& c : cases) {
        FilePath left(c.left);
        EXPECT_EQ((left / c.right).str(), c.joined) << c.left << " / " << c.right;
        // The slash operator returns a new path; the /= below changes its left operand and must
        // give the same text.
        EXPECT_EQ(left.str(), FilePath(c.left).str()) << "plain form leaves the operand";
        left /= std::string(c.right);
        EXPECT_EQ(left.str(), c.joined);
    }
}

TEST(FilePath, AppendWithoutSeparator) {
    FilePath p("out\\a");
    // A single appended character is converted too. Neither + nor += adds a separator of its own.
    p += '/';
    EXPECT_EQ(p.str(), "out\\a\\");
    EXPECT_EQ((FilePath("a") + "b/c").str(), "ab\\c");
    EXPECT_EQ((FilePath("a") + FilePath("b")).str(), "ab");
}

// The last dot of the last component starts the extension: "a.b.c" gives "a.b" and ".c", while the
// dot in "dir.x\\a" belongs to the directory. The names "." and ".." have no extension, and a
// trailing separator yields the stem ".".
TEST(FilePath, SplitIntoDirectoryStemAndExtension) {
    struct Case { const char* path; const char* dir; const char* stem; const char* ext; };
    const Case cases[] = {
        {"D:\\dir\\file.txt", "D:\\dir", "file", ".txt"},
        {"D:\\file.txt", "D:\\", "file", ".txt"},
        {"dir\\", "dir", ".", ""},
        {"a.b.c", "", "a.b", ".c"},
        {"..", "", "..", ""},
        {".", "", ".", ""},
        {"file", "", "file", ""},
        {".profile", "", "", ".profile"},
        {"\\file", "\\", "file", ""},
        {"D:", "D:", "", ""},
        {"D:\\", "D:\\", "", ""},
        {"dir.x\\a", "dir.x", "a", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // The preset text proves that split overwrites all three targets, also with empty results.
        FilePath dir("junk"), stem("junk"), ext("junk");
        FilePath(c.path).split(dir, stem, ext);
        EXPECT_EQ(dir.str(), c.dir) << c.path;
        EXPECT_EQ(stem.str(), c.stem) << c.path;
        EXPECT_EQ(ext.str(), c.ext) << c.path;
    }
    FilePath p("D:\\dir\\file.txt");
    EXPECT_EQ(p.getStem().str(), "file");
    EXPECT_EQ(p.getExtension().str(), ".txt");
    EXPECT_EQ(p.getFileName().str(), "file.txt");
}

// A drive or share root is its own parent. Code that climbs upwards must therefore stop when the
// parent equals the path, not when it becomes empty.
TEST(FilePath, ParentKeepsRoots) {
    struct Case { const char* path; const char* parent; };
    const Case cases[] = {
        {"D:\\a\\b", "D:\\a"},
        {"D:\\a", "D:\\"},
        {"D:\\", "D:\\"},
        {"a\\b\\", "a\\b"},
        {"file", ""},
        {"\\\\server\\share\\dir", "\\\\server\\share\\"},
        {"\\\\server\\share", "\\\\server\\share"},
        {"D:", "D"},
        {"\\a", "\\"},
        {"\\", "\\"},
        {"", ""},
    };
    for (const Case& c : cases) {
        FilePath p(c.path);
        EXPECT_EQ(p.getParent().str(), c.parent) << c.path;
        EXPECT_EQ(p.str(), FilePath(c.path).str()) << "getParent leaves the path";
        // Comes after the check that the path is unchanged, so that check concerns getParent
        // alone.
        EXPECT_EQ(p.toParent().str(), c.parent) << c.path;
    }
}

// The dot is added when the new extension lacks one, and an empty extension removes the old one.
// The name ".." counts as a stem, so it becomes "...pdf".
TEST(FilePath, ReplaceExtension) {
    struct Case { const char* path; const char* ext; const char* result; };
    const Case cases[] = {
        {"out\\a.xml", "pdf", "out\\a.pdf"},
        {"out\\a", "pdf", "out\\a.pdf"},
        {"dir.x\\a", ".pdf", "dir.x\\a.pdf"},
        {"out\\a.xml", "", "out\\a"},
        {"out\\..", "pdf", "out\\...pdf"},
        {"a.xml", "sub/x", "a.sub\\x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilePath(c.path).replaceExtension(c.ext).str(), c.result) << c.path << " " << c.ext;
}

TEST(FilePath, SpecialDirectories) {
    // A value outside the known directories gives an empty path instead of an error.
    EXPECT_TRUE(FilePath(static_cast<SpecialDirectory>(7)).getPath().empty());
    FilePath temp(SpecialDirectory::TempDirectory);
    ASSERT_FALSE(temp.getPath().empty());
    EXPECT_EQ(temp.getPath().back(), '\\');
    FilePath cwd;
    cwd.assign(SpecialDirectory::CurrentDirectory);
    // The current directory starts at the root "/", which the path type stores as a backslash.
    EXPECT_EQ(cwd.getPath().front(), '\\');
    EXPECT_EQ(cwd.getPath().find('/'), std::string::npos);
}

} // namespace
