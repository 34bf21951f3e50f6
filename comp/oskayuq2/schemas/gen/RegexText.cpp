/*
 * Builds regular expressions as plain text and translates the form's own patterns into the
 * language of schema patterns. The builders return fragments that callers join by concatenation,
 * so a fragment has to keep its meaning whatever is put next to it. fixedWidthBelow turns a
 * numeric comparison into such fragments with the help of digitClass and digits.
 * translateFormPattern works the other way, reading a finished pattern once from left to right and
 * throwing at the first construct it does not carry over.
 */
#include "comp/oskayuq2/schemas/gen/RegexText.h"

#include "util/utf8str/AppendCodePoint.h"

#include <stdexcept>
#include <string_view>

namespace oska::yuq2::schemagen {

namespace {

// Serves two purposes: literal escapes these characters, and translateFormPattern accepts them
// after a backslash. A change here affects both.
constexpr std::string_view kMetaCharacters = ".\\?*+{}()[]|^$-";

// One code point inside a character class.
void appendClassCharacter(std::string& out, uint32_t cp)
{
    switch (cp) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    // XML 1.0 does not permit the other characters below 0x20 in a document.
    if (cp < 0x20)
        throw std::invalid_argument("A control character other than tab and line breaks in a character class");
    // The limit of 0x80 must be tested before the cast, which keeps only the low byte: 0x15B would
    // turn into 0x5B, the code of "[", and get a wrong backslash.
    if (cp < 0x80 && std::string_view("[]\\-^").find(static_cast<char>(cp)) != std::string_view::npos)
        out += '\\';
    util::utf8str::appendCodePoint(out, cp);
}

}  // namespace

// The parentheses keep text that is appended later from binding to the last alternative only.
std::string anyOf(const std::vector<std::string>& alternatives)
{
    if (alternatives.empty())
        throw std::invalid_argument("anyOf without alternatives");
    if (alternatives.size() == 1)
        return alternatives.front();
    std::string out = "(";
    for (size_t i = 0; i < alternatives.size(); ++i) {
        if (i > 0)
            out += '|';
        out += alternatives[i];
    }
    return out + ")";
}

std::string digitClass(int lo, int hi)
{
    if (lo < 0 || hi > 9 || lo > hi)
        throw std::invalid_argument("digitClass outside 0 to 9");
    if (lo == hi)
        return std::string(1, static_cast<char>('0' + lo));
    return std::string("[") + static_cast<char>('0' + lo) + "-" + static_cast<char>('0' + hi) + "]";
}

std::string digits(int n)
{
    if (n <= 0)
        return "";
    return n == 1 ? "[0-9]" : "[0-9]{" + std::to_string(n) + "}";
}

// A smaller number of equal width shares the first k digits with the bound, has a smaller digit at
// position k and is free after it. For "352" with a first digit of at least 1 the results are
// "[1-2][0-9]{2}", "3[0-4][0-9]" and "35[0-1]". The bound must consist of digits.
std::vector<std::string> fixedWidthBelow(const std::string& bound, int firstDigitMin)
{
    std::vector<std::string> result;
    for (size_t k = 0; k < bound.size(); ++k) {
        const int lo = k == 0 ? firstDigitMin : 0;
        const int hi = (bound[k] - '0') - 1;
        // A 0 in the bound has no smaller digit, so that position adds nothing.
        if (hi >= lo)
            result.push_back(bound.substr(0, k) + digitClass(lo, hi) +
                             digits(static_cast<int>(bound.size() - k - 1)));
    }
    return result;
}

std::string characterClass(const std::set<std::pair<uint32_t, uint32_t>>& ranges)
{
    if (ranges.empty())
        throw std::invalid_argument("characterClass without ranges");
    std::string out = "[";
    for (const auto& [lo, hi] : ranges) {
        appendClassCharacter(out, lo);
        // A single code point is written once and two neighbours side by side; only longer ranges
        // need the hyphen.
        if (hi > lo) {
            if (hi > lo + 1)
                out += '-';
            appendClassCharacter(out, hi);
        }
    }
    return out + "]";
}

// Works byte by byte, which is sound for UTF-8: the bytes of multi-byte characters lie above ASCII
// and never equal a metacharacter.
std::string literal(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (kMetaCharacters.find(c) != std::string_view::npos)
            out += '\\';
        out += c;
    }
    return out;
}

// For example, "\d{2}\.[A-Z]" becomes "[0-9]{2}\.[A-Z]".
std::string translateFormPattern(const std::string& pattern)
{
    std::string out;
    bool inClass = false;
    bool afterQuantifier = false;  // lazy and possessive quantifiers have no schema equivalent
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // The flag is saved and cleared for each character, so it covers only the one directly
        // after a quantifier. "a+b?" passes, "a+?" is refused.
        const bool quantifierFollows = afterQuantifier;
        afterQuantifier = false;
        if (c == '\\') {
            if (i + 1 >= pattern.size())
                throw std::invalid_argument("Pattern ends with a backslash: " + pattern);
            // Consuming the escaped character here keeps "\[" from opening a class and "\?" from
            // counting as a quantifier.
            const char e = pattern[++i];
            // The schema's own \d would match decimal digits of all scripts. Inside a class the
            // brackets are left out, since the range joins the surrounding class.
            if (e == 'd')
                out += inClass ? "0-9" : "[0-9]";
            else if (kMetaCharacters.find(e) != std::string_view::npos)
                out += std::string("\\") + e;
            else
                throw std::invalid_argument(std::string("Pattern escape \\") + e + " has no schema equivalent: " + pattern);
            continue;
        }
        // Inside a class "^", "$", "(" and the quantifier characters are copied without the checks
        // below, so a negated class such as "[^0-9]" is accepted.
        if (inClass) {
            if (c == '[')
                throw std::invalid_argument("Nested character class in pattern: " + pattern);
            if (c == ']')
                inClass = false;
            out += c;
            continue;
        }
        if (quantifierFollows && (c == '?' || c == '+'))
            throw std::invalid_argument("Lazy or possessive quantifiers have no schema equivalent: " + pattern);
        // A closing brace ends a counted quantifier, so "a{2}?" is refused like "a+?".
        afterQuantifier = c == '*' || c == '+' || c == '?' || c == '}';
        switch (c) {
        case '^':
        case '$':
            throw std::invalid_argument("Anchors have no schema equivalent: " + pattern);
        case '(':
            if (i + 1 < pattern.size() && pattern[i + 1] == '?')
                throw std::invalid_argument("Special groups have no schema equivalent: " + pattern);
            break;
        case '[':
            inClass = true;
            break;
        default:
            break;
        }
        out += c;
    }
    if (inClass)
        throw std::invalid_argument("Unclosed character class in pattern: " + pattern);
    return out;
}

}  // namespace oska::yuq2::schemagen
