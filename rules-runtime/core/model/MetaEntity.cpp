#include "rules-runtime/core/model/MetaEntity.h"

#include "rules-runtime/core/support/SchluesselNichtDefiniertException.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

MetaEntity::MetaEntity(const char* const* schluessel) {
    for (const char* const* s = schluessel; s != nullptr && *s != nullptr; ++s) {
        m_schluessel.insert(*s);
    }
}

const std::string& MetaEntity::getName() const {
    static const std::string name("MetaEntity");
    return name;
}

const boost::any& MetaEntity::leererWert() {
    static const boost::any leer;
    return leer;
}

void MetaEntity::pruefeSchluessel(const std::string& schluessel) const {
    if (m_schluessel.find(schluessel) == m_schluessel.end()) {
        throw SchluesselNichtDefiniertException(schluessel, this);
    }
}

const boost::any& MetaEntity::getWert(const std::string& schluessel) const {
    pruefeSchluessel(schluessel);
    const auto it = m_werte.find(schluessel);
    return it == m_werte.end() ? leererWert() : it->second;
}

void MetaEntity::setWert(const std::string& schluessel, const boost::any& wert) {
    pruefeSchluessel(schluessel);
    m_werte[schluessel] = wert;
}

boost::any MetaEntity::getWertParams(const std::string& schluessel, const MetaParameterListe& parameter) const {
    if (parameter.size() != 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
    }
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
