// Small demonstration of the utility library: conversions, UTF-8 text,
// German number texts, dates, the permitted-character check and the XML
// stream writer. Replaced by the command-line host once the plug-in loads.
#include <iostream>
#include <string>

#include "util/OskaDate.h"
#include "util/TextConversions.h"
#include "util/Version.h"
#include "util/XmlStreamWriter.h"
#include "util/utf8str/CaseMapping.h"
#include "util/utf8str/NumberText.h"
#include "util/utf8str/PermittedChars.h"
#include "util/utf8str/Utf8String.h"

namespace util = oska::util;
namespace utf8 = oska::util::utf8str;

// Prints a label and the computed result side by side, block by block. Nothing is compared with an
// expected value, so the output has to be read to judge it.
int main()
{
    // The blanks at both ends give trimString something to remove.
    const std::string amount = " 1234567,891 ";
    // The literal is split after \x9F because a hex escape takes in every hex digit that follows,
    // and the "e" of "enbau" is one.
    const std::string name = "Stra\xC3\x9F" "enbau M\xC3\xBCller";  // Straßenbau Müller

    std::cout << "Conversions\n"
              << "  toInt(\"+12\")            = " << util::toInt("+12") << '\n'
              << "  toDouble(\"-,5\")         = " << util::toDouble("-,5") << '\n'
              << "  toString(3.14159f)      = " << util::toString(3.14159f) << '\n'
              << "  toBool(\"Ja\")            = " << util::toString(util::toBool("Ja")) << '\n'
              << "  toInt(\"x\", -1)          = " << util::toInt("x", -1) << '\n';

    // The thousands line trims the amount twice, once for the label and once for the call, so that
    // input and result can be compared without the outer blanks.
    std::cout << "German number texts\n"
              << "  normalize(\" 007,50 \")   = " << utf8::normalizeNumberString(" 007,50 ") << '\n'
              << "  thousands(" << utf8::trimString(amount, utf8::whitespaceChars) << ") = "
              << utf8::insertThousandsSeparators(utf8::trimString(amount, utf8::whitespaceChars)) << '\n'
              << "  zeroPad(\"-5\", 3)        = " << utf8::zeroPad("-5", 3) << '\n'
              << "  formatDouble(3.14159, 2) = " << utf8::formatDouble(3.14159, 2) << '\n';

    // ß and ü take two bytes each, so the 17 characters of the name fill 19 bytes. A cut after
    // five bytes would fall inside ß, which makes 5 a telling length for leftUtf8.
    std::cout << "UTF-8 text\n"
              << "  length(" << name << ")  = " << utf8::lengthUtf8(name) << " code points, " << name.size()
              << " bytes\n"
              << "  toUpper                 = " << utf8::toUpperUtf8(name) << '\n'
              << "  left 5                  = " << utf8::leftUtf8(name, 5) << '\n'
              << "  permitted               = " << (utf8::containsOnlyPermittedChars(name, false) ? "yes" : "no")
              << '\n'
              << "  joinWithOder            = " << utf8::joinWithOder({"Einzelunternehmen", "GbR", "OHG"}) << '\n';

    util::OskaDate stamp;
    // Fills stamp from year, month, day, hour, minute and second run together in 14 digits, so it
    // has to come before the format call below.
    util::OskaDate::parse("20210115140509", stamp);
    std::cout << "Dates\n"
              << "  20210115140509          = " << stamp.format("%d.%m.%Y %H:%M:%S") << '\n'
              << "  day number of 1.1.2021  = " << util::SimpleDate(2021, 1, 1).dayNumber() << '\n';

    std::string xml;
    // The writer holds a pointer to xml, which therefore has to be declared first and outlive it.
    util::xml::XmlStreamWriter writer(&xml, "UTF-8", true);
    writer.setDefaultNamespace("http://example.org/auswahllisten");
    writer.writeStartDocument();
    writer.writeStartElement("Auswahlliste");
    writer.writeAttribute("version", util::getPluginInterfaceVersion());
    // The value holds &, < and >, which cannot all stand unchanged in XML text; the next call
    // covers the empty value.
    writer.writeTextElement("Wert", "GbR & Co. <KG>");
    writer.writeTextElement("Wert", "");
    writer.writeEndDocument();
    std::cout << "XML stream writer\n" << xml << "\n";
    return 0;
}
