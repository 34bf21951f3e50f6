#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sorvikrules_52_0 {

// What the id of a formal-error entry counts: a runtime formal-error code, the error id of a
// predefined field type, or nothing (an entry that only documents an error key).
enum class FormalFehlerIdArt { Code, FehlerId, Keine };

// One entry of the formal-error table.
struct FormalFehlerEintrag {
    FormalFehlerIdArt art;
    int32_t id;
    const char* fieldtype; // null: none
    const char* errorKey;
    const char* errorText;  // with the table's German placeholders
};

// The compiled formal-error table, in document order.
std::span<const FormalFehlerEintrag> formaleFehlerEintraege();

// The error key of a runtime formal-error code, as the table gives it ("" where it names
// none); std::out_of_range for a code the table does not have.
const std::string& formalFehlerSchluessel(int32_t code);

// The embedded formal-error document (JSON): "formalErrors" with one entry per
// standard text and "parameters" documenting the placeholders.
std::string formaleFehlerDokument();

} // namespace sorvikrules_52_0
