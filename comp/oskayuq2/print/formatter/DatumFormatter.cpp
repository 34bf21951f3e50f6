/*
 * Turns date and date-range values into printed text and, on request, into the digits shown beside
 * the Kennzahl. Single dates are rearranged by the field's date format, with the assessment year
 * added where the value lacks one. Ranges are printed unchanged; for a few fields their Kennzahl
 * text is cut to the assessment year.
 */
#include "comp/oskayuq2/print/formatter/Formatter.h"

namespace oska::print2::businesslogic::formatter {

namespace {

// Characters from position `von` (counted from 1), at most `anzahl`; throws std::out_of_range past the end.
std::string teil(const std::string& text, std::size_t von, std::size_t anzahl) { return text.substr(von - 1, anzahl); }

// The length test comes first because the unsigned subtraction would wrap for a text shorter than
// the ending.
bool endetMit(const std::string& text, const std::string& ende)
{
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// The three range fields whose Kennzahl text is cut to the assessment year.
bool istJahresbereichsFeld(const std::string& id)
{
    // The leading slash makes the whole last path segment match, so a longer number with the same
    // tail does not.
    for (const char* ende : {"/0500703", "/0501903", "/0503903"})
        if (endetMit(id, ende))
            return true;
    return false;
}

} // namespace

// With year 2021, "MM" turns "03" into "03.2021" for both texts, "TTMM" turns "3112" into
// "31.12.", and "JJJJMMTT" turns "20211231" into "31.12.2021"; the last two leave the Kennzahl
// text empty. An unlisted format prints the raw value.
std::string DatumFormatter::format(const FieldContext& context, std::string* kennzahlWert) const
{
    const std::string w = context.feld->getWert();
    const std::string f = context.feld->getDatumsformat();
    const std::string& jahr = context.veranlagungszeitraum;
    std::string gedruckt = w;
    std::string kennzahl = digitsOnly(w);
    if (f == "MM") {
        gedruckt = w + "." + jahr;
        kennzahl = gedruckt;
    } else if (f == "TTMM") {
        gedruckt = teil(w, 1, 2) + "." + teil(w, 3, 2) + ".";
        kennzahl.clear();
    } else if (f == "TT.MM.") {
        gedruckt = w + jahr;
    } else if (f == "JJJJMMTT") {
        gedruckt = teil(w, 7, 2) + "." + teil(w, 5, 2) + "." + teil(w, 1, 4);
        kennzahl.clear();
    }
    if (kennzahlWert)
        *kennzahlWert = kennzahl;
    return gedruckt;
}

std::string DatumBereichFormatter::format(const FieldContext& context, std::string* kennzahlWert) const
{
    const std::string w = context.feld->getWert();
    if (!kennzahlWert)
        return w;
    const std::string d = digitsOnly(w);
    // 21 characters is the length of "01.01.2021-31.12.2021", whose 16 digits put the years at
    // positions 5 and 13.
    if (w.size() != 21 || !istJahresbereichsFeld(context.feld->getId())) {
        *kennzahlWert = d;
        return w;
    }
    const std::string& jahr = context.veranlagungszeitraum;
    const std::string startJahr = teil(d, 5, 4);
    const std::string endJahr = teil(d, 13, 4);
    std::string start = teil(d, 1, 4);
    std::string ende = teil(d, 9, 4);
    // Years of four digits compare correctly as text. A range wholly before or after the year gets
    // the marker; one from 2020 to 2022 passes on for 2021.
    if ((startJahr < jahr && endJahr < jahr) || (startJahr > jahr && endJahr > jahr)) {
        *kennzahlWert = "keinWert";
        return w;
    }
    // For 2021, "15.11.2020-20.02.2021" becomes "01012002": the start moves to 1 January, the end
    // stays.
    if (startJahr < jahr)
        start = "0101";
    if (endJahr > jahr)
        ende = "3112";
    *kennzahlWert = start + ende;
    return w;
}

} // namespace oska::print2::businesslogic::formatter
