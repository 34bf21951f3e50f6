#pragma once

#include <string>

namespace sorvikrules_52_0 {

class IIdentifier;
class IDatenIterator;

// The field values of one payload, by field identifier.
class IDaten {
public:
    virtual ~IDaten() = default;

    // The value of the occurrence; empty when absent or when the identifier is null.
    virtual std::string getWert(const IIdentifier* identifier) const = 0;
    // Display text of the occurrence for messages and log lines.
    virtual std::string getAnzeigetext(const IIdentifier* identifier) const = 0;
    // A new iterator over all entries; the caller owns and deletes it.
    virtual IDatenIterator* createIterator() const = 0;
    // Records a value; this default drops it.
    virtual void addWert(const IIdentifier& identifier, const std::string& wert)
    {
        (void)identifier;
        (void)wert;
    }
};

} // namespace sorvikrules_52_0
