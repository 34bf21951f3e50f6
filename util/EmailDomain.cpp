/*
 * Converts the domain of an address label by label and joins the results with dots again. Both
 * directions share transformEmailAddress and differ in the label function and in what out holds
 * after a failure.
 */
#include "util/EmailDomain.h"

#include "util/Punycode.h"
#include "util/utf8str/Utf8Codec.h"
#include "util/utf8str/Utf8Search.h"

namespace oska::util::utf8str {

std::string transformEmailAddress(const std::string& address, const DomainLabelFunction& labelFunction) {
    size_t at = address.rfind('@');
    std::string result = at == std::string::npos ? std::string() : address.substr(0, at + 1);
    // Without an '@' the whole text counts as the domain.
    std::string domain = at == std::string::npos ? address : address.substr(at + 1);
    bool first = true;
    for (const std::string& label : splitUtf8(domain, ".")) {
        if (!first) result += '.';
        result += labelFunction(label);
        first = false;
    }
    return result;
}

bool encodeEmailAddress(const std::string& address, std::string& out) {
    // Cleared before address is read, so the two must not be the same string.
    out.clear();
    if (!isValidUtf8(address)) return false;
    try {
        out = transformEmailAddress(address, encodeDomainLabel);
        return true;
    } catch (const PunycodeException&) {
        out.clear();
        return false;
    }
}

bool decodeEmailAddress(const std::string& address, std::string& out) {
    try {
        out = transformEmailAddress(address, decodeDomainLabel);
    } catch (const PunycodeException&) {
        out = address;
        return false;
    }
    // Labels can decode without an exception and still give broken UTF-8, hence this second test.
    if (isValidUtf8(out)) return true;
    out = address;
    return false;
}

} // namespace oska::util::utf8str
