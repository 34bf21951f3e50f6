/*
 * Turns the parameter record of one field format into a ValueType: the base type from the context,
 * the restriction steps in order and a short text for the documentation. describeFormat is the
 * entry point; it reads the type code, casts the untyped record to match and lets one helper per
 * kind build the result. The helpers get their regular expressions from datePattern, numberSteps
 * and translateFormPattern, whose exceptions pass through to the caller. No state is kept between
 * calls.
 */
#include "comp/oskayuq2/schemas/gen/FormatTypes.h"

#include <stdexcept>
#include <utility>

#include "comp/oskayuq2/schemas/gen/DatePattern.h"
#include "comp/oskayuq2/schemas/gen/NumberPattern.h"
#include "comp/oskayuq2/schemas/gen/RegexText.h"
#include "rules-runtime/meta/MetaRecords.h"

namespace oska::yuq2::schemagen {

using namespace sorvikrules_52_0;

namespace {

// The star also admits the empty value, so a lower limit on the length has to come from minLength.
const char* const kNoLineBreak = "[^\\n\\r]*";

// The stored forms that the verifiers of the predefined types accept; a type not listed here
// gets only the checks common to all values.
struct PredefinedPattern {
    const char* typeName;
    const char* pattern;
};

// In the e-mail pattern each label of the domain is one letter or digit, optionally followed by up
// to 61 further characters and a closing letter or digit. A label therefore has 1 to 63 characters
// and neither starts nor ends with a hyphen.
const PredefinedPattern kPredefinedPatterns[] = {
    {"Steuernummer", "[0-9]{4}0[0-9]{8}"},
    {"Bundesfinanzamtsnummer", "[0-9]{4}"},
    {"IDNr", "[0-9]{11}"},
    {"EMail", "[a-zA-Z0-9.!#$%&'*+/=?\\^_`{|}~\\-]+@[a-zA-Z0-9]([a-zA-Z0-9\\-]{0,61}[a-zA-Z0-9])?"
              "(\\.[a-zA-Z0-9]([a-zA-Z0-9\\-]{0,61}[a-zA-Z0-9])?)*"},
};

// Maps 0 and negative values to -1, the "no limit" of RestrictionStep. Passing a stored 0 on as
// maxLength would leave only the empty value.
int32_t limit(int32_t value) { return value > 0 ? value : -1; }

// The list ends at its first null pointer; a null list counts as empty.
std::vector<std::string> textList(const char* const* list)
{
    std::vector<std::string> texts;
    for (; list != nullptr && *list != nullptr; ++list)
        texts.emplace_back(*list);
    return texts;
}

// The text built here is documentation only; the checks come from numberSteps. A money amount with
// two decimal places that may be neither negative nor zero reads "GeldBetragMitCent, not negative,
// not zero".
ValueType numberType(const ZahlFormatRecord& f, const FormatContext& c)
{
    std::string doc = f.geldBetrag ? (f.nachkommastellen > 0 ? "GeldBetragMitCent" : "GeldBetragOhneCent") : "Zahl";
    doc += f.negativErlaubt ? ", may be negative" : ", not negative";
    if (!f.nullErlaubt)
        doc += ", not zero";
    return {c.fieldValueType, numberSteps(f, c.separator), doc};
}

ValueType textType(const StringFormatRecord& f, const FormatContext& c)
{
    // The formal check records such a value as "X" without looking at it.
    if (f.ersetzeWertDurchX)
        return {"xs:string", {}, "String, not checked"};
    ValueType type{c.fieldValueType, {}, "String"};
    RestrictionStep lengths;
    lengths.minLength = limit(f.minLaengeGeprueft);
    lengths.maxLength = limit(f.maxLaengeGeprueft);
    if (!f.zeilenumbruchErlaubt)
        lengths.patterns.push_back(kNoLineBreak);
    type.steps.push_back(lengths);
    // The form's pattern needs its own step: patterns within one step are alternatives, so beside
    // kNoLineBreak a value would pass by matching either of them. muster must point to a string,
    // since an empty one, not a null pointer, stands for "no pattern".
    if (*f.muster != '\0')
        type.steps.push_back(patternStep({translateFormPattern(f.muster)}));
    return type;
}

// A type name without a table entry yields no steps, so the base type alone decides about the
// value.
ValueType predefinedType(const VordefiniertFormatRecord& f, const FormatContext& c)
{
    ValueType type{c.fieldValueType, {}, f.typName};
    for (const PredefinedPattern& p : kPredefinedPatterns) {
        if (std::string(p.typeName) == f.typName)
            type.steps.push_back(patternStep({p.pattern}));
    }
    // Only the e-mail address gets the length check of its format.
    if (std::string(f.typName) == "EMail") {
        RestrictionStep lengths;
        lengths.minLength = limit(f.minLaenge);
        lengths.maxLength = limit(f.maxLaenge);
        type.steps.push_back(lengths);
    }
    return type;
}

// Labels belong to values by index. The resize pads a short label list with empty texts and cuts a
// long one, so the two lists have equal length; "JaNein" passes no labels and gets two empty ones.
ValueType enumerationType(std::vector<std::string> values, std::vector<std::string> labels, std::string doc,
                          const FormatContext& c)
{
    RestrictionStep step;
    step.enumeration = std::move(values);
    step.enumerationLabels = std::move(labels);
    step.enumerationLabels.resize(step.enumeration.size());
    return {c.fieldValueType, {step}, std::move(doc)};
}

}  // namespace

// Also names the kinds that describeFormat refuses, which lets its error message say which kind
// was asked for. For an unknown code the exception thrown here replaces that message.
std::string formatKindName(int32_t typeCode)
{
    switch (typeCode) {
    case 0: return "Zahl";
    case 1: return "Text";
    case 2: return "Datum";
    case 3: return "DatumBereich";
    case 4: return "Ja";
    case 5: return "JaNein";
    case 6: return "Vordefiniert";
    case 7: return "Enumeration";
    case 8: return "OffeneEnumeration";
    case 9: return "TabellenEnumeration";
    default: throw std::invalid_argument("Unknown format type code " + std::to_string(typeCode));
    }
}

ValueType describeFormat(int32_t typeCode, const void* record, const FormatContext& c)
{
    // Tested ahead of the switch because the cases dereference the record without a check of their
    // own.
    if (record == nullptr)
        throw std::invalid_argument("Format type code " + std::to_string(typeCode) + " without its record");
    // The void pointer carries no type, so the code alone decides how the record is read; code and
    // record must belong together.
    switch (typeCode) {
    case 0: return numberType(*static_cast<const ZahlFormatRecord*>(record), c);
    case 1: return textType(*static_cast<const StringFormatRecord*>(record), c);
    case 2: {
        const auto& f = *static_cast<const DatumFormatRecord*>(record);
        return {c.fieldValueType, {patternStep({datePattern(f, c.referenceYear)})}, std::string("Datum ") + f.muster};
    }
    case 4: {
        const auto& f = *static_cast<const JaFormatRecord*>(record);
        return enumerationType({f.wertWahr}, {}, "Ja", c);
    }
    case 5: {
        const auto& f = *static_cast<const JaNeinFormatRecord*>(record);
        return enumerationType({f.wertWahr, f.wertFalsch}, {}, "JaNein", c);
    }
    case 6: return predefinedType(*static_cast<const VordefiniertFormatRecord*>(record), c);
    case 7: {
        const auto& f = *static_cast<const EnumerationFormatRecord*>(record);
        return enumerationType(textList(f.werte), textList(f.oberflaechenwerte), "Enumeration", c);
    }
    case 8: {
        // The listed values are suggestions only: any text without line breaks up to the length.
        const auto& f = *static_cast<const OffeneEnumerationFormatRecord*>(record);
        RestrictionStep step;
        step.patterns.push_back(kNoLineBreak);
        step.maxLength = limit(f.maxLaenge);
        return {c.fieldValueType, {step}, "NichtAbgeschlosseneEnumeration"};
    }
    // Codes 3 and 9 arrive here although they have names, as does every unknown code.
    default:
        throw std::invalid_argument("Format type " + formatKindName(typeCode) + " has no schema type here");
    }
}

}  // namespace oska::yuq2::schemagen
