/*
 * Reads metadata values with the pointer form of any_cast, so an unset or differently typed value
 * becomes an empty text, an empty list or null instead of an exception. Lookups by name or path go
 * through getWertParams() of the metadata, the other reads through getWert() of one entity.
 * sbKzIndexFeld() combines both: it reads a name from a field and resolves it with
 * findeMetaFeld().
 */
#include "comp/oskayuq2/print/data/MetaWerte.h"

namespace oska::yuq2::druck {

namespace rt = sorvikrules_52_0;

std::string textWert(const rt::IMetaEntity& entity, const std::string& schluessel)
{
    const auto* text = wertAls<std::string>(entity.getWert(schluessel));
    return text ? *text : std::string();
}

const rt::IMetaFeld* findeMetaFeld(const rt::IMetaDatenartVZApp& meta, const std::string& name)
{
    // The any has to hold exactly a const IMetaFeld*; a pointer to a non-const field would not
    // match. The pointer is copied out because zeiger refers into this local any.
    const boost::any feld = meta.getWertParams("MetaFeld", {boost::any(name)});
    const auto* zeiger = wertAls<const rt::IMetaFeld*>(feld);
    return zeiger ? *zeiger : nullptr;
}

const rt::IMetaContainer* findeMetaContainer(const rt::IMetaDatenartVZApp& meta, const std::string& pfad)
{
    const boost::any container = meta.getWertParams("MetaContainer", {boost::any(pfad)});
    const auto* zeiger = wertAls<const rt::IMetaContainer*>(container);
    return zeiger ? *zeiger : nullptr;
}

std::vector<const rt::IMetaContainer*> containerListe(const rt::IMetaEntity& entity)
{
    const auto* liste = wertAls<std::vector<const rt::IMetaContainer*>>(entity.getWert("ContainerListe"));
    return liste ? *liste : std::vector<const rt::IMetaContainer*>();
}

std::vector<const rt::IMetaFeld*> indexFelder(const rt::IMetaContainer& container)
{
    const boost::any& wert = container.getWert("IndexFields");
    // The list may be held by value or behind a pointer; the caller gets a copy either way.
    if (const auto* liste = wertAls<std::vector<const rt::IMetaFeld*>>(wert))
        return *liste;
    if (const auto* zeiger = wertAls<const std::vector<const rt::IMetaFeld*>*>(wert); zeiger && *zeiger)
        return **zeiger;
    return {};
}

const rt::IMetaFeld* sbKzIndexFeld(const rt::IMetaFeld& feld, const rt::IMetaDatenartVZApp& meta)
{
    const boost::any& wert = feld.getWert("IndexFieldRequired4SbKzQuery");
    // An empty name counts as no index field and is not looked up.
    if (const auto* name = wertAls<std::string>(wert))
        return name->empty() ? nullptr : findeMetaFeld(meta, *name);
    // The built metadata may answer the field it has already looked up.
    const auto* aufgeloest = wertAls<const rt::IMetaFeld*>(wert);
    return aufgeloest ? *aufgeloest : nullptr;
}

} // namespace oska::yuq2::druck
