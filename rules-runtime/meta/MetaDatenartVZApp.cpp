/*
 * Builds the metadata model of one data type from record tables and answers lookups on it. The
 * constructor depends on its order: containers come first, then the fields, which need their
 * container, then the index field of each root, which needs the fields, and then the metadata
 * values, which take up what was gathered before. Afterwards objects are found by path, unique
 * name or root name, and metadata values by key through getWert and getWertParams. The maps are
 * given views of the record texts as keys, so the records must outlive this object.
 */
#include "rules-runtime/meta/MetaDatenartVZApp.h"

#include "rules-runtime/meta/Dezimaltext.h"

#include "rules-runtime/core/interfaces/ITableCache.h"
#include "rules-runtime/core/model/MetaContainer.h"
#include "rules-runtime/core/model/MetaDataValidierungIntern.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/core/model/MetaSchluessel.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <boost/date_time/gregorian/gregorian.hpp>

#include <locale>
#include <sstream>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// The closing nullptr ends the list, so new keys belong in front of it.
const char* const DATENART_SCHLUESSEL[] = {
    "Datenart", "VZ", "AppVersion", "Anwendung", "Version", "BranchUrsprung", "Dezimaltrenner", "VZbasiert",
    "MetaContainer", "ContainerListe", "MetaFeld", "XMLReader", "XMLWriter", "IndexFields",
    "qXMLRootGroupLevelAsRoot", "qXMLRootElementName", "qXMLSchemaSpecificationVersion", "DVLNamespace",
    "AnhaengeVersion", "AnhaengeNamespace", "W58DV", "Annotation", "ALL_AnnotatedEntities", nullptr};

// Turns an unset record text into an empty string; constructing a std::string from a null pointer
// is undefined.
std::string text(const char* t) {
    return t ? std::string(t) : std::string();
}


// The one text parameter of a lookup; the texts name what the text stands for.
const std::string& einTextParameter(const MetaParameterListe& parameter, const char* anzahlFehler,
                                    const char* typFehler) {
    if (parameter.size() != 1) {
        throw std::runtime_error(anzahlFehler);
    }
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The type
    // must match exactly, so a const char* is refused. The returned reference points into the
    // parameter list and is valid only as long as that list.
    const auto* s = boost::any_cast<std::string>(&parameter.front());
    if (s == nullptr) {
        throw std::runtime_error(typFehler);
    }
    return *s;
}

const char* const ANZAHL_EIN_PARAMETER = "Anzahl der Parameter muss 1 sein";

// Answers -2 when there is no container or when its "MaxUSB" value is not an int32_t, which
// includes an empty value.
int32_t maxUsbVon(const IMetaContainer* container) {
    if (container == nullptr) {
        return -2;
    }
    const auto* wert = boost::any_cast<int32_t>(&container->getWert(MetaContainer::KEY_MaxUSB));
    return wert ? *wert : -2;
}

// The text between the leading "/" and the next "/".
std::string ersterPfadteil(const std::string& pfad) {
    // The search starts at 1 to skip the leading slash. For "/A/B/f" it finds position 2 and
    // returns one character, "A"; for "/A" it finds none and returns the whole rest. The path must
    // not be empty, since substr(1) would then throw.
    const auto ende = pfad.find('/', 1);
    return pfad.substr(1, ende == std::string::npos ? std::string::npos : ende - 1);
}

} // namespace

// Copies the result, so that it does not depend on the life of the argument as the view from
// elternPfad does.
std::string MetaDatenartVZApp::getElternPfad(const std::string& pfad) {
    return std::string(elternPfad(pfad));
}

// Cuts at the last slash: "/A/B" gives "/A", and "/A" gives the empty text by which baueContainer
// recognises a root. A text without a slash comes back unchanged.
std::string_view MetaDatenartVZApp::elternPfad(std::string_view pfad) {
    const auto pos = pfad.rfind('/');
    return pos == std::string_view::npos ? pfad : pfad.substr(0, pos);
}

MetaDatenartVZApp::MetaDatenartVZApp(const MetaDatenartRecord& datenart, const MetaFeldRecord* const* feldListen,
                                     const MetaContainerRecord* container, const ITableCache* tableCache)
    : m_entity(DATENART_SCHLUESSEL),
      m_jahresbeginn(boost::gregorian::date(static_cast<unsigned short>(datenart.bezugsjahr), 1, 1)),
      m_tableCache(tableCache) {
    // Joins application, data type, period or application version, and runtime version with
    // underscores, for example "A_B_2020_52". The classic locale keeps a global locale with digit
    // grouping from writing the year as "2.020".
    std::ostringstream name;
    name.imbue(std::locale::classic());
    name << text(datenart.anwendung) << "_" << text(datenart.datenart) << "_";
    if (datenart.vzBasiert) {
        name << datenart.vz;
    } else {
        name << text(datenart.appVersion);
    }
    name << "_" << text(datenart.runtimeVersion);
    m_name = name.str();

    baueContainer(container);
    baueFelder(feldListen);
    // For a root, baueContainer has set the path of its index field, not the container's own path.
    // The field can be looked up only now that baueFelder has run; an empty or unknown path leaves
    // a null pointer as the value.
    for (MetaContainer* wurzel : m_wurzelContainer) {
        const std::string pfad = wurzel->getPfad();
        const MetaFeld* feld = pfad.empty() ? nullptr : getMetaFeldZuPfad(pfad);
        if (!pfad.empty()) {
            m_usbIndexFeldNamen.push_back(letzterPfadteil(pfad));
        }
        // The cast fixes the type held in the value: any_cast does not convert between related
        // pointer types, so readers asking for const IMetaFeld* would not find a const MetaFeld*.
        wurzel->setWert(MetaContainer::KEY_USBIndexFeld, static_cast<const IMetaFeld*>(feld));
    }
    // Runs after both build steps, when containers have received their children and fields.
    for (auto& [pfad, c] : m_container) {
        (void)pfad;
        c->setListen();
    }
    setzeWerte(datenart);
    // Receives this and the addresses of two members, so it must not be used beyond the life of
    // this object. The index field names are complete by now.
    m_validierung = std::make_unique<MetaDataValidierungIntern>(
        this, datenart.dezimaltrenner, &m_usbIndexFeldNamen, static_cast<uint32_t>(datenart.vz), &m_jahresbeginn);
}

// Defined here because unique_ptr needs the complete types of the owned objects to delete them.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

// Turns the annotations round, from the entity's own key-to-value map into key, then entity, then
// value, which is the form that KEY_ALL_AnnotatedEntities answers. Registering the same key and
// entity again replaces the value.
void MetaDatenartVZApp::registriereAnnotationen(const AnnotationMap& annotationen, const std::string& entitaet) {
    for (const auto& [schluessel, wert] : annotationen) {
        m_annotierteEntitaeten[schluessel][entitaet] = wert;
    }
}

// Reads the table up to the record whose path is null, once to count for the reservation and once
// to build. Paths must be unique, because storing a second container under the same path destroys
// the first, to which other lists hold pointers.
void MetaDatenartVZApp::baueContainer(const MetaContainerRecord* container) {
    std::size_t anzahl = 0;
    for (const MetaContainerRecord* r = container; r != nullptr && r->pfad != nullptr; ++r) {
        ++anzahl;
    }
    m_container.reserve(anzahl);
    for (const MetaContainerRecord* r = container; r != nullptr && r->pfad != nullptr; ++r) {
        const std::string_view pfad = r->pfad;
        const AnnotationMap annotationen = leseAnnotationen(r->annotations);
        if (!annotationen.empty()) {
            registriereAnnotationen(annotationen, r->pfad);
        }
        auto neu = std::make_unique<MetaContainer>(*r, annotationen);
        // Taken before the move, which leaves neu empty. The object keeps its address, so this
        // pointer remains usable in the root and parent lists.
        MetaContainer* c = neu.get();
        m_container[pfad] = std::move(neu);
        const std::string_view eltern = elternPfad(pfad);
        // One container with index field names is enough to set the flag, which setzeWerte later
        // publishes under KEY_IndexFields.
        if (r->indexFeldNamen != nullptr && *r->indexFeldNamen != '\0') {
            m_indexFields = true;
        }
        if (eltern.empty()) {
            m_wurzeln.push_back(c);
            m_wurzelContainer.push_back(c);
            // getMaxUsb finds the root through this map, using the first part of a path.
            m_wurzelnNachName[letzterPfadteil(r->pfad)] = c;
            c->setPfad(text(r->usbIndexFeldPfad));
            c->setMaxIndices(nullptr, r->maxIndex);
            continue;
        }
        // Sees only the containers read so far, so the table must list a parent before its
        // children; otherwise construction ends with this exception.
        const auto elternIt = m_container.find(eltern);
        if (elternIt == m_container.end()) {
            throw std::invalid_argument("Container <" + std::string(eltern) + "> in Regelmenge nicht definiert");
        }
        elternIt->second->addContainer(c);
        c->setMaxIndices(elternIt->second.get(), r->maxIndex);
    }
}

// Works on two nested tables: a list of pointers ended by null, each pointing to records ended by
// a null path. Requires baueContainer to have run, since every field is attached to an existing
// container.
void MetaDatenartVZApp::baueFelder(const MetaFeldRecord* const* feldListen) {
    std::size_t anzahl = 0;
    for (const MetaFeldRecord* const* liste = feldListen; liste != nullptr && *liste != nullptr; ++liste) {
        for (const MetaFeldRecord* r = *liste; r->pfadName != nullptr; ++r) {
            ++anzahl;
        }
    }
    m_felder.reserve(anzahl);
    m_felderNachPfad.reserve(anzahl);
    m_felderNachUniqueName.reserve(anzahl);
    for (const MetaFeldRecord* const* liste = feldListen; liste != nullptr && *liste != nullptr; ++liste) {
        for (const MetaFeldRecord* r = *liste; r->pfadName != nullptr; ++r) {
            const std::string_view pfad = r->pfadName;
            const AnnotationMap annotationen = leseAnnotationen(r->annotations);
            if (!annotationen.empty()) {
                registriereAnnotationen(annotationen, r->pfadName);
            }
            m_felder.push_back(std::make_unique<MetaFeld>(this, *r, annotationen));
            MetaFeld* feld = m_felder.back().get();
            // A field without a unique name is filed under the empty text, where a later one
            // replaces an earlier one.
            m_felderNachUniqueName[r->uniqueName ? std::string_view(r->uniqueName) : std::string_view()] = feld;
            m_felderNachPfad[pfad] = feld;
            // The container is the field's path without its last part: "/A/B/f" belongs to "/A/B".
            const auto container = m_container.find(elternPfad(pfad));
            if (container == m_container.end()) {
                throw std::invalid_argument("Container <" + std::string(elternPfad(pfad)) +
                                            "> in Regelmenge nicht definiert");
            }
            container->second->addFeld(feld);
            feld->initIndizes();
        }
    }
}

int32_t MetaDatenartVZApp::getMaxUsb(const std::string& name) const {
    // A field answers by its unique name, a container by its path: the "MaxUSB" of the root on the path.
    const MetaFeld* feld = getMetaFeldZuUniqueName(name);
    // A field takes precedence; the name is tried as a container path only when no field has it as
    // its unique name.
    const MetaContainer* container = feld == nullptr ? getMetaContainer(name) : nullptr;
    if (feld == nullptr && container == nullptr) {
        return -2;
    }
    // The unique name says nothing about the position in the tree, so the path comes from the
    // field's record. With "/A/B/f" the value is then read from root "A".
    const std::string pfad = feld != nullptr ? std::string(feld->getRecord().pfadName) : name;
    const auto wurzel = m_wurzelnNachName.find(ersterPfadteil(pfad));
    return maxUsbVon(wurzel == m_wurzelnNachName.end() ? nullptr : wurzel->second);
}

// An unknown name gives 0 here, whereas getMaxUsb answers -2.
int32_t MetaDatenartVZApp::getMaxZeile(const std::string& uniqueName) const {
    const MetaFeld* feld = getMetaFeldZuUniqueName(uniqueName);
    return feld == nullptr ? 0 : feld->getRecord().maxZeile;
}

// VZ, AppVersion and Annotation are set only if the record has them; other missing texts are
// stored as "". Must follow the build steps, because it stores the root list and the index flag.
void MetaDatenartVZApp::setzeWerte(const MetaDatenartRecord& r) {
    m_entity.setWert(KEY_Datenart, text(r.datenart));
    if (r.vz != 0) {
        m_entity.setWert(KEY_VZ, dezimaltext(r.vz));
    }
    if (r.appVersion != nullptr) {
        m_entity.setWert(KEY_AppVersion, text(r.appVersion));
    }
    m_entity.setWert(KEY_Anwendung, text(r.anwendung));
    m_entity.setWert(KEY_Version, text(r.version));
    m_entity.setWert(KEY_BranchUrsprung, text(r.branchUrsprung));
    m_entity.setWert(KEY_Dezimaltrenner, r.dezimaltrenner);
    m_entity.setWert(KEY_VZbasiert, r.vzBasiert);
    m_entity.setWert(KEY_ContainerListe, m_wurzeln);
    // Null pointers of the exact interface types, which setzeXMLObjekt can replace later.
    m_entity.setWert(KEY_XMLReader, static_cast<const IXMLReader*>(nullptr));
    m_entity.setWert(KEY_XMLWriter, static_cast<const IXMLWriter*>(nullptr));
    m_entity.setWert(KEY_IndexFields, m_indexFields);
    m_entity.setWert(KEY_qXMLRootGroupLevelAsRoot, r.rootGroupLevelAsRoot);
    m_entity.setWert(KEY_qXMLRootElementName, text(r.rootElementName));
    m_entity.setWert(KEY_qXMLSchemaSpecificationVersion, text(r.schemaSpecificationVersion));
    m_entity.setWert(KEY_DVLNamespace, text(r.dvlNamespace));
    m_entity.setWert(KEY_AnhaengeVersion, text(r.anhaengeVersion));
    m_entity.setWert(KEY_AnhaengeNamespace, text(r.anhaengeNamespace));
    m_entity.setWert(KEY_W58DV, r.w58dv);
    if (r.annotations != nullptr) {
        const AnnotationMap annotationen = leseAnnotationen(r.annotations);
        m_entity.setWert(KEY_Annotation, annotationen);
        // The empty entity name stands for the data type itself, as containers and fields register
        // under their paths.
        registriereAnnotationen(annotationen, "");
    }
    m_w58dv = r.w58dv;
}

const boost::any& MetaDatenartVZApp::getWert(const std::string& schluessel) const {
    // These keys need a parameter to select an object, so asking without one is an error. The loop
    // holds the addresses of the keys, which lets the message name the constant by comparing
    // pointers.
    for (const std::string* parametrisiert : {&KEY_MetaContainer, &KEY_MetaFeld, &KEY_MetaFeldUnique}) {
        if (schluessel == *parametrisiert) {
            const std::string konstante =
                parametrisiert == &KEY_MetaContainer ? "KEY_MetaContainer"
                : parametrisiert == &KEY_MetaFeld    ? "KEY_MetaFeld"
                                                     : "KEY_MetaFeldUnique";
            throw std::runtime_error("Fuer den Schluessel '" + konstante +
                                     "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
        }
    }
    return m_entity.getWert(schluessel);
}

// Object lookups answer a typed null pointer for an unknown name, not an empty value, so callers
// must check the pointer as well.
boost::any MetaDatenartVZApp::getWertParams(const std::string& schluessel, const MetaParameterListe& parameter) const {
    if (schluessel == KEY_MetaFeld) {
        const std::string& name = einTextParameter(parameter, ANZAHL_EIN_PARAMETER,
                                                   "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad).");
        return static_cast<const IMetaFeld*>(getMetaFeldZuName(name));
    }
    if (schluessel == KEY_MetaContainer) {
        const std::string& pfad = einTextParameter(parameter, ANZAHL_EIN_PARAMETER,
                                                   "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname).");
        return static_cast<const IMetaContainer*>(getMetaContainer(pfad));
    }
    if (schluessel == KEY_MetaFeldUnique) {
        const std::string& name = einTextParameter(parameter, ANZAHL_EIN_PARAMETER,
                                                   "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName).");
        return static_cast<const IMetaFeld*>(getMetaFeldEindeutig(name));
    }
    if (schluessel == KEY_Annotation) {
        return m_entity.getWertParams(schluessel, parameter);
    }
    if (schluessel == KEY_ALL_AnnotatedEntities) {
        const std::string& key = einTextParameter(
            parameter, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein",
            "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
        const auto it = m_annotierteEntitaeten.find(key);
        // An annotation key that no entity carries gives an empty value instead of an exception.
        return it == m_annotierteEntitaeten.end() ? boost::any() : boost::any(it->second);
    }
    // Other keys ignore the parameters. The three keys that getWert rejects have been answered
    // above.
    return getWert(schluessel);
}

void MetaDatenartVZApp::setzeXMLObjekt(const std::string& schluessel, const boost::any& wert,
                                       std::shared_ptr<const void>& halter, std::shared_ptr<const void> objekt) {
    // The new value is entered before the holder is overwritten, so the entry does not point to
    // the old object when that is released.
    m_entity.setWert(schluessel, wert);
    halter = std::move(objekt);
}

// The constructor accepts a null cache; the lack shows only when the cache is requested.
const ITableCache& MetaDatenartVZApp::getTableCache() const {
    if (m_tableCache == nullptr) {
        throw std::runtime_error("MetaDatenartVZApp::getTableCache() has been called although the generated code has "
                                 "not provided any ITableCache. This should not happen.");
    }
    return *m_tableCache;
}

const MetaContainer* MetaDatenartVZApp::getMetaContainer(const std::string& pfad) const {
    const auto it = m_container.find(pfad);
    return it == m_container.end() ? nullptr : it->second.get();
}

const MetaFeld* MetaDatenartVZApp::getMetaFeldZuPfad(const std::string& pfad) const {
    const auto it = m_felderNachPfad.find(pfad);
    return it == m_felderNachPfad.end() ? nullptr : it->second;
}

const MetaFeld* MetaDatenartVZApp::getMetaFeldZuUniqueName(const std::string& uniqueName) const {
    const auto it = m_felderNachUniqueName.find(uniqueName);
    return it == m_felderNachUniqueName.end() ? nullptr : it->second;
}

const MetaFeld* MetaDatenartVZApp::getMetaFeldZuName(const std::string& name) const {
    // A leading slash marks a path; anything else, including the empty text, is taken as a unique
    // name.
    return !name.empty() && name[0] == '/' ? getMetaFeldZuPfad(name) : getMetaFeldZuUniqueName(name);
}

const MetaFeld* MetaDatenartVZApp::getMetaFeldEindeutig(const std::string& uniqueName) const {
    const MetaFeld* feld = getMetaFeldZuUniqueName(uniqueName);
    // If several fields share a path, the path map holds the last one read. Without w58dv all
    // their unique names therefore lead to that one field; with it, each name keeps its own.
    if (feld != nullptr && !m_w58dv) {
        feld = getMetaFeldZuPfad(feld->getRecord().pfadName);
    }
    return feld;
}

// Null for an unknown unique name, so the result needs a check before use.
const IFormatDefinition* MetaDatenartVZApp::getFormatDefinitionZuUniqueName(const std::string& uniqueName) const {
    const MetaFeld* feld = getMetaFeldZuUniqueName(uniqueName);
    return feld == nullptr ? nullptr : feld->getFormatDefinition();
}

} // namespace sorvikrules_52_0
