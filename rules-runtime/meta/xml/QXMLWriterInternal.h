#pragma once

// The state of one payload write: the element tree and the metadata order.
//
// The values' identifiers outlive the write, so the tree refers to them instead of
// copying: a group's path and indices are a prefix of the path and indices of the
// value that created it, a leaf's are its field's own. Every entity lives in the
// write's own store; the value texts are escaped once into one text store.

#include "rules-runtime/core/interfaces/IIdentifier.h"
#include "util/xml/XmlVersion.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sorvikrules_52_0 {

class IMetaDatenartVZApp;
class IMetaFeld;
class IDaten;
class IDatenIterator;
class IKuvoDaten;
class XMLWriterModus;

// Lets a map keyed by text be asked with a view, without a copy of the key.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
};
template <typename Wert>
using TextMap = std::unordered_map<std::string, Wert, TextHash, std::equal_to<>>;

class EntityComparator;

// One element of the tree; a leaf exactly when it holds a field identifier.
class Entity {
public:
    // A group: path, indices and element name must outlive the entity.
    Entity(std::string_view fullName, std::span<const int32_t> indizes, std::string_view elementName);
    // The leaf of a field: full name and indices are the field's own.
    explicit Entity(const IIdentifier& feld);

    bool istBlatt() const { return m_feld != nullptr; }
    std::string_view getFullName() const { return m_fullName; }
    std::string_view getElementName() const { return m_elementName; }
    std::span<const int32_t> getIndizes() const { return m_indizes; }
    const IIdentifier* getFeld() const { return m_feld; }
    // The children in the order of their creation until they are sorted.
    std::vector<Entity*>& getKinder() { return m_kinder; }
    const std::vector<Entity*>& getKinder() const { return m_kinder; }

    // The position of the full name in the parent's order list; -1 when not listed.
    int64_t getPosition() const { return m_position; }
    void setPosition(int64_t position) { m_position = position; }

    // A leaf's value text (escaped as asked) in the write's text store.
    std::size_t textAnfang = 0;
    std::size_t textLaenge = 0;
    // The group child that took the previous value: values mostly arrive in order.
    Entity* letzteGruppe = nullptr;
    // The order of a group's children, looked up with its first child.
    const EntityComparator* ordnung = nullptr;

private:
    std::string_view m_fullName;
    std::span<const int32_t> m_indizes;
    std::string_view m_elementName;
    const IIdentifier* m_feld = nullptr;
    int64_t m_position = -1;
    std::vector<Entity*> m_kinder;
};

// Strict order of siblings: fields before groups; then by the position of the
// full name in the container or field order (not listed: -1, first); then by
// the indices.
class EntityComparator {
public:
    EntityComparator(const std::vector<std::string>& containerOrdnung, const std::vector<std::string>& feldOrdnung);
    virtual ~EntityComparator() = default;

    // The position of a child of this name in the order: looked up once per entity,
    // never per comparison.
    int64_t position(std::string_view fullName, bool blatt) const;
    // Compares by the positions the entities carry.
    bool operator()(const Entity& a, const Entity& b) const;

private:
    TextMap<int64_t> m_container;
    TextMap<int64_t> m_felder;
};

class QXMLWriterInternal {
public:
    explicit QXMLWriterInternal(const IMetaDatenartVZApp& meta);
    virtual ~QXMLWriterInternal();

    // Builds, checks and sorts the tree, then answers the whole output text.
    std::string schreibe(const IDaten& werte, const IKuvoDaten* kuvoDaten, const XMLWriterModus& parameter);

private:
    // What the insertion needs of a name's metadata, asked once per name.
    struct FeldArt {
        bool container = false;
        const IMetaFeld* metaFeld = nullptr;
        bool transient = false;
        // The leaf's position among its siblings; looked up with its first leaf.
        int64_t position = 0;
        bool positionBekannt = false;
    };
    struct Baum;

    void fuegeEin(const IIdentifier& feld, const IDatenIterator& quelle);
    // Inserts the value's leaf below the top-level group, creating the groups on the way.
    Entity& addChild(Entity& oben, const IIdentifier& feld, FeldArt& art);
    Entity& wurzelVon(const IIdentifier& feld);
    void pruefeUndSortiere(const std::vector<Entity*>& geschwister);
    static void sortiere(std::vector<Entity*>& geschwister, const EntityComparator& vergleich);
    const EntityComparator& ordnungVon(std::string_view gruppe);
    const EntityComparator& ordnungVon(Entity& gruppe);
    FeldArt& feldArtVon(const std::string& name);
    void schreibeEntity(const Entity& entity, std::string& puffer, std::string_view wurzelAttribute = {}) const;
    std::size_t laengeVon(const Entity& entity) const;
    std::string kuvoAttribute() const;
    std::string namespaceAttribut(const std::string& ns) const;

    const IMetaDatenartVZApp& m_meta;
    bool m_wurzelGruppe;
    std::string m_wurzelName;
    std::string m_anhaengeVersion;
    bool m_kuvoAnnotation;
    std::string m_appVersion;
    TextMap<std::unique_ptr<EntityComparator>> m_ordnungen;
    TextMap<FeldArt> m_feldArten;
    std::unique_ptr<Baum> m_baum;

    // Set for the duration of schreibe.
    const IKuvoDaten* m_kuvo = nullptr;
    bool m_escape = false;
    oska::util::xml::XmlVersion m_version = oska::util::xml::XmlVersion::V1_0;
};

} // namespace sorvikrules_52_0
