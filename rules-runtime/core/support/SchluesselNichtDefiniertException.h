/*
 * Carries an unknown metadata key together with the entity that was asked, so that a handler can
 * read both without parsing the message text.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace sorvikrules_52_0 {

class IMetaEntity;

// A metadata key outside the vocabulary of the entity asked.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& schluessel, const IMetaEntity* entity)
        : std::runtime_error("Unbekannter Schluessel '" + schluessel +
                             "' beim Zugriff auf die Metadatenschnittstelle."),
          m_schluessel(schluessel), m_entity(entity) {}

    const std::string& getSchluessel() const { return m_schluessel; }
    const IMetaEntity* getEntity() const { return m_entity; }

private:
    std::string m_schluessel;
    // Not deleted here: the pointer is usable only while the entity itself lives.
    const IMetaEntity* m_entity;
};

} // namespace sorvikrules_52_0
