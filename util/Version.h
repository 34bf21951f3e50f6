#pragma once
// A four-part version number such as "2025, 42, 3, 2": parsed from text,
// compared part by part and written back in the comma-separated form.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace oska::util {

class Version {
public:
    Version();
    Version(std::int16_t major, std::int16_t minor, std::int16_t build, std::int16_t revision);
    explicit Version(const std::string& text);
    explicit Version(const char* text);
    virtual ~Version() = default;

    // Every run of non-digits separates two parts; true when at least four
    // parts were read. Always leaves at least four parts.
    bool parse(const std::string& text);

    // -1, 0 or 1 over the first four parts.
    static int compare(const Version& a, const Version& b);

    bool operator==(const Version& other) const { return compare(*this, other) == 0; }
    bool operator!=(const Version& other) const { return compare(*this, other) != 0; }
    bool operator<(const Version& other) const { return compare(*this, other) == -1; }
    bool operator<=(const Version& other) const { return compare(*this, other) <= 0; }
    bool operator>(const Version& other) const { return compare(*this, other) == 1; }
    bool operator>=(const Version& other) const { return compare(*this, other) >= 0; }

    void setMajor(std::int16_t value) { parts[0] = value; }
    void setMinor(std::int16_t value) { parts[1] = value; }
    void setBuild(std::int16_t value) { parts[2] = value; }
    void setRevision(std::int16_t value) { parts[3] = value; }

    bool isValid() const { return valid; }
    const std::vector<std::int16_t>& getParts() const { return parts; }

    // "a, b, c, d"; empty when the first four parts are all 0.
    std::string toString() const;

private:
    bool valid = false;
    std::vector<std::int16_t> parts;
};

std::ostream& operator<<(std::ostream& out, const Version& version);

// Newly allocated, owned by the caller.
Version* createFileVersion();
Version* createProductVersion();
std::string getPluginInterfaceVersion();
// The texts the plug-in reports to the host, made from the project version and release year at the
// top of CMakeLists.txt: "MAJOR, MINOR, PATCH, TWEAK" and "YEAR, MAJOR, MINOR, PATCH".
std::string getProductVersionText();
std::string getFileVersionText();

} // namespace oska::util
