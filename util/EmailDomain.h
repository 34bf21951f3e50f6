#pragma once

#include <functional>
#include <string>

// Conversion of an e-mail address's domain between its Unicode form and the
// "xn--" form; the local part before the last '@' is never touched.
namespace oska::util::utf8str {

using DomainLabelFunction = std::function<std::string(const std::string&)>;

// The local part with its '@', then every domain label converted.
std::string transformEmailAddress(const std::string& address, const DomainLabelFunction& labelFunction);

// False and out empty when the address is not valid UTF-8 or encoding fails.
bool encodeEmailAddress(const std::string& address, std::string& out);
// False and out = the address when decoding fails or gives invalid UTF-8.
bool decodeEmailAddress(const std::string& address, std::string& out);

} // namespace oska::util::utf8str
