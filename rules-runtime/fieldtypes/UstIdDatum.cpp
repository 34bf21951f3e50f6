/*
 * Gives the VAT-id checks one narrow access to date validation and to the current year by German
 * local date.
 */
#include "rules-runtime/fieldtypes/UstIdDatum.h"

#include "rules-runtime/core/values/GermanLocalTime.h"
#include "rules-runtime/meta/DatumsMuster.h"

namespace sorvikrules_52_0::ustid {

bool ustidDatumGueltig(const std::string& text, const std::string& muster) {
    return istGueltigesDatum(text, muster);
}

int32_t ustidAktuellesJahr() { return static_cast<int32_t>(germanLocalToday().year()); }

} // namespace sorvikrules_52_0::ustid
