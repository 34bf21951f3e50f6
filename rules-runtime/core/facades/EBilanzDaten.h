#pragma once

#include "rules-runtime/core/identifiers/EBilanzIdentifier.h"
#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/IDatenIterator.h"
#include "rules-runtime/core/interfaces/IErgebnis.h"

#include <memory>
#include <string>

namespace sorvikrules_52_0 {

// The caller's payload of an E-Bilanz data type as the rules see it: identifiers in
// the rule form are translated to the payload form before the payload is asked.
// Read-only. Neither the payload nor the map is owned.
class EBilanzDaten : public IDaten {
public:
    EBilanzDaten(const IDaten& daten, EBilanzWertMap& wertMap);

    std::string getWert(const IIdentifier* identifier) const override;
    std::string getAnzeigetext(const IIdentifier* identifier) const override;
    IDatenIterator* createIterator() const override;
    // Always throws std::runtime_error "EBilanzDaten::addWert(): not allowed".
    void addWert(const IIdentifier& identifier, const std::string& wert) override;

    const IDaten& getNutzdaten() const { return *daten; }
    EBilanzWertMap& getWertMap() const { return *wertMap; }

private:
    const IIdentifier* nutzdatenForm(const IIdentifier* identifier) const;

    const IDaten* daten;
    EBilanzWertMap* wertMap;
};

// Walks the caller's payload and hands out every identifier in the rule form.
class EBilanzDatenIterator : public IDatenIterator {
public:
    explicit EBilanzDatenIterator(const EBilanzDaten& daten);

    bool hasNext() const override { return iterator->hasNext(); }
    void next() override { iterator->next(); }
    const IIdentifier* getIdentifier() const override;
    std::string getWert() const override { return iterator->getWert(); }

private:
    const EBilanzDaten* daten;
    std::unique_ptr<IDatenIterator> iterator;
};

// The caller's receiver of findings: findings reach it in the payload form.
class EBilanzErgebnis : public IErgebnis {
public:
    EBilanzErgebnis(IErgebnis& ergebnis, EBilanzWertMap& wertMap);

    void addInfo(const std::string& regel, const std::string& regelNummer,
                 const IIdentifier& identifier, const std::string& text) override;
    void addHinweis(const std::string& regel, const std::string& regelNummer,
                    const IIdentifier& identifier, const std::string& text) override;
    void addFehler(const std::string& regel, const std::string& regelNummer,
                   const IIdentifier& identifier, const std::string& text) override;
    uint32_t getAnzahlFehler() const override { return ergebnis->getAnzahlFehler(); }

private:
    IErgebnis* ergebnis;
    EBilanzWertMap* wertMap;
};

} // namespace sorvikrules_52_0
