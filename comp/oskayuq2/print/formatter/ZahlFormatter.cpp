/*
 * Formats numbers, money and areas, and supplies the plain pass-through that other formatters
 * inherit. A number gets its decimal comma first, then two fixed decimals if the field asks for
 * them, then thousands separators; printed and Kennzahl text are the same.
 */
#include "comp/oskayuq2/print/formatter/Formatter.h"

#include <algorithm>

#include "util/utf8str/NumberText.h"
#include "util/utf8str/Utf8Codec.h"
#include "util/utf8str/Utf8Edit.h"
#include "util/utf8str/Utf8Substring.h"

namespace oska::print2::businesslogic::formatter {

namespace u8 = oska::util::utf8str;

std::string digitsOnly(const std::string& text)
{
    std::string ziffern;
    std::copy_if(text.begin(), text.end(), std::back_inserter(ziffern), [](char c) { return c >= '0' && c <= '9'; });
    return ziffern;
}

// Splits from the right: "12345" gives "1/23/45". Padding to five digits keeps the first part from
// being empty, so "7" gives "0/00/07".
std::string formatFlaecheHaAM(const std::string& text)
{
    const std::string t = u8::padLeft(text, 5, '0');
    return t.substr(0, t.size() - 4) + "/" + t.substr(t.size() - 4, 2) + "/" + t.substr(t.size() - 2);
}

// A value without decimal comma counts as whole cents.
std::string insertCentComma(const std::string& text)
{
    const std::size_t laenge = u8::lengthUtf8(text);
    // Short values are padded, so "5" means "0,05" and "12" means "0,12", while "12345" becomes
    // "123,45".
    if (laenge == 0)
        return "0,00";
    if (laenge == 1)
        return "0,0" + text;
    if (laenge == 2)
        return "0," + text;
    if (text.find(',') != std::string::npos)
        return text;
    return u8::leftUtf8(text, laenge - 2) + "," + u8::rightUtf8(text, 2);
}

std::string DefaultFormatter::format(const FieldContext& context, std::string* kennzahlWert) const
{
    const std::string wert = context.feld->getWert();
    if (kennzahlWert)
        *kennzahlWert = wert;
    return wert;
}

std::string ZahlFormatter::format(const FieldContext& context, std::string* kennzahlWert) const
{
    std::string t = context.feld->getWert();
    const std::string format = context.feld->getFormat();
    // Leaves before the separators are inserted, since a year must not be grouped like an amount.
    if (format == "JJJJ")
        return t;  // the Kennzahl text stays as it was
    if (format == "ha/a/m") {
        t = formatFlaecheHaAM(t);
    } else {
        // Must precede insertCentComma, which looks for a comma only: "1234.56" would otherwise
        // become "1234.,56".
        std::replace(t.begin(), t.end(), '.', ',');
        if (context.feld->getNachkommastellen() == 2)
            t = insertCentComma(t);
        t = u8::insertThousandsSeparators(t);
    }
    if (kennzahlWert)
        *kennzahlWert = t;
    return t;
}

} // namespace oska::print2::businesslogic::formatter
