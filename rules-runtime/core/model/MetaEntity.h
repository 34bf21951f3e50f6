#pragma once

// Key/value store of a metadata entity with a fixed vocabulary of keys.

#include "rules-runtime/core/interfaces/IMetaEntity.h"

#include <map>
#include <set>
#include <string>

namespace sorvikrules_52_0 {

struct AnnotationEntry;

// Annotation map of an entity (annotation key -> value).
using AnnotationMap = std::map<std::string, std::string>;

class MetaEntity : public IMetaEntity {
public:
    // The vocabulary: an array of texts ending with null.
    explicit MetaEntity(const char* const* schluessel);

    const std::set<std::string>& getSchluessel() const override { return m_schluessel; }
    const std::string& getName() const override;
    // A key outside the vocabulary raises SchluesselNichtDefiniertException.
    const boost::any& getWert(const std::string& schluessel) const override;
    void setWert(const std::string& schluessel, const boost::any& wert);

    // The key's value read as an annotation map; answers the text stored under
    // the one text parameter, or an empty value.
    boost::any getWertParams(const std::string& schluessel, const MetaParameterListe& parameter) const;

    // Shared empty value answered for permitted keys without a value.
    static const boost::any& leererWert();

private:
    void pruefeSchluessel(const std::string& schluessel) const;

    std::set<std::string> m_schluessel;
    std::map<std::string, boost::any> m_werte;
};

// Reads a generated annotation list (ended by a null name; a null value is "")
// into a map; a later pair with the same name replaces the earlier.
AnnotationMap leseAnnotationen(const AnnotationEntry* liste);

// The text after the last "/" of a path; the whole path when it has none.
std::string letzterPfadteil(const std::string& pfad);

} // namespace sorvikrules_52_0
