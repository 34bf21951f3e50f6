/*
 * Combines the error queries of the data context into one answer on whether a field occurrence can
 * be used. Without a semantic index one query on the occurrence is enough. With one, the key field
 * named in the spec, the key field of the instance and the normalised occurrence are checked in
 * turn, and the first failure decides.
 */
#include "rules-runtime/core/iteration/Verfuegbarkeit.h"

#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

#include <algorithm>

namespace sorvikrules_52_0 {

bool istNichtFehlerhaft(const RtInternalIdentifier& identifier, const DatenKontext& kontext, bool mitContainern)
{
    return !kontext.istFehlerhaft(identifier, mitContainern);
}

bool istIndexFeldFehlerhaft(const RtInternalIdentifier& identifier, const DatenKontext& kontext)
{
    return kontext.istIndexFeldFehlerhaft(identifier);
}

bool hatUnbekanntenIndex(const RtInternalIdentifier& identifier)
{
    const auto& indizes = identifier.getIndizes();
    return std::find(indizes.begin(), indizes.end(), INDEX_UNBEKANNT) != indizes.end();
}

bool istVerfuegbar(const RtInternalIdentifier& identifier, const DatenKontext& kontext, bool mitContainern)
{
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    if (spec.istOhne()) {
        return istNichtFehlerhaft(identifier, kontext, mitContainern);
    }
    if (spec.istSchluesselfeld() && spec.getSchluesselfeld() != nullptr &&
        !istNichtFehlerhaft(*spec.getSchluesselfeld(), kontext, mitContainern)) {
        return false;
    }
    // Normalised before the query, as is the occurrence itself below; the result is used again for
    // the index field check.
    const RtInternalIdentifier schluessel = kontext.normalisiere(kontext.bildeSchluesselfeldIdentifier(identifier));
    if (!istNichtFehlerhaft(schluessel, kontext, mitContainern)) {
        return false;
    }
    const RtInternalIdentifier aufgeloest = kontext.normalisiere(identifier);
    // An unknown index alone does not make the occurrence unavailable. It does so only together
    // with an erroneous index field; otherwise the last check decides.
    if (hatUnbekanntenIndex(aufgeloest) && istIndexFeldFehlerhaft(schluessel, kontext)) {
        return false;
    }
    return istNichtFehlerhaft(aufgeloest, kontext, mitContainern);
}

} // namespace sorvikrules_52_0
