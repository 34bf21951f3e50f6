#pragma once

#include "rules-runtime/core/interfaces/IMetaEntity.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

class DarstellungsParameter;
class DarstellungsInformation;
class IDefdatenSteuernummer;

// Subject area and key number of a field instance.
using SbKzEintrag = std::pair<std::string, std::string>;

// Metadata of one field.
class IMetaFeld : public IMetaEntity {
public:
    // The key number of the field's subject-area entry for a repetition.
    virtual const std::string& getSbKzText(const std::vector<int32_t>& indizes,
                                           const std::string& indexWert) const = 0;
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const MetaParameterListe& parameter) const = 0;
    // The (subject area, key number) entry; two empty texts when there is none.
    virtual const SbKzEintrag& getSbKzEintrag(const std::vector<int32_t>& indizes,
                                              const std::string& indexWert) const = 0;
    // Converts a value between stored form and presentation form (inDarstellung
    // true: stored -> presentation). Raises FormalUngueltigException for a value
    // that does not fit the field's format.
    virtual std::string convert(const std::string& wert, const DarstellungsParameter* parameter,
                                bool inDarstellung,
                                const IDefdatenSteuernummer* defdaten) const = 0;
};

} // namespace sorvikrules_52_0
