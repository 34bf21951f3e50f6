#pragma once
// The index fields that a finding carries: for every group on the finding's path,
// outermost first, the values of its index fields in the group occurrence that holds
// the finding. What the metadata say about a group, and which groups with index fields lie on a
// field's path, is looked up once per run.

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "comp/oskayuq2/payload/YUQDaten.h"
#include "host/iface/HostObjects.h"
#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"

namespace oska::yuq2 {

class IndexFeldSammler {
public:
    // With leereKontextePruefen, index fields that name a container count as filled ("x").
    IndexFeldSammler(const YUQDaten& block, const sorvikrules_52_0::IMetaDatenartVZApp& meta,
                     bool leereKontextePruefen);

    plugin2::iface::IndexFieldList sammle(const sorvikrules_52_0::IIdentifier& identifier) const;

private:
    using ContainerListe = std::vector<const sorvikrules_52_0::IMetaContainer*>;

    struct IndexFeld {
        std::string pfad;
        std::size_t ebenen;  // slashes in the path: how many indices select the occurrence
        std::string name;
        std::optional<std::string> standard;  // the default value, when the field has one
        bool istContainer;
    };
    struct Gruppe {
        const ContainerListe* kinder;
        std::vector<IndexFeld> indexFelder;
    };

    using GruppenListe = std::vector<const Gruppe*>;

    const Gruppe& gruppe(const sorvikrules_52_0::IMetaContainer& container) const;
    // The groups on the path of a field name that have index fields, outermost first.
    const GruppenListe& gruppenAufPfad(const std::string& name) const;
    std::string wert(const IndexFeld& feld, const std::vector<int32_t>& indizes) const;

    const YUQDaten& block_;
    const sorvikrules_52_0::IMetaDatenartVZApp& meta_;
    bool leereKontextePruefen_;
    const ContainerListe* wurzeln_;
    mutable std::unordered_map<const sorvikrules_52_0::IMetaContainer*, Gruppe> gruppen_;
    mutable std::unordered_map<std::string, GruppenListe> pfade_;
};

} // namespace oska::yuq2
