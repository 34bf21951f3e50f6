#pragma once

namespace sorvikrules_52_0 {

class IFormatDefinition;

// The format's dynamic type is exactly the number format; false for null.
bool istZahlFormat(const IFormatDefinition* format);
// For the number format its setting that admits negative values; true for any other or no format.
bool erlaubtNegativeWerte(const IFormatDefinition* format);

} // namespace sorvikrules_52_0
