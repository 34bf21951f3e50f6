#pragma once

#include "rules-runtime/core/iteration/LayerSpec.h"
#include "rules-runtime/core/iteration/OperandSpec.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"
#include "rules-runtime/core/identifiers/SemanticIndexSpec.h"

#include <string>

namespace sorvikrules_52_0 {

class IterationState;

// The identifier an operand without range layers names at a state: -1 layers take
// the state's index (the start layer its sub-area), -6 becomes -4 with the state's
// key as spec. Range layers throw std::invalid_argument.
RtInternalIdentifier getInternenIdentifier(const OperandSpec& operand, const IterationState& zustand);

// The identifier of a state: indices = the state's vector without its sub-area,
// the first -6 becomes -4 with the state's key unless a spec is given.
RtInternalIdentifier identifierAusZustand(const std::string& name, const IterationState& zustand,
                                          const std::string& zweitname, const SemanticIndexSpec& spec);
RtInternalIdentifier identifierAusZustand(const std::string& name, const IterationState& zustand);
// The same with a shared name.
RtInternalIdentifier identifierAusZustand(const FeldName::Zeiger& name, const IterationState& zustand,
                                          const std::string& zweitname, const SemanticIndexSpec& spec);

// An operand naming exactly the identifier: one single-index layer per index.
OperandSpec operandAusIdentifier(const RtInternalIdentifier& identifier);

// "e" gives (-1, -1); "-2", "-4", "-6" that value twice; otherwise the first and
// last pieces at "-" read as decimal integers (boost::bad_lexical_cast when not).
LayerSpec parseIndexToken(const std::string& token);

// The text form name@start@layer...[->zweitname][#template] of an operand.
// A text without start token throws std::invalid_argument.
OperandSpec parseOperand(const std::string& text);

} // namespace sorvikrules_52_0
