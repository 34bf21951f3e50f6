#pragma once
// The XML schema of a data type's tax XML, written from the data type's compiled-in records: the
// root element with its header attributes, one complex type per container (its fields in the
// order of the field table, then its sub-containers in the order of the container records, each
// with its maximum number of occurrences), and one simple type per field format. It describes
// the payload that the tax-XML reader accepts without warnings and that the writer produces.

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "rules-runtime/meta/MetaRecords.h"

namespace oska::yuq2::schemagen {

struct SchemaSource {
    const sorvikrules_52_0::MetaDatenartRecord* datenart;
    const sorvikrules_52_0::MetaContainerRecord* containers;        // ends with a null path
    const sorvikrules_52_0::MetaFeldRecord* const* fieldTable;      // arrays end with a null path
    std::set<std::pair<uint32_t, uint32_t>> permittedCharacters;    // inclusive code-point ranges
    uint32_t referenceYear;
};

// Throws std::invalid_argument when the records describe something the schema cannot say
// faithfully (see FormatTypes.h), or are inconsistent (a field outside every container, a
// container before its parent, two children of one name).
std::string generateDataTypeSchema(const SchemaSource& source);

}  // namespace oska::yuq2::schemagen
