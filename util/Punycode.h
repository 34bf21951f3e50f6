#pragma once

#include <stdexcept>
#include <string>

// Punycode (RFC 3492) and the "xn--" form of internationalised domain labels.
namespace oska::util::utf8str {

class PunycodeException : public std::runtime_error {
public:
    explicit PunycodeException(const std::string& message) : std::runtime_error(message) {}
};

extern const std::string acePrefix;   // "xn--"

// Punycode of the text's code points (no prefix). Throws PunycodeException.
std::string encodePunycode(const std::string& utf8Text);
// UTF-8 text of a Punycode string (no prefix). Throws PunycodeException.
// Code points above U+FFFF are written as four-byte UTF-8.
std::string decodePunycode(const std::string& punycode);

// An ASCII label stays as it is; any other is lower-cased and encoded with
// the "xn--" prefix.
std::string encodeDomainLabel(const std::string& label);
// A label beginning with exactly "xn--" is decoded; any other stays.
std::string decodeDomainLabel(const std::string& label);

} // namespace oska::util::utf8str
