#pragma once

#include <string>

namespace sorvikrules_52_0 {

class IIdentifier;

// Walk over all entries of an IDaten. A new iterator stands on the first entry:
// while hasNext(), read getIdentifier()/getWert(), then next().
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    // Owned by the iterator; valid while it stays on the entry.
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

} // namespace sorvikrules_52_0
