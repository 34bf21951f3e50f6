/*
 * Expresses the limits of a number format as regular expressions, which cannot compare numbers and
 * so must spell out the permitted digits position by position. numberSteps first refuses the
 * limits it cannot express, then adds up to three steps: the shape with its lengths, the rule for
 * zero, and the maximum. A value must pass all steps, while the patterns inside one step are
 * alternatives. atMostPattern supplies the maximum and relies on the shape step for the permitted
 * number of digits.
 */
#include "comp/oskayuq2/schemas/gen/NumberPattern.h"

#include <algorithm>
#include <stdexcept>

#include "comp/oskayuq2/schemas/gen/RegexText.h"

namespace oska::yuq2::schemagen {

namespace {

// The formal check refuses values with more than 15 digits in all.
constexpr int kMaxDigits = 15;

// Escaping matters for ".", which would otherwise match any character.
std::string separatorPattern(char separator) { return literal(std::string(1, separator)); }

// "[0-9]{0,n}", "" for n <= 0.
std::string upToDigits(int n) { return n <= 0 ? "" : "[0-9]{0," + std::to_string(n) + "}"; }

// With three digits and no leading zeros this gives "(0|[1-9][0-9]{0,2})": zero stands alone,
// everything else starts with 1 to 9.
std::string integerPart(int maxDigits, bool leadingZerosAllowed)
{
    if (maxDigits == 1)
        return "[0-9]";
    if (leadingZerosAllowed)
        return "[0-9]{1," + std::to_string(maxDigits) + "}";
    return "(0|[1-9]" + upToDigits(maxDigits - 1) + ")";
}

}  // namespace

// A value is at most the maximum if its integer part is smaller, with any decimals, or equal with
// a fraction that is not larger. For "200000.00", two decimals, "," and no leading zeros the
// result is "((0|[1-9][0-9]{0,4}|1[0-9]{5}),[0-9]{2}|200000,00)".
std::string atMostPattern(const std::string& maximum, int decimals, char separator, bool leadingZerosAllowed)
{
    if (maximum.empty() || maximum.find('-') != std::string::npos)
        throw std::invalid_argument("Only a non-negative maximum value has a pattern: '" + maximum + "'");
    // Only the first "." or "," splits the text. In "1.000,50" the comma lands in the fraction and
    // the digit test refuses the value, so grouped thousands are not misread.
    const size_t point = maximum.find_first_of(".,");
    std::string integer = maximum.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : maximum.substr(point + 1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!std::all_of(integer.begin(), integer.end(), isDigit) || !std::all_of(fraction.begin(), fraction.end(), isDigit))
        throw std::invalid_argument("Maximum value is no plain decimal number: '" + maximum + "'");
    // The size of the integer part is used as its magnitude below, so leading zeros must go. A
    // text of zeros only is erased completely and becomes "0" again.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (integer.empty())
        integer = "0";
    // Values carry exactly `decimals` places, so digits beyond them only round the bound down.
    fraction.resize(static_cast<size_t>(decimals), '0');

    const std::string zeros = leadingZerosAllowed ? "0*" : "";
    const std::string decimalPart = decimals > 0 ? separatorPattern(separator) + digits(decimals) : "";
    std::vector<std::string> smallerIntegers;
    if (integer.size() >= 2) {  // the integers with fewer digits
        smallerIntegers.push_back("0");
        smallerIntegers.push_back("[1-9]" + upToDigits(static_cast<int>(integer.size()) - 2));
    }
    // With several digits the first one starts at 1, because shorter numbers are already listed. A
    // single digit starts at 0: a maximum of 5 gives "[0-4]", a maximum of 0 gives nothing.
    for (const std::string& below : fixedWidthBelow(integer, integer.size() > 1 ? 1 : 0))
        smallerIntegers.push_back(below);

    std::vector<std::string> alternatives;
    // For an integer part of 0 the list is empty, and anyOf would throw.
    if (!smallerIntegers.empty())
        alternatives.push_back(zeros + anyOf(smallerIntegers) + decimalPart);
    std::string equal = zeros + integer;
    // With an equal integer part the fraction decides: "50" gives "([0-4][0-9]|50)".
    if (decimals > 0) {
        std::vector<std::string> fractions = fixedWidthBelow(fraction, 0);
        fractions.push_back(fraction);
        equal += separatorPattern(separator) + anyOf(fractions);
    }
    alternatives.push_back(equal);
    return alternatives.size() == 1 ? alternatives.front() : anyOf(alternatives);
}

std::vector<RestrictionStep> numberSteps(const sorvikrules_52_0::ZahlFormatRecord& format, char separator)
{
    int decimals = format.nachkommastellen;
    const int maxDecimals = format.maxNachkommastellen;
    // Accepted are no decimals at all, or a fixed number whose maximum is the same or -1. Two
    // places with a maximum of four, or none with a maximum of two, are refused.
    if (decimals <= 0 && maxDecimals < 1)
        decimals = 0;  // no decimal separator at all
    else if (!(decimals > 0 && (maxDecimals == decimals || maxDecimals == -1)))
        throw std::invalid_argument("Number formats with a range of decimal places have no pattern here");
    if (format.maxVorkommastellen == 0)
        throw std::invalid_argument("A number format without integer digits accepts no value");
    // Decimals count towards the 15 digits, so two of them leave at most 13 integer digits even
    // where the format allows more. A negative maxVorkommastellen sets no limit of its own.
    int integerDigits = kMaxDigits - decimals;
    if (format.maxVorkommastellen > 0)
        integerDigits = std::min(integerDigits, static_cast<int>(format.maxVorkommastellen));
    if (!std::string(format.minWert).empty())
        throw std::invalid_argument("Number formats with a minimum value have no pattern here");

    std::vector<RestrictionStep> steps;
    RestrictionStep shape;
    shape.patterns.push_back(std::string(format.negativErlaubt ? "-?" : "") +
                             integerPart(integerDigits, format.fuehrendeNullenErlaubt) +
                             (decimals > 0 ? separatorPattern(separator) + digits(decimals) : ""));
    if (format.minLaengeGeprueft > 0)
        shape.minLength = format.minLaengeGeprueft;
    if (format.maxLaengeGeprueft > 0)
        shape.maxLength = format.maxLaengeGeprueft;
    steps.push_back(shape);

    // The shape step has already fixed sign, digits and separator, so one digit from 1 to 9
    // anywhere proves the value is not zero: "0,05" passes, "0,00" does not.
    if (!format.nullErlaubt)
        steps.push_back(patternStep({".*[1-9].*"}));
    else if (format.negativErlaubt)
        steps.push_back(patternStep({"[0-9].*", "-.*[1-9].*"}));  // zero carries no sign

    if (!std::string(format.maxWert).empty()) {
        RestrictionStep atMost;
        atMost.patterns.push_back(atMostPattern(format.maxWert, decimals, separator, format.fuehrendeNullenErlaubt));
        // Must be an alternative in the same step; as a step of its own it would demand that every
        // value be negative.
        if (format.negativErlaubt)
            atMost.patterns.push_back("-.*");  // every negative value lies below a non-negative maximum
        steps.push_back(atMost);
    }
    return steps;
}

}  // namespace oska::yuq2::schemagen
