/*
 * Reads version numbers out of free text into 16-bit parts, compares them and writes them back.
 * The constructors and parse leave at least four parts, and compare and toString rely on that when
 * they index the first four unchecked. The free functions at the end hand out the configured
 * version texts, two of them as newly parsed objects.
 */
#include "util/Version.h"

#include <boost/lexical_cast.hpp>

#include "PluginVersions.h"
#include "util/TextConversions.h"

namespace oska::util {

namespace {

constexpr std::size_t partCount = 4;

} // namespace

Version::Version() : parts(partCount, 0) {}

Version::Version(std::int16_t major, std::int16_t minor, std::int16_t build, std::int16_t revision)
    : parts{major, minor, build, revision}
{
}

Version::Version(const std::string& text) { parse(text); }

// A null pointer counts as empty text and gives 0, 0, 0, 0, not valid.
Version::Version(const char* text) { parse(text ? std::string(text) : std::string()); }

bool Version::parse(const std::string& text)
{
    parts.clear();
    parts.reserve(partCount);
    std::string digits;
    // False when a part does not fit into 16 bits: parsing stops there.
    auto flush = [this, &digits]() {
        // Consecutive separators, such as the comma and blank in "2025, 42", add no part.
        if (digits.empty())
            return true;
        try {
            parts.push_back(boost::lexical_cast<std::int16_t>(digits));
        } catch (const boost::bad_lexical_cast&) {
            return false;
        }
        digits.clear();
        return true;
    };
    bool complete = true;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (!flush()) {
            complete = false;
            break;
        }
    }
    // After a refused part, digits still holds its text, so the last flush is only for a complete
    // run.
    if (complete)
        flush();
    // Counted before the padding: "2, 1" becomes 2, 1, 0, 0 but returns false.
    valid = parts.size() >= partCount;
    while (parts.size() < partCount)
        parts.push_back(0);
    return valid;
}

int Version::compare(const Version& a, const Version& b)
{
    for (std::size_t i = 0; i < partCount; ++i) {
        if (a.parts[i] != b.parts[i])
            return a.parts[i] < b.parts[i] ? -1 : 1;
    }
    return 0;
}

std::string Version::toString() const
{
    if (parts[0] == 0 && parts[1] == 0 && parts[2] == 0 && parts[3] == 0)
        return {};
    std::string text;
    for (std::size_t i = 0; i < partCount; ++i) {
        if (i > 0)
            text += ", ";
        // The util:: prefix is needed because Version::toString hides the free functions here.
        text += util::toString(static_cast<int>(parts[i]));
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const Version& version) { return out << version.toString(); }

Version* createFileVersion() { return new Version(configured::FILE_VERSION); }

Version* createProductVersion() { return new Version(configured::PRODUCT_VERSION); }

std::string getPluginInterfaceVersion() { return configured::INTERFACE_VERSION; }

std::string getProductVersionText() { return configured::PRODUCT_VERSION; }

std::string getFileVersionText() { return configured::FILE_VERSION; }

} // namespace oska::util
