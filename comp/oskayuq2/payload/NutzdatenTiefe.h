#pragma once
// How deep an envelope and the payload of its blocks may nest: as deep as the form's
// deepest field path, plus a small margin. Both readers refuse deeper documents as the
// elements open, so a hostile nesting costs neither time nor memory.

#include <cstddef>

#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"

namespace oska::yuq2 {

struct NutzdatenTiefen {
    // Counted from the envelope's root element.
    std::size_t envelope;
    // Counted from the block's Nutzdaten element, as the tax-XML reader counts.
    std::size_t nutzdaten;
};

// Levels above the payload's first path element: Nutzdaten and the payload's root.
inline constexpr std::size_t NUTZDATEN_EBENEN = 2;
// Levels of the envelope above Nutzdaten: Sorvik, DatenTeil, Nutzdatenblock.
inline constexpr std::size_t ENVELOPE_EBENEN = 3;
// Room for what a form's paths do not show (a further attachment level and the like).
inline constexpr std::size_t TIEFEN_RESERVE = 4;

// The number of path levels of the form's deepest field.
std::size_t tiefsterFeldpfad(const sorvikrules_52_0::IMetaDatenartVZApp& meta);

NutzdatenTiefen erlaubteTiefen(const sorvikrules_52_0::IMetaDatenartVZApp& meta);

} // namespace oska::yuq2
