/*
 * Handles paths as plain text whose separator is the backslash. Incoming text passes through
 * withBackslashes, so the searches need to look for backslash and colon only. The name getters are
 * built on split, while toParent cuts the text itself and asks rootEnd how much must stay.
 */
#include "util/FilePath.h"

#include "util/FileSystem.h"

#include <optional>

namespace oska::util {

namespace {

constexpr char kSeparator = '\\';
constexpr size_t npos = std::string::npos;

std::string withBackslashes(std::string text) {
    for (char& c : text)
        if (c == '/') c = kSeparator;
    return text;
}

// Offset just behind the last separator or drive colon; equals the size when the path ends with
// one, which makes the name empty.
size_t nameStart(const std::string& path) {
    size_t last = path.find_last_of(":\\");
    return last == npos ? 0 : last + 1;
}

// Offset of the extension's dot; none for the names "." and "..".
std::optional<size_t> extensionPosition(const std::string& path) {
    size_t start = nameStart(path);
    std::string_view name(path.data() + start, path.size() - start);
    if (name == "." || name == "..") return std::nullopt;
    // Only the name is searched, so the dot in "C:\v1.2\readme" does not count. The last dot wins:
    // "a.tar.gz" gives the offset of ".gz".
    size_t dot = name.rfind('.');
    if (dot == npos) return std::nullopt;
    return start + dot;
}

// Offset of the last character of the root (drive, network share or a
// leading separator), if the path has one.
std::optional<size_t> rootEnd(const std::string& path) {
    const size_t n = path.size();
    // For "\\srv\share\x" the root runs to the separator after the share, offset 11; for
    // "\\srv\share" it is the last character. A server name with no separator behind it has no
    // root.
    if (n >= 5 && path[0] == kSeparator && path[1] == kSeparator) {
        size_t server = path.find(kSeparator, 2);
        if (server == npos) return std::nullopt;
        if (server == n - 1) return n - 1;
        size_t share = path.find(kSeparator, server + 1);
        return share == npos ? n - 1 : share;
    }
    if (n < 3) {
        if (n > 0 && path[0] == kSeparator) return 0;
        return std::nullopt;
    }
    if (path[1] == ':' && path[2] == kSeparator) return 2;
    if (path[0] == kSeparator) return 0;
    return std::nullopt;
}

std::string directoryText(SpecialDirectory directory) {
    switch (directory) {
    case SpecialDirectory::TempDirectory: return getTempDirectory().str();
    case SpecialDirectory::CurrentDirectory: return getCurrentDirectory().str();
    }
    return std::string();
}

} // namespace

FilePath::FilePath(const std::string& path) : path_(withBackslashes(path)) {}
FilePath::FilePath(const char* path) : path_(path ? withBackslashes(path) : std::string()) {}
FilePath::FilePath(SpecialDirectory directory) : path_(directoryText(directory)) {}

FilePath& FilePath::operator=(const std::string& path) { return assign(path); }
FilePath& FilePath::operator=(const char* path) { return assign(path); }

FilePath& FilePath::assign(const std::string& path) {
    path_ = withBackslashes(path);
    return *this;
}

FilePath& FilePath::assign(const char* path) {
    path_ = path ? withBackslashes(path) : std::string();
    return *this;
}

FilePath& FilePath::assign(SpecialDirectory directory) {
    path_ = directoryText(directory);
    return *this;
}

// Null compares like the empty text.
bool FilePath::operator==(const char* other) const { return path_ == (other ? other : ""); }

FilePath& FilePath::operator+=(const FilePath& other) {
    path_ += other.path_;
    return *this;
}

FilePath& FilePath::operator/=(const FilePath& other) {
    // An empty operand gets no separator; otherwise "" / "a" would turn from a relative path into
    // the rooted "\a".
    if (!path_.empty() && !other.path_.empty() && path_.back() != kSeparator && other.path_.front() != kSeparator)
        path_ += kSeparator;
    path_ += other.path_;
    return *this;
}

void FilePath::split(FilePath& directory, FilePath& stem, FilePath& extension) const {
    // The outputs are cleared before path_ is read, so none of them may be this object itself.
    directory.path_.clear();
    stem.path_.clear();
    extension.path_.clear();
    if (path_.empty()) return;

    size_t driveMarker = 0;
    size_t colon = path_.find(':');
    // Marks the last character of the drive part: offset 2 for "C:\a", 1 for "C:a", and 0 without
    // a colon.
    if (colon != npos) driveMarker = (colon + 1 < path_.size() && path_[colon + 1] == kSeparator) ? colon + 1 : colon;

    const size_t start = nameStart(path_);
    if (std::optional<size_t> dot = extensionPosition(path_)) {
        extension.path_ = path_.substr(*dot);
        stem.path_ = path_.substr(start, *dot - start);
    } else {
        stem.path_ = path_.substr(start);
    }

    // The separator before the name is dropped unless it belongs to the root: "C:\dir\a.txt" gives
    // "C:\dir" (marker 2, start 7), but "C:\a.txt" keeps "C:\" (marker 2, start 3).
    if (start != 0) directory.path_ = path_.substr(0, driveMarker + 1 >= start ? start : start - 1);

    // A trailing separator names the directory itself, so "C:\dir\" gives directory "C:\dir" and
    // stem "."; the bare root "C:\" keeps an empty stem.
    if (path_.back() == kSeparator && (directory.path_.empty() || directory.path_.back() != kSeparator))
        stem.path_.assign(1, '.');
}

FilePath FilePath::getExtension() const {
    FilePath directory, stem, extension;
    split(directory, stem, extension);
    return extension;
}

FilePath FilePath::getStem() const {
    FilePath directory, stem, extension;
    split(directory, stem, extension);
    return stem;
}

FilePath FilePath::getFileName() const {
    FilePath directory, stem, extension;
    split(directory, stem, extension);
    return stem += extension;
}

FilePath FilePath::getParent() const { return FilePath(*this).toParent(); }

FilePath& FilePath::toParent() {
    // The added dot stands in for the name, so "C:\dir\" becomes "C:\dir" and does not lose "dir"
    // as well.
    if (!path_.empty() && path_.back() == kSeparator) path_ += '.';
    size_t separator = path_.find_last_of(":\\");
    if (separator == npos) {
        path_.clear();
        return *this;
    }
    std::optional<size_t> root = rootEnd(path_);
    // Above the root the separator goes too. At the root it stays: "C:\a" gives "C:\", and
    // "\\srv\share" is its own parent. The root offset is at most size - 1, so erase stays in
    // range.
    if (!root || *root < separator) path_.erase(separator);
    else path_.erase(*root + 1);
    return *this;
}

FilePath& FilePath::replaceExtension(const std::string& extension) {
    // "bak" and ".bak" have the same effect, and an empty extension just removes the old one.
    std::string dotted = (!extension.empty() && extension.front() != '.') ? "." + extension : extension;
    FilePath converted(dotted);
    if (std::optional<size_t> dot = extensionPosition(path_)) path_.erase(*dot);
    path_ += converted.path_;
    return *this;
}

FilePath& FilePath::toBackslashes() {
    path_ = withBackslashes(std::move(path_));
    return *this;
}

} // namespace oska::util
