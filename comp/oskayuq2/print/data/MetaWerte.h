#pragma once
// Typed reads of metadata values for the print preparation.

#include <boost/any.hpp>

#include <string>
#include <vector>

#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"

namespace oska::yuq2::druck {

// The value as T, or null when the value is empty or of another type.
template <class T>
const T* wertAls(const boost::any& wert)
{
    return boost::any_cast<T>(&wert);
}

// A text value; the empty text when unset or not a text.
std::string textWert(const sorvikrules_52_0::IMetaEntity& entity, const std::string& schluessel);

// The field of that name (or path), null when there is none.
const sorvikrules_52_0::IMetaFeld* findeMetaFeld(const sorvikrules_52_0::IMetaDatenartVZApp& meta,
                                                const std::string& name);
const sorvikrules_52_0::IMetaContainer* findeMetaContainer(const sorvikrules_52_0::IMetaDatenartVZApp& meta,
                                                          const std::string& pfad);

// The containers of "ContainerListe" (entries may be null).
std::vector<const sorvikrules_52_0::IMetaContainer*> containerListe(const sorvikrules_52_0::IMetaEntity& entity);
// The index fields of a container in declaration order.
std::vector<const sorvikrules_52_0::IMetaFeld*> indexFelder(const sorvikrules_52_0::IMetaContainer& container);

// The index field whose value an SbKz query needs: the metadata carry its name
// as a text, which is looked up; null when the field needs none.
const sorvikrules_52_0::IMetaFeld* sbKzIndexFeld(const sorvikrules_52_0::IMetaFeld& feld,
                                                const sorvikrules_52_0::IMetaDatenartVZApp& meta);

} // namespace oska::yuq2::druck
