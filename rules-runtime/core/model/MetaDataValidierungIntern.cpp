/*
 * Answers validation questions by finding a field or container in the data type and unpacking the
 * typed value stored under a key. Two field look-ups exist, feld and feldEindeutig, and they ask
 * the data type different questions, so a method's choice between them matters. The plain look-ups
 * report an unknown name as null, while the strict ones turn null into std::invalid_argument.
 * Limits and formats are asked of the data type directly, without a look-up here. No answer is
 * kept between calls.
 */
#include "rules-runtime/core/model/MetaDataValidierungIntern.h"

#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/core/model/MetaContainer.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/meta/DefaultFehlerLookup.h"
#include "rules-runtime/meta/MetaDatenartVZApp.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

const std::string ANNOTATION_ZEICHENPRUEFUNG_AUS = "_tolvi.w58.kernel.deactivateLegalCharCheck";

// T must be exactly the stored type, since any_cast does not convert: an int32_t read as uint32_t
// throws boost::bad_any_cast, and so does an empty value. Optional values therefore need the
// pointer form used in getUntercontainer and getFelder.
template <typename T>
T wertAls(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<T>(entity.getWert(schluessel));
}

// Returns the exception instead of throwing it, so the throw stands in the caller and visibly ends
// the path there.
std::invalid_argument feldFehlt(const std::string& name) {
    return std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
}

} // namespace

// Stores the pointers without copying what they point to, so the data type, the name list and the
// start of the year must outlive this object.
MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp* datenart, char dezimaltrenner,
                                                     const std::vector<std::string>* usbIndexFeldNamen,
                                                     uint32_t vzJahr, const boost::posix_time::ptime* jahresbeginn)
    : m_datenart(datenart), m_dezimaltrenner(dezimaltrenner), m_usbIndexFeldNamen(usbIndexFeldNamen),
      m_vzJahr(vzJahr), m_jahresbeginn(jahresbeginn) {}

// The look-ups answer what the keys "MetaFeld", "MetaFeldUnique" and "MetaContainer" answer, straight
// from the data type: no parameter list is built and no value wrapped per question.
const IMetaFeld* MetaDataValidierungIntern::feld(const std::string& name) const {
    return m_datenart->getMetaFeldZuName(name);
}

const IMetaFeld* MetaDataValidierungIntern::feldEindeutig(const std::string& name) const {
    return m_datenart->getMetaFeldEindeutig(name);
}

// For callers that dereference the result at once: it never returns null, and the message carries
// the requested name.
const IMetaFeld* MetaDataValidierungIntern::feldEindeutigStrikt(const std::string& name) const {
    const IMetaFeld* f = feldEindeutig(name);
    if (f == nullptr) {
        throw feldFehlt(name);
    }
    return f;
}

const IMetaContainer* MetaDataValidierungIntern::container(const std::string& name) const {
    return m_datenart->getMetaContainer(name);
}

const IMetaContainer* MetaDataValidierungIntern::containerStrikt(const std::string& name) const {
    const IMetaContainer* c = container(name);
    if (c == nullptr) {
        throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
    }
    return c;
}

std::string MetaDataValidierungIntern::getAnwendung() const {
    return wertAls<std::string>(*m_datenart, MetaDatenartVZApp::KEY_Anwendung);
}

std::string MetaDataValidierungIntern::getDatenart() const {
    return wertAls<std::string>(*m_datenart, MetaDatenartVZApp::KEY_Datenart);
}

bool MetaDataValidierungIntern::istVZbasiert() const {
    return wertAls<bool>(*m_datenart, MetaDatenartVZApp::KEY_VZbasiert);
}

std::string MetaDataValidierungIntern::getVZ() const {
    return wertAls<std::string>(*m_datenart, MetaDatenartVZApp::KEY_VZ);
}

std::string MetaDataValidierungIntern::getAppVersion() const {
    return wertAls<std::string>(*m_datenart, MetaDatenartVZApp::KEY_AppVersion);
}

std::string MetaDataValidierungIntern::getVersion() const {
    return wertAls<std::string>(*m_datenart, MetaDatenartVZApp::KEY_Version);
}

uint32_t MetaDataValidierungIntern::getVZJahr() const {
    // Without a VZ-based data type the year passed to the constructor is ignored: given 2023, the
    // answer is still 2000.
    return istVZbasiert() ? m_vzJahr : 2000;
}

std::string MetaDataValidierungIntern::getPfadName(const std::string& name) const {
    // Fields take precedence, so a name known as both field and container yields the field's path.
    // If neither exists, containerStrikt throws, and the message speaks of a container.
    if (const IMetaFeld* f = feldEindeutig(name)) {
        return wertAls<std::string>(*f, MetaFeld::KEY_PfadName);
    }
    return wertAls<std::string>(*containerStrikt(name), MetaContainer::KEY_PfadName);
}

std::string MetaDataValidierungIntern::getUniqueName(const std::string& name) const {
    // Uses feld, unlike getPfadName, which uses feldEindeutig.
    if (const IMetaFeld* f = feld(name)) {
        return wertAls<std::string>(*f, MetaFeld::KEY_UniqueName);
    }
    if (istContainerDefiniert(name)) {
        // A container has no separate unique name here; the requested name comes back unchanged.
        return name;
    }
    throw feldFehlt(name);
}

bool MetaDataValidierungIntern::istFeldDefiniert(const std::string& name) const {
    return feld(name) != nullptr;
}

bool MetaDataValidierungIntern::istContainerDefiniert(const std::string& name) const {
    return container(name) != nullptr;
}

// The pointer is dereferenced unchecked, so callers must pass a field that exists;
// getMaxIndicesZuFeld ensures this with the strict look-up.
std::vector<int32_t> MetaDataValidierungIntern::getMaxIndicesFeld(const IMetaFeld* f) const {
    return wertAls<std::vector<int32_t>>(*f, MetaFeld::KEY_MaxIndices);
}

std::vector<int32_t> MetaDataValidierungIntern::getMaxIndicesZuFeld(const std::string& name) const {
    return getMaxIndicesFeld(feldEindeutigStrikt(name));
}

std::vector<int32_t> MetaDataValidierungIntern::getMaxIndicesZuContainer(const std::string& name) const {
    return wertAls<std::vector<int32_t>>(*containerStrikt(name), MetaContainer::KEY_MaxIndices);
}

int32_t MetaDataValidierungIntern::getValidierung(const std::string& name) const {
    return wertAls<int32_t>(*feldEindeutigStrikt(name), MetaFeld::KEY_InterneValidierung);
}

bool MetaDataValidierungIntern::istUniqueNameDefiniert(const std::string& name) const {
    return feldEindeutig(name) != nullptr;
}

bool MetaDataValidierungIntern::istHModell() const {
    // The stored flag has the opposite sense, hence the negation.
    return !wertAls<bool>(*m_datenart, MetaDatenartVZApp::KEY_W58DV);
}

const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFields(const std::string& name) const {
    // Hands out the stored pointer, not a copy. For a MetaContainer it leads to the container's
    // own member list and is valid only as long as that container lives.
    return wertAls<const std::vector<const IMetaFeld*>*>(*containerStrikt(name), MetaContainer::KEY_IndexFields);
}

bool MetaDataValidierungIntern::istIndexFeld(const std::string& name) const {
    const IMetaFeld* f = feldEindeutig(name);
    // The null test comes first, so an unknown name gives false instead of an exception;
    // istExplizitPflicht works the same way.
    return f != nullptr && wertAls<bool>(*f, MetaFeld::KEY_IndexField);
}

bool MetaDataValidierungIntern::hatIndexFields() const {
    return wertAls<bool>(*m_datenart, MetaDatenartVZApp::KEY_IndexFields);
}

bool MetaDataValidierungIntern::istExplizitPflicht(const std::string& name) const {
    const IMetaFeld* f = feld(name);
    return f != nullptr && wertAls<bool>(*f, MetaFeld::KEY_ExplicitlyMandatory);
}

// Unlike feld, this throws for an unknown name, so callers such as getPflichtfeldFehlertext can
// use the result without a null test.
const IMetaFeld* MetaDataValidierungIntern::getMetaFeld(const std::string& name) const {
    const IMetaFeld* f = feld(name);
    if (f == nullptr) {
        throw std::invalid_argument("The set of fields does not contain <" + name + ">.");
    }
    return f;
}

std::set<std::string> MetaDataValidierungIntern::getElemente(const std::string& name) const {
    // Fields appear by unique name and subcontainers by path; equal names merge in the set. An
    // unknown container gives an empty set, because both parts are then empty.
    std::set<std::string> elemente = getFelder(name);
    const std::set<std::string> unter = getUntercontainer(name);
    elemente.insert(unter.begin(), unter.end());
    return elemente;
}

std::set<std::string> MetaDataValidierungIntern::getUntercontainer(const std::string& name) const {
    std::set<std::string> namen;
    if (const IMetaContainer* c = container(name)) {
        // The pointer form of any_cast makes a container whose list was not stored look like one
        // without children, where wertAls would throw. Only direct children are listed.
        if (const auto* liste = boost::any_cast<std::vector<const IMetaContainer*>>(
                &c->getWert(MetaContainer::KEY_ContainerListe))) {
            for (const IMetaContainer* kind : *liste) {
                namen.insert(wertAls<std::string>(*kind, MetaContainer::KEY_PfadName));
            }
        }
    }
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getFelder(const std::string& name) const {
    std::set<std::string> namen;
    if (const IMetaContainer* c = container(name)) {
        if (const auto* liste =
                boost::any_cast<std::vector<const IMetaFeld*>>(&c->getWert(MetaContainer::KEY_FelderListe))) {
            for (const IMetaFeld* f : *liste) {
                namen.insert(wertAls<std::string>(*f, MetaFeld::KEY_UniqueName));
            }
        }
    }
    return namen;
}

int32_t MetaDataValidierungIntern::getMaxUsb(const std::string& uniqueName) const {
    return m_datenart->getMaxUsb(uniqueName);
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
    return m_datenart->getFormatDefinitionZuUniqueName(uniqueName);
}

int32_t MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const {
    return m_datenart->getMaxZeile(uniqueName);
}

std::string MetaDataValidierungIntern::getPflichtfeldFehlertext(const std::string& name) const {
    const IMetaFeld* f = getMetaFeld(name);
    // An index field that is not explicitly mandatory gets the default text number 85. An
    // explicitly mandatory index field, like a field that is no index field, gets its own text.
    if (wertAls<bool>(*f, MetaFeld::KEY_IndexField) && !wertAls<bool>(*f, MetaFeld::KEY_ExplicitlyMandatory)) {
        return getDefaultFehlerLookup().getFehlertext(85);
    }
    return wertAls<std::string>(*f, MetaFeld::KEY_CustomErrorMessageForRequired);
}

bool MetaDataValidierungIntern::istZeichenpruefungAbgeschaltet() const {
    // Any non-empty answer switches the check off; the value of the annotation itself is not read.
    return !m_datenart->getWertParams(MetaDatenartVZApp::KEY_Annotation, {boost::any(ANNOTATION_ZEICHENPRUEFUNG_AUS)})
                .empty();
}

} // namespace sorvikrules_52_0
