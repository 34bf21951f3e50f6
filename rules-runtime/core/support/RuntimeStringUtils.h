#pragma once

// Byte-string helpers of the rules runtime. UTF-8 passes through unchanged; only ASCII
// bytes are classified or case-mapped.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorvikrules_52_0 {

// Appends the parts between separators: the empty text gives one empty part, a trailing
// separator one empty part at the end.
void splitByChar(const std::string& text, char trenner, std::vector<std::string>& teile);
std::vector<std::string> splitByChar(const std::string& text, char trenner);

std::string join(const std::vector<std::string>& teile, char trenner);
std::string join(const std::vector<std::string>& teile, const std::string& trenner);

std::size_t countChar(std::string_view text, char zeichen);
bool startsWith(std::string_view text, std::string_view praefix);
bool endsWith(std::string_view text, std::string_view suffix);
// Whether text[position, position + laenge) equals other; std::out_of_range for a position beyond the end.
bool substringEquals(const std::string& text, std::size_t position, std::size_t laenge, const std::string& other);

// First / last character is a blank or a tab.
bool startsWithBlank(std::string_view text);
bool endsWithBlank(std::string_view text);
// Empty once blanks, tabs, line feeds and carriage returns are trimmed, in that order.
bool isBlank(const std::string& text);
// "null" (case-sensitive) or empty.
bool istNullOderLeer(std::string_view text);

std::string trimLeft(std::string_view text, std::string_view zeichen);
std::string trimRight(std::string_view text, std::string_view zeichen);
std::string trim(std::string_view text, std::string_view zeichen);
// Trims ASCII white space only (blank, \t, \n, \v, \f, \r); Unicode spaces stay.
std::string trim(std::string_view text);

std::string stripFirstAndLast(std::string_view text);
std::string replaceChar(std::string text, char alt, char neu);
std::string replaceChars(std::string_view text, std::string_view zeichen, std::string_view ersatz);
std::string toLower(std::string text);
std::string decapitalize(std::string text);

// The leading decimal integer (leading whitespace and a sign allowed), 0 when there is
// none; saturates at the 32-bit range. Reports no error.
int32_t toInt(const std::string& text);

// Hash-combine of the entries' FNV-1a hashes; stable within one process.
uint64_t hashIndexVektor(const std::vector<int32_t>& indizes);

} // namespace sorvikrules_52_0
