#pragma once

#include "rules-runtime/core/iteration/OperandSpec.h"
#include "rules-runtime/core/identifiers/SemanticIndexSpec.h"

#include <cstdint>
#include <string>

namespace sorvikrules_52_0 {

class IterationState;

// How an operand obtains the key of a semantic index: not at all (mode 0), from
// the value of a key-field operand (mode 1) or as a fixed spec (mode 2).
class SemanticIndexTemplate {
public:
    static constexpr uint32_t OHNE = 0;
    static constexpr uint32_t SCHLUESSELOPERAND = 1;
    static constexpr uint32_t FESTE_SPEC = 2;

    SemanticIndexTemplate();
    explicit SemanticIndexTemplate(const OperandSpec& schluesselOperand);
    explicit SemanticIndexTemplate(const SemanticIndexSpec& spec);
    SemanticIndexTemplate(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate(SemanticIndexTemplate&& other) noexcept;
    SemanticIndexTemplate& operator=(SemanticIndexTemplate other) noexcept;
    virtual ~SemanticIndexTemplate() = default;

    // Mode 2 with a literal key text.
    static SemanticIndexTemplate ausText(const std::string& schluessel);
    // Kind 0 gives mode 0, kind 2 mode 2, kind 1 mode 1 with the operand of the key field.
    static SemanticIndexTemplate ausSpec(const SemanticIndexSpec& spec);

    // Mode 2: the stored index spec; mode 1 at a state that is not empty: a kind-1 spec of the
    // key operand resolved at the state; otherwise an empty spec.
    SemanticIndexSpec aufloesen(const IterationState& zustand) const;

    uint32_t getModus() const { return modus; }
    const SemanticIndexSpec& getSpec() const { return spec; }
    const OperandSpec& getSchluesselOperand() const { return schluesselOperand; }

    void swap(SemanticIndexTemplate& other) noexcept;
    // By mode (signed), spec, key operand.
    bool operator<(const SemanticIndexTemplate& other) const;

private:
    uint32_t modus;
    SemanticIndexSpec spec;
    OperandSpec schluesselOperand;
};

inline void swap(SemanticIndexTemplate& a, SemanticIndexTemplate& b) noexcept { a.swap(b); }

} // namespace sorvikrules_52_0
