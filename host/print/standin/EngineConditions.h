#pragma once
// The conditions that the engine itself knows: Bedingung_istWahr,
// Bedingung_istGesetzt, Bedingung_variablenWert and Bedingung_arithmetisch.

#include <optional>
#include <string>

#include "host/print/iface/FormatState.h"
#include "host/print/standin/PrintTemplate.h"

namespace oska::print2 {

// The answer of an engine condition, or nothing when `name` is none of them.
std::optional<bool> evaluateEngineCondition(const std::string& name, const TemplateAttributes& parameter,
                                            const FormatState& state);

} // namespace oska::print2
