#pragma once
// Printed repetitions follow their index field (its enumeration order, or its values
// sorted), not the order in which the payload lists them: before print each container
// with index fields is renumbered so, and missing index fields get their default.

#include <cstdint>
#include <map>
#include <string>

#include "comp/oskayuq2/payload/YUQDaten.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"

namespace oska::yuq2::druck {

// What the preparation knows of the index field of one container.
struct IndexFeldInfo {
    std::string pfad;
    std::size_t indexFeldEbenen = 0;
    std::size_t containerEbenen = 0;
    std::map<std::string, int32_t> ordnungszahlen;
    std::string vorgabe;
};

using IndexFeldInfos = std::map<std::string, IndexFeldInfo>;

// The records of every container with a usable index field, by container path.
IndexFeldInfos sammleIndexFelder(const sorvikrules_52_0::IMetaDatenartVZApp& meta, const YUQDaten& block);

// Inserts the defaults of missing index fields into the block.
void ergaenzeIndexFeldVorgaben(const IndexFeldInfos& infos, YUQDaten& block);

// Renumbers the repetitions and moves the KUVO data along.
void ordneWiederholungenNeu(const IndexFeldInfos& infos, const sorvikrules_52_0::IMetaDatenartVZApp& meta,
                            YUQDaten& block);

// All three steps; the block is left unchanged when no container has an index field.
void bereiteBlockVor(const sorvikrules_52_0::IMetaDatenartVZApp& meta, YUQDaten& block);

} // namespace oska::yuq2::druck
