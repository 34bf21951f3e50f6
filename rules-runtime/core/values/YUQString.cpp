/*
 * Joins texts while merging their flags: the result is leer only if both parts are, and
 * unavailable as soon as one part is.
 */
#include "rules-runtime/core/values/YUQString.h"

namespace sorvikrules_52_0 {

const YUQString YUQString::LEER("", true, false);
const YUQString YUQString::NICHT_VERFUEGBAR("", false, true);

YUQString YUQString::operator+(const YUQString& other) const
{
    return YUQString(wert + other.wert, leer && other.leer, nichtVerfuegbar || other.nichtVerfuegbar);
}

YUQString YUQString::operator+(const std::string& text) const
{
    return YUQString(wert + text, leer && text.empty(), nichtVerfuegbar);
}

} // namespace sorvikrules_52_0
