#pragma once

#include <string>

namespace sorvikrules_52_0 {

class IIdentifier;
class IKuvoDatenIterator;

// KUVO data of one payload block: the two block identifiers and a reference
// id per field occurrence. Implemented by the plug-in.
class IKuvoDaten {
public:
    virtual ~IKuvoDaten() = default;

    // The reference id stored for the occurrence; empty when none or null.
    virtual std::string getWert(const IIdentifier* identifier) const = 0;
    // Stores the reference id, replacing an earlier one.
    virtual void setWert(const IIdentifier& identifier, const std::string& referenzId) = 0;
    virtual std::string getKuvoId() const = 0;
    virtual void setKuvoId(const std::string& kuvoId) = 0;
    virtual std::string getVerifikationsId() const = 0;
    virtual void setVerifikationsId(const std::string& verifikationsId) = 0;
    // A new iterator over the entries; the caller owns it.
    virtual IKuvoDatenIterator* createIterator() const = 0;
};

} // namespace sorvikrules_52_0
