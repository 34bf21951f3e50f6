/*
 * Turns a flat run of field values into one XML string by way of an element tree. Each value is
 * looked up in the metadata, hung as a leaf below groups created from its path and indices, and
 * its text appended to a shared buffer. Once the walk has ended, siblings are sorted by the
 * metadata's lists and checked for gaps, and only then is the output written, so a refusal leaves
 * no partial text. Entities hold views into the identifiers and pointers to one another, which is
 * why they live in a store that does not move them.
 */
#include "rules-runtime/meta/xml/QXMLWriterInternal.h"

#include "rules-runtime/core/support/HashKombination.h"
#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/IDatenIterator.h"
#include "rules-runtime/core/interfaces/IKuvoDaten.h"
#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/meta/xml/IXMLWriter.h"
#include "rules-runtime/meta/xml/QXMLWriter.h"
#include "util/MessageText.h"
#include "util/xml/XmlEntities.h"

#include <boost/any.hpp>

#include <algorithm>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// Serves both as the last step of a path and as an element name; groups so named keep their own
// element name and are written after the main part.
constexpr std::string_view ANHAENGE = "Anhaenge";
const std::string QUOTE = "\"";

// "/A/B" gives "B", and a path without a slash comes back whole. The result is a view into the
// argument, so the argument's text must outlive it.
std::string_view nachLetztemSchraegstrich(std::string_view pfad) {
    const std::size_t pos = pfad.rfind('/');
    return pos == std::string_view::npos ? pfad : pfad.substr(pos + 1);
}

// The stored type must be exactly T: boost::any_cast throws bad_any_cast for another type and for
// an empty value.
template <typename T>
T wertVon(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<T>(entity.getWert(schluessel));
}

// Null means the metadata has no entry for the parameter, which callers use as a test. An entry of
// another pointer type throws bad_any_cast instead of passing as absent.
template <typename T>
const T* parameterWert(const IMetaDatenartVZApp& meta, const std::string& schluessel, const std::string& parameter) {
    const boost::any wert = meta.getWertParams(schluessel, MetaParameterListe{boost::any(parameter)});
    return wert.empty() ? nullptr : boost::any_cast<const T*>(wert);
}

// The order of the result matters, since the index of a name becomes its sort position. An empty
// metadata value counts as an empty list.
template <typename Eintrag>
std::vector<std::string> pfadNamen(const IMetaEntity& entity, const std::string& schluessel) {
    std::vector<std::string> namen;
    const boost::any& liste = entity.getWert(schluessel);
    if (liste.empty()) {
        return namen;
    }
    // Cast to a reference so that the vector inside the any is not copied.
    for (const Eintrag* eintrag : boost::any_cast<const std::vector<const Eintrag*>&>(liste)) {
        namen.push_back(wertVon<std::string>(*eintrag, "PfadName"));
    }
    return namen;
}

// The values come from the read (KUVO references) and must read back as they are.
std::string alsAttribut(const std::string& name, const std::string& wert, oska::util::xml::XmlVersion version) {
    return " " + name + "=" + QUOTE + oska::util::xml::attributeValueText(wert, version) + QUOTE;
}

// "<name" + attributes + ">", or "</name>": the tags of one element.
void oeffne(std::string& puffer, std::string_view name) {
    puffer += '<';
    puffer += name;
}

void schliesse(std::string& puffer, std::string_view name) {
    puffer += "</";
    puffer += name;
    puffer += '>';
}

} // namespace

// ---- Entity ----

Entity::Entity(std::string_view fullName, std::span<const int32_t> indizes, std::string_view elementName)
    : m_fullName(fullName), m_indizes(indizes), m_elementName(elementName) {}

// The element name is cut from m_fullName, so m_fullName must stay declared before m_elementName
// in the class: members are initialised in declaration order. The views point into the identifier,
// which must outlive the leaf.
Entity::Entity(const IIdentifier& feld)
    : m_fullName(feld.getName()), m_indizes(feld.getIndizes()), m_elementName(nachLetztemSchraegstrich(m_fullName)),
      m_feld(&feld) {}

// ---- EntityComparator ----

namespace {
TextMap<int64_t> positionen(const std::vector<std::string>& ordnung) {
    TextMap<int64_t> pos;
    pos.reserve(ordnung.size());
    for (std::size_t i = 0; i < ordnung.size(); ++i) {
        // emplace keeps the first entry of a repeated name: the list a, b, a gives a position 0
        // and b position 1.
        pos.emplace(ordnung[i], static_cast<int64_t>(i));
    }
    return pos;
}
} // namespace

EntityComparator::EntityComparator(const std::vector<std::string>& containerOrdnung,
                                   const std::vector<std::string>& feldOrdnung)
    : m_container(positionen(containerOrdnung)), m_felder(positionen(feldOrdnung)) {}

// Leaves and groups are looked up in separate lists, so a path listed only among the containers is
// still -1 for a leaf.
int64_t EntityComparator::position(std::string_view fullName, bool blatt) const {
    const auto& ordnung = blatt ? m_felder : m_container;
    const auto it = ordnung.find(fullName);
    return it == ordnung.end() ? -1 : it->second;
}

// Unlisted siblings share position -1 whatever their names, so only their indices separate them
// and different names can end up interleaved. pruefeUndSortiere allows for that when it counts.
bool EntityComparator::operator()(const Entity& a, const Entity& b) const {
    if (a.istBlatt() != b.istBlatt()) {
        return a.istBlatt();
    }
    if (a.getPosition() != b.getPosition()) {
        return a.getPosition() < b.getPosition();
    }
    const auto ia = a.getIndizes();
    const auto ib = b.getIndizes();
    // Only the common length is compared: [1,2] comes before [1,3], while [1] and [1,2] count as
    // equal.
    const std::size_t n = std::min(ia.size(), ib.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (ia[i] != ib[i]) {
            return ia[i] < ib[i];
        }
    }
    return false;
}

// ---- the tree's store ----

// A group below its parent (null for a top-level group): the step of its path below
// the parent's (a child's path is the parent's and that step) and its index prefix.
struct GruppenSchluessel {
    // Compared by address, which works because EntityVorrat keeps entities in place. It also keeps
    // the key short, as the parent already stands for the rest of the path.
    const Entity* eltern;
    std::string_view schritt;
    std::span<const int32_t> indizes;

    bool operator==(const GruppenSchluessel& o) const {
        return eltern == o.eltern && schritt == o.schritt &&
               std::equal(indizes.begin(), indizes.end(), o.indizes.begin(), o.indizes.end());
    }
};

// Covers the same three parts as the equality, so equal keys hash alike. A part added to one must
// be considered in the other.
struct GruppenSchluesselHash {
    std::size_t operator()(const GruppenSchluessel& s) const noexcept {
        uint64_t h = hashKombiniere(reinterpret_cast<uintptr_t>(s.eltern), fnv1a(s.schritt));
        for (const int32_t index : s.indizes) {
            h = hashKombiniere(h, static_cast<uint32_t>(index));
        }
        return static_cast<std::size_t>(h);
    }
};

// The entities of one write, in blocks that grow: an entity stays in place while more are added.
class EntityVorrat {
public:
    template <typename... Argumente>
    Entity& neu(Argumente&&... argumente) {
        // A block is filled only up to its reserved capacity, so its vector does not reallocate.
        // When the outer vector grows it moves the blocks, and their elements stay where they are.
        if (m_bloecke.empty() || m_bloecke.back().size() == m_bloecke.back().capacity()) {
            // The new block is already counted in size() here, so the requested capacities run
            // 128, 256, 512 and so on, up to 4096 from the sixth block.
            m_bloecke.emplace_back().reserve(std::size_t{64} << std::min<std::size_t>(m_bloecke.size(), 6));
        }
        return m_bloecke.back().emplace_back(std::forward<Argumente>(argumente)...);
    }

private:
    std::vector<std::vector<Entity>> m_bloecke;
};

// The siblings of one name in a run of a sorted sibling list: how many, and the largest
// last index. A name has one run when its position is listed.
struct Zaehlung {
    std::string_view name;
    // Starting at 1 makes a single sibling without indices pass the gap check, and keeps the later
    // cast to an unsigned type from wrapping on a negative index.
    int32_t groessterLetzterIndex = 1;
    std::size_t anzahl = 0;
};

struct QXMLWriterInternal::Baum {
    EntityVorrat entities;
    std::unordered_map<GruppenSchluessel, Entity*, GruppenSchluesselHash> gruppen;
    // The top-level groups in the order of their creation.
    std::vector<Entity*> wurzeln;
    // Shortcut for wurzelVon: consecutive values under the same top-level group skip the hash
    // lookup.
    Entity* letzteWurzel = nullptr;
    // Every kept value's text, escaped as asked, one after the other.
    std::string texte;
    // The name of the previous value and what the metadata said about it.
    const std::string* letzterName = nullptr;
    // Points into m_feldArten, as letzterName does. An unordered_map leaves its elements in place
    // on rehash, so both survive later insertions.
    FeldArt* letzteArt = nullptr;
    // The gap check's counts of one sibling list, kept for the next.
    std::vector<Zaehlung> laeufe;
};

// ---- QXMLWriterInternal ----

QXMLWriterInternal::QXMLWriterInternal(const IMetaDatenartVZApp& meta)
    : m_meta(meta), m_wurzelGruppe(wertVon<bool>(meta, "qXMLRootGroupLevelAsRoot")),
      m_wurzelName(wertVon<std::string>(meta, "qXMLRootElementName")),
      m_anhaengeVersion(wertVon<std::string>(meta, "AnhaengeVersion")),
      m_kuvoAnnotation(!meta.getWertParams("Annotation", MetaParameterListe{boost::any(std::string("KUVO_DV"))})
                            .empty()),
      m_appVersion(wertVon<std::string>(meta, "AppVersion")), m_baum(std::make_unique<Baum>()) {}

// Defined here because unique_ptr needs the complete type Baum to delete it, and the header only
// declares it.
QXMLWriterInternal::~QXMLWriterInternal() = default;

QXMLWriterInternal::FeldArt& QXMLWriterInternal::feldArtVon(const std::string& name) {
    Baum& baum = *m_baum;
    // The values arrive ordered by name, so a name often repeats.
    if (baum.letzterName != nullptr && *baum.letzterName == name) {
        return *baum.letzteArt;
    }
    auto it = m_feldArten.find(name);
    if (it == m_feldArten.end()) {
        FeldArt art;
        // Containers are asked for first; the field lookup happens only for names that are not
        // containers. If both fail, metaFeld stays null, which fuegeEin takes as an unknown name.
        art.container = parameterWert<IMetaContainer>(m_meta, "MetaContainer", name) != nullptr;
        if (!art.container) {
            art.metaFeld = parameterWert<IMetaFeld>(m_meta, "MetaFeld", name);
            art.transient = art.metaFeld != nullptr && wertVon<bool>(*art.metaFeld, "TransientField");
        }
        it = m_feldArten.emplace(name, art).first;
    }
    baum.letzterName = &it->first;
    baum.letzteArt = &it->second;
    return it->second;
}

// Values of containers and transient fields are dropped silently, before the index check, so they
// may come without indices. An unknown name ends the whole write.
void QXMLWriterInternal::fuegeEin(const IIdentifier& feld, const IDatenIterator& quelle) {
    const std::string& name = feld.getName();
    FeldArt& art = feldArtVon(name);
    if (art.container) {
        return;
    }
    if (art.metaFeld == nullptr) {
        throw std::invalid_argument("The field identifier '" + oska::util::quoteForMessage(name) +
                                    "' is not modelled in the meta data.");
    }
    if (art.transient) {
        return;
    }
    // wurzelVon reads the first index without a check of its own and relies on this one.
    if (feld.getIndizes().empty()) {
        throw std::invalid_argument("The field identifier '" + oska::util::quoteForMessage(name) + "' has no indices.");
    }
    Entity& blatt = addChild(wurzelVon(feld), feld, art);
    // The value is taken here, while the walk stands on it, and escaped once: the output
    // then copies it without asking the values again.
    std::string& texte = m_baum->texte;
    // An offset is stored, not a view, because the shared text may reallocate as it grows.
    blatt.textAnfang = texte.size();
    const std::string wert = quelle.getWert();
    if (m_escape) {
        QXMLWriter::escapeAn(wert, texte, m_version);
    } else {
        texte += wert;
    }
    // The length is that of the stored text: with escaping on, "a<b" is kept as "a&lt;b" and
    // counts 6.
    blatt.textLaenge = texte.size() - blatt.textAnfang;
}

Entity& QXMLWriterInternal::wurzelVon(const IIdentifier& feld) {
    Baum& baum = *m_baum;
    const std::string_view name = feld.getName();
    // The search starts at 1 to pass over the leading slash: "/A/B/C" gives the top-level path
    // "/A". A path of one step, such as "/A", names the group and also the leaf that addChild puts
    // into it.
    const std::size_t zweiter = name.find('/', 1);
    const std::string_view oben = zweiter == std::string_view::npos ? name : name.substr(0, zweiter);
    // A view of one element into the identifier's own indices; top-level groups are told apart by
    // path and first index only.
    const std::span<const int32_t> erster(feld.getIndizes().data(), 1);
    const GruppenSchluessel schluessel{nullptr, oben, erster};
    if (baum.letzteWurzel != nullptr && baum.letzteWurzel->getFullName() == oben &&
        baum.letzteWurzel->getIndizes()[0] == erster[0]) {
        return *baum.letzteWurzel;
    }
    auto it = baum.gruppen.find(schluessel);
    if (it == baum.gruppen.end()) {
        std::string_view elementName = oben.substr(oben.empty() ? 0 : 1);
        // When the groups themselves serve as root, they take the configured root name here, since
        // schreibe then writes no enclosing element. Attachments keep their own name.
        if (m_wurzelGruppe && elementName != ANHAENGE) {
            elementName = m_wurzelName;
        }
        // The position stays -1 for now; schreibe sets it once the top-level groups are complete.
        Entity& wurzel = baum.entities.neu(oben, erster, elementName);
        it = baum.gruppen.emplace(schluessel, &wurzel).first;
        baum.wurzeln.push_back(&wurzel);
    }
    baum.letzteWurzel = it->second;
    return *it->second;
}

// Walks down one path step per turn. For "/A/B/C" with indices 1,2,1 it starts at "/A" [1], finds
// or creates "/A/B" [1,2], and hangs the leaf there with all three indices.
Entity& QXMLWriterInternal::addChild(Entity& oben, const IIdentifier& feld, FeldArt& art) {
    Baum& baum = *m_baum;
    const std::string_view name = feld.getName();
    const std::span<const int32_t> alle(feld.getIndizes());
    for (Entity* gruppe = &oben;;) {
        const std::string_view eigenerName = gruppe->getFullName();
        if (name.substr(0, eigenerName.size()) != eigenerName) {
            throw std::invalid_argument("Wrong call to addChild. Fullname: '" +
                                        oska::util::quoteForMessage(std::string(eigenerName)) + "', Child: '" +
                                        oska::util::quoteForMessage(std::string(name)) + "'.");
        }
        // The rest keeps its leading slash: below "/A", the path "/A/B/C" leaves "/B/C", and the
        // next slash at 2 marks the step "/B". No further slash means the field itself is reached.
        const std::string_view rest = name.substr(eigenerName.size());
        const std::size_t naechster = rest.find('/', 1);
        if (rest.empty() || naechster == std::string_view::npos) {
            // A field's path is never a group's path, so leaves need no key.
            Entity& blatt = baum.entities.neu(feld);
            // The position can be kept per name because a field's path also fixes the path of its
            // parent, and so the order list used.
            if (!art.positionBekannt) {
                art.position = ordnungVon(*gruppe).position(name, true);
                art.positionBekannt = true;
            }
            blatt.setPosition(art.position);
            gruppe->getKinder().push_back(&blatt);
            return blatt;
        }
        const std::string_view kindName = name.substr(0, eigenerName.size() + naechster);
        // A group takes one index more than its parent. If the field has fewer indices than
        // levels, the group takes them all: with just [1], "/A/B" gets [1] like its parent.
        const std::span<const int32_t> kindIndizes = alle.first(std::min(alle.size(), gruppe->getIndizes().size() + 1));
        // Values arrive in order, so the group of the previous value is often the one.
        Entity* kind = gruppe->letzteGruppe;
        // Path and indices must both match, as "/A/B" [1,1] and "/A/B" [1,2] are different
        // elements.
        if (kind == nullptr || kind->getFullName() != kindName ||
            !std::equal(kind->getIndizes().begin(), kind->getIndizes().end(), kindIndizes.begin(), kindIndizes.end())) {
            const GruppenSchluessel schluessel{gruppe, rest.substr(0, naechster), kindIndizes};
            auto it = baum.gruppen.find(schluessel);
            if (it == baum.gruppen.end()) {
                Entity& neu = baum.entities.neu(kindName, kindIndizes, nachLetztemSchraegstrich(kindName));
                // Set at creation because the comparator reads only the stored position and does
                // not look names up.
                neu.setPosition(ordnungVon(*gruppe).position(kindName, false));
                gruppe->getKinder().push_back(&neu);
                it = baum.gruppen.emplace(schluessel, &neu).first;
            }
            kind = it->second;
            gruppe->letzteGruppe = kind;
        }
        gruppe = kind;
    }
}

// A group unknown to the metadata gets a comparator with empty lists, so its children are all at
// -1. Entities keep pointers to the result, so entries must not be removed from the map while the
// tree is in use.
const EntityComparator& QXMLWriterInternal::ordnungVon(std::string_view gruppe) {
    auto it = m_ordnungen.find(gruppe);
    if (it == m_ordnungen.end()) {
        std::vector<std::string> container;
        std::vector<std::string> felder;
        const std::string name(gruppe);
        if (const IMetaContainer* c = parameterWert<IMetaContainer>(m_meta, "MetaContainer", name)) {
            container = pfadNamen<IMetaContainer>(*c, "ContainerListe");
            felder = pfadNamen<IMetaFeld>(*c, "FelderListe");
        }
        it = m_ordnungen.emplace(name, std::make_unique<EntityComparator>(container, felder)).first;
    }
    return *it->second;
}

// Groups with the same path but other indices share one comparator; the pointer on the entity
// saves the lookup by text for further children.
const EntityComparator& QXMLWriterInternal::ordnungVon(Entity& gruppe) {
    if (gruppe.ordnung == nullptr) {
        gruppe.ordnung = &ordnungVon(gruppe.getFullName());
    }
    return *gruppe.ordnung;
}

// The positions must be set beforehand: addChild does it below the top level, schreibe for the
// top-level groups.
void QXMLWriterInternal::sortiere(std::vector<Entity*>& geschwister, const EntityComparator& vergleich) {
    std::sort(geschwister.begin(), geschwister.end(),
              [&](const Entity* a, const Entity* b) { return vergleich(*a, *b); });
}

// Sorts the children of the given siblings but not the siblings themselves, which the caller must
// have sorted. Throws at the first name whose count does not match.
void QXMLWriterInternal::pruefeUndSortiere(const std::vector<Entity*>& geschwister) {
    // Every level is examined after all levels below it.
    for (Entity* entity : geschwister) {
        if (!entity->istBlatt()) {
            sortiere(entity->getKinder(), ordnungVon(*entity));
            pruefeUndSortiere(entity->getKinder());
        }
    }
    std::vector<Zaehlung>& laeufe = m_baum->laeufe;
    // Cleared only after the recursion, because the deeper levels use the same buffer.
    laeufe.clear();
    for (const Entity* entity : geschwister) {
        if (laeufe.empty() || laeufe.back().name != entity->getFullName()) {
            laeufe.push_back(Zaehlung{entity->getFullName()});
        }
        Zaehlung& z = laeufe.back();
        if (!entity->getIndizes().empty()) {
            // The last index is the repetition number among siblings.
            z.groessterLetzterIndex = std::max(z.groessterLetzterIndex, entity->getIndizes().back());
        }
        ++z.anzahl;
    }
    // The first gap in the order of the names.
    std::sort(laeufe.begin(), laeufe.end(), [](const Zaehlung& a, const Zaehlung& b) { return a.name < b.name; });
    // Unlisted names may be spread over several runs, so the runs of one name are merged first:
    // two runs of x with largest index 1 and 2 and one sibling each give 2 and 2. The inner loop
    // advances i for both loops.
    for (std::size_t i = 0; i < laeufe.size();) {
        Zaehlung z = laeufe[i];
        for (++i; i < laeufe.size() && laeufe[i].name == z.name; ++i) {
            z.groessterLetzterIndex = std::max(z.groessterLetzterIndex, laeufe[i].groessterLetzterIndex);
            z.anzahl += laeufe[i].anzahl;
        }
        // Indices 1, 2, 4 give largest 4 but count 3 and are refused; so are 1, 1, with largest 1
        // and count 2.
        if (static_cast<std::size_t>(z.groessterLetzterIndex) != z.anzahl) {
            throw std::invalid_argument("The given data contains gaps (see " +
                                        oska::util::quoteForMessage(std::string(z.name)) + ").");
        }
    }
}

// Empty unless the metadata has the annotation and the caller passed KUVO data. An empty id leaves
// out its attribute rather than writing it blank.
std::string QXMLWriterInternal::kuvoAttribute() const {
    if (!m_kuvoAnnotation || m_kuvo == nullptr) {
        return {};
    }
    std::string text;
    const std::string kuvoId = m_kuvo->getKuvoId();
    if (!kuvoId.empty()) {
        text += alsAttribut("kuvoId", kuvoId, m_version);
    }
    const std::string verifikationsId = m_kuvo->getVerifikationsId();
    if (!verifikationsId.empty()) {
        text += alsAttribut("verifikationsId", verifikationsId, m_version);
    }
    return text;
}

// An empty namespace yields no attribute at all, since xmlns="" would itself be a declaration.
std::string QXMLWriterInternal::namespaceAttribut(const std::string& ns) const {
    return ns.empty() ? std::string() : alsAttribut("xmlns", ns, m_version);
}

// The attributes must be added between the opened name and the '>'. Callers pass root attributes
// only for the first element of a part; the recursion leaves them empty.
void QXMLWriterInternal::schreibeEntity(const Entity& entity, std::string& puffer,
                                        std::string_view wurzelAttribute) const {
    oeffne(puffer, entity.getElementName());
    if (entity.istBlatt() && m_kuvoAnnotation && m_kuvo != nullptr) {
        const std::string referenz = m_kuvo->getWert(entity.getFeld());
        if (!referenz.empty()) {
            puffer += alsAttribut("referenzId", referenz, m_version);
        }
    }
    puffer += wurzelAttribute;
    puffer += '>';
    if (entity.istBlatt()) {
        // The text was already escaped, or deliberately left as is, on insertion; escaping it here
        // would do it twice.
        puffer.append(m_baum->texte, entity.textAnfang, entity.textLaenge);
    } else {
        for (const Entity* kind : entity.getKinder()) {
            schreibeEntity(*kind, puffer);
        }
    }
    schliesse(puffer, entity.getElementName());
}

std::size_t QXMLWriterInternal::laengeVon(const Entity& entity) const {
    // The 5 stands for the characters of "<", ">", "</" and ">": an element A with the text 12
    // gives 2 + 5 + 2 = 9, the length of "<A>12</A>". Reference attributes are not counted, so the
    // sum serves only for reserving.
    std::size_t laenge = 2 * entity.getElementName().size() + 5 + entity.textLaenge;
    for (const Entity* kind : entity.getKinder()) {
        laenge += laengeVon(*kind);
    }
    return laenge;
}

// The tree is filled but not emptied, so an instance serves one write; QXMLWriter::write creates a
// new one per call.
std::string QXMLWriterInternal::schreibe(const IDaten& werte, const IKuvoDaten* kuvoDaten,
                                         const XMLWriterModus& parameter) {
    // These must be set before the walk, since fuegeEin already escapes with them.
    m_kuvo = kuvoDaten;
    m_escape = parameter.escape;
    m_version = parameter.version;
    Baum& baum = *m_baum;

    const std::unique_ptr<IDatenIterator> it(werte.createIterator());
    for (; it->hasNext(); it->next()) {
        // The tree keeps referring to the identifier after next(), so it must stay alive and
        // unchanged until the text is written.
        fuegeEin(*it->getIdentifier(), *it);
    }

    // The top-level groups in the order of their keys (path, first index), then in the metadata's.
    std::vector<Entity*> oben = baum.wurzeln;
    std::sort(oben.begin(), oben.end(), [](const Entity* a, const Entity* b) {
        return a->getFullName() != b->getFullName() ? a->getFullName() < b->getFullName()
                                                    : a->getIndizes()[0] < b->getIndizes()[0];
    });
    // The order of the top level comes from the metadata object itself, not from a container. The
    // field list is empty because only groups stand here.
    const EntityComparator vergleich(pfadNamen<IMetaContainer>(m_meta, "ContainerListe"), {});
    for (Entity* entity : oben) {
        entity->setPosition(vergleich.position(entity->getFullName(), false));
    }
    sortiere(oben, vergleich);
    pruefeUndSortiere(oben);

    const std::string schemaVersion = wertVon<std::string>(m_meta, "qXMLSchemaSpecificationVersion");
    // The version is compared as text, not ranked: a non-empty value other than "1.8" selects the
    // newer attachment form.
    const bool neueAnhaenge = !schemaVersion.empty() && schemaVersion != "1.8";
    // What each top-level group writes: itself, or for newer attachments its inner level.
    std::vector<const Entity*> haupt;
    std::vector<const Entity*> anhaenge;
    std::size_t laenge = 0;
    for (const Entity* entity : oben) {
        const Entity* geschrieben = entity;
        if (nachLetztemSchraegstrich(entity->getFullName()) != ANHAENGE) {
            haupt.push_back(entity);
        } else if (!neueAnhaenge) {
            anhaenge.push_back(entity);
        } else {
            // In the newer form the outer group is not written itself; its first child ending in
            // "Anhaenge" takes its place. Without such a child the group adds neither output nor
            // length.
            geschrieben = nullptr;
            for (const Entity* kind : entity->getKinder()) {
                if (nachLetztemSchraegstrich(kind->getFullName()) == ANHAENGE) {
                    anhaenge.push_back(geschrieben = kind);
                    break;
                }
            }
        }
        laenge += geschrieben ? laengeVon(*geschrieben) : 0;
    }

    const std::string dvlNamespace = namespaceAttribut(wertVon<std::string>(m_meta, "DVLNamespace"));
    const std::string wurzelAttribute = dvlNamespace + alsAttribut("version", m_appVersion, m_version) + kuvoAttribute();
    std::string anhaengeAttribute;
    if (!anhaenge.empty()) {
        // Older attachments share the namespace of the main part. The separate one is read from
        // the metadata only when there are attachments in the newer form.
        anhaengeAttribute =
            (neueAnhaenge ? alsAttribut("xmlns", wertVon<std::string>(m_meta, "AnhaengeNamespace"), m_version) : dvlNamespace) +
            alsAttribut("version", m_anhaengeVersion, m_version);
    }

    // The text is as large as the statement: written once into a buffer of about its final size.
    std::string ganz;
    ganz.reserve(laenge + 2 * m_wurzelName.size() + 5 + wurzelAttribute.size() + anhaengeAttribute.size());
    // With no main group left, the other branch still writes an empty root element, so the output
    // has a root even when there are only attachments or no values.
    if (m_wurzelGruppe && !haupt.empty()) {
        // The first top-level group is the root and carries its attributes.
        for (std::size_t i = 0; i < haupt.size(); ++i) {
            schreibeEntity(*haupt[i], ganz, i == 0 ? std::string_view(wurzelAttribute) : std::string_view());
        }
    } else {
        oeffne(ganz, m_wurzelName);
        ganz += wurzelAttribute;
        ganz += '>';
        for (const Entity* entity : haupt) {
            schreibeEntity(*entity, ganz);
        }
        schliesse(ganz, m_wurzelName);
    }
    // Attachments follow the closed root element as siblings of it, not as its children, and only
    // the first carries the namespace and version.
    for (std::size_t i = 0; i < anhaenge.size(); ++i) {
        schreibeEntity(*anhaenge[i], ganz, i == 0 ? std::string_view(anhaengeAttribute) : std::string_view());
    }
    return ganz;
}

} // namespace sorvikrules_52_0
