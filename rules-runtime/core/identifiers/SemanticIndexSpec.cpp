/*
 * Creates, copies, compares and hashes the key that stands in for a positional index. A spec may
 * own a whole identifier, which in turn may carry a spec, so copying, hashing and comparing
 * recurse through RtInternalIdentifier. The full type is included here because the header just
 * declares it, and the owning pointer needs it to copy and destroy the key field.
 */
#include "rules-runtime/core/identifiers/SemanticIndexSpec.h"

#include "rules-runtime/core/support/HashKombination.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_52_0 {

SemanticIndexSpec::SemanticIndexSpec() : art(OHNE) {}

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& feld)
    : art(SCHLUESSELFELD), schluesselfeld(std::make_unique<RtInternalIdentifier>(feld))
{
}

SemanticIndexSpec::SemanticIndexSpec(std::string text) : art(WERT), wert(std::move(text)) {}

SemanticIndexSpec::SemanticIndexSpec(const SemanticIndexSpec& other)
    : art(other.art),
      schluesselfeld(other.schluesselfeld ? std::make_unique<RtInternalIdentifier>(*other.schluesselfeld)
                                          : nullptr),
      wert(other.wert)
{
}

SemanticIndexSpec::SemanticIndexSpec(SemanticIndexSpec&& other) noexcept
    : art(other.art), schluesselfeld(std::move(other.schluesselfeld)), wert(std::move(other.wert))
{
    // The key field has just been taken, so the kind goes back to OHNE; otherwise the source would
    // claim a key field it no longer has.
    other.art = OHNE;
}

// The parameter is already a copy or a moved value. The swap hands it the old contents, which are
// freed with it, so self-assignment needs no check.
SemanticIndexSpec& SemanticIndexSpec::operator=(SemanticIndexSpec other) noexcept
{
    swap(other);
    return *this;
}

SemanticIndexSpec::~SemanticIndexSpec() = default;

void SemanticIndexSpec::swap(SemanticIndexSpec& other) noexcept
{
    std::swap(art, other.art);
    schluesselfeld.swap(other.schluesselfeld);
    wert.swap(other.wert);
}

uint64_t SemanticIndexSpec::hashWert() const
{
    if (art == WERT) {
        return hashKombiniere(0, fnv1a(wert));
    }
    if (art == SCHLUESSELFELD && schluesselfeld) {
        return hashKombiniere(0, fnv1aGanzzahl(schluesselfeld->hashWert()));
    }
    return 0;
}

bool SemanticIndexSpec::operator==(const SemanticIndexSpec& other) const
{
    if (art != other.art) {
        return false;
    }
    if (schluesselfeld && other.schluesselfeld) {
        if (!(*schluesselfeld == *other.schluesselfeld)) {
            return false;
        }
    } else if (schluesselfeld || other.schluesselfeld) {
        return false;
    }
    return wert == other.wert;
}

bool SemanticIndexSpec::operator<(const SemanticIndexSpec& other) const
{
    if (art != other.art) {
        return static_cast<int32_t>(art) < static_cast<int32_t>(other.art);
    }
    if (schluesselfeld && other.schluesselfeld) {
        if (*schluesselfeld < *other.schluesselfeld) {
            return true;
        }
        if (*other.schluesselfeld < *schluesselfeld) {
            return false;
        }
    } else if (schluesselfeld || other.schluesselfeld) {
        // Exactly one side has a key field here, and the side without it sorts first.
        return other.schluesselfeld != nullptr;
    }
    return wert < other.wert;
}

} // namespace sorvikrules_52_0
