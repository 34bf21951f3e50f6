#pragma once
// Writes the form's print template from its metadata records: one vordruck per
// top-level section, a block per container, a wiederholungsblock per repeated
// container, a feld per field.

#include <string>

#include "rules-runtime/meta/MetaRecords.h"

namespace oska::yuq2::templategen {

struct TemplateSource {
    const sorvikrules_52_0::MetaContainerRecord* container;
    const sorvikrules_52_0::MetaFeldRecord* const* felder;
};

std::string generatePrintTemplate(const TemplateSource& source);

} // namespace oska::yuq2::templategen
