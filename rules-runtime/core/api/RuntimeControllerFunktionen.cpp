/*
 * Rounds numbers, takes absolute values, cuts substrings and measures text length for fields or
 * ready values. Overloads that take a field identifier fetch its number with getZahl and pass it
 * to the overload for numbers, so each rounding mode is set in one place. Text functions read
 * through the iteration state and hand the source's empty and unavailable marks on to their
 * result. Every method is const.
 */
#include "rules-runtime/core/api/RuntimeController.h"

#include "rules-runtime/core/support/RuntimeUtf8.h"

#include <algorithm>

namespace sorvikrules_52_0 {

YUQRationalNumber RuntimeController::rundeAuf(const YUQRationalNumber& zahl, int32_t kommastellen) const
{
    return zahl.runde(kommastellen, AUFRUNDEN);
}

YUQRationalNumber RuntimeController::rundeAb(const YUQRationalNumber& zahl, int32_t kommastellen) const
{
    return zahl.runde(kommastellen, ABRUNDEN);
}

YUQRationalNumber RuntimeController::rundeKaufmaennisch(const YUQRationalNumber& zahl, int32_t kommastellen) const
{
    return zahl.runde(kommastellen, KAUFMAENNISCH);
}

YUQRationalNumber RuntimeController::rundeAuf(const RtInternalIdentifier& identifier, int32_t kommastellen) const
{
    return rundeAuf(getZahl(identifier), kommastellen);
}

YUQRationalNumber RuntimeController::rundeAb(const RtInternalIdentifier& identifier, int32_t kommastellen) const
{
    return rundeAb(getZahl(identifier), kommastellen);
}

YUQRationalNumber RuntimeController::rundeKaufmaennisch(const RtInternalIdentifier& identifier,
                                                        int32_t kommastellen) const
{
    return rundeKaufmaennisch(getZahl(identifier), kommastellen);
}

YUQRationalNumber RuntimeController::betrag(const YUQRationalNumber& zahl) const { return zahl.betrag(); }

YUQRationalNumber RuntimeController::betrag(const IterationState& zustand, const OperandSpec& operand) const
{
    return getZahl(zustand, operand).betrag();
}

YUQString RuntimeController::getTeilstring(const IterationState& zustand, const OperandSpec& operand, int32_t von,
                                           int32_t bis) const
{
    // Kept in a local because text below is a reference into it.
    const YUQString wert = getString(zustand, operand);
    const std::string& text = wert.getWert();
    std::string teil;
    // Characters von to bis - 1; nothing when the text is shorter than bis.
    if (!text.empty() && von >= 0 && bis >= von && static_cast<uint64_t>(bis) <= utf8Laenge(text)) {
        // The third argument is a length, not an end: von 1 and bis 3 take 2 characters from index
        // 1.
        teil = utf8Teilstring(text, static_cast<std::size_t>(von), static_cast<std::size_t>(bis - von));
    }
    // The marks come from the source field, so a range that does not fit gives empty text without
    // being marked empty itself.
    return YUQString(std::move(teil), wert.istLeer(), wert.istNichtVerfuegbar());
}

YUQRationalNumber RuntimeController::getZahlAusTeilstring(const IterationState& zustand, const OperandSpec& operand,
                                                          int32_t von, int32_t bis) const
{
    const YUQString teil = getTeilstring(zustand, operand, von, bis);
    const std::string& text = teil.getWert();
    // all_of holds for an empty range, so an empty substring goes to RationalNumber(text), not to
    // the zero branch.
    const bool nurZiffern =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A sign, blank or separator makes the whole result 0: "12" becomes 12, while "1-" becomes 0.
    const RationalNumber wert = nurZiffern ? RationalNumber(text) : RationalNumber(0);
    // Here the unavailable mark comes before the empty mark, the reverse of the YUQString
    // constructor used above.
    return YUQRationalNumber(wert, teil.istNichtVerfuegbar(), teil.istLeer(), false, false);
}

YUQRationalNumber RuntimeController::getLaenge(const IterationState& zustand, const OperandSpec& operand) const
{
    const YUQString wert = getWert(getInternenIdentifier(zustand, operand));
    // Counts with utf8Laenge, the same measure that getTeilstring checks bis against.
    return YUQRationalNumber(RationalNumber(static_cast<int64_t>(utf8Laenge(wert.getWert()))),
                             wert.istNichtVerfuegbar(), wert.istLeer(), false, false);
}

YUQString RuntimeController::erzeugeString(const std::string& text) const { return YUQString(text, false, false); }

} // namespace sorvikrules_52_0
