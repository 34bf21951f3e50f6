#pragma once

#include <stdexcept>
#include <string>

namespace sorvikrules_52_0 {

// A value that does not fit its field's format (raised by field conversion).
class FormalUngueltigException : public std::runtime_error {
public:
    explicit FormalUngueltigException(const std::string& meldung) : std::runtime_error(meldung) {}
};

} // namespace sorvikrules_52_0
