/*
 * Fetches metadata values for callers that want plain texts, flags and numbers. The entity getters
 * all go through two local helpers, which ask for a value by its key and unwrap it with
 * boost::any_cast, so both the literal key and the stored type have to fit. The other functions
 * forward to the validation metadata and add a bounds check, a path mapping or a format test on
 * the way. Nothing is kept between calls.
 */
#include "rules-runtime/core/model/MetadatenHelfer.h"

#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/interfaces/IMetaEntity.h"
#include "rules-runtime/core/values/ZahlFormat.h"
#include "rules-runtime/meta/FormatDefinitionString.h"

#include <boost/any.hpp>

#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

std::string text(const IMetaEntity& entity, const char* schluessel)
{
    // The cast needs an exact type match: a stored const char* is not converted to std::string.
    return boost::any_cast<std::string>(entity.getWert(schluessel));
}

bool wahrheitswert(const IMetaEntity& entity, const char* schluessel)
{
    return boost::any_cast<bool>(entity.getWert(schluessel));
}

} // namespace

std::string getAnhaengeNamespace(const IMetaEntity& datenart) { return text(datenart, "AnhaengeNamespace"); }
std::string getAnhaengeVersion(const IMetaEntity& datenart) { return text(datenart, "AnhaengeVersion"); }
std::string getDVLNamespace(const IMetaEntity& datenart) { return text(datenart, "DVLNamespace"); }
std::string getRootElementName(const IMetaEntity& datenart) { return text(datenart, "qXMLRootElementName"); }

std::string getSchemaSpecificationVersion(const IMetaEntity& datenart)
{
    return text(datenart, "qXMLSchemaSpecificationVersion");
}

bool isRootGroupLevelAsRoot(const IMetaEntity& datenart) { return wahrheitswert(datenart, "qXMLRootGroupLevelAsRoot"); }
bool isTransientField(const IMetaEntity& feld) { return wahrheitswert(feld, "TransientField"); }

bool hatIndexFelderDefiniert(const IMetaDataValidierung& metadaten)
{
    return !metadaten.getUsbIndexFeldNamen().empty();
}

std::string getUniqueNameZuFeld(const IMetaDataValidierung& metadaten, const std::string& feldName)
{
    return metadaten.getUniqueName(feldName);
}

int32_t getMaxIndex(const IMetaDataValidierung& metadaten, const std::string& feldName, std::size_t i)
{
    const std::vector<int32_t> maxIndizes = metadaten.getMaxIndicesZuFeld(feldName);
    // operator[] on a vector checks no range, so the test has to come first. With two entries, i =
    // 2 already throws, as does i = 0 on an empty list.
    if (i >= maxIndizes.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return maxIndizes[i];
}

int32_t getMaxUsbZuPfad(const IMetaDataValidierung& metadaten, const std::string& nameOderPfad)
{
    // The empty test guards front(), which is undefined on an empty string. "/A/B" goes through
    // getUniqueName, "Bet" is passed on as it is.
    const bool istPfad = !nameOderPfad.empty() && nameOderPfad.front() == '/';
    return metadaten.getMaxUsb(istPfad ? metadaten.getUniqueName(nameOderPfad) : nameOderPfad);
}

std::string getTabellenWertZuFeld(const IMetaDataValidierung& metadaten, const std::string& feldName,
                                  const std::string& wert, const std::string& spalte)
{
    // dynamic_cast gives null both for a null pointer and for a format of another type, so both
    // cases end in the empty text.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(metadaten.getFormatDefinition(feldName));
    return format ? format->getTabellenWert(wert, spalte) : std::string();
}

bool istZahlFeld(const IMetaDataValidierung& metadaten, const std::string& feldName)
{
    return istZahlFormat(metadaten.getFormatDefinition(feldName));
}

} // namespace sorvikrules_52_0
