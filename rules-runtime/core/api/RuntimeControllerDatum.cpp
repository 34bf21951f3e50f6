/*
 * Reads dates from fields and texts, takes them apart, calculates with them and builds them from
 * numbers. A YUQDate carries a point in time together with separate flags for empty and not
 * available, and the methods here pass those flags on from their inputs. Field values go through
 * getWert and the field's format definition to a parser, with partly known dates completed to one
 * end of their span first. Component access, differences and additions are left to the
 * YUQRationalNumber and YUQDate constructors, which receive a unit constant.
 */
#include "rules-runtime/core/api/RuntimeController.h"

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"
#include "rules-runtime/meta/DatumsMuster.h"
#include "rules-runtime/meta/FormatDefinitionDatum.h"
#include "rules-runtime/meta/TeilbekanntesDatum.h"

#include <limits>

namespace sorvikrules_52_0 {
namespace {

using boost::posix_time::ptime;

// Boost's special value for a missing point in time; it says nothing about why it is missing,
// which is what the flags of YUQDate are for.
const ptime KEIN_ZEITPUNKT{boost::posix_time::not_a_date_time};

// With both flags false the result is neither empty nor unavailable and still has no point in
// time, as for a field whose format is not a date.
YUQDate ohneDatum(bool leer, bool nichtVerfuegbar) { return YUQDate(KEIN_ZEITPUNKT, leer, nichtVerfuegbar); }

// The truncated value when it fits the calendar helpers' parameter type, else 0
// (which no calendar accepts): a huge number must not wrap into a valid day.
template <typename Ziel>
Ziel kalenderTeil(const YUQRationalNumber& zahl)
{
    // For uint16_t the value 65537 would wrap to 1 in a plain cast; here it becomes 0. The
    // comparison is done in int64_t so that the limit itself is not narrowed.
    const int64_t wert = zahl.ganzzahl();
    return wert < 0 || wert > static_cast<int64_t>(std::numeric_limits<Ziel>::max()) ? Ziel{0}
                                                                                       : static_cast<Ziel>(wert);
}

// Flags of a date built from numbers: not available when any input is, empty when any
// input stands for an empty field.
template <typename... Zahlen>
YUQDate gebautesDatum(const ptime& zeitpunkt, const Zahlen&... zahlen)
{
    // Unavailable is tested before empty and wins: an empty day with an unavailable month gives
    // NICHT_VERFUEGBAR. An empty input alone keeps the given point in time and just sets the flag.
    if ((zahlen.istNichtVerfuegbar() || ...)) {
        return YUQDate::NICHT_VERFUEGBAR;
    }
    return YUQDate(zeitpunkt, (zahlen.istLeer() || ...), false);
}

// True for an exact number, one not marked as possibly greater or smaller than its stored value.
bool ohneGrenzen(const YUQRationalNumber& zahl) { return !zahl.getKannGroesserSein() && !zahl.getKannKleinerSein(); }

} // namespace

// The checks run in a fixed order: a field without a date format yields no date and no flags even
// if it is empty, then the flags of the value are passed on, then an unknown year makes the date
// unavailable. Completing a partly known date has to come before parsing, and it uses the start of
// the span.
YUQDate RuntimeController::getDatum(const RtInternalIdentifier& identifier) const
{
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(metaDaten->getFormatDefinition(identifier.getName()));
    const YUQString wert = getWert(identifier);
    if (format == nullptr) {
        return ohneDatum(false, false);
    }
    if (wert.istLeer() || wert.istNichtVerfuegbar()) {
        return ohneDatum(wert.istLeer(), wert.istNichtVerfuegbar());
    }
    DatumsPaar paar{wert.getWert(), format->getMuster()};
    if (istJahrUnbekannt(paar)) {
        return YUQDate::NICHT_VERFUEGBAR;
    }
    if (format->istTeilbekannt()) {
        ergaenzeTeilbekanntesDatum(paar, DatumsGrenze::ANFANG);
    }
    return YUQDate(parseDatumMitJahr(paar, metaDaten->getVZJahr()), false, false);
}

YUQDate RuntimeController::getPruefdatum() const
{
    // Cuts the time of day to midnight. A special value such as not_a_date_time has no calendar
    // day to extract and is passed through as it is.
    return YUQDate(pruefzeitpunkt.is_special() ? pruefzeitpunkt : ptime(pruefzeitpunkt.date()), false, false);
}

YUQDate RuntimeController::getPruefzeitpunkt() const { return YUQDate(pruefzeitpunkt, false, false); }

YUQDate RuntimeController::getJahresbeginn() const
{
    const ptime* beginn = metaDaten->getJahresbeginn();
    // A null pointer means that no start of year is set and becomes a date without a point in
    // time.
    return YUQDate(beginn != nullptr ? *beginn : KEIN_ZEITPUNKT, false, false);
}

// The component getters differ just in the unit constant; the constructor does the extraction and
// deals with dates that have no value.
YUQRationalNumber RuntimeController::getJahr(const YUQDate& d) const { return YUQRationalNumber(d, JAHR); }
YUQRationalNumber RuntimeController::getMonat(const YUQDate& d) const { return YUQRationalNumber(d, MONAT); }
YUQRationalNumber RuntimeController::getTag(const YUQDate& d) const { return YUQRationalNumber(d, TAG); }
YUQRationalNumber RuntimeController::getStunde(const YUQDate& d) const { return YUQRationalNumber(d, STUNDE); }
YUQRationalNumber RuntimeController::getMinute(const YUQDate& d) const { return YUQRationalNumber(d, MINUTE); }
YUQRationalNumber RuntimeController::getSekunde(const YUQDate& d) const { return YUQRationalNumber(d, SEKUNDE); }

// The differences hand both dates over in the order given, so swapping a and b at a call site is
// not neutral.
YUQRationalNumber RuntimeController::differenzJahre(const YUQDate& a, const YUQDate& b) const
{
    return YUQRationalNumber(a, b, JAHR);
}
YUQRationalNumber RuntimeController::differenzMonate(const YUQDate& a, const YUQDate& b) const
{
    return YUQRationalNumber(a, b, MONAT);
}
YUQRationalNumber RuntimeController::differenzTage(const YUQDate& a, const YUQDate& b) const
{
    return YUQRationalNumber(a, b, TAG);
}
YUQRationalNumber RuntimeController::differenzStunden(const YUQDate& a, const YUQDate& b) const
{
    return YUQRationalNumber(a, b, STUNDE);
}
YUQRationalNumber RuntimeController::differenzMinuten(const YUQDate& a, const YUQDate& b) const
{
    return YUQRationalNumber(a, b, MINUTE);
}
YUQRationalNumber RuntimeController::differenzSekunden(const YUQDate& a, const YUQDate& b) const
{
    return YUQRationalNumber(a, b, SEKUNDE);
}

// The additions use the constructor taking a date, an amount and a unit, so the amount keeps its
// own flags up to that point.
YUQDate RuntimeController::addiereJahre(const YUQDate& d, const YUQRationalNumber& n) const { return YUQDate(d, n, JAHR); }
YUQDate RuntimeController::addiereMonate(const YUQDate& d, const YUQRationalNumber& n) const { return YUQDate(d, n, MONAT); }
YUQDate RuntimeController::addiereTage(const YUQDate& d, const YUQRationalNumber& n) const { return YUQDate(d, n, TAG); }
YUQDate RuntimeController::addiereStunden(const YUQDate& d, const YUQRationalNumber& n) const
{
    return YUQDate(d, n, STUNDE);
}
YUQDate RuntimeController::addiereMinuten(const YUQDate& d, const YUQRationalNumber& n) const
{
    return YUQDate(d, n, MINUTE);
}
YUQDate RuntimeController::addiereSekunden(const YUQDate& d, const YUQRationalNumber& n) const
{
    return YUQDate(d, n, SEKUNDE);
}

// Months 1 to 3 give 1, month 4 gives (4 - 1) / 3 + 1 = 2 and month 12 gives 11 / 3 + 1 = 4. The
// availability and bound flags of the month carry over to the quarter.
YUQRationalNumber RuntimeController::getQuartal(const YUQDate& datum) const
{
    const YUQRationalNumber monat = getMonat(datum);
    const int64_t m = monat.ganzzahl();
    // Month 0 needs its own case: integer division truncates -1 / 3 to 0, so the formula would
    // report quarter 1.
    const int quartal = m == 0 ? 0 : static_cast<int>((m - 1) / 3 + 1);
    return YUQRationalNumber(quartal, monat.istNichtVerfuegbar(), monat.getKannGroesserSein(),
                             monat.getKannKleinerSein(), false);
}

YUQDate RuntimeController::nurDatum(const YUQDate& datum) const
{
    if (!datum.hatWert()) {
        return datum;
    }
    return YUQDate(ptime(datum.getZeitpunkt().date()), datum.istLeer(), datum.istNichtVerfuegbar());
}

// Rebuilds the time from hours, minutes and seconds, which drops the calendar day and any fraction
// of a second. A date without a value is returned unchanged with its flags.
YUQDate RuntimeController::nurUhrzeit(const YUQDate& datum) const
{
    if (!datum.hatWert()) {
        return datum;
    }
    const auto tageszeit = datum.getZeitpunkt().time_of_day();
    // The namespace prefix is required: inside the class the unqualified name finds the member
    // erzeugeUhrzeit, which hides the free function.
    return YUQDate(sorvikrules_52_0::erzeugeUhrzeit(static_cast<uint32_t>(tageszeit.hours()),
                                                    static_cast<uint32_t>(tageszeit.minutes()),
                                                    static_cast<uint32_t>(tageszeit.seconds())),
                   datum.istLeer(), datum.istNichtVerfuegbar());
}

// One unavailable part makes the result unavailable, one empty part makes it empty; unavailable
// takes precedence.
YUQDate RuntimeController::kombiniereDatumUndUhrzeit(const YUQDate& datum, const YUQDate& uhrzeit) const
{
    if (datum.istNichtVerfuegbar() || uhrzeit.istNichtVerfuegbar()) {
        return YUQDate::NICHT_VERFUEGBAR;
    }
    return YUQDate(sorvikrules_52_0::kombiniereDatumUndUhrzeit(datum.getZeitpunkt(), uhrzeit.getZeitpunkt()),
                   datum.istLeer() || uhrzeit.istLeer(), false);
}

YUQDate RuntimeController::erzeugeDatum(const YUQRationalNumber& tag, const YUQRationalNumber& monat,
                                        const YUQRationalNumber& jahr) const
{
    ptime zeitpunkt = KEIN_ZEITPUNKT;
    // A part that is zero after truncation leaves the date without a point in time. The flags
    // still come from the numbers, so an empty input is reported as empty.
    if (tag.ganzzahl() != 0 && monat.ganzzahl() != 0 && jahr.ganzzahl() != 0) {
        zeitpunkt = sorvikrules_52_0::erzeugeDatum(kalenderTeil<uint16_t>(tag), kalenderTeil<uint16_t>(monat),
                                                   kalenderTeil<uint16_t>(jahr));
    }
    return gebautesDatum(zeitpunkt, tag, monat, jahr);
}

// The century is the leading part of the year: 20 and 24 give 100 * 20 + 24 = 2024. A year of 0 is
// allowed, giving 2000, whereas a century of 0 is not, and a year with open bounds yields no point
// in time.
YUQDate RuntimeController::erzeugeDatumMitJahrhundert(const YUQRationalNumber& tag, const YUQRationalNumber& monat,
                                                      const YUQRationalNumber& jahrhundert,
                                                      const YUQRationalNumber& jahr) const
{
    ptime zeitpunkt = KEIN_ZEITPUNKT;
    if (tag.ganzzahl() != 0 && monat.ganzzahl() != 0 && jahrhundert.ganzzahl() != 0 && ohneGrenzen(jahr)) {
        // The sum is wrapped in a number again so that kalenderTeil can check its range: century
        // 700 gives 70000, which becomes 0 instead of wrapping to 4464.
        const YUQRationalNumber vollesJahr(RationalNumber(100 * jahrhundert.ganzzahl() + jahr.ganzzahl()), false,
                                           false, false, false);
        zeitpunkt = sorvikrules_52_0::erzeugeDatum(kalenderTeil<uint16_t>(tag), kalenderTeil<uint16_t>(monat),
                                                   kalenderTeil<uint16_t>(vollesJahr));
    }
    return gebautesDatum(zeitpunkt, tag, monat, jahrhundert, jahr);
}

YUQDate RuntimeController::erzeugeUhrzeit(const YUQRationalNumber& stunde, const YUQRationalNumber& minute,
                                          const YUQRationalNumber& sekunde) const
{
    ptime zeitpunkt = KEIN_ZEITPUNKT;
    // Zero is a valid hour, minute or second, so unlike in erzeugeDatum there is no test for it;
    // each number must be available and exact instead. The lambda is called on the spot and takes
    // pointers because an initializer_list cannot hold references.
    const bool verwendbar = [](std::initializer_list<const YUQRationalNumber*> zahlen) {
        for (const auto* z : zahlen) {
            if (z->istNichtVerfuegbar() || !ohneGrenzen(*z)) {
                return false;
            }
        }
        return true;
    }({&stunde, &minute, &sekunde});
    if (verwendbar) {
        zeitpunkt = sorvikrules_52_0::erzeugeUhrzeit(kalenderTeil<uint32_t>(stunde), kalenderTeil<uint32_t>(minute),
                                                     kalenderTeil<uint32_t>(sekunde));
    }
    return gebautesDatum(zeitpunkt, stunde, minute, sekunde);
}

// The text is parsed as given, without the unknown-year test or the completion of partly known
// dates that getDatum applies. An empty text gives no date and sets neither flag.
YUQDate RuntimeController::getDatumAusText(const std::string& text, const std::string& muster) const
{
    if (text.empty()) {
        return ohneDatum(false, false);
    }
    return YUQDate(parseDatumMitJahr(DatumsPaar{text, muster}, metaDaten->getVZJahr()), false, false);
}

// Unlike getDatum this takes the pattern from the caller, completes the date without asking a
// format definition, and parses without the year from the metadata. The unknown-year test must
// come before the completion, which works on the same pair.
YUQDate RuntimeController::getDatumMitGrenze(const YUQString& wert, bool anfang, const std::string& muster) const
{
    if (wert.istLeer() || wert.istNichtVerfuegbar()) {
        return ohneDatum(wert.istLeer(), wert.istNichtVerfuegbar());
    }
    DatumsPaar paar{wert.getWert(), muster};
    if (istJahrUnbekannt(paar)) {
        return YUQDate::NICHT_VERFUEGBAR;
    }
    ergaenzeTeilbekanntesDatum(paar, DatumsGrenze::waehle(anfang));
    return YUQDate(parseDatum(paar), false, false);
}

YUQDate RuntimeController::getDatumMitGrenze(const RtInternalIdentifier& identifier, bool anfang,
                                             const std::string& muster) const
{
    return getDatumMitGrenze(getWert(identifier), anfang, muster);
}

// Splits a range value into two date and pattern pairs and parses the one that belongs to the
// requested limit. A value without content passes on its flags before the format is looked at; a
// format that is not a date range gives no date and no flags.
YUQDate RuntimeController::bereichsGrenze(const RtInternalIdentifier& identifier, const DatumsGrenze& grenze) const
{
    const YUQString wert = getWert(identifier);
    if (!wert.hatWert()) {
        return ohneDatum(wert.istLeer(), wert.istNichtVerfuegbar());
    }
    const auto* format =
        dynamic_cast<const FormatDefinitionDatumBereich*>(metaDaten->getFormatDefinition(identifier.getName()));
    if (format == nullptr) {
        return ohneDatum(false, false);
    }
    const uint32_t jahr = metaDaten->getVZJahr();
    const DarstellungsInformation darstellung(metaDaten->getDezimaltrenner(), modus->getDarstellungsParameter(), jahr);
    const auto paare = zerlegeDatumBereich(wert.getWert(), format->getTrenner(), format->getMuster(),
                                           darstellung.brauchtAbschliessendenPunkt(format->getMuster()), jahr,
                                           format->getBereichsArt());
    // Any limit other than ANFANG selects the second pair. The reference stays valid because paare
    // lives until the end of the method.
    const DatumsPaar& paar = grenze.getWert() == DatumsGrenze::ANFANG.getWert() ? paare.first : paare.second;
    return YUQDate(parseErgaenztesDatum(paar, grenze, jahr), false, false);
}

// Start and end resolve the operand to an identifier in the same way and differ just in the limit,
// so changes to the parsing belong in bereichsGrenze.
YUQDate RuntimeController::getBereichsanfang(const IterationState& zustand, const OperandSpec& operand) const
{
    return bereichsGrenze(getInternenIdentifier(zustand, operand), DatumsGrenze::ANFANG);
}

YUQDate RuntimeController::getBereichsende(const IterationState& zustand, const OperandSpec& operand) const
{
    return bereichsGrenze(getInternenIdentifier(zustand, operand), DatumsGrenze::ENDE);
}

} // namespace sorvikrules_52_0
