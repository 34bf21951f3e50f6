#pragma once
// German number texts: optional sign, digits, "," as decimal separator and,
// in printed output, "." between groups of three digits. None of these
// functions throws for any input text.
#include <cstdint>
#include <string>

namespace oska::util::utf8str {

// Normalises a number text before it is parsed: trimmed, a minus kept in front, and a
// "0" added so that ",5" and "-,5" read as numbers.
std::string prepareNumberText(const std::string& text);
std::string stripSign(const std::string& text);
std::string unsignedPart(const std::string& text);
std::string signedNumberText(const std::string& text);
std::string zeroPadUnsigned(const std::string& text, std::size_t width);
// The width counts the characters after the sign.
std::string zeroPad(const std::string& text, std::size_t width);
std::string normalizeNumberString(const std::string& text);
std::string insertThousandsSeparators(const std::string& text);

bool isNumeric(const std::string& text);
bool isInteger(const std::string& text);
bool isDigitsOnly(const std::string& text);
bool hasTwoDecimals(const std::string& text);

// Fixed-point text with a decimal comma.
std::string formatDouble(double value, int precision);
// The decimal point of the process-wide locale.
std::string getDecimalPoint();

double toDoubleLenient(const std::string& text);
float toFloatLenient(const std::string& text);
std::int64_t toInt64Lenient(const std::string& text);

} // namespace oska::util::utf8str
