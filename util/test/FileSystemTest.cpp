/*
 * Tests file queries that answer in Windows terms while running on POSIX calls. Paths enter with
 * backslashes, reach the system calls with slashes, and errno values come back as Windows error
 * codes inside an OskaException. Some tests use real files; others install a fake set of system
 * calls for the length of a scope, so that errors can be provoked at will. The path functions for
 * canonical, wide and classified forms are checked mostly on text.
 */
#include "util/FileSystem.h"

#include "util/OskaException.h"
#include "util/platform/Platform.h"
#include "util/platform/SystemCalls.h"
#include "util/platform/WindowsErrorCodes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

using namespace oska::util;
using oska::exception::OskaException;
namespace pf = oska::util::platform;

// Answers every call with a fixed errno so that the error paths run.
class FailingCalls : public pf::ISystemCalls {
public:
    explicit FailingCalls(int err) : err_(err) {}
    int statPath(const std::string& nativePath, bool&) override {
        // Keeps the path as it arrives at the system call, so tests can check the conversion from
        // the stored form. The directory flag is left unset, since the call fails.
        lastStatPath = nativePath;
        return err_;
    }
    int currentDirectory(std::string&) override { return err_; }
    // Null stands for a variable that isn't set, which makes the temporary directory fall back to
    // its default.
    const char* environment(const char*) override { return nullptr; }
    int executablePath(std::string&) override { return err_; }
    int modulePath(const void*, std::string&) override { return err_; }
    std::string lastStatPath;

private:
    int err_;
};

// Returns a copy of the exception so that code and message can be checked after the call. If
// nothing is thrown, the test is marked as failed and a placeholder with code 0 is returned.
// Exceptions of other types pass through.
template <typename F>
OskaException catchOska(F&& f) {
    try {
        f();
    } catch (const OskaException& e) {
        return e;
    }
    ADD_FAILURE() << "no OskaException";
    return OskaException(0, "");
}

TEST(OskaException, CodesAndMessages) {
    // Without an explicit code, an exception carries 610001001. A null message becomes empty text.
    EXPECT_EQ(OskaException("m").getCode(), 610001001);
    EXPECT_EQ(OskaException(std::string("m")).getMessage(), "m");
    EXPECT_EQ(OskaException(static_cast<const char*>(nullptr)).getMessage(), "");
    EXPECT_EQ(OskaException(5, static_cast<const char*>(nullptr)).getMessage(), "");
    OskaException e(610001053, "x");
    OskaException copy("other");
    copy = e;
    EXPECT_EQ(copy.getCode(), 610001053);
    EXPECT_STREQ(copy.what(), "x");
}

TEST(WindowsErrorCodes, ErrnoMapping) {
    struct Case { int err; uint32_t code; };
    // Several errno values may share one code, as EACCES and EPERM do with 5. A value missing from
    // the mapping, here 12345, falls back to 31.
    const Case cases[] = {
        {0, 0}, {ENOENT, 2}, {ENOTDIR, 3}, {EACCES, 5}, {EPERM, 5}, {EINVAL, 87},
        {ENODEV, 15}, {ENOMEDIUM, 21}, {EHOSTUNREACH, 53}, {EILSEQ, 123}, {ENAMETOOLONG, 206},
        {EIO, 1117}, {ELOOP, 1921}, {12345, 31},
    };
    for (const Case& c : cases) EXPECT_EQ(pf::windowsErrorFromErrno(c.err), c.code) << c.err;
}

TEST(FileSystem, FileTypeOfRealEntries) {
    // Must be a writable array, because mkdtemp replaces the X characters in place.
    char dirTemplate[] = "/tmp/oskafsXXXXXX";
    ASSERT_NE(::mkdtemp(dirTemplate), nullptr);
    std::string dir = dirTemplate;
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the next check.
    std::ofstream(dir + "/f.txt") << "x";
    EXPECT_EQ(getFileType(FilePath(dir)), kFileTypeDirectory);
    EXPECT_EQ(getFileType(FilePath(dir + "/f.txt")), kFileTypeFile);
    EXPECT_TRUE(fileExists(FilePath(dir) / "f.txt"));
    EXPECT_EQ(getFileType(FilePath(dir + "/missing")), kFileTypeAbsent);
    // Looking below a regular file fails with ENOTDIR, which counts as absent like a missing
    // entry.
    EXPECT_EQ(getFileType(FilePath(dir + "/f.txt/below")), kFileTypeAbsent);
    EXPECT_EQ(getFileType(FilePath("")), kFileTypeAbsent);
    // The file has to go first, because rmdir removes empty directories alone.
    std::remove((dir + "/f.txt").c_str());
    ::rmdir(dir.c_str());
}

TEST(FileSystem, FileTypeAbsenceCodesAndFailures) {
    // Errors that mean absence answer 0; others raise 610001053 with the code.
    struct Case { int err; bool absent; uint32_t code; };
    const Case cases[] = {
        {ENOENT, true, 2}, {ENOTDIR, true, 3}, {ENODEV, true, 15}, {ENOMEDIUM, true, 21},
        {EHOSTUNREACH, true, 53}, {EINVAL, true, 87}, {EILSEQ, true, 123},
        {EACCES, false, 5}, {EIO, false, 1117}, {ELOOP, false, 1921},
    };
    for (const Case& c : cases) {
        FailingCalls calls(c.err);
        // Declared after the fake, so it is destroyed before it and the installed calls don't
        // outlive their object.
        pf::ScopedSystemCalls scope(calls);
        if (c.absent) {
            EXPECT_EQ(getFileType(FilePath("\\x\\y")), kFileTypeAbsent) << c.err;
            EXPECT_EQ(calls.lastStatPath, "/x/y");
        } else {
            OskaException e = catchOska([] { getFileType(FilePath("\\x\\y")); });
            EXPECT_EQ(e.getCode(), 610001053);
            // The message carries the Windows code and not errno: EIO appears as 1117.
            EXPECT_EQ(e.getMessage(), "Die Dateiattribute von \\x\\y konnten nicht gelesen werden, Systemfehlercode " +
                                          std::to_string(c.code));
        }
    }
}

TEST(FileSystem, LongPathsGoThroughTheExtendedForm) {
    FailingCalls calls(ENOENT);
    pf::ScopedSystemCalls scope(calls);
    // 260 bytes is the longest path passed on as it is; from 261 on, the path is made canonical
    // first.
    std::string exact(260, 'a');
    getFileType(FilePath(exact));
    EXPECT_EQ(calls.lastStatPath, exact) << "260 bytes: narrow call with the text as it is";

    std::string relative = "d/" + std::string(259, 'b');
    ASSERT_EQ(relative.size(), 261u);
    // The fake has no current directory, so a relative long path fails to resolve.
    OskaException e = catchOska([&] { getFileType(FilePath(relative)); });
    EXPECT_EQ(e.getCode(), 610001053);
    EXPECT_NE(e.getMessage().find("konnte nicht kanonisiert werden"), std::string::npos);

    // This path is 263 bytes long and already starts at the root, so it resolves without the
    // current directory. Dropping "d\\.." leaves "\\e\\" and the name, which then reaches the call
    // with slashes.
    std::string absolute = "\\d\\..\\e\\" + std::string(255, 'c');
    getFileType(FilePath(absolute));
    EXPECT_EQ(calls.lastStatPath, "/e/" + std::string(255, 'c'));
}

TEST(FileSystem, CanonicalPath) {
    FilePath cwd = getCurrentDirectory();
    EXPECT_EQ(canonicalPath(FilePath("dir/../x")).str(), (cwd / "x").str());
    // An empty path stands for the current directory.
    EXPECT_EQ(canonicalPath(FilePath("")).str(), cwd.str());
    EXPECT_EQ(canonicalPath(FilePath("\\a\\.\\b\\..\\c\\")).str(), "\\a\\c\\");
    // Parent steps above the root are dropped.
    EXPECT_EQ(canonicalPath(FilePath("\\..\\..\\a")).str(), "\\a");
    EXPECT_EQ(canonicalPath(FilePath("D:/a/../b")).str(), "D:\\b");
    // A network path is returned as it is, with its ".." unresolved. Callers can't rely on such a
    // path being canonical.
    EXPECT_EQ(canonicalPath(FilePath("\\\\server\\share\\..")).str(), "\\\\server\\share\\..");
}

TEST(FileSystem, DirectoryFailuresRaise610001014) {
    FailingCalls calls(EACCES);
    pf::ScopedSystemCalls scope(calls);
    OskaException e = catchOska([] { getCurrentDirectory(); });
    EXPECT_EQ(e.getCode(), 610001014);
    EXPECT_EQ(e.getMessage(), "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode 5");
    // A relative path needs the current directory, so that failure shows up here with its own
    // message.
    EXPECT_EQ(catchOska([] { canonicalPath(FilePath("rel")); }).getMessage(),
              "Der Dateipfad von \"rel\" konnte nicht kanonisiert werden");
    // The executable and module paths don't throw on failure but come back empty, so callers have
    // to check for that.
    EXPECT_EQ(getExecutablePath().str(), "");
    EXPECT_EQ(getModulePath(nullptr).str(), "");
    // Without TMPDIR the default folder, with a trailing separator.
    EXPECT_EQ(getTempDirectory().str(), "\\tmp\\");
}

TEST(FileSystem, WidePathConversions) {
    std::u16string wide = toWidePath(FilePath("\\a\\b\xC3\xA4"));
    EXPECT_EQ(wide, u"\\\\?\\\\a\\b\u00e4");
    EXPECT_EQ(toWidePath(FilePath("\\\\server\\share")), u"\\\\server\\share");
    // The surrogate pair of U+1F600 becomes a single four-byte UTF-8 sequence.
    EXPECT_EQ(fromWidePath(u"\\a\\\u00e4\U0001F600"), "\\a\\\xC3\xA4\xF0\x9F\x98\x80");
    EXPECT_EQ(fromWidePath(nullptr), "");

    // The byte FF can't occur in UTF-8, so the conversion reports 1113.
    OskaException bad = catchOska([] { toWidePath(FilePath("\\a\xFF")); });
    EXPECT_EQ(bad.getCode(), 610001001);
    EXPECT_EQ(bad.getMessage(), "Fehler bei der Pfadkonvertierung von \\a\xFF nach UTF-16, Systemfehlercode 1113");

    // D800 is the first half of a surrogate pair without its second. This direction raises
    // 610001014, while the other one raises 610001001.
    const char16_t lone[] = {u'a', 0xD800, 0};
    OskaException unmappable = catchOska([&] { fromWidePath(lone); });
    EXPECT_EQ(unmappable.getCode(), 610001014);
    EXPECT_EQ(unmappable.getMessage(),
              "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
}

// Form 0 is the device prefix with "?" or ".", 1 a network share, 2 a drive letter followed by a
// separator, and 3 the rest. "D:x" and "\\x" fall under 3 because they still depend on a current
// directory or drive, so they aren't absolute.
TEST(FileSystem, ClassifyPath) {
    struct Case { const char* path; int form; };
    const Case cases[] = {
        {"\\\\server\\share", 1}, {"\\\\?\\D:\\x", 0}, {"\\\\.\\pipe", 0}, {"D:\\x", 2}, {"d:/x", 2},
        {"D:x", 3}, {"\\x", 3}, {"ab", 3}, {"1:\\x", 3}, {"rel\\x", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classifyPath(FilePath(c.path)), c.form) << c.path;
        EXPECT_EQ(isAbsolutePath(FilePath(c.path)), c.form != 3) << c.path;
    }
}

TEST(FileSystem, ExecutableAndModulePaths) {
    FilePath exe = getExecutablePath();
    ASSERT_FALSE(exe.getPath().empty());
    EXPECT_EQ(getFileType(exe), kFileTypeFile);
    // A null module address is valid and still leads to an existing file.
    FilePath module = getModulePath(nullptr);
    EXPECT_EQ(getFileType(module), kFileTypeFile);
    EXPECT_EQ(getModuleDirectory(nullptr).str(), module.getParent().str());
    EXPECT_EQ(addDllExtension("oskaapi"), "oskaapi.dll");
}

} // namespace
