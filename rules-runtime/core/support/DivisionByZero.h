#pragma once

#include <stdexcept>
#include <string>

namespace sorvikrules_52_0 {

// Raised when an invalid number is asked for its integer part.
class DivisionByZero : public std::runtime_error {
public:
    explicit DivisionByZero(const std::string& meldung) : std::runtime_error(meldung) {}
};

} // namespace sorvikrules_52_0
