/*
 * Checks, reshapes and converts number texts with a decimal comma. The text helpers trim first and
 * treat the sign apart from the digits, so blanks between the two are dropped. The lenient
 * conversions first ask isNumeric or isInteger, then normalise the text and parse it, and give 0
 * for text that does not qualify.
 */
#include "util/utf8str/NumberText.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

#include "util/utf8str/Utf8Edit.h"
#include "util/utf8str/Utf8Search.h"

namespace oska::util::utf8str {

namespace {

std::string trimmed(const std::string& text) { return trimString(text, whitespaceChars); }

bool startsWithDigit(const std::string& t) { return !t.empty() && t[0] >= '0' && t[0] <= '9'; }

bool startsWithSign(const std::string& t) { return !t.empty() && (t[0] == '+' || t[0] == '-'); }

// Optional sign and digits; saturates at the 64-bit bounds.
std::int64_t digitsValue(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

std::string prepareNumberText(const std::string& text)
{
    // "- ,5" is taken apart into "-" and ",5" and comes back as "-0,5"; a plus is dropped. The
    // rest is not checked, so "abc" becomes "0abc".
    std::string t = trimmed(text);
    if (t.empty())
        return {};
    std::string sign;
    if (t[0] == '-')
        sign = "-";
    if (startsWithSign(t))
        t = trimmed(t.substr(1));
    if (!startsWithDigit(t))
        t = "0" + t;
    return sign + t;
}

std::string stripSign(const std::string& text)
{
    // Takes off one sign only: "+-5" leaves "-5", which the digit checks then refuse.
    std::string t = trimmed(text);
    if (startsWithSign(t))
        t = trimmed(t.substr(1));
    return t;
}

std::string unsignedPart(const std::string& text)
{
    std::string t = stripSign(trimmed(text));
    // A text that is blank or only a sign counts as "0".
    return t.empty() ? "0" : t;
}

std::string signedNumberText(const std::string& text)
{
    const std::string t = trimmed(text);
    return (startsWith(t, "-") ? "-" : "") + unsignedPart(t);
}

std::string zeroPadUnsigned(const std::string& text, std::size_t width)
{
    return padLeft(unsignedPart(text), width, '0');
}

std::string zeroPad(const std::string& text, std::size_t width)
{
    // The minus is put in front after padding, so "-7" with width 3 gives "-007"; padding the
    // signed text would give "0-7".
    const std::string padded = zeroPadUnsigned(text, width);
    return startsWith(trimmed(text), "-") ? "-" + padded : padded;
}

std::string normalizeNumberString(const std::string& text)
{
    std::string t = trimmed(text);
    const std::string sign = startsWith(t, "-") ? "-" : "";
    t = unsignedPart(t);
    // "-007,50" becomes "-7,50". For "000" no other character is found, the erase empties the text
    // and one zero is put back; "0,5" likewise gets its zero back in front of the comma.
    if (startsWith(t, "0")) {
        t.erase(0, t.find_first_not_of('0'));
        if (t.empty() || t[0] == ',')
            t = "0" + t;
    }
    return sign + t;
}

std::string insertThousandsSeparators(const std::string& text)
{
    if (text.empty())
        return text;
    const bool hasComma = text.find(',') != std::string::npos;
    std::string reversed;
    bool integerPhase = !hasComma;
    int digitsInGroup = 0;
    // Runs from the end so that groups are counted from the decimal comma, or from the last digit
    // when there is none. "-1234567,89" is collected as "98,765.432.1-" and turned round to
    // "-1.234.567,89".
    for (std::size_t i = text.size(); i-- > 0;) {
        const char c = text[i];
        if (!integerPhase) {
            reversed += c;
            integerPhase = c == ',';
            continue;
        }
        if (c == '+' || c == '-') {
            reversed += c;
            break;
        }
        // The dot is written only once a further digit is at hand, and the sign is handled before
        // this test, so "-123" does not become "-.123".
        if (digitsInGroup == 3) {
            reversed += '.';
            digitsInGroup = 0;
        }
        reversed += c;
        ++digitsInGroup;
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

bool isNumeric(const std::string& text)
{
    const std::string trimmedText = trimmed(text);
    if (trimmedText.empty())
        return false;
    // Grouping dots are refused, so "1.234" is not numeric although insertThousandsSeparators
    // writes it.
    const std::string t = stripSign(trimmedText);
    int commas = 0;
    for (char c : t) {
        if (c == ',')
            ++commas;
        else if (c < '0' || c > '9')
            return false;
    }
    return commas <= 1;
}

bool isInteger(const std::string& text)
{
    const std::string t = stripSign(trimmed(text));
    // isDigitsOnly is true for an empty text, so emptiness has to be ruled out here.
    return !t.empty() && isDigitsOnly(t);
}

bool isDigitsOnly(const std::string& text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool hasTwoDecimals(const std::string& text)
{
    const std::string t = trimmed(text);
    // The size test comes before the subtraction, which would wrap around for shorter texts.
    // "12,50" has its comma at index 2, that is 5 - 3.
    return isNumeric(text) && t.size() >= 3 && t[t.size() - 3] == ',';
}

std::string formatDouble(double value, int precision)
{
    char buffer[256];
    // snprintf returns the length the full text needs, even when it was cut off. 1e300 with
    // precision 2 needs 304 characters and so takes the second branch, with 305 bytes for the
    // terminator.
    const int written = std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
    std::string text;
    if (written >= 0 && static_cast<std::size_t>(written) < sizeof buffer) {
        text.assign(buffer, static_cast<std::size_t>(written));
    } else if (written > 0) {
        // Too long for the fixed area: format into a buffer of the needed size.
        text.resize(static_cast<std::size_t>(written) + 1);
        std::snprintf(text.data(), text.size(), "%.*f", precision, value);
        text.resize(static_cast<std::size_t>(written));
    }
    return replaceAll(text, ".", ",");
}

std::string getDecimalPoint()
{
    const std::locale current;
    return std::string(1, std::use_facet<std::numpunct<char>>(current).decimal_point());
}

double toDoubleLenient(const std::string& text)
{
    if (!isNumeric(text) && !isInteger(text))
        return 0.0;
    // The comma becomes the decimal point of the global locale, the same locale the stream is
    // given below; the two must agree or parsing would stop at the point.
    const std::string t = replaceAll(prepareNumberText(text), ",", getDecimalPoint());
    std::istringstream in(t);
    in.imbue(std::locale());
    double value = 0.0;
    // A value beyond the range of double also sets failbit and so yields 0.0.
    if (!(in >> value))
        return 0.0;
    return value;
}

float toFloatLenient(const std::string& text)
{
    const double value = toDoubleLenient(text);
    constexpr double largest = std::numeric_limits<float>::max();
    // Converting a double outside the range of float is undefined, so such values, 1e39 for
    // instance, become infinity before the cast.
    if (value > largest)
        return std::numeric_limits<float>::infinity();
    if (value < -largest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::int64_t toInt64Lenient(const std::string& text)
{
    if (isInteger(text))
        return digitsValue(signedNumberText(text));
    // Decimals are cut off, not rounded: "2,9" gives 2 and "-2,9" gives -2.
    if (isNumeric(text))
        return digitsValue(signedNumberText(textBefore(text, ",")));
    return 0;
}

} // namespace oska::util::utf8str
