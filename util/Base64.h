#pragma once

#include <cstddef>
#include <string>

// Base64 with the standard alphabet. Line breaks are skipped so that wrapped text
// decodes; a length that is no multiple of four throws std::runtime_error.
namespace oska::util {

// Unchecked: characters outside the alphabet decode as if they were '/'
// and are not reported. Anything that must reject such input (a key check)
// uses the checked form below.
std::string decodeBase64(const std::string& text);

// Checked form: appends the decoded bytes to out and answers false when any
// character outside the alphabet occurred. A null data pointer changes
// nothing and answers true.
bool decodeBase64(const char* data, std::size_t length, std::string& out);

// Decodes into the caller's buffer, which must hold decodedBase64Size bytes
// (three per group); answers the number of decoded bytes. A null pointer
// raises std::runtime_error("Invalid parameter").
std::size_t decodeBase64ToBuffer(unsigned char* destination, const char* source, std::size_t length);

std::size_t decodedBase64Size(std::size_t length);

} // namespace oska::util
