#pragma once
// The simple type of each kind of field format: numbers, texts, dates, ticks, yes/no,
// predefined types and enumerations, as the formal check of a field value accepts them.

#include <cstdint>
#include <string>

#include "comp/oskayuq2/schemas/gen/ValueType.h"

namespace oska::yuq2::schemagen {

struct FormatContext {
    char separator;               // the data type's decimal separator
    uint32_t referenceYear;       // the year of dates without a year
    std::string fieldValueType;   // the schema type every checked value derives from
};

// `record` is the format parameter record that the type code names (MetaRecords.h). Throws
// std::invalid_argument for a format that has no faithful schema type here.
ValueType describeFormat(int32_t typeCode, const void* record, const FormatContext& context);

// The prefix of the schema type names of a format type code ("Zahl", "Text", ...).
std::string formatKindName(int32_t typeCode);

}  // namespace oska::yuq2::schemagen
