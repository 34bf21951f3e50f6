/*
 * Looks up processing settings in the property list and turns their texts into typed values, with
 * a default for a missing key. A malformed number is treated in two ways: getAllowMultipleData
 * lets the parser's exception through, while getIntProperty catches it and reports the value as
 * not found.
 */
#include "comp/oskayuq2/base/DataProcessingInfo.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace oska::yuq2 {

uint32_t parseUnsigned32(const std::string& text)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '+')
        ++i;
    // Rejects the empty text and a lone "+", which would otherwise parse as 0.
    if (i == text.size())
        throw boost::bad_lexical_cast(typeid(std::string), typeid(uint32_t));
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9')
            throw boost::bad_lexical_cast(typeid(std::string), typeid(uint32_t));
        value = value * 10 + static_cast<uint64_t>(c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is;
        // "4294967296" throws at its last digit.
        if (value > UINT32_MAX)
            throw boost::bad_lexical_cast(typeid(std::string), typeid(uint32_t));
    }
    return static_cast<uint32_t>(value);
}

const std::string* DataProcessingInfo::find(const std::string& key) const
{
    // Linear search; with duplicate keys the first pair wins.
    for (const auto& p : properties_)
        if (p.first == key)
            return &p.second;
    return nullptr;
}

uint32_t DataProcessingInfo::getAllowMultipleData() const
{
    const std::string* v = find("allowMultipleData");
    return v ? parseUnsigned32(*v) : 1;
}

char DataProcessingInfo::getValidReceiver() const
{
    const std::string* v = find("validReceiver");
    // Just the first character counts, so "LF" would give 'L'.
    return v && !v->empty() ? (*v)[0] : 'F';
}

int32_t DataProcessingInfo::getIntProperty(const std::string& key, bool& found) const
{
    found = false;
    const std::string* v = find(key);
    if (!v)
        return 0;
    try {
        uint32_t n = parseUnsigned32(*v);
        found = true;
        return static_cast<int32_t>(n);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace oska::yuq2
