#pragma once

#include "rules-runtime/core/values/DarstellungsParameter.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace sorvikrules_52_0::testformular {

// The text of the exception a call raises; "" when it raises none.
inline std::string fehlerVon(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Presentation parameters from (key, value) pairs.
inline DarstellungsParameter parameter(std::initializer_list<std::pair<const char*, const char*>> werte) {
    DarstellungsParameter p;
    for (const auto& [k, w] : werte) {
        p.set(k, w);
    }
    return p;
}

} // namespace sorvikrules_52_0::testformular
