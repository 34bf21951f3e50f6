#pragma once
// The simple type that the schema gives the values of one field format.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace oska::yuq2::schemagen {

// One restriction step. A value satisfies the step when it matches one of the patterns (when
// there are any), is one of the enumerated values (when there are any) and has a length within
// the limits (-1: no limit). Patterns of different steps must all match; that is how the schema
// language combines conditions that one regular expression could express only clumsily.
struct RestrictionStep {
    std::vector<std::string> patterns;
    std::vector<std::string> enumeration;
    std::vector<std::string> enumerationLabels;  // display text per enumerated value, may be empty
    int32_t minLength = -1;
    int32_t maxLength = -1;
};

// A step of patterns only.
inline RestrictionStep patternStep(std::vector<std::string> patterns)
{
    RestrictionStep step;
    step.patterns = std::move(patterns);
    return step;
}

struct ValueType {
    std::string base;                    // the type that the first step restricts
    std::vector<RestrictionStep> steps;  // applied in order, every one must hold
    std::string documentation;           // what the form's format says, in a few words
};

}  // namespace oska::yuq2::schemagen
