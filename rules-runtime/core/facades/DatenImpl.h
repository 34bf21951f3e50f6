#pragma once

#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/IDatenIterator.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"

#include <map>
#include <string>

namespace sorvikrules_52_0 {

// Self-contained value store over an ordered map, used by the single-value
// validation of a field.
class DatenImpl : public IDaten {
public:
    using WerteMap = std::map<RtExternalIdentifier, std::string>;

    DatenImpl() = default;
    ~DatenImpl() override = default;

    std::string getWert(const IIdentifier* identifier) const override;
    std::string getAnzeigetext(const IIdentifier* identifier) const override;
    IDatenIterator* createIterator() const override;
    // An identifier added before keeps its first value.
    void addWert(const IIdentifier& identifier, const std::string& wert) override;

private:
    WerteMap werte;
};

class DatenIteratorImpl : public IDatenIterator {
public:
    DatenIteratorImpl(DatenImpl::WerteMap::const_iterator anfang, DatenImpl::WerteMap::const_iterator ende,
                      const DatenImpl& daten);

    bool hasNext() const override;
    void next() override;
    const IIdentifier* getIdentifier() const override;
    std::string getWert() const override;

private:
    DatenImpl::WerteMap::const_iterator aktuell;
    DatenImpl::WerteMap::const_iterator ende;
    const DatenImpl* daten;
};

// Display text of an occurrence: "/[" usb "]/" followed by the path parts with
// their indices; container parts keep their indices only when there is one
// index per part. An occurrence without indices gets empty brackets.
std::string bildeAnzeigetext(const IIdentifier& identifier);

} // namespace sorvikrules_52_0
