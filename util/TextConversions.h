#pragma once
// Numbers and truth values to text and back, independent of the process-wide
// locale. Integers use the classic format; the floating-point writers and
// readers use the German decimal comma. Parsers without a default throw
// boost::bad_lexical_cast; the forms with a default return it instead.
#include <cstdint>
#include <string>

namespace oska::util {

std::string toString(const short& value);
std::string toString(const unsigned short& value);
std::string toString(const int& value);
std::string toString(const unsigned int& value);
std::string toString(const long& value);
std::string toString(const unsigned long& value);
std::string toString(const long long& value);
std::string toString(const unsigned long long& value);
std::string toString(bool value);
std::string toString(float value);   // 4 significant digits, decimal comma
std::string toString(double value);  // 13 significant digits, decimal comma
std::string toString(const void* pointer);
// Literal texts would otherwise pick the bool or pointer form.
std::string toString(const char*) = delete;

// Zero-filled hexadecimal, 2 digits per byte of the value, no prefix.
std::string toHexString(std::uint8_t value, bool upperCase);
std::string toHexString(std::uint16_t value, bool upperCase);
std::string toHexString(std::uint32_t value, bool upperCase);
std::string toHexString(unsigned long value, bool upperCase);
std::string toHexString(unsigned long long value, bool upperCase);

// "true", "yes", "ja", "ok", "1" / "false", "no", "nein", "0", any case.
bool toBool(const std::string& text);
bool toBool(const std::string& text, bool defaultValue);

std::int32_t toInt(const std::string& text);
std::int32_t toInt(const std::string& text, std::int32_t defaultValue);
std::int32_t toLong(const std::string& text);
std::int32_t toLong(const std::string& text, std::int32_t defaultValue);
std::int64_t toInt64(const std::string& text);
std::int64_t toInt64(const std::string& text, std::int64_t defaultValue);
// Negative texts are refused.
std::uint32_t toUInt(const std::string& text);
std::uint32_t toUInt(const std::string& text, std::uint32_t defaultValue);
std::uint64_t toUInt64(const std::string& text);
std::uint64_t toUInt64(const std::string& text, std::uint64_t defaultValue);

// German ("1,5") or classic ("1.5") decimal text.
double toDouble(const std::string& text);
double toDouble(const std::string& text, double defaultValue);
float toFloat(const std::string& text);
float toFloat(const std::string& text, float defaultValue);

// A classic-format number that fills the whole text (float and double only).
template <typename T>
T fromString(const std::string& text);
template <>
float fromString<float>(const std::string& text);
template <>
double fromString<double>(const std::string& text);

// A copy in a zero-filled block of (length + 1) units, released with free().
char16_t* duplicateWideString(const char16_t* text);

} // namespace oska::util
