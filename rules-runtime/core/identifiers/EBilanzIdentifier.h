#pragma once

#include "rules-runtime/core/interfaces/IIdentifier.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// One E-Bilanz field occurrence in the payload form (names with ":" and ".").
class EBilanzExternalIdentifier : public IIdentifier {
public:
    // The name is decoded into the payload form.
    explicit EBilanzExternalIdentifier(const IIdentifier& identifier);
    EBilanzExternalIdentifier(const EBilanzExternalIdentifier& other);

    const std::string& getName() const override { return name; }
    const std::vector<int32_t>& getIndizes() const override { return indizes; }
    uint32_t getUsb() const override { return usb; }
    EBilanzExternalIdentifier* clone() const override;

    bool operator==(const IIdentifier& other) const;
    bool operator<(const IIdentifier& other) const;

private:
    std::string name;
    std::vector<int32_t> indizes;
    uint32_t usb;
};

// One occurrence in both forms: the rule form as its own name, the payload form beside it.
class EBilanzIdentifier : public IIdentifier {
public:
    explicit EBilanzIdentifier(const IIdentifier& identifier);
    EBilanzIdentifier(const EBilanzIdentifier& other);

    const std::string& getName() const override { return name; }
    const std::vector<int32_t>& getIndizes() const override { return nutzdatenIdentifier.getIndizes(); }
    uint32_t getUsb() const override { return nutzdatenIdentifier.getUsb(); }
    EBilanzIdentifier* clone() const override;

    const EBilanzExternalIdentifier& getNutzdatenIdentifier() const { return nutzdatenIdentifier; }

    bool operator==(const IIdentifier& other) const;
    bool operator<(const IIdentifier& other) const;

private:
    std::string name;
    EBilanzExternalIdentifier nutzdatenIdentifier;
};

// Order of identifiers as the E-Bilanz map keys them: name byte-wise, then the
// indices as signed numbers (shorter first on a common prefix), then the sub-area
// number as a signed number.
bool eBilanzKleiner(const IIdentifier& a, const IIdentifier& b);
bool eBilanzGleich(const IIdentifier& a, const IIdentifier& b);

struct EBilanzOrdnung {
    bool operator()(const EBilanzExternalIdentifier& a, const EBilanzExternalIdentifier& b) const
    {
        return eBilanzKleiner(a, b);
    }
};

// Every occurrence translated during one run, keyed by its payload form. Only grows,
// so references into it stay valid for the run.
using EBilanzWertMap = std::map<EBilanzExternalIdentifier, EBilanzIdentifier, EBilanzOrdnung>;

// The rule form of an occurrence: the identifier itself when it is one already,
// else the map's entry for its payload form (created on first use).
const EBilanzIdentifier& uebersetzeIdentifier(EBilanzWertMap& wertMap, const IIdentifier& identifier);
// The payload form of an occurrence given in either form.
const EBilanzExternalIdentifier& nutzdatenIdentifierZu(EBilanzWertMap& wertMap,
                                                       const IIdentifier& identifier);
// Each element translated into the rule form.
std::set<const IIdentifier*> uebersetzeMenge(EBilanzWertMap& wertMap,
                                             const std::set<const IIdentifier*>& menge);

} // namespace sorvikrules_52_0
