#pragma once

#include "rules-runtime/meta/IFormaleFehlerConstants.h"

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

// A formal error that a form's rules report themselves: its code and the key the table gives it.
struct FormalerFehler {
    int32_t code;
    const char* schluessel;
};

// The formal errors of the partner-key checks, named after their keys; the table's entries of
// these codes are made from them.
namespace formalerfehler {
inline constexpr FormalerFehler mandatoryField{85, fehlerschluessel::mandatoryField};
inline constexpr FormalerFehler uniqueIndex{86, fehlerschluessel::uniqueIndex};
inline constexpr FormalerFehler solitaryIndex{87, fehlerschluessel::solitaryIndex};
} // namespace formalerfehler

} // namespace sorvikrules_52_0
