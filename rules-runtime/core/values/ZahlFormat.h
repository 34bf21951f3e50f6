#pragma once

namespace sorvikrules_52_0 {

class IFormatDefinition;

// The format's dynamic type is exactly the number format; false for null.
bool istZahlFormat(const IFormatDefinition* format);
// Whether an empty field taken as 0 might hide a negative value: only a number format that
// forbids negatives rules it out; any other format, or none, answers true.
bool erlaubtNegativeWerte(const IFormatDefinition* format);

} // namespace sorvikrules_52_0
