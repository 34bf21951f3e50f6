/*
 * Builds an XML list of proposed values from the validator's metadata. getSelectList looks at the
 * one field asked for, or at all fields that collectFelderListe finds in the container tree, and
 * keeps those whose Feldtyp marks an open enumeration. They go into a map from identifier to
 * values, which schreibeDokument writes in sorted key order. An empty map writes nothing, and
 * getSelectList recognises that by the output string still being empty.
 */
#include "comp/oskayuq2/services/SelectListService.h"

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/adapters/MetaAccess.h"
#include "comp/oskayuq2/base/StatusCodes.h"
#include "util/XmlStreamWriter.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;

namespace {

const char* const OFFENE_ENUMERATION = "NichtAbgeschlosseneEnumeration";

template <class T>
const T* listeIn(const rt::IMetaEntity& entity, const char* key)
{
    const boost::any& v = entity.getWert(key);
    // An empty value gives null, but a value of another type throws boost::bad_any_cast. The
    // pointer leads into the any itself, so it is usable only while the metadata keeps that value.
    return v.empty() ? nullptr : &boost::any_cast<const T&>(v);
}

const std::vector<std::string>& werteVon(const rt::IMetaFeld& feld)
{
    // A lasting empty vector lets the function return a reference even without EnumerationWerte;
    // such a field still gets an AuswahlListe, just without a ListenElement.
    static const std::vector<std::string> keine;
    const auto* werte = listeIn<std::vector<std::string>>(feld, "EnumerationWerte");
    return werte ? *werte : keine;
}

} // namespace

const std::string& auswahlListenNamespace()
{
    static const std::string ns = "http://www.oska.example/OskaXML/1.0/OskaGetAuswahlListen";
    return ns;
}

// Keeps a reference into the metadata, not a copy, so what getMeta points to must not be null and
// must outlive the service.
SelectListService::SelectListService(const rt::IYUValidator& validator, plugin2::iface::IHostContext* context)
    : BasePluginService(context), meta_(*validator.getMeta())
{
}

std::string SelectListService::getFeldtyp(const rt::IMetaFeld& feld)
{
    const std::string* typ = textWert(feld.getWert("Feldtyp"));
    return typ ? *typ : std::string();
}

void SelectListService::collectFelderListe(const rt::IMetaContainer& container, std::vector<const rt::IMetaFeld*>& felder)
{
    if (const auto* eigene = listeIn<std::vector<const rt::IMetaFeld*>>(container, "FelderListe"))
        felder.insert(felder.end(), eigene->begin(), eigene->end());
    if (const auto* kinder = listeIn<std::vector<const rt::IMetaContainer*>>(container, "ContainerListe"))
        for (const rt::IMetaContainer* kind : *kinder)
            collectFelderListe(*kind, felder);
}

void SelectListService::schreibeDokument(const Auswahl& auswahl, std::string* out)
{
    if (auswahl.empty())
        return;
    util::xml::XmlStreamWriter writer(out, "UTF-8", true);
    writer.setDefaultNamespace(auswahlListenNamespace());
    writer.writeStartDocument("UTF-8", "1.0");
    writer.writeStartElement(auswahlListenNamespace(), "OskaGetAuswahlListen");
    for (const auto& [feld, werte] : auswahl) {
        writer.writeStartElement(auswahlListenNamespace(), "AuswahlListe");
        writer.writeTextElement(auswahlListenNamespace(), "Feldkennung", feld);
        for (const std::string& wert : werte)
            writer.writeTextElement(auswahlListenNamespace(), "ListenElement", wert);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}

int32_t SelectListService::getSelectList(const std::string& fieldId, std::string* out)
{
    MethodTrace trace(2, "oska::yuq2::SelectListService::getSelectList");
    Auswahl auswahl;
    if (!fieldId.empty()) {
        const rt::IMetaFeld* feld = findeMetaFeld(meta_, fieldId);
        if (!feld) {
            logText(1, "Keine Informationen zu Feld ", fieldId, " gefunden.");
            return status::AUSWAHLLISTE_LEER;
        }
        // A known field of another type leaves auswahl empty, so it ends in AUSWAHLLISTE_LEER
        // further down if out was empty before.
        if (getFeldtyp(*feld) == OFFENE_ENUMERATION)
            auswahl.emplace(fieldId, werteVon(*feld));
    } else {
        // True selects PfadName as the identifier; false or a missing value selects Name.
        const bool* w58 = jaNeinWert(meta_.getWert("W58DV"));
        const bool pfade = w58 && *w58;
        if (const auto* wurzeln = listeIn<std::vector<const rt::IMetaContainer*>>(meta_, "ContainerListe")) {
            for (const rt::IMetaContainer* container : *wurzeln) {
                std::vector<const rt::IMetaFeld*> felder;
                collectFelderListe(*container, felder);
                for (const rt::IMetaFeld* feld : felder) {
                    const std::string* kennung = textWert(feld->getWert(pfade ? "PfadName" : "Name"));
                    // Tested before the field type, so a field of any type without an identifier
                    // ends the query with INTERN. The lists gathered until then are still written.
                    if (!kennung || kennung->empty()) {
                        logLine(4, "Keine Informationen zu Feld Feldkennung gefunden.");
                        schreibeDokument(auswahl, out);
                        return status::INTERN;
                    }
                    // emplace keeps the first entry: of two fields with the same identifier, only
                    // the first one's values are listed.
                    if (getFeldtyp(*feld) == OFFENE_ENUMERATION)
                        auswahl.emplace(*kennung, werteVon(*feld));
                }
            }
        }
    }
    schreibeDokument(auswahl, out);
    // Looks at the whole string, not just at what was appended, so it detects a missing list only
    // if out came in empty.
    if (out->empty()) {
        logLine(2, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return status::AUSWAHLLISTE_LEER;
    }
    return status::OK;
}

} // namespace oska::yuq2
