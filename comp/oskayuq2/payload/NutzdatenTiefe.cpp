/*
 * Derives the permitted nesting depth from the form's metadata: a recursive walk over the
 * containers finds the field path with the most levels, and fixed allowances are added for the
 * payload and the envelope.
 */
#include "comp/oskayuq2/payload/NutzdatenTiefe.h"

#include <algorithm>
#include <string>
#include <vector>

#include "comp/oskayuq2/adapters/MetaAccess.h"
#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "util/PathLevels.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;

namespace {

template <class T>
const std::vector<const T*>* liste(const rt::IMetaEntity& entity, const char* key)
{
    // The pointer form of any_cast yields null for another stored type instead of throwing, so a
    // missing list and one of a different type are both skipped.
    const boost::any& v = entity.getWert(key);
    return v.empty() ? nullptr : boost::any_cast<std::vector<const T*>>(&v);
}

std::size_t tiefsterPfadIn(const rt::IMetaContainer& container)
{
    std::size_t tiefste = 0;
    if (const auto* felder = liste<rt::IMetaFeld>(container, "FelderListe"))
        for (const rt::IMetaFeld* feld : *felder)
            if (const std::string* pfad = textWert(feld->getWert("PfadName")))
                tiefste = std::max<std::size_t>(tiefste, oska::util::pathLevels(*pfad));
    if (const auto* kinder = liste<rt::IMetaContainer>(container, "ContainerListe"))
        for (const rt::IMetaContainer* kind : *kinder)
            tiefste = std::max(tiefste, tiefsterPfadIn(*kind));
    return tiefste;
}

} // namespace

std::size_t tiefsterFeldpfad(const rt::IMetaDatenartVZApp& meta)
{
    std::size_t tiefste = 0;
    if (const auto* wurzeln = liste<rt::IMetaContainer>(meta, "ContainerListe"))
        for (const rt::IMetaContainer* wurzel : *wurzeln)
            tiefste = std::max(tiefste, tiefsterPfadIn(*wurzel));
    return tiefste;
}

NutzdatenTiefen erlaubteTiefen(const rt::IMetaDatenartVZApp& meta)
{
    // With a deepest path of 6 levels the payload may nest 6 + 2 + 4 = 12 deep, and the envelope
    // 12 + 3 = 15.
    const std::size_t nutzdaten = tiefsterFeldpfad(meta) + NUTZDATEN_EBENEN + TIEFEN_RESERVE;
    return {nutzdaten + ENVELOPE_EBENEN, nutzdaten};
}

} // namespace oska::yuq2
