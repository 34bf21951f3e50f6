/*
 * Answers path and directory queries in Windows terms on top of the replaceable calls from
 * systemCalls(). Errno values from those calls pass through windowsErrorFromErrno, and a path is
 * turned into native form just before statPath. Absolute paths are built purely from text, apart
 * from reading the current directory for relative ones.
 */
#include "util/platform/Platform.h"

#include "util/platform/SystemCalls.h"
#include "util/platform/WindowsErrorCodes.h"

#include <vector>

namespace oska::util::platform {

namespace {

constexpr char kSeparator = '\\';

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasDrive(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Joins the steps of a path below its root, dropping "." and resolving "..".
std::string normalizeSteps(const std::string& root, const std::string& rest, bool trailingSeparator) {
    std::vector<std::string> steps;
    std::string step;
    auto flush = [&] {
        if (step == "..") {
            // A ".." at the root has nothing to remove and is dropped, so the result cannot climb
            // above root.
            if (!steps.empty()) steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        step.clear();
    };
    for (char c : rest) {
        if (isSeparator(c)) flush();
        else step += c;
    }
    // The last step has no separator after it, so the loop alone would lose it.
    flush();
    std::string result = root;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) result += kSeparator;
        result += steps[i];
    }
    // With no steps left the result is the bare root, which already ends in a separator.
    if (trailingSeparator && !steps.empty()) result += kSeparator;
    return result;
}

} // namespace

std::string toNativePath(const std::string& path) {
    std::string native = path.rfind("\\\\?\\", 0) == 0 ? path.substr(4) : path;
    for (char& c : native)
        if (c == '\\') c = '/';
    return native;
}

FileAttributes getFileAttributes(const std::string& path) {
    FileAttributes result;
    if (path.empty()) {
        result.error = kErrorPathNotFound;
        return result;
    }
    bool directory = false;
    int err = systemCalls().statPath(toNativePath(path), directory);
    if (err != 0) {
        result.error = windowsErrorFromErrno(err);
        return result;
    }
    result.valid = true;
    result.directory = directory;
    return result;
}

FileAttributes getFileAttributesWide(const std::u16string& path) {
    std::string narrow;
    bool usedDefault = false;
    // A replaced surrogate would make the path name a different file, so it is refused instead of
    // looked up.
    if (utf16ToUtf8(path.c_str(), narrow, usedDefault) != 0 || usedDefault) {
        FileAttributes result;
        result.error = kErrorInvalidName;
        return result;
    }
    return getFileAttributes(narrow);
}

std::optional<std::string> fullPath(const std::string& path) {
    // Returned as it stands: its "." and ".." steps and any forward slashes are kept.
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) return path;  // network or device path
    bool trailing = !path.empty() && isSeparator(path.back());
    // "C:\a\..\b" has the root "C:\" and the steps a, "..", b, giving "C:\b".
    if (hasDrive(path) && path.size() >= 3 && isSeparator(path[2]))
        return normalizeSteps(path.substr(0, 2) + kSeparator, path.substr(3), trailing);
    // The leading separator left in path only yields an empty step, which normalizeSteps skips.
    if (!path.empty() && isSeparator(path[0])) return normalizeSteps(std::string(1, kSeparator), path, trailing);
    std::string cwd;
    if (getCurrentDirectory(cwd) != 0) return std::nullopt;
    std::string relative = hasDrive(path) ? path.substr(2) : path;
    // With the current directory /home/u, "..\x" becomes "\home\x"; the slashes of cwd are split
    // like backslashes.
    return normalizeSteps(std::string(1, kSeparator), cwd + kSeparator + relative, trailing);
}

uint32_t getCurrentDirectory(std::string& out) {
    return windowsErrorFromErrno(systemCalls().currentDirectory(out));
}

uint32_t getTempDirectory(std::string& out) {
    const char* configured = systemCalls().environment("TMPDIR");
    std::string dir = (configured != nullptr && *configured != '\0') ? configured : "/tmp";
    // The fallback covers an empty variable as well as an unset one, so dir has a last character
    // to look at.
    if (!isSeparator(dir.back())) dir += '/';
    out = dir;
    return kErrorSuccess;
}

uint32_t getExecutablePath(std::string& out) {
    return windowsErrorFromErrno(systemCalls().executablePath(out));
}

uint32_t getModulePath(const void* address, std::string& out) {
    return windowsErrorFromErrno(systemCalls().modulePath(address, out));
}

} // namespace oska::util::platform
