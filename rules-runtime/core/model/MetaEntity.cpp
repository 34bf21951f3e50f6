/*
 * Stores the values of a metadata entity in a plain array whose slots are assigned by a shared
 * vocabulary of keys. Each read or write turns the key into a position first, and a key outside
 * the vocabulary throws there, before the array is touched. Vocabularies are cached for the life
 * of the program, so entities of one kind pay only for their values.
 */
#include "rules-runtime/core/model/MetaEntity.h"

#include "rules-runtime/core/support/SchluesselNichtDefiniertException.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <mutex>
#include <stdexcept>
#include <utility>

namespace sorvikrules_52_0 {

// The set sorts the keys and drops duplicates before positions are given out: "B", "A", "B" yields
// A = 0 and B = 1. A null array gives an empty vocabulary.
MetaVokabular::MetaVokabular(const char* const* schluessel) {
    for (const char* const* s = schluessel; s != nullptr && *s != nullptr; ++s) {
        m_schluessel.insert(*s);
    }
    for (const std::string& s : m_schluessel) {
        m_positionen.emplace(s, static_cast<int>(m_positionen.size()));
    }
}

// The cache is keyed by the array's address, not its texts, so pass arrays that live as long as
// the program. The lock covers look-up and building; the result stays valid afterwards because
// entries are not removed.
const MetaVokabular& MetaVokabular::zu(const char* const* schluessel) {
    static std::mutex sperre;
    static std::map<const char* const*, std::unique_ptr<MetaVokabular>> bekannte;
    const std::lock_guard<std::mutex> gesperrt(sperre);
    std::unique_ptr<MetaVokabular>& vokabular = bekannte[schluessel];
    if (!vokabular) {
        vokabular.reset(new MetaVokabular(schluessel));
    }
    return *vokabular;
}

int MetaVokabular::position(const std::string& schluessel) const {
    const auto it = m_positionen.find(schluessel);
    return it == m_positionen.end() ? -1 : it->second;
}

// The array size is read through m_vokabular, so that member must stay declared before m_werte.
MetaEntity::MetaEntity(const char* const* schluessel)
    : m_vokabular(&MetaVokabular::zu(schluessel)), m_werte(new boost::any[m_vokabular->anzahl()]) {}

const std::string& MetaEntity::getName() const {
    static const std::string name("MetaEntity");
    return name;
}

const boost::any& MetaEntity::leererWert() {
    static const boost::any leer;
    return leer;
}

std::size_t MetaEntity::position(const std::string& schluessel) const {
    const int position = m_vokabular->position(schluessel);
    // Must come before the cast: -1 as std::size_t would index far outside the array.
    if (position < 0) {
        throw SchluesselNichtDefiniertException(schluessel, this);
    }
    return static_cast<std::size_t>(position);
}

const boost::any& MetaEntity::getWert(const std::string& schluessel) const {
    return m_werte[position(schluessel)];
}

void MetaEntity::setWert(const std::string& schluessel, const boost::any& wert) {
    m_werte[position(schluessel)] = wert;
}

void MetaEntity::setWert(const std::string& schluessel, boost::any&& wert) {
    m_werte[position(schluessel)] = std::move(wert);
}

boost::any MetaEntity::getWertParams(const std::string& schluessel, const MetaParameterListe& parameter) const {
    if (parameter.size() != 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
    }
    // The cast needs exactly std::string; a const char* in the parameter is refused.
    const auto* annotationsSchluessel = boost::any_cast<std::string>(&parameter.front());
    if (annotationsSchluessel == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
    }
    const auto* map = boost::any_cast<AnnotationMap>(&getWert(schluessel));
    if (map == nullptr) {
        return boost::any();
    }
    const auto it = map->find(*annotationsSchluessel);
    return it == map->end() ? boost::any() : boost::any(it->second);
}

AnnotationMap leseAnnotationen(const AnnotationEntry* liste) {
    AnnotationMap map;
    for (const AnnotationEntry* e = liste; e != nullptr && e->name != nullptr; ++e) {
        map[e->name] = e->value ? e->value : "";
    }
    return map;
}

std::string letzterPfadteil(const std::string& pfad) {
    const auto pos = pfad.rfind('/');
    return pos == std::string::npos ? pfad : pfad.substr(pos + 1);
}

} // namespace sorvikrules_52_0
