#pragma once

#include <string>

namespace sorvikrules_52_0 {

class IIdentifier;

// Walk over the per-field KUVO entries of one payload block.
class IKuvoDatenIterator {
public:
    virtual ~IKuvoDatenIterator() = default;

    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    // Owned by the iterator; valid while it stays on the entry.
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

} // namespace sorvikrules_52_0
