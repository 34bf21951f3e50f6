#pragma once

// The metadata of an E-Bilanz data type in the payload form: names passed in are
// encoded into the rule form ("__co", "__pt") before the wrapped metadata is asked,
// names of the returned fields and containers come back decoded (":" and ".").
// Every reachable field and container is wrapped exactly once; the wrappers live
// as long as the root wrapper.

#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"

#include <boost/any.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

class EBilanzMetaDatenartVZApp;

// A lazily decoded text value of a wrapped entity ("Name", "PfadName", "UniqueName").
// Filled once, also when several threads ask at the same time.
class EBilanzNamensWert {
public:
    EBilanzNamensWert() = default;
    EBilanzNamensWert(const EBilanzNamensWert&) {}  // a copy starts empty
    const boost::any& get(const IMetaEntity& quelle, const std::string& schluessel) const;
    const std::string& text(const IMetaEntity& quelle, const std::string& schluessel) const;

private:
    mutable std::once_flag einmal;
    mutable std::string wert;
    mutable boost::any alsAny;
};

class EBilanzMetaFeld : public IMetaFeld {
public:
    EBilanzMetaFeld(const IMetaFeld& feld, const EBilanzMetaDatenartVZApp& besitzer);
    EBilanzMetaFeld(const EBilanzMetaFeld& other);

    const std::set<std::string>& getSchluessel() const override { return feld->getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::string& getSbKzText(const std::vector<int32_t>& indizes,
                                   const std::string& indexWert) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const MetaParameterListe& parameter) const override;
    const SbKzEintrag& getSbKzEintrag(const std::vector<int32_t>& indizes,
                                      const std::string& indexWert) const override;
    std::string convert(const std::string& wert, const DarstellungsParameter* parameter,
                        bool inDarstellung, const IDefdatenSteuernummer* defdaten) const override;

    const IMetaFeld& getGewickelt() const { return *feld; }

private:
    const IMetaFeld* feld;
    const EBilanzMetaDatenartVZApp* besitzer;
    EBilanzNamensWert name;
    EBilanzNamensWert uniqueName;
    EBilanzNamensWert pfadName;
};

class EBilanzMetaContainer : public IMetaContainer {
public:
    EBilanzMetaContainer(const IMetaContainer& container, const EBilanzMetaDatenartVZApp& besitzer);
    EBilanzMetaContainer(const EBilanzMetaContainer& other);

    const std::set<std::string>& getSchluessel() const override { return container->getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const MetaParameterListe& parameter) const override;

    const IMetaContainer& getGewickelt() const { return *container; }

private:
    void baueIndexFelder(const std::vector<const IMetaFeld*>* gewickelte);

    const IMetaContainer* container;
    const EBilanzMetaDatenartVZApp* besitzer;
    boost::any containerListe;
    boost::any felderListe;
    boost::any indexFields;
    std::vector<const IMetaFeld*> indexFelder;
    EBilanzNamensWert name;
    EBilanzNamensWert pfadName;
};

class EBilanzMetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    // Wraps the whole container tree of the data type (depth first, each entity once).
    explicit EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp& datenart);
    ~EBilanzMetaDatenartVZApp() override;
    EBilanzMetaDatenartVZApp(const EBilanzMetaDatenartVZApp&) = delete;
    EBilanzMetaDatenartVZApp& operator=(const EBilanzMetaDatenartVZApp&) = delete;

    const std::set<std::string>& getSchluessel() const override { return datenart->getSchluessel(); }
    const std::string& getName() const override { return datenart->getName(); }
    const boost::any& getWert(const std::string& schluessel) const override;
    // "MetaFeld", "MetaFeldEindeutig" and "MetaContainer" take exactly one name
    // (else std::runtime_error "Anzahl der Parameter muss 1 sein") and answer wrappers.
    boost::any getWertParams(const std::string& schluessel,
                             const MetaParameterListe& parameter) const override;

    // The wrapper of a wrapped entity, created on first request.
    const IMetaContainer* getContainer(const IMetaContainer* gewickelt) const;
    const IMetaFeld* getFeld(const IMetaFeld* gewickelt) const;

private:
    const IMetaDatenartVZApp* datenart;
    // Recursive: building a container wrapper asks for the wrappers of its children.
    mutable std::recursive_mutex cacheSperre;
    mutable std::map<const IMetaContainer*, std::unique_ptr<EBilanzMetaContainer>> containerCache;
    mutable std::map<const IMetaFeld*, std::unique_ptr<EBilanzMetaFeld>> feldCache;
    boost::any containerListe;
};

} // namespace sorvikrules_52_0
