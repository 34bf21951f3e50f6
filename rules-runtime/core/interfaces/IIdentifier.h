#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// A field occurrence as it crosses library borders: name, index vector, sub-area number.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    virtual const std::string& getName() const = 0;
    virtual const std::vector<int32_t>& getIndizes() const = 0;
    virtual uint32_t getUsb() const = 0;
    virtual IIdentifier* clone() const = 0;
};

} // namespace sorvikrules_52_0
