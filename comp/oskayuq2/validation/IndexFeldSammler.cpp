/*
 * Collects the index field values that go with a finding. sammle() gets the groups on the
 * finding's path from gruppenAufPfad(), which walks down the metadata's container tree and lets
 * gruppe() read each container's description; wert() then fetches the values from the block. Both
 * lookups fill mutable maps from const methods, so one object must not be used by several threads
 * at once.
 */
#include "comp/oskayuq2/validation/IndexFeldSammler.h"

#include <algorithm>
#include <string_view>

#include "comp/oskayuq2/adapters/MetaAccess.h"
#include "util/PathLevels.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;
namespace iface = plugin2::iface;

namespace {

using FeldListe = std::vector<const rt::IMetaFeld*>;

const std::vector<const rt::IMetaContainer*>* containerListe(const rt::IMetaEntity& entity)
{
    // Here the any holds the vector itself and the result points into it. A value of another type
    // makes any_cast throw.
    const boost::any& v = entity.getWert("ContainerListe");
    return v.empty() ? nullptr : &boost::any_cast<const std::vector<const rt::IMetaContainer*>&>(v);
}

const FeldListe* indexFeldListe(const rt::IMetaEntity& entity)
{
    const boost::any& v = entity.getWert("IndexFields");
    // Unlike "ContainerListe", this entry holds a pointer to the list, so the pointer is what gets
    // cast out.
    return v.empty() ? nullptr : boost::any_cast<const FeldListe*>(v);
}

} // namespace

IndexFeldSammler::IndexFeldSammler(const YUQDaten& block, const rt::IMetaDatenartVZApp& meta,
                                   bool leereKontextePruefen)
    : block_(block), meta_(meta), leereKontextePruefen_(leereKontextePruefen), wurzeln_(containerListe(meta))
{
}

const IndexFeldSammler::Gruppe& IndexFeldSammler::gruppe(const rt::IMetaContainer& container) const
{
    if (auto it = gruppen_.find(&container); it != gruppen_.end())
        return it->second;
    Gruppe g{containerListe(container), {}};
    if (const FeldListe* felder = indexFeldListe(container)) {
        for (const rt::IMetaFeld* feld : *felder) {
            IndexFeld f;
            f.pfad = boost::any_cast<std::string>(feld->getWert("PfadName"));
            f.ebenen = util::pathLevels(f.pfad);
            f.name = boost::any_cast<std::string>(feld->getWert("Name"));
            // An empty default is treated as none, so sammle() leaves the field out when the block
            // has no value.
            if (const std::string* standard = textWert(feld->getWert("SValue")); standard && !standard->empty())
                f.standard = *standard;
            f.istContainer = leereKontextePruefen_ && findeMetaContainer(meta_, f.pfad) != nullptr;
            g.indexFelder.push_back(std::move(f));
        }
    }
    // unordered_map keeps its elements in place when it grows. pfade_ relies on this, as it stores
    // pointers to these groups.
    return gruppen_.emplace(&container, std::move(g)).first->second;
}

std::string IndexFeldSammler::wert(const IndexFeld& feld, const std::vector<int32_t>& indizes) const
{
    if (feld.istContainer)
        return "x";
    const YUQIdentifier identifier(feld.pfad, indizes);
    return block_.getWert(&identifier);
}

const IndexFeldSammler::GruppenListe& IndexFeldSammler::gruppenAufPfad(const std::string& name) const
{
    if (auto it = pfade_.find(name); it != pfade_.end())
        return it->second;
    std::vector<std::string_view> teile;
    // "/SE/Feld" gives "SE" and "Feld": the empty piece before the first slash is skipped, and
    // ende is capped at the name's length for the last piece.
    for (std::size_t pos = 0; pos <= name.size();) {
        const std::size_t ende = std::min(name.find('/', pos), name.size());
        if (ende > pos)
            teile.emplace_back(name.data() + pos, ende - pos);
        pos = ende + 1;
    }
    GruppenListe gruppen;
    const ContainerListe* liste = wurzeln_;
    // The last part is the finding's own element, so only the containers above it are visited.
    for (std::size_t tiefe = 0; liste && tiefe + 1 < teile.size(); ++tiefe) {
        auto it = std::find_if(liste->begin(), liste->end(),
                               [&](const rt::IMetaContainer* c) { return c && c->getName() == teile[tiefe]; });
        // An unknown name ends the walk, but the groups found so far are kept.
        if (it == liste->end())
            break;
        const Gruppe& g = gruppe(**it);
        if (!g.indexFelder.empty())
            gruppen.push_back(&g);
        liste = g.kinder;
    }
    return pfade_.emplace(name, std::move(gruppen)).first->second;
}

iface::IndexFieldList IndexFeldSammler::sammle(const rt::IIdentifier& identifier) const
{
    const std::vector<int32_t>& alle = identifier.getIndizes();
    iface::IndexFieldList out;
    for (const Gruppe* g : gruppenAufPfad(identifier.getName())) {
        for (const IndexFeld& feld : g->indexFelder) {
            // For a field with two levels and a finding at {2, 3, 1}, the first two indices are
            // {2, 3}. The last one belongs to the index field itself and becomes 1, so {2, 1}
            // reads its first occurrence in group 2.
            std::vector<int32_t> indizes(alle.begin(), alle.begin() + std::min(feld.ebenen, alle.size()));
            if (!indizes.empty())
                indizes.back() = 1;
            std::string w = wert(feld, indizes);
            if (!w.empty())
                out.emplace_back(feld.name, std::move(w));
            else if (feld.standard)
                out.emplace_back(feld.name, *feld.standard);
        }
    }
    return out;
}

} // namespace oska::yuq2
