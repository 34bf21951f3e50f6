/*
 * Decides which semantic index an operand gets when it is resolved at an iteration state. The mode
 * selects the source: nothing, a key operand resolved at the state, or a stored spec. The member
 * that a mode does not use keeps its default value, so it does not disturb comparisons.
 */
#include "rules-runtime/core/iteration/SemanticIndexTemplate.h"

#include "rules-runtime/core/iteration/IterationState.h"
#include "rules-runtime/core/iteration/OperandAufloesung.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_52_0 {

SemanticIndexTemplate::SemanticIndexTemplate() : modus(OHNE) {}

SemanticIndexTemplate::SemanticIndexTemplate(const OperandSpec& operand)
    : modus(SCHLUESSELOPERAND), schluesselOperand(operand)
{
}

SemanticIndexTemplate::SemanticIndexTemplate(const SemanticIndexSpec& s) : modus(FESTE_SPEC), spec(s) {}

// Leaves the source in mode 0 with an empty spec and a default operand.
SemanticIndexTemplate::SemanticIndexTemplate(SemanticIndexTemplate&& other) noexcept : SemanticIndexTemplate()
{
    swap(other);
}

SemanticIndexTemplate& SemanticIndexTemplate::operator=(SemanticIndexTemplate other) noexcept
{
    swap(other);
    return *this;
}

SemanticIndexTemplate SemanticIndexTemplate::ausText(const std::string& schluessel)
{
    return SemanticIndexTemplate(SemanticIndexSpec(schluessel));
}

SemanticIndexTemplate SemanticIndexTemplate::ausSpec(const SemanticIndexSpec& s)
{
    if (s.istWert()) {
        return SemanticIndexTemplate(s);
    }
    // A key-field spec without a key field falls through to mode 0.
    if (s.istSchluesselfeld() && s.getSchluesselfeld() != nullptr) {
        return SemanticIndexTemplate(operandAusIdentifier(*s.getSchluesselfeld()));
    }
    return SemanticIndexTemplate();
}

SemanticIndexSpec SemanticIndexTemplate::aufloesen(const IterationState& zustand) const
{
    if (modus == FESTE_SPEC) {
        return spec;
    }
    // A key operand can only be resolved with indices from a state; at an empty state the result
    // is the same as without a semantic index.
    if (modus == SCHLUESSELOPERAND && !zustand.istLeer()) {
        return SemanticIndexSpec(getInternenIdentifier(schluesselOperand, zustand));
    }
    return SemanticIndexSpec();
}

void SemanticIndexTemplate::swap(SemanticIndexTemplate& other) noexcept
{
    std::swap(modus, other.modus);
    spec.swap(other.spec);
    schluesselOperand.swap(other.schluesselOperand);
}

// The last step compares operands, which may in turn compare their own templates.
bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const
{
    if (modus != other.modus) {
        return static_cast<int32_t>(modus) < static_cast<int32_t>(other.modus);
    }
    if (spec < other.spec) {
        return true;
    }
    if (other.spec < spec) {
        return false;
    }
    return schluesselOperand < other.schluesselOperand;
}

} // namespace sorvikrules_52_0
