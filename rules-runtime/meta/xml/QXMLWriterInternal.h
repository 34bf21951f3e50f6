#pragma once

// The state of one payload write: the element tree and the metadata order.

#include "rules-runtime/core/interfaces/IIdentifier.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace sorvikrules_52_0 {

class IMetaDatenartVZApp;
class IMetaFeld;
class IDaten;
class IKuvoDaten;
class XMLWriterModus;

// Key of an element instance: full name, indices, sub-area number.
using EntityKey = std::tuple<std::string, std::vector<int32_t>, uint32_t>;

struct EntityKeyHash {
    std::size_t operator()(const EntityKey& schluessel) const noexcept;
};

// One element of the tree; a leaf exactly when it holds a field identifier.
class Entity {
public:
    Entity(std::string fullName, std::vector<int32_t> indizes, std::string elementName,
           std::unique_ptr<IIdentifier> feld = nullptr);
    // The leaf of a field whose full name and indices are the field's own (kept once, in the field).
    explicit Entity(std::unique_ptr<IIdentifier> feld);
    virtual ~Entity() = default;

    // Inserts the value's leaf below this entity, creating the groups on the way.
    void addChild(std::unique_ptr<IIdentifier> feld);

    bool istBlatt() const { return m_feld != nullptr; }
    const std::string& getFullName() const { return m_namenVomFeld ? m_feld->getName() : m_gruppe->fullName; }
    const std::string& getElementName() const { return m_elementName; }
    const std::vector<int32_t>& getIndizes() const
    {
        return m_namenVomFeld ? m_feld->getIndizes() : m_gruppe->indizes;
    }
    const IIdentifier* getFeld() const { return m_feld.get(); }
    std::vector<std::unique_ptr<Entity>>& getKinder() { return gruppe().kinder; }
    const std::vector<std::unique_ptr<Entity>>& getKinder() const;

private:
    // What an entity holds beyond a field's leaf: its own names and its children.
    struct Gruppe {
        std::string fullName;
        std::vector<int32_t> indizes;
        // Finds a group child by its key; the order of the children is kinder's.
        std::unordered_map<EntityKey, Entity*, EntityKeyHash> kinderNachSchluessel;
        std::vector<std::unique_ptr<Entity>> kinder;
        // The group child that took the previous value.
        Entity* letzteGruppe = nullptr;
    };
    Gruppe& gruppe();

    std::string m_elementName;
    std::unique_ptr<IIdentifier> m_feld;
    // Null for the leaf of a field until something asks for its children, so the
    // many leaves stay small.
    std::unique_ptr<Gruppe> m_gruppe;
    bool m_namenVomFeld = false;
};

// Strict order of siblings: fields before groups; then by the position of the
// full name in the container or field order (not listed: -1, first); then by
// the indices.
class EntityComparator {
public:
    EntityComparator(const std::vector<std::string>& containerOrdnung, const std::vector<std::string>& feldOrdnung);
    virtual ~EntityComparator() = default;
    bool operator()(const Entity& a, const Entity& b) const;

private:
    using Positionen = std::unordered_map<std::string, int64_t>;
    static int64_t position(const Positionen& ordnung, const std::string& name);

    Positionen m_container;
    Positionen m_felder;
};

class QXMLWriterInternal {
public:
    explicit QXMLWriterInternal(const IMetaDatenartVZApp& meta);
    virtual ~QXMLWriterInternal() = default;

    // Builds, checks and sorts the tree, then answers the whole output text.
    std::string schreibe(const IDaten& werte, const IKuvoDaten* kuvoDaten, const XMLWriterModus& parameter);

private:
    void fuegeEin(std::unique_ptr<IIdentifier> feld);
    void pruefeUndSortiere(std::vector<Entity*>& geschwister);
    void sortiereKinder(Entity& gruppe);
    const EntityComparator& ordnungVon(const std::string& gruppe);
    // What the insertion needs of a name's metadata, asked once per name.
    struct FeldArt {
        bool container = false;
        const IMetaFeld* metaFeld = nullptr;
        bool transient = false;
    };
    const FeldArt& feldArtVon(const std::string& name);
    void schreibeEntity(const Entity& entity, std::string& puffer) const;
    std::string kuvoAttribute() const;
    std::string namespaceAttribut(const std::string& ns) const;

    const IMetaDatenartVZApp& m_meta;
    bool m_wurzelGruppe;
    std::string m_wurzelName;
    std::string m_anhaengeVersion;
    bool m_kuvoAnnotation;
    std::string m_appVersion;
    std::unordered_map<std::string, std::unique_ptr<EntityComparator>> m_ordnungen;
    std::unordered_map<std::string, FeldArt> m_feldArten;
    std::map<EntityKey, std::unique_ptr<Entity>> m_wurzeln;

    // Set for the duration of schreibe.
    const IDaten* m_werte = nullptr;
    const IKuvoDaten* m_kuvo = nullptr;
    bool m_escape = false;
};

} // namespace sorvikrules_52_0
