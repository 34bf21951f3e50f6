/*
 * Converts numbers and truth values to text through string streams fixed to the classic locale,
 * and back through boost::lexical_cast or such a stream. The public functions are thin wrappers
 * over the templates in the unnamed namespace; the floating-point ones swap decimal point and
 * comma on the way out and in. Refused text surfaces as boost::bad_lexical_cast from the parsers
 * without a default, and the overloads with a default run those parsers inside orDefault, which
 * catches it. Nothing is kept between calls except two constant separator strings.
 */
#include "util/TextConversions.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <locale>
#include <new>
#include <sstream>
#include <typeinfo>

#include <boost/lexical_cast.hpp>

#include "util/utf8str/CaseMapping.h"
#include "util/utf8str/NumberText.h"
#include "util/utf8str/Utf8Edit.h"

namespace oska::util {

namespace {

const std::string& commaText()
{
    static const std::string text = ",";
    return text;
}

const std::string& pointText()
{
    static const std::string text = ".";
    return text;
}

std::ostringstream classicWriter()
{
    std::ostringstream out;
    // A failed write throws instead of returning cut-off text. The locale is set before any
    // output, so no digit grouping from the global locale gets in.
    out.exceptions(std::ios::badbit);
    out.imbue(std::locale::classic());
    return out;
}

template <typename T>
std::string writeClassic(const T& value)
{
    std::ostringstream out = classicWriter();
    out << value;
    return out.str();
}

// The precision counts significant digits, not decimals, and large values switch to exponent form:
// at 4 digits 3.14159 gives "3,142" and 123456 gives "1,235e+05".
template <typename T>
std::string writeGermanFloat(T value, int precision)
{
    std::ostringstream out = classicWriter();
    out << std::setprecision(precision) << value;
    return utf8str::replaceAll(out.str(), pointText(), commaText());
}

template <typename T>
std::string writeHex(T value, bool upperCase)
{
    std::ostringstream out = classicWriter();
    // The cast keeps a std::uint8_t from being written as a character. The width is two digits per
    // byte, so the 8-bit value 10 becomes "0A" or "0a".
    out << std::hex << std::setw(static_cast<int>(2 * sizeof(T))) << std::setfill('0')
        << (upperCase ? std::uppercase : std::nouppercase) << static_cast<unsigned long long>(value);
    return out.str();
}

// Throws the same type as boost::lexical_cast, so callers and orDefault see one kind of refusal.
template <typename T>
[[noreturn]] void refuse()
{
    throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
}

// The form with a default: only conversion refusals are replaced.
template <typename T, typename Parse>
T orDefault(Parse parse, const std::string& text, T defaultValue)
{
    try {
        return parse(text);
    } catch (const std::bad_cast&) {
        // boost::bad_lexical_cast derives from std::bad_cast; other exceptions, such as
        // std::bad_alloc, pass through to the caller.
        return defaultValue;
    }
}

// Boost alone would wrap negative texts around for unsigned targets.
template <typename T>
T parseUnsigned(const std::string& text)
{
    // Blanks are skipped only to find the sign: "-1" would otherwise become 4294967295 in 32 bits.
    // Empty or all-blank text goes on to lexical_cast, which refuses it.
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos && text[first] == '-')
        refuse<T>();
    return boost::lexical_cast<T>(text);
}

template <typename T>
T parseGermanFloat(const std::string& text)
{
    const std::string t =
        utf8str::replaceAll(utf8str::prepareNumberText(text), commaText(), pointText());
    // Under a non-classic global locale fromString takes over, because its stream is fixed to the
    // classic one.
    if (std::locale() != std::locale::classic())
        return fromString<T>(t);
    return boost::lexical_cast<T>(t);
}

template <typename T>
T parseClassicFloat(const std::string& text)
{
    // The extraction below would skip leading blanks, so the first character is checked
    // beforehand. This also refuses ".5", while "+.5" gets through.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '+' || text[0] == '-'))
        refuse<T>();
    std::istringstream in(text);
    in.exceptions(std::ios::badbit);
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    // Reaching the end proves that the number filled the text: "1.5x" stops at the x with eof
    // unset and is refused. A value out of range sets failbit.
    if (in.fail() || !in.eof())
        refuse<T>();
    return value;
}

} // namespace

std::string toString(const short& value) { return writeClassic(value); }
std::string toString(const unsigned short& value) { return writeClassic(value); }
std::string toString(const int& value) { return writeClassic(value); }
std::string toString(const unsigned int& value) { return writeClassic(value); }
std::string toString(const long& value) { return writeClassic(value); }
std::string toString(const unsigned long& value) { return writeClassic(value); }
std::string toString(const long long& value) { return writeClassic(value); }
std::string toString(const unsigned long long& value) { return writeClassic(value); }
std::string toString(bool value) { return value ? "true" : "false"; }
std::string toString(float value) { return writeGermanFloat(value, 4); }
std::string toString(double value) { return writeGermanFloat(value, 13); }
std::string toString(const void* pointer) { return writeClassic(pointer); }

std::string toHexString(std::uint8_t value, bool upperCase) { return writeHex(value, upperCase); }
std::string toHexString(std::uint16_t value, bool upperCase) { return writeHex(value, upperCase); }
std::string toHexString(std::uint32_t value, bool upperCase) { return writeHex(value, upperCase); }
std::string toHexString(unsigned long value, bool upperCase) { return writeHex(value, upperCase); }
std::string toHexString(unsigned long long value, bool upperCase) { return writeHex(value, upperCase); }

bool toBool(const std::string& text)
{
    const std::string lower = utf8str::toLowerUtf8(text);
    for (const char* yes : {"true", "yes", "ja", "ok", "1"})
        if (lower == yes)
            return true;
    for (const char* no : {"false", "no", "nein", "0"})
        if (lower == no)
            return false;
    refuse<bool>();
}

bool toBool(const std::string& text, bool defaultValue)
{
    // The lambda picks the one-argument overload; the bare name toBool would be ambiguous as a
    // template argument. The other forms with a default do the same.
    return orDefault<bool>([](const std::string& t) { return toBool(t); }, text, defaultValue);
}

std::int32_t toInt(const std::string& text) { return boost::lexical_cast<std::int32_t>(text); }

std::int32_t toInt(const std::string& text, std::int32_t defaultValue)
{
    return orDefault<std::int32_t>([](const std::string& t) { return toInt(t); }, text, defaultValue);
}

// Reads 32 bits like toInt, whatever the size of long on the platform.
std::int32_t toLong(const std::string& text) { return boost::lexical_cast<std::int32_t>(text); }

std::int32_t toLong(const std::string& text, std::int32_t defaultValue)
{
    return orDefault<std::int32_t>([](const std::string& t) { return toLong(t); }, text, defaultValue);
}

std::int64_t toInt64(const std::string& text) { return boost::lexical_cast<std::int64_t>(text); }

std::int64_t toInt64(const std::string& text, std::int64_t defaultValue)
{
    return orDefault<std::int64_t>([](const std::string& t) { return toInt64(t); }, text, defaultValue);
}

std::uint32_t toUInt(const std::string& text) { return parseUnsigned<std::uint32_t>(text); }

std::uint32_t toUInt(const std::string& text, std::uint32_t defaultValue)
{
    return orDefault<std::uint32_t>([](const std::string& t) { return toUInt(t); }, text, defaultValue);
}

std::uint64_t toUInt64(const std::string& text) { return parseUnsigned<std::uint64_t>(text); }

std::uint64_t toUInt64(const std::string& text, std::uint64_t defaultValue)
{
    return orDefault<std::uint64_t>([](const std::string& t) { return toUInt64(t); }, text, defaultValue);
}

double toDouble(const std::string& text) { return parseGermanFloat<double>(text); }

double toDouble(const std::string& text, double defaultValue)
{
    return orDefault<double>([](const std::string& t) { return toDouble(t); }, text, defaultValue);
}

float toFloat(const std::string& text) { return parseGermanFloat<float>(text); }

float toFloat(const std::string& text, float defaultValue)
{
    return orDefault<float>([](const std::string& t) { return toFloat(t); }, text, defaultValue);
}

template <>
float fromString<float>(const std::string& text)
{
    return parseClassicFloat<float>(text);
}

template <>
double fromString<double>(const std::string& text)
{
    return parseClassicFloat<double>(text);
}

char16_t* duplicateWideString(const char16_t* text)
{
    if (!text)
        return nullptr;
    std::size_t length = 0;
    while (text[length] != 0)
        ++length;
    // calloc supplies the terminator: for a text of two units it clears three, and only the first
    // two are overwritten. The block must go to free(), not delete[].
    auto* copy = static_cast<char16_t*>(std::calloc(length + 1, sizeof(char16_t)));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, text, length * sizeof(char16_t));
    return copy;
}

} // namespace oska::util
