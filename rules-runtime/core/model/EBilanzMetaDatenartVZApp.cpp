/*
 * Puts wrappers around the metadata of a data type so that callers see decoded names while the
 * wrapped objects keep the encoded ones. The root wrapper owns all field and container wrappers in
 * two caches keyed by the wrapped pointer, and the wrappers hold a pointer back to it to look up
 * their children. Constructing the root walks the container tree through getContainer. Names are
 * decoded on first use; values that need no translation are forwarded.
 */
#include "rules-runtime/core/model/EBilanzMetaDatenartVZApp.h"

#include "rules-runtime/core/model/EBilanzName.h"

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

const std::string KEY_NAME = "Name";
const std::string KEY_UNIQUE_NAME = "UniqueName";
const std::string KEY_PFAD_NAME = "PfadName";
const std::string KEY_CONTAINER_LISTE = "ContainerListe";
const std::string KEY_FELDER_LISTE = "FelderListe";
const std::string KEY_INDEX_FIELDS = "IndexFields";

using ContainerVektor = std::vector<const IMetaContainer*>;
using FeldVektor = std::vector<const IMetaFeld*>;

// The entity's list under the key with each element replaced by its wrapper; an empty
// any when the entity holds no list of that type.
template <typename Element, typename Wickler>
boost::any gewickelteListe(const IMetaEntity& quelle, const std::string& schluessel, Wickler wickle)
{
    try {
        // The cast needs exactly this vector type, held by value; anything else throws and ends in
        // the handler below.
        const auto& liste = boost::any_cast<const std::vector<const Element*>&>(quelle.getWert(schluessel));
        std::vector<const Element*> gewickelt;
        gewickelt.reserve(liste.size());
        for (const Element* e : liste) {
            gewickelt.push_back(wickle(e));
        }
        return gewickelt;
    } catch (const boost::bad_any_cast&) {
        return {};
    }
}

// The single name parameter of a field or container query, in the rule form.
MetaParameterListe kodierterNamensParameter(const MetaParameterListe& parameter)
{
    if (parameter.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    // The parameter must hold a std::string; another type, such as a character pointer, makes the
    // cast throw boost::bad_any_cast.
    return {kodiereEBilanzName(boost::any_cast<std::string>(parameter.front()))};
}

} // namespace

const boost::any& EBilanzNamensWert::get(const IMetaEntity& quelle, const std::string& schluessel) const
{
    // Only the first successful call reads the entity and key; later arguments are ignored, so one
    // object must serve one entity and one key. If decoding throws, the flag stays unset and the
    // next call tries again. The returned references stay valid as long as this object.
    std::call_once(einmal, [&] {
        wert = dekodiereEBilanzName(boost::any_cast<std::string>(quelle.getWert(schluessel)));
        alsAny = wert;
    });
    return alsAny;
}

const std::string& EBilanzNamensWert::text(const IMetaEntity& quelle, const std::string& schluessel) const
{
    get(quelle, schluessel);
    return wert;
}

// ---- fields -------------------------------------------------------------------

EBilanzMetaFeld::EBilanzMetaFeld(const IMetaFeld& feld_, const EBilanzMetaDatenartVZApp& besitzer_)
    : feld(&feld_), besitzer(&besitzer_)
{
}

// The copy shares the wrapped field and the owner but decodes its names anew. It is not entered in
// the owner's cache, so its address differs from the one getFeld returns.
EBilanzMetaFeld::EBilanzMetaFeld(const EBilanzMetaFeld& other)
    : IMetaFeld(), feld(other.feld), besitzer(other.besitzer)
{
}

const std::string& EBilanzMetaFeld::getName() const { return name.text(*feld, KEY_NAME); }

// Shares the decoded name with getName. The three name keys are answered here, and every other key
// returns the wrapped field's value unchanged.
const boost::any& EBilanzMetaFeld::getWert(const std::string& schluessel) const
{
    if (schluessel == KEY_NAME) {
        return name.get(*feld, schluessel);
    }
    if (schluessel == KEY_UNIQUE_NAME) {
        return uniqueName.get(*feld, schluessel);
    }
    if (schluessel == KEY_PFAD_NAME) {
        return pfadName.get(*feld, schluessel);
    }
    return feld->getWert(schluessel);
}

const std::string& EBilanzMetaFeld::getSbKzText(const std::vector<int32_t>& indizes,
                                                const std::string& indexWert) const
{
    return feld->getSbKzText(indizes, indexWert);
}

boost::any EBilanzMetaFeld::getWertParams(const std::string& schluessel,
                                          const MetaParameterListe& parameter) const
{
    return feld->getWertParams(schluessel, parameter);
}

const SbKzEintrag& EBilanzMetaFeld::getSbKzEintrag(const std::vector<int32_t>& indizes,
                                                   const std::string& indexWert) const
{
    return feld->getSbKzEintrag(indizes, indexWert);
}

std::string EBilanzMetaFeld::convert(const std::string& wert, const DarstellungsParameter* parameter,
                                     bool inDarstellung, const IDefdatenSteuernummer* defdaten) const
{
    return feld->convert(wert, parameter, inDarstellung, defdaten);
}

// ---- containers ---------------------------------------------------------------

EBilanzMetaContainer::EBilanzMetaContainer(const IMetaContainer& container_,
                                           const EBilanzMetaDatenartVZApp& besitzer_)
    : container(&container_), besitzer(&besitzer_)
{
    // Asks the owner for each child, which builds missing wrappers and so descends the tree depth
    // first. besitzer must already be set, as the lambdas read it.
    containerListe = gewickelteListe<IMetaContainer>(
        *container, KEY_CONTAINER_LISTE, [this](const IMetaContainer* c) { return besitzer->getContainer(c); });
    felderListe = gewickelteListe<IMetaFeld>(*container, KEY_FELDER_LISTE,
                                             [this](const IMetaFeld* f) { return besitzer->getFeld(f); });
    // Unlike the two lists above, this entry holds a pointer to a vector. The pointer form of
    // any_cast gives the address of that stored pointer, or null if the type differs, hence the
    // double indirection and the test before dereferencing.
    const FeldVektor* const* gewickelte =
        boost::any_cast<const FeldVektor*>(&container->getWert(KEY_INDEX_FIELDS));
    baueIndexFelder(gewickelte == nullptr ? nullptr : *gewickelte);
}

// The copied lists point to the same wrappers, which the root owns. The index fields are built
// again, because a copied indexFields would point into the other container's vector.
EBilanzMetaContainer::EBilanzMetaContainer(const EBilanzMetaContainer& other)
    : IMetaContainer(), container(other.container), besitzer(other.besitzer),
      containerListe(other.containerListe), felderListe(other.felderListe)
{
    const FeldVektor* const* gewickelte =
        boost::any_cast<const FeldVektor*>(&container->getWert(KEY_INDEX_FIELDS));
    baueIndexFelder(gewickelte == nullptr ? nullptr : *gewickelte);
}

void EBilanzMetaContainer::baueIndexFelder(const FeldVektor* gewickelte)
{
    // Without index fields, indexFields stays an empty any.
    if (gewickelte == nullptr) {
        return;
    }
    for (const IMetaFeld* f : *gewickelte) {
        indexFelder.push_back(besitzer->getFeld(f));
    }
    // Stores the address of this object's own vector. The cast makes the any hold a pointer to
    // const, the type a reader must name in any_cast; a plain FeldVektor* would not match.
    indexFields = static_cast<const FeldVektor*>(&indexFelder);
}

const std::string& EBilanzMetaContainer::getName() const { return name.text(*container, KEY_NAME); }

const boost::any& EBilanzMetaContainer::getWert(const std::string& schluessel) const
{
    if (schluessel == KEY_CONTAINER_LISTE) {
        return containerListe;
    }
    if (schluessel == KEY_FELDER_LISTE) {
        return felderListe;
    }
    if (schluessel == KEY_INDEX_FIELDS) {
        return indexFields;
    }
    if (schluessel == KEY_NAME) {
        return name.get(*container, schluessel);
    }
    if (schluessel == KEY_PFAD_NAME) {
        return pfadName.get(*container, schluessel);
    }
    return container->getWert(schluessel);
}

boost::any EBilanzMetaContainer::getWertParams(const std::string& schluessel,
                                               const MetaParameterListe& parameter) const
{
    return container->getWertParams(schluessel, parameter);
}

// ---- data type ----------------------------------------------------------------

EBilanzMetaDatenartVZApp::EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp& datenart_)
    : datenart(&datenart_)
{
    // The caches and the mutex are already constructed here, which the wrappers need because they
    // call back into this object while it is still being built.
    containerListe = gewickelteListe<IMetaContainer>(
        *datenart, KEY_CONTAINER_LISTE, [this](const IMetaContainer* c) { return getContainer(c); });
}

EBilanzMetaDatenartVZApp::~EBilanzMetaDatenartVZApp() = default;

const boost::any& EBilanzMetaDatenartVZApp::getWert(const std::string& schluessel) const
{
    if (schluessel == KEY_CONTAINER_LISTE) {
        return containerListe;
    }
    return datenart->getWert(schluessel);
}

boost::any EBilanzMetaDatenartVZApp::getWertParams(const std::string& schluessel,
                                                   const MetaParameterListe& parameter) const
{
    if (schluessel == "MetaFeld" || schluessel == "MetaFeldEindeutig") {
        const auto* feld =
            boost::any_cast<const IMetaFeld*>(datenart->getWertParams(schluessel, kodierterNamensParameter(parameter)));
        // getFeld dereferences its argument, so a miss must be caught here. It is returned as a
        // typed null pointer, and callers can cast the answer to const IMetaFeld* in both cases.
        return feld == nullptr ? static_cast<const IMetaFeld*>(nullptr) : getFeld(feld);
    }
    if (schluessel == "MetaContainer") {
        const auto* container = boost::any_cast<const IMetaContainer*>(
            datenart->getWertParams(schluessel, kodierterNamensParameter(parameter)));
        return container == nullptr ? static_cast<const IMetaContainer*>(nullptr) : getContainer(container);
    }
    // Other queries pass their parameters on without encoding, and their results come back
    // unwrapped.
    return datenart->getWertParams(schluessel, parameter);
}

// The argument must not be null. While a wrapper is being built, a nested request for the same
// container finds the reserved slot and gets null, which ends the recursion on a cycle.
const IMetaContainer* EBilanzMetaDatenartVZApp::getContainer(const IMetaContainer* gewickelt) const
{
    std::lock_guard<std::recursive_mutex> sperre(cacheSperre);
    auto gefunden = containerCache.find(gewickelt);
    if (gefunden != containerCache.end()) {
        return gefunden->second.get();
    }
    // Reserve the slot first: the wrapper's constructor may meet this container again.
    auto& platz = containerCache[gewickelt];
    // The nested calls made by this constructor insert into the same map; platz stays valid
    // because std::map does not move its elements.
    auto neu = std::make_unique<EBilanzMetaContainer>(*gewickelt, *this);
    if (!platz) {
        platz = std::move(neu);
    }
    return platz.get();
}

// Building a field wrapper only stores two pointers and asks for no other wrapper, so the slot can
// be filled at once. The argument must not be null.
const IMetaFeld* EBilanzMetaDatenartVZApp::getFeld(const IMetaFeld* gewickelt) const
{
    std::lock_guard<std::recursive_mutex> sperre(cacheSperre);
    auto& platz = feldCache[gewickelt];
    if (!platz) {
        platz = std::make_unique<EBilanzMetaFeld>(*gewickelt, *this);
    }
    return platz.get();
}

} // namespace sorvikrules_52_0
