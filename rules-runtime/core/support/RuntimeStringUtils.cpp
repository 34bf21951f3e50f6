/*
 * Splits, joins, trims, compares and converts byte strings, and hashes index vectors. The
 * functions hold no shared state, and apart from the splitByChar overload that appends to its
 * argument they hand back new values. Several are thin layers over another one here: both joins
 * use one template, trim combines the one-sided trims, and isBlank repeats trim. Case mapping and
 * the blank tests compare characters directly, so the C locale has no influence on them.
 */
#include "rules-runtime/core/support/RuntimeStringUtils.h"

#include "rules-runtime/core/support/HashKombination.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

char kleinC(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool istBlankOderTab(char c) { return c == ' ' || c == '\t'; }

// The template lets one loop serve both char and string separators. The separator goes before each
// part except the first, so an empty list and a list with one empty part both give "".
template <typename Trenner>
std::string verbinde(const std::vector<std::string>& teile, const Trenner& trenner)
{
    std::string ergebnis;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0) {
            ergebnis += trenner;
        }
        ergebnis += teile[i];
    }
    return ergebnis;
}

} // namespace

void splitByChar(const std::string& text, char trenner, std::vector<std::string>& teile)
{
    std::size_t anfang = 0;
    // For "a;b;" the search finds 1 and then 3, which appends "a" and "b" and leaves anfang at 4.
    // That equals the text length, which substr still accepts.
    for (std::size_t pos = text.find(trenner); pos != std::string::npos; pos = text.find(trenner, anfang)) {
        teile.push_back(text.substr(anfang, pos - anfang));
        anfang = pos + 1;
    }
    // Also covers the empty text and a trailing separator: one (possibly empty) last part.
    teile.push_back(text.substr(anfang));
}

std::vector<std::string> splitByChar(const std::string& text, char trenner)
{
    std::vector<std::string> teile;
    splitByChar(text, trenner, teile);
    return teile;
}

std::string join(const std::vector<std::string>& teile, char trenner) { return verbinde(teile, trenner); }

std::string join(const std::vector<std::string>& teile, const std::string& trenner)
{
    return verbinde(teile, trenner);
}

std::size_t countChar(std::string_view text, char zeichen)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), zeichen));
}

// substr shortens the count to what the text has, so a text shorter than the prefix compares
// unequal without a length check.
bool startsWith(std::string_view text, std::string_view praefix) { return text.substr(0, praefix.size()) == praefix; }

bool endsWith(std::string_view text, std::string_view suffix)
{
    // The size test must come first: without it the unsigned difference would wrap around and
    // substr would throw std::out_of_range.
    return suffix.size() <= text.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool substringEquals(const std::string& text, std::size_t position, std::size_t laenge, const std::string& other)
{
    if (position > text.size()) {
        throw std::out_of_range("invalid string position");
    }
    if (other.size() > text.size()) {
        return false;
    }
    // compare limits laenge to the end of the text: "abc" from position 1 with laenge 9 compares
    // "bc".
    return text.compare(position, laenge, other) == 0;
}

bool startsWithBlank(std::string_view text) { return !text.empty() && istBlankOderTab(text.front()); }

bool endsWithBlank(std::string_view text) { return !text.empty() && istBlankOderTab(text.back()); }

bool isBlank(const std::string& text)
{
    std::string rest = text;
    // Each character gets one pass and is not revisited: "\n \n" still holds its inner blank at
    // the end and therefore does not count as blank.
    for (const char* zeichen : {" ", "\t", "\n", "\r"}) {
        rest = trim(rest, zeichen);
    }
    return rest.empty();
}

bool istNullOderLeer(std::string_view text) { return text.empty() || text == "null"; }

std::string trimLeft(std::string_view text, std::string_view zeichen)
{
    const auto anfang = text.find_first_not_of(zeichen);
    // When nothing but trimmed characters is found, anfang is npos, and substr(npos) would throw.
    return anfang == std::string_view::npos ? std::string() : std::string(text.substr(anfang));
}

std::string trimRight(std::string_view text, std::string_view zeichen)
{
    const auto ende = text.find_last_not_of(zeichen);
    // ende is the index of the last character kept, hence the + 1 for the length.
    return ende == std::string_view::npos ? std::string() : std::string(text.substr(0, ende + 1));
}

std::string trim(std::string_view text, std::string_view zeichen) { return trimLeft(trimRight(text, zeichen), zeichen); }

std::string trim(std::string_view text) { return trim(text, " \t\n\v\f\r"); }

std::string stripFirstAndLast(std::string_view text)
{
    // Below two characters size() - 2 would wrap around. "ab" gives the empty text, "(x)" gives
    // "x".
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

std::string replaceChar(std::string text, char alt, char neu)
{
    std::replace(text.begin(), text.end(), alt, neu);
    return text;
}

std::string replaceChars(std::string_view text, std::string_view zeichen, std::string_view ersatz)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        // Each listed character is replaced by the whole ersatz, so an empty ersatz deletes it.
        // Inserted text is not scanned again.
        if (zeichen.find(c) != std::string_view::npos) {
            ergebnis += ersatz;
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

std::string toLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), kleinC);
    return text;
}

std::string decapitalize(std::string text)
{
    if (!text.empty()) {
        text.front() = kleinC(text.front());
    }
    return text;
}

int32_t toInt(const std::string& text)
{
    // Where long has 64 bits the comparisons below do the clamping; where it has 32, strtol itself
    // already stops at the limits.
    const long wert = std::strtol(text.c_str(), nullptr, 10);
    if (wert > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (wert < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(wert);
}

uint64_t hashIndexVektor(const std::vector<int32_t>& indizes)
{
    uint64_t h = 0;
    for (int32_t index : indizes) {
        // Each step mixes in the hash so far, so the order of the entries counts. An empty vector
        // hashes to 0.
        h = hashKombiniere(h, fnv1aGanzzahl(index));
    }
    return h;
}

} // namespace sorvikrules_52_0
