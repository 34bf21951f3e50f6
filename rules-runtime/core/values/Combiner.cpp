/*
 * Folds values into a running result one add at a time and turns gaps into flags when getErgebnis
 * is asked. The number combiners share add and the gap handling and differ in kombiniere; the date
 * and string ones keep their own state.
 */
#include "rules-runtime/core/values/Combiner.h"

namespace sorvikrules_52_0 {
namespace NumberCombiner {

YUQRationalNumber NumberCombiner::getErgebnis(bool gefiltert) const
{
    if (gefiltert) {
        return YUQRationalNumber(aktuell.getWert(), false, true, true, false);
    }
    if (luecke) {
        // Before the first value both directions are open. After it the combiner decides: a
        // minimum of 3 with a gap may be smaller but not larger.
        return YUQRationalNumber(aktuell.getWert(), false, erster || groesserBeiLuecke(), kleinerMoeglich || erster,
                                 false);
    }
    return aktuell;
}

void NumberCombiner::add(const YUQRationalNumber& wert, const IFormatDefinition* format, bool leereUeberspringen)
{
    // A plain 0 without flags is a real entry and is counted; only a 0 with a flag stands for a
    // missing one.
    const bool leerAlsNull =
        wert.getWert() == 0 && (wert.istNichtVerfuegbar() || wert.getKannGroesserSein() || wert.getKannKleinerSein());
    if (leereUeberspringen && leerAlsNull) {
        markiereUnvollstaendig(format);
        return;
    }
    aktuell = kombiniere(aktuell, wert);
    // Cleared only after kombiniere, which reads it to recognise the first value.
    erster = false;
}

void NumberCombiner::markiereUnvollstaendig(const IFormatDefinition* format)
{
    // Set before kleinerBeiLuecke is asked, because FirstValueCombinerNumber reads it there.
    luecke = true;
    if (!kleinerMoeglich) {
        kleinerMoeglich = kleinerBeiLuecke(format);
    }
}

YUQRationalNumber SummeCombiner::kombiniere(const YUQRationalNumber& bisher, const YUQRationalNumber& wert) const
{
    return bisher + wert;
}

YUQRationalNumber MaxWertCombiner::kombiniere(const YUQRationalNumber& bisher, const YUQRationalNumber& wert) const
{
    // The initial 0 must not take part: max(0, -4) would give 0 for a single -4.
    return erster ? wert : bisher.max(wert);
}

YUQRationalNumber MinWertCombiner::kombiniere(const YUQRationalNumber& bisher, const YUQRationalNumber& wert) const
{
    return erster ? wert : bisher.min(wert);
}

YUQRationalNumber FirstValueCombinerNumber::kombiniere(const YUQRationalNumber& bisher,
                                                       const YUQRationalNumber& wert) const
{
    return erster ? wert : bisher;
}

} // namespace NumberCombiner

namespace DateCombiner {

YUQDate DateCombiner::getErgebnis(bool gefiltert) const
{
    if (!gefiltert && !unvollstaendig) {
        return aktuell;
    }
    return YUQDate(aktuell.getZeitpunkt(), true, aktuell.istNichtVerfuegbar());
}

void DateCombiner::add(const YUQDate& wert, const IFormatDefinition*, bool)
{
    aktuell = kombiniere(aktuell, wert);
}

void DateCombiner::markiereUnvollstaendig(const IFormatDefinition*) { unvollstaendig = true; }

} // namespace DateCombiner

YUQDate FirstValueCombinerDate::getErgebnis(bool gefiltert) const
{
    if (nichtVerfuegbar) {
        return YUQDate::NICHT_VERFUEGBAR;
    }
    const bool ohneDatum = zeitpunkt.is_not_a_date_time();
    // A gap matters only while no date was found; flags of dateless values met earlier are kept.
    return YUQDate(zeitpunkt, leer || gefiltert || (ohneDatum && unvollstaendig), false);
}

void FirstValueCombinerDate::add(const YUQDate& wert, const IFormatDefinition*, bool)
{
    if (!zeitpunkt.is_not_a_date_time()) {
        return;
    }
    leer = leer || wert.istLeer();
    nichtVerfuegbar = nichtVerfuegbar || wert.istNichtVerfuegbar();
    if (wert.hatWert()) {
        zeitpunkt = wert.getZeitpunkt();
    }
}

void FirstValueCombinerString::add(const YUQString& neuerWert, const IFormatDefinition*, bool)
{
    // Texts without content are passed over, so the result stays LEER until one has some.
    if (erster && !neuerWert.getWert().empty()) {
        wert = neuerWert;
        erster = false;
    }
}

} // namespace sorvikrules_52_0
