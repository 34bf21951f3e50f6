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
    flush();
    std::string result = root;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) result += kSeparator;
        result += steps[i];
    }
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
    if (utf16ToUtf8(path.c_str(), narrow, usedDefault) != 0 || usedDefault) {
        FileAttributes result;
        result.error = kErrorInvalidName;
        return result;
    }
    return getFileAttributes(narrow);
}

std::optional<std::string> fullPath(const std::string& path) {
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) return path;  // network or device path
    bool trailing = !path.empty() && isSeparator(path.back());
    if (hasDrive(path) && path.size() >= 3 && isSeparator(path[2]))
        return normalizeSteps(path.substr(0, 2) + kSeparator, path.substr(3), trailing);
    if (!path.empty() && isSeparator(path[0])) return normalizeSteps(std::string(1, kSeparator), path, trailing);
    std::string cwd;
    if (getCurrentDirectory(cwd) != 0) return std::nullopt;
    std::string relative = hasDrive(path) ? path.substr(2) : path;
    return normalizeSteps(std::string(1, kSeparator), cwd + kSeparator + relative, trailing);
}

uint32_t getCurrentDirectory(std::string& out) {
    return windowsErrorFromErrno(systemCalls().currentDirectory(out));
}

uint32_t getTempDirectory(std::string& out) {
    const char* configured = systemCalls().environment("TMPDIR");
    std::string dir = (configured != nullptr && *configured != '\0') ? configured : "/tmp";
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

uint32_t utf8ToUtf16(const std::string& in, std::u16string& out) {
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    size_t n = in.size();
    for (size_t i = 0; i < n;) {
        unsigned char lead = s[i];
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || n - i <= static_cast<size_t>(extra)) return kErrorNoUnicodeTranslation;
        uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return kErrorNoUnicodeTranslation;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kErrorNoUnicodeTranslation;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += static_cast<size_t>(extra) + 1;
    }
    return kErrorSuccess;
}

uint32_t utf16ToUtf8(const char16_t* in, std::string& out, bool& usedDefaultChar) {
    out.clear();
    usedDefaultChar = false;
    if (in == nullptr) return kErrorSuccess;
    auto append = [&out](uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    };
    for (const char16_t* p = in; *p != 0; ++p) {
        uint32_t unit = *p;
        if (unit >= 0xD800 && unit <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            append(0x10000 + ((unit - 0xD800) << 10) + (p[1] - 0xDC00));
            ++p;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            append(0xFFFD);
            usedDefaultChar = true;
        } else {
            append(unit);
        }
    }
    return kErrorSuccess;
}

} // namespace oska::util::platform
