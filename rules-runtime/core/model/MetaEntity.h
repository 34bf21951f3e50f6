#pragma once

// Key/value store of a metadata entity with a fixed vocabulary of keys.

#include "rules-runtime/core/interfaces/IMetaEntity.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sorvikrules_52_0 {

struct AnnotationEntry;

// Annotation map of an entity (annotation key -> value).
using AnnotationMap = std::map<std::string, std::string>;

// The keys of one kind of entity, built once per vocabulary array and shared by every entity of
// that kind: the form has thousands of fields, each with the same thirty-odd keys.
class MetaVokabular {
public:
    // The vocabulary that an array of texts ending with null names (the same object for the same array).
    static const MetaVokabular& zu(const char* const* schluessel);

    const std::set<std::string>& getSchluessel() const { return m_schluessel; }
    // Position of a key among the keys in order; -1 outside the vocabulary.
    int position(const std::string& schluessel) const;
    std::size_t anzahl() const { return m_schluessel.size(); }

private:
    explicit MetaVokabular(const char* const* schluessel);

    std::set<std::string> m_schluessel;
    // Key -> position; the views point into m_schluessel.
    std::unordered_map<std::string_view, int> m_positionen;
};

class MetaEntity : public IMetaEntity {
public:
    // The vocabulary: an array of texts ending with null.
    explicit MetaEntity(const char* const* schluessel);

    const std::set<std::string>& getSchluessel() const override { return m_vokabular->getSchluessel(); }
    const std::string& getName() const override;
    // A key outside the vocabulary raises SchluesselNichtDefiniertException.
    const boost::any& getWert(const std::string& schluessel) const override;
    void setWert(const std::string& schluessel, const boost::any& wert);
    // Takes the value over: a value made for the call is stored, not copied once more.
    void setWert(const std::string& schluessel, boost::any&& wert);

    // The key's value read as an annotation map; answers the text stored under
    // the one text parameter, or an empty value.
    boost::any getWertParams(const std::string& schluessel, const MetaParameterListe& parameter) const;

    // Shared empty value answered for permitted keys without a value.
    static const boost::any& leererWert();

private:
    std::size_t position(const std::string& schluessel) const;

    const MetaVokabular* m_vokabular;
    // One value per key of the vocabulary, in key order; empty for a key without a value.
    std::unique_ptr<boost::any[]> m_werte;
};

// Reads a record's annotation list (ended by a null name; a null value is "")
// into a map; a later pair with the same name replaces the earlier.
AnnotationMap leseAnnotationen(const AnnotationEntry* liste);

// The text after the last "/" of a path; the whole path when it has none.
std::string letzterPfadteil(const std::string& pfad);

} // namespace sorvikrules_52_0
