#pragma once

// The calendar services that the VAT-id checks of birth numbers use.

#include <cstdint>
#include <string>

namespace sorvikrules_52_0::ustid {

// Fixed-position date test of a text against a pattern such as "yyMMdd".
bool ustidDatumGueltig(const std::string& text, const std::string& muster);

// The current year of the German local date.
int32_t ustidAktuellesJahr();

} // namespace sorvikrules_52_0::ustid
