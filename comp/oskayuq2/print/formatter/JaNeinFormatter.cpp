/*
 * Prints yes/no fields and enumeration values through texts and switches that the template keeps
 * in the format state. Yes/no texts come from the global scope and may embed the value, while the
 * value that means yes and the enumeration switch come from the local scope.
 */
#include "comp/oskayuq2/print/formatter/Formatter.h"

#include "comp/oskayuq2/print/fixations/PrintVariablen.h"
#include "util/utf8str/Utf8Edit.h"

namespace oska::print2::businesslogic::formatter {

namespace {

const std::string PLATZHALTER_WERT = "${wert}";

// Gives an empty string when there is no state or no such scope, which einsetzen then turns into
// the plain value.
std::string variable(const FieldContext& context, FormatState::variable_scope_t scope, const std::string& name)
{
    BaseIntrusivePtr<FormatStateVariables> store;
    std::string wert;
    if (context.state && context.state->getScopeVariables(store, scope))
        store->getStringVariable(name, wert);
    return wert;
}

// The text with every "${wert}" replaced by the value; the value itself when the text is empty.
std::string einsetzen(const std::string& text, const std::string& wert)
{
    // With value "7", "Nr. ${wert}" becomes "Nr. 7", and a text without the placeholder is printed
    // as it stands.
    return text.empty() ? wert : oska::util::utf8str::replaceAll(text, PLATZHALTER_WERT, wert);
}

} // namespace

// Does not test the value: the field always gets the "true" texts, whatever it contains.
std::string JaFormatter::format(const FieldContext& context, std::string* kennzahlWert) const
{
    const std::string w = context.feld->getWert();
    if (kennzahlWert)
        *kennzahlWert = einsetzen(variable(context, FormatState::SCOPE_GLOBAL, K_TRUE_KENNZAHLTEXT), w);
    return einsetzen(variable(context, FormatState::SCOPE_GLOBAL, K_TRUE_DRUCKTEXT), w);
}

std::string JaNeinFormatter::format(const FieldContext& context, std::string* kennzahlWert) const
{
    const std::string w = context.feld->getWert();
    std::string wahr = variable(context, FormatState::SCOPE_GLOBAL, K_TRUE_DRUCKTEXT);
    std::string falsch = variable(context, FormatState::SCOPE_GLOBAL, K_FALSE_DRUCKTEXT);
    // The literal values replace the template's printed texts by fixed words. The Kennzahl texts
    // still come from the template, and the choice between yes and no is still made by jaWert.
    if (w == "true" || w == "false") {
        wahr = "Ja";
        falsch = "Nein";
    }
    std::string jaWert;
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (context.state && context.state->getScopeVariables(lokal, FormatState::SCOPE_LOCAL) &&
        lokal->hasVariable("jaWert"))
        lokal->getStringVariable("jaWert", jaWert);
    // With jaWert "1", the value "1" selects the yes texts and any other value the no texts.
    const bool ja = w == jaWert;
    if (kennzahlWert)
        *kennzahlWert = einsetzen(
            variable(context, FormatState::SCOPE_GLOBAL, ja ? K_TRUE_KENNZAHLTEXT : K_FALSE_KENNZAHLTEXT), w);
    return einsetzen(ja ? wahr : falsch, w);
}

std::string EnumerationFormatter::format(const FieldContext& context, std::string* kennzahlWert) const
{
    const std::string w = context.feld->getWert();
    if (kennzahlWert)
        *kennzahlWert = w;
    BaseIntrusivePtr<FormatStateVariables> lokal;
    // The presence of the variable is the switch, its content is not read. The pointer tests come
    // first, since the lookup goes through both objects. The Kennzahl text keeps the raw value
    // either way.
    if (context.printDaten && context.state && context.state->getScopeVariables(lokal, FormatState::SCOPE_LOCAL) &&
        lokal->hasVariable("oberflaechenwertDrucken"))
        return context.printDaten->getOberflaechenwert(context.feld->getId(), w);
    return w;
}

} // namespace oska::print2::businesslogic::formatter
