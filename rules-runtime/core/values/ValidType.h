#pragma once

#include <cstdint>

namespace sorvikrules_52_0 {

// Three-valued answer of a rule test. Rules only ask whether an answer is
// NICHT_ERFUELLT; UNSICHER_ERFUELLT marks a test that holds on the strength of empty,
// zero-counted, cut or filtered data.
enum ValidType : int32_t {
    ERFUELLT = 0,
    UNSICHER_ERFUELLT = 1,
    NICHT_ERFUELLT = 2,
};

} // namespace sorvikrules_52_0
