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

#include <boost/any.hpp>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace sorvikrules_52_0 {

namespace {

constexpr uint32_t KEIN_USB = static_cast<uint32_t>(-2);
const std::string ANHAENGE = "Anhaenge";
const std::string QUOTE = "\"";

std::string nachLetztemSchraegstrich(const std::string& pfad) {
    const std::size_t pos = pfad.rfind('/');
    return pos == std::string::npos ? pfad : pfad.substr(pos + 1);
}

template <typename T>
T wertVon(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<T>(entity.getWert(schluessel));
}

template <typename T>
const T* parameterWert(const IMetaDatenartVZApp& meta, const std::string& schluessel, const std::string& parameter) {
    const boost::any wert = meta.getWertParams(schluessel, MetaParameterListe{boost::any(parameter)});
    return wert.empty() ? nullptr : boost::any_cast<const T*>(wert);
}

template <typename Eintrag>
std::vector<std::string> pfadNamen(const IMetaEntity& entity, const std::string& schluessel) {
    std::vector<std::string> namen;
    const boost::any& liste = entity.getWert(schluessel);
    if (liste.empty()) {
        return namen;
    }
    for (const Eintrag* eintrag : boost::any_cast<const std::vector<const Eintrag*>&>(liste)) {
        namen.push_back(wertVon<std::string>(*eintrag, "PfadName"));
    }
    return namen;
}

std::string alsAttribut(const std::string& name, const std::string& wert) { return " " + name + "=" + QUOTE + wert + QUOTE; }

// Inserts text before the first ">" of the buffer.
void vorErstemSchliessen(std::string& puffer, const std::string& text) {
    const std::size_t pos = puffer.find('>');
    if (pos != std::string::npos) {
        puffer.insert(pos, text);
    }
}

} // namespace

// ---- Entity ----

std::size_t EntityKeyHash::operator()(const EntityKey& schluessel) const noexcept {
    uint64_t h = std::hash<std::string>()(std::get<0>(schluessel));
    for (const int32_t index : std::get<1>(schluessel)) {
        h = hashKombiniere(h, static_cast<uint64_t>(static_cast<uint32_t>(index)));
    }
    return static_cast<std::size_t>(hashKombiniere(h, std::get<2>(schluessel)));
}

Entity::Entity(std::string fullName, std::vector<int32_t> indizes, std::string elementName,
               std::unique_ptr<IIdentifier> feld)
    : m_elementName(std::move(elementName)), m_feld(std::move(feld)), m_gruppe(std::make_unique<Gruppe>()) {
    m_gruppe->fullName = std::move(fullName);
    m_gruppe->indizes = std::move(indizes);
}

Entity::Entity(std::unique_ptr<IIdentifier> feld)
    : m_elementName(nachLetztemSchraegstrich(feld->getName())), m_feld(std::move(feld)), m_namenVomFeld(true) {}

Entity::Gruppe& Entity::gruppe() {
    if (m_gruppe == nullptr) {
        m_gruppe = std::make_unique<Gruppe>();
    }
    return *m_gruppe;
}

const std::vector<std::unique_ptr<Entity>>& Entity::getKinder() const {
    static const std::vector<std::unique_ptr<Entity>> keine;
    return m_gruppe ? m_gruppe->kinder : keine;
}

void Entity::addChild(std::unique_ptr<IIdentifier> feld) {
    const std::string& eigenerName = getFullName();
    const std::vector<int32_t>& eigeneIndizes = getIndizes();
    Gruppe& g = gruppe();
    const std::string& name = feld->getName();
    if (name.compare(0, eigenerName.size(), eigenerName) != 0) {
        throw std::invalid_argument("Wrong call to addChild. Fullname: '" + oska::util::quoteForMessage(eigenerName) +
                                    "', Child: '" + oska::util::quoteForMessage(name) + "'.");
    }
    const std::string_view rest = std::string_view(name).substr(eigenerName.size());
    const std::size_t naechster = rest.find('/', 1);
    if (rest.empty() || naechster == std::string_view::npos) {
        // A field's path is never a group's path, so leaves need no key.
        g.kinder.push_back(std::make_unique<Entity>(std::move(feld)));
        return;
    }
    const std::string_view kindName = std::string_view(name).substr(0, eigenerName.size() + naechster);
    const auto& alle = feld->getIndizes();
    const auto kindIndizesEnde =
        alle.begin() + static_cast<std::ptrdiff_t>(std::min(alle.size(), eigeneIndizes.size() + 1));
    // Values arrive in order, so the group of the previous value is usually the one.
    if (g.letzteGruppe != nullptr && g.letzteGruppe->getFullName() == kindName &&
        std::equal(g.letzteGruppe->getIndizes().begin(), g.letzteGruppe->getIndizes().end(), alle.begin(),
                   kindIndizesEnde)) {
        g.letzteGruppe->addChild(std::move(feld));
        return;
    }
    EntityKey schluessel{std::string(kindName), std::vector<int32_t>(alle.begin(), kindIndizesEnde), KEIN_USB};
    auto it = g.kinderNachSchluessel.find(schluessel);
    if (it == g.kinderNachSchluessel.end()) {
        auto kind = std::make_unique<Entity>(std::get<0>(schluessel), std::get<1>(schluessel),
                                             nachLetztemSchraegstrich(std::get<0>(schluessel)));
        it = g.kinderNachSchluessel.emplace(std::move(schluessel), kind.get()).first;
        g.kinder.push_back(std::move(kind));
    }
    g.letzteGruppe = it->second;
    g.letzteGruppe->addChild(std::move(feld));
}

// ---- EntityComparator ----

namespace {
std::unordered_map<std::string, int64_t> positionen(const std::vector<std::string>& ordnung) {
    std::unordered_map<std::string, int64_t> pos;
    for (std::size_t i = 0; i < ordnung.size(); ++i) {
        pos.emplace(ordnung[i], static_cast<int64_t>(i));
    }
    return pos;
}
} // namespace

EntityComparator::EntityComparator(const std::vector<std::string>& containerOrdnung,
                                   const std::vector<std::string>& feldOrdnung)
    : m_container(positionen(containerOrdnung)), m_felder(positionen(feldOrdnung)) {}

int64_t EntityComparator::position(const Positionen& ordnung, const std::string& name) {
    const auto it = ordnung.find(name);
    return it == ordnung.end() ? -1 : it->second;
}

bool EntityComparator::operator()(const Entity& a, const Entity& b) const {
    if (a.istBlatt() != b.istBlatt()) {
        return a.istBlatt();
    }
    const auto& ordnung = a.istBlatt() ? m_felder : m_container;
    const int64_t pa = position(ordnung, a.getFullName());
    const int64_t pb = position(ordnung, b.getFullName());
    if (pa != pb) {
        return pa < pb;
    }
    const auto& ia = a.getIndizes();
    const auto& ib = b.getIndizes();
    const std::size_t n = std::min(ia.size(), ib.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (ia[i] != ib[i]) {
            return ia[i] < ib[i];
        }
    }
    return false;
}

// ---- QXMLWriterInternal ----

QXMLWriterInternal::QXMLWriterInternal(const IMetaDatenartVZApp& meta)
    : m_meta(meta), m_wurzelGruppe(wertVon<bool>(meta, "qXMLRootGroupLevelAsRoot")),
      m_wurzelName(wertVon<std::string>(meta, "qXMLRootElementName")),
      m_anhaengeVersion(wertVon<std::string>(meta, "AnhaengeVersion")),
      m_kuvoAnnotation(!meta.getWertParams("Annotation", MetaParameterListe{boost::any(std::string("KUVO_DV"))})
                            .empty()),
      m_appVersion(wertVon<std::string>(meta, "AppVersion")) {}

const QXMLWriterInternal::FeldArt& QXMLWriterInternal::feldArtVon(const std::string& name) {
    auto it = m_feldArten.find(name);
    if (it == m_feldArten.end()) {
        FeldArt art;
        art.container = parameterWert<IMetaContainer>(m_meta, "MetaContainer", name) != nullptr;
        if (!art.container) {
            art.metaFeld = parameterWert<IMetaFeld>(m_meta, "MetaFeld", name);
            art.transient = art.metaFeld != nullptr && wertVon<bool>(*art.metaFeld, "TransientField");
        }
        it = m_feldArten.emplace(name, art).first;
    }
    return it->second;
}

void QXMLWriterInternal::fuegeEin(std::unique_ptr<IIdentifier> feld) {
    const std::string& name = feld->getName();
    const FeldArt& art = feldArtVon(name);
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
    if (feld->getIndizes().empty()) {
        throw std::invalid_argument("The field identifier '" + oska::util::quoteForMessage(name) + "' has no indices.");
    }
    const std::size_t zweiter = name.find('/', 1);
    const std::string oben = zweiter == std::string::npos ? name : name.substr(0, zweiter);
    const EntityKey schluessel{oben, {feld->getIndizes().front()}, KEIN_USB};
    auto it = m_wurzeln.find(schluessel);
    if (it == m_wurzeln.end()) {
        std::string elementName = oben.substr(oben.empty() ? 0 : 1);
        if (m_wurzelGruppe && elementName != ANHAENGE) {
            elementName = m_wurzelName;
        }
        it = m_wurzeln
                 .emplace(schluessel,
                          std::make_unique<Entity>(oben, std::vector<int32_t>{feld->getIndizes().front()}, elementName))
                 .first;
    }
    it->second->addChild(std::move(feld));
}

const EntityComparator& QXMLWriterInternal::ordnungVon(const std::string& gruppe) {
    auto it = m_ordnungen.find(gruppe);
    if (it == m_ordnungen.end()) {
        std::vector<std::string> container;
        std::vector<std::string> felder;
        if (const IMetaContainer* c = parameterWert<IMetaContainer>(m_meta, "MetaContainer", gruppe)) {
            container = pfadNamen<IMetaContainer>(*c, "ContainerListe");
            felder = pfadNamen<IMetaFeld>(*c, "FelderListe");
        }
        it = m_ordnungen.emplace(gruppe, std::make_unique<EntityComparator>(container, felder)).first;
    }
    return *it->second;
}

void QXMLWriterInternal::sortiereKinder(Entity& gruppe) {
    const EntityComparator& vergleich = ordnungVon(gruppe.getFullName());
    auto& kinder = gruppe.getKinder();
    std::sort(kinder.begin(), kinder.end(),
              [&](const std::unique_ptr<Entity>& a, const std::unique_ptr<Entity>& b) { return vergleich(*a, *b); });
}

void QXMLWriterInternal::pruefeUndSortiere(std::vector<Entity*>& geschwister) {
    struct Zaehlung {
        int32_t groessterLetzterIndex = 1;
        std::size_t anzahl = 0;
    };
    std::map<std::string, Zaehlung> nachName;
    for (Entity* entity : geschwister) {
        Zaehlung& z = nachName[entity->getFullName()];
        if (!entity->getIndizes().empty()) {
            z.groessterLetzterIndex = std::max(z.groessterLetzterIndex, entity->getIndizes().back());
        }
        ++z.anzahl;
        if (!entity->istBlatt()) {
            sortiereKinder(*entity);
            std::vector<Entity*> kinder;
            for (auto& kind : entity->getKinder()) {
                kinder.push_back(kind.get());
            }
            pruefeUndSortiere(kinder);
        }
    }
    for (const auto& [name, z] : nachName) {
        if (static_cast<std::size_t>(z.groessterLetzterIndex) != z.anzahl) {
            throw std::invalid_argument("The given data contains gaps (see " + oska::util::quoteForMessage(name) + ").");
        }
    }
}

std::string QXMLWriterInternal::kuvoAttribute() const {
    if (!m_kuvoAnnotation || m_kuvo == nullptr) {
        return {};
    }
    std::string text;
    const std::string kuvoId = m_kuvo->getKuvoId();
    if (!kuvoId.empty()) {
        text += alsAttribut("kuvoId", kuvoId);
    }
    const std::string verifikationsId = m_kuvo->getVerifikationsId();
    if (!verifikationsId.empty()) {
        text += alsAttribut("verifikationsId", verifikationsId);
    }
    return text;
}

std::string QXMLWriterInternal::namespaceAttribut(const std::string& ns) const {
    return ns.empty() ? std::string() : alsAttribut("xmlns", ns);
}

void QXMLWriterInternal::schreibeEntity(const Entity& entity, std::string& puffer) const {
    puffer += '<';
    puffer += entity.getElementName();
    if (entity.istBlatt() && m_kuvoAnnotation && m_kuvo != nullptr) {
        const std::string referenz = m_kuvo->getWert(entity.getFeld());
        if (!referenz.empty()) {
            puffer += alsAttribut("referenzId", referenz);
        }
    }
    puffer += '>';
    if (entity.istBlatt()) {
        const std::string wert = m_werte->getWert(entity.getFeld());
        if (m_escape) {
            QXMLWriter::escapeAn(wert, puffer);
        } else {
            puffer += wert;
        }
    } else {
        for (const auto& kind : entity.getKinder()) {
            schreibeEntity(*kind, puffer);
        }
    }
    puffer += "</";
    puffer += entity.getElementName();
    puffer += '>';
}

std::string QXMLWriterInternal::schreibe(const IDaten& werte, const IKuvoDaten* kuvoDaten,
                                         const XMLWriterModus& parameter) {
    m_werte = &werte;
    m_kuvo = kuvoDaten;
    m_escape = parameter.escape;

    const std::unique_ptr<IDatenIterator> it(werte.createIterator());
    for (; it->hasNext(); it->next()) {
        fuegeEin(std::unique_ptr<IIdentifier>(it->getIdentifier()->clone()));
    }

    std::vector<Entity*> oben;
    for (auto& [schluessel, entity] : m_wurzeln) {
        oben.push_back(entity.get());
    }
    const EntityComparator vergleich(pfadNamen<IMetaContainer>(m_meta, "ContainerListe"), {});
    std::sort(oben.begin(), oben.end(), [&](const Entity* a, const Entity* b) { return vergleich(*a, *b); });
    pruefeUndSortiere(oben);

    const std::string schemaVersion = wertVon<std::string>(m_meta, "qXMLSchemaSpecificationVersion");
    const bool neueAnhaenge = !schemaVersion.empty() && schemaVersion != "1.8";
    std::string haupt;
    std::string anhaenge;
    for (const Entity* entity : oben) {
        if (nachLetztemSchraegstrich(entity->getFullName()) != ANHAENGE) {
            schreibeEntity(*entity, haupt);
        } else if (!neueAnhaenge) {
            schreibeEntity(*entity, anhaenge);
        } else {
            for (const auto& kind : entity->getKinder()) {
                if (nachLetztemSchraegstrich(kind->getFullName()) == ANHAENGE) {
                    schreibeEntity(*kind, anhaenge);
                    break;
                }
            }
        }
    }

    const std::string dvlNamespace = namespaceAttribut(wertVon<std::string>(m_meta, "DVLNamespace"));
    const std::string wurzelAttribute = dvlNamespace + alsAttribut("version", m_appVersion) + kuvoAttribute();
    if (!anhaenge.empty()) {
        const std::string anhaengeNamespace =
            neueAnhaenge ? alsAttribut("xmlns", wertVon<std::string>(m_meta, "AnhaengeNamespace")) : dvlNamespace;
        vorErstemSchliessen(anhaenge, anhaengeNamespace + alsAttribut("version", m_anhaengeVersion));
    }
    // The main text is as large as the statement: it is put together in one buffer of its
    // final size, never in temporaries that double while the text is still held.
    if (m_wurzelGruppe && !haupt.empty()) {
        haupt.reserve(haupt.size() + wurzelAttribute.size() + anhaenge.size());
        vorErstemSchliessen(haupt, wurzelAttribute);
        haupt += anhaenge;
        return haupt;
    }
    const std::string auf = "<" + m_wurzelName + wurzelAttribute + ">";
    const std::string zu = "</" + m_wurzelName + ">";
    std::string ganz;
    ganz.reserve(auf.size() + haupt.size() + zu.size() + anhaenge.size());
    ganz += auf;
    ganz += haupt;
    haupt = std::string();
    ganz += zu;
    ganz += anhaenge;
    return ganz;
}

} // namespace sorvikrules_52_0
