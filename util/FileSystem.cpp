/*
 * Wraps the platform layer's file calls for FilePath values and turns their error numbers into
 * results or exceptions. Attribute errors are sorted into "nothing there" and real failures. Long
 * paths take a detour through toWidePath, which makes them absolute first and so depends on
 * canonicalPath and the current directory. The lookups of the executable and of modules report
 * failure with an empty path, whereas the directory lookups throw.
 */
#include "util/FileSystem.h"

#include "util/OskaException.h"
#include "util/platform/Platform.h"
#include "util/platform/WindowsErrorCodes.h"

#include <algorithm>
#include <iterator>

namespace oska::util {

namespace pf = oska::util::platform;
using oska::exception::OskaException;

namespace {

constexpr size_t kLongPathLength = 261;

// System errors that mean "there is nothing at this path".
constexpr uint32_t kAbsenceErrors[] = {
    pf::kErrorFileNotFound, pf::kErrorPathNotFound, pf::kErrorInvalidDrive, pf::kErrorNotReady,
    pf::kErrorBadNetPath,   pf::kErrorInvalidParameter, pf::kErrorInvalidName, pf::kErrorBadPathName,
};

// An error that is not in the list, such as a denied access, makes getFileType throw, so adding an
// entry turns that failure into "absent".
bool meansAbsent(uint32_t error) {
    return std::find(std::begin(kAbsenceErrors), std::end(kAbsenceErrors), error) != std::end(kAbsenceErrors);
}

// Address inside this library, for getModulePath(nullptr).
void ownModuleMarker() {}

} // namespace

int getFileType(const FilePath& path) {
    const std::string& text = path.getPath();
    // The length is counted in bytes. From 261 on the wide call is used, because the prefix added
    // by toWidePath lifts the usual Windows path limit.
    pf::FileAttributes attributes = text.size() >= kLongPathLength ? pf::getFileAttributesWide(toWidePath(path))
                                                                     : pf::getFileAttributes(text);
    if (attributes.valid) return attributes.directory ? kFileTypeDirectory : kFileTypeFile;
    if (meansAbsent(attributes.error)) return kFileTypeAbsent;
    throw OskaException(kErrorCodeFileAccess, "Die Dateiattribute von " + text +
                                                  " konnten nicht gelesen werden, Systemfehlercode " +
                                                  std::to_string(attributes.error));
}

// True for directories as well; throws like getFileType when the attributes cannot be read for
// another reason.
bool fileExists(const FilePath& path) { return getFileType(path) != kFileTypeAbsent; }

FilePath canonicalPath(const FilePath& path) {
    // An empty path stands for the current directory and is not passed to the platform call.
    if (path.getPath().empty()) return getCurrentDirectory();
    std::optional<std::string> full = pf::fullPath(path.getPath());
    if (!full)
        throw OskaException(kErrorCodeFileAccess,
                            "Der Dateipfad von \"" + path.getPath() + "\" konnte nicht kanonisiert werden");
    return FilePath(*full);
}

std::u16string toWidePath(const FilePath& path) {
    // The path must be absolute before the prefix goes on, since Windows does not resolve relative
    // parts behind "\\?\".
    std::string text = canonicalPath(path).str();
    // "C:\a" becomes "\\?\C:\a"; text that already starts with two backslashes is left alone.
    if (text.rfind("\\\\", 0) != 0) text.insert(0, "\\\\?\\");
    std::u16string wide;
    uint32_t error = pf::utf8ToUtf16(text, wide);
    if (error != 0)
        throw OskaException(kErrorCodeConversion, "Fehler bei der Pfadkonvertierung von " + path.getPath() +
                                                      " nach UTF-16, Systemfehlercode " + std::to_string(error));
    return wide;
}

std::string fromWidePath(const char16_t* path) {
    if (path == nullptr) return std::string();
    std::string narrow;
    bool usedDefaultChar = false;
    uint32_t error = pf::utf16ToUtf8(path, narrow, usedDefaultChar);
    if (error != 0)
        throw OskaException(kErrorCodeConversion,
                            "Fehler bei der Pfadkonvertierung von Unicode- nach Multibyte-Encoding" +
                                std::to_string(error));
    // A replaced character would make the result name a different file, so this is an error
    // although the conversion itself succeeded.
    if (usedDefaultChar)
        throw OskaException(kErrorCodeSystemCall,
                            "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
    return narrow;
}

int classifyPath(const FilePath& path) {
    const std::string& text = path.getPath();
    // Also guards the reads of text[2] below.
    if (text.size() < 3) return kPathFormOther;
    // FilePath has already turned slashes into backslashes, so "//server/x" arrives here as a
    // network path.
    if (text[0] == '\\' && text[1] == '\\') return (text[2] == '?' || text[2] == '.') ? kPathFormDevice : kPathFormNetwork;
    bool letter = (text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z');
    // The backslash is required: "C:a" depends on the drive's current directory and therefore
    // counts as kPathFormOther, as does "\a".
    return (letter && text[1] == ':' && text[2] == '\\') ? kPathFormDriveAbsolute : kPathFormOther;
}

bool isAbsolutePath(const FilePath& path) { return classifyPath(path) != kPathFormOther; }

FilePath getCurrentDirectory() {
    std::string dir;
    uint32_t error = pf::getCurrentDirectory(dir);
    if (error != 0)
        throw OskaException(kErrorCodeSystemCall,
                            "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode " +
                                std::to_string(error));
    return FilePath(dir);
}

FilePath getTempDirectory() {
    std::string dir;
    uint32_t error = pf::getTempDirectory(dir);
    if (error != 0)
        throw OskaException(kErrorCodeSystemCall,
                            "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln, "
                            "Systemfehlercode " + std::to_string(error));
    return FilePath(dir);
}

FilePath getExecutablePath() {
    std::string file;
    return pf::getExecutablePath(file) == 0 ? FilePath(file) : FilePath();
}

FilePath getModulePath(const void* addressInModule) {
    // The marker function lies in this library, so its address identifies the library when the
    // caller gives none.
    const void* address = addressInModule ? addressInModule : reinterpret_cast<const void*>(&ownModuleMarker);
    std::string file;
    return pf::getModulePath(address, file) == 0 ? FilePath(file) : FilePath();
}

// For an unknown module the path is empty, and getParent leaves it empty.
FilePath getModuleDirectory(const void* addressInModule) { return getModulePath(addressInModule).getParent(); }

std::string addDllExtension(const std::string& name) { return name + ".dll"; }

} // namespace oska::util
