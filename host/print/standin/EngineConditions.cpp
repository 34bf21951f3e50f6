/*
 * Answers a condition by name from its template attributes and the variables of the format state.
 * One store is chosen first, the innermost available, and variables are read through it; without a
 * store, lookups count as failed rather than stopping the evaluation. Names unknown here yield no
 * answer, which differs from false.
 */
#include "host/print/standin/EngineConditions.h"

#include <cstdlib>

namespace oska::print2 {

namespace {

const FormatStateVariables* innermostStore(const FormatState& state)
{
    BaseIntrusivePtr<FormatStateVariables> store;
    if (state.getScopeVariables(store, FormatState::SCOPE_LOCAL) ||
        state.getScopeVariables(store, FormatState::SCOPE_GLOBAL))
        return store.get();  // the state keeps the store alive
    return nullptr;
}

std::string parameterOf(const TemplateAttributes& parameter, const std::string& name)
{
    const auto it = parameter.find(name);
    return it == parameter.end() ? std::string() : it->second;
}

// "${name}" becomes the variable's text; anything else stays.
std::string expand(const std::string& text, const FormatStateVariables* store)
{
    // Only a text that starts with "${" and ends with "}" is replaced: "${n}" is looked up as "n",
    // "a${n}" stays. An unknown variable gives the empty text.
    if (text.size() < 3 || text.compare(0, 2, "${") != 0 || text.back() != '}')
        return text;
    std::string value;
    if (store)
        store->getStringVariable(text.substr(2, text.size() - 3), value);
    return value;
}

} // namespace

std::optional<bool> evaluateEngineCondition(const std::string& name, const TemplateAttributes& parameter,
                                            const FormatState& state)
{
    const FormatStateVariables* store = innermostStore(state);
    if (name == "Bedingung_istWahr")
        return true;
    if (name == "Bedingung_istGesetzt")
        return store && store->hasVariable(parameterOf(parameter, "varname"));
    if (name == "Bedingung_variablenWert") {
        std::string value;
        const bool gleich = store && store->getStringVariable(parameterOf(parameter, "varname"), value) &&
                            value == parameterOf(parameter, "varstringwert");
        // Negation also covers a missing variable: with "ja" the condition is then true.
        return parameterOf(parameter, "negiert") == "ja" ? !gleich : gleich;
    }
    if (name == "Bedingung_arithmetisch") {
        // strtol reads the leading number and gives 0 if there is none, so an unset variable
        // compares as 0.
        const long links = std::strtol(expand(parameterOf(parameter, "wert1"), store).c_str(), nullptr, 10);
        const long rechts = std::strtol(expand(parameterOf(parameter, "wert2"), store).c_str(), nullptr, 10);
        const std::string operation = parameterOf(parameter, "operation");
        if (operation == "groesser")
            return links > rechts;
        if (operation == "kleiner")
            return links < rechts;
        // Any other operation, even a missing one, tests for equality.
        return links == rechts;
    }
    return std::nullopt;
}

} // namespace oska::print2
