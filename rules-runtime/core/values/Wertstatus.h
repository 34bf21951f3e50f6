#pragma once

#include <cstdint>

namespace sorvikrules_52_0 {

// Status of one field occurrence in a run.
enum class Wertstatus : int32_t {
    WERT = 0,              // it has a value
    LEER = 1,              // available, but without a value
    NICHT_VERFUEGBAR = 2,  // a formal error was recorded for it, or its key cannot be resolved
};

} // namespace sorvikrules_52_0
