#pragma once

#include <cstdint>
#include <string>

namespace oska::util {

enum class SpecialDirectory : int32_t {
    TempDirectory = 0,
    CurrentDirectory = 1,
};

// A path kept in the Windows form the host uses: every slash that comes in becomes a
// backslash, and from then on it is plain text work. Only the SpecialDirectory forms
// ask the system (temporary or current directory).
class FilePath {
public:
    FilePath() = default;
    FilePath(const FilePath&) = default;
    FilePath(FilePath&&) = default;
    FilePath(const std::string& path);          // NOLINT: converting by design
    FilePath(const char* path);                 // NOLINT: null gives an empty path
    explicit FilePath(SpecialDirectory directory);

    FilePath& operator=(const FilePath&) = default;
    FilePath& operator=(FilePath&&) = default;
    FilePath& operator=(const std::string& path);
    FilePath& operator=(const char* path);

    FilePath& assign(const std::string& path);
    FilePath& assign(const char* path);
    FilePath& assign(SpecialDirectory directory);

    const std::string& getPath() const { return path_; }
    const std::string& toString() const { return path_; }
    std::string str() const { return path_; }
    const char* c_str() const { return path_.c_str(); }

    // Byte-wise, case-sensitive; the other operand is not converted.
    bool operator==(const FilePath& other) const { return path_ == other.path_; }
    bool operator==(const std::string& other) const { return path_ == other; }
    bool operator==(const char* other) const;
    bool operator!=(const FilePath& other) const { return !(*this == other); }
    bool operator!=(const std::string& other) const { return !(*this == other); }
    bool operator!=(const char* other) const { return !(*this == other); }

    // Appends without a separator.
    FilePath& operator+=(const FilePath& other);
    FilePath& operator+=(const std::string& other) { return *this += FilePath(other); }
    FilePath& operator+=(const char* other) { return *this += FilePath(other); }
    FilePath& operator+=(char c) { return *this += FilePath(std::string(1, c)); }
    FilePath operator+(const FilePath& other) const { return FilePath(*this) += other; }
    FilePath operator+(const std::string& other) const { return FilePath(*this) += other; }
    FilePath operator+(const char* other) const { return FilePath(*this) += other; }
    FilePath operator+(char c) const { return FilePath(*this) += c; }

    // Appends with exactly one separator between two non-empty texts.
    FilePath& operator/=(const FilePath& other);
    FilePath& operator/=(const std::string& other) { return *this /= FilePath(other); }
    FilePath& operator/=(const char* other) { return *this /= FilePath(other); }
    FilePath operator/(const FilePath& other) const { return FilePath(*this) /= other; }
    FilePath operator/(const std::string& other) const { return FilePath(*this) /= other; }
    FilePath operator/(const char* other) const { return FilePath(*this) /= other; }

    void split(FilePath& directory, FilePath& stem, FilePath& extension) const;
    FilePath getExtension() const;
    FilePath getStem() const;
    FilePath getFileName() const;
    FilePath getParent() const;
    FilePath& toParent();
    FilePath& replaceExtension(const std::string& extension);
    FilePath& toBackslashes();

private:
    std::string path_;
};

} // namespace oska::util
