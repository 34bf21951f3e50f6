#pragma once

#include <stdexcept>
#include <string>

namespace sorvikrules_52_0 {

// Raised when presentation settings carry a value that cannot be used.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    explicit UngueltigeDarstellungsInformationException(const std::string& meldung) : std::runtime_error(meldung) {}
};

} // namespace sorvikrules_52_0
