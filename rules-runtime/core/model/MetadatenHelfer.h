#pragma once

// Typed reads of metadata values that several parts of the runtime share. A value of
// another stored type raises boost::bad_any_cast.

#include <cstddef>
#include <cstdint>
#include <string>

namespace sorvikrules_52_0 {

class IMetaDataValidierung;
class IMetaEntity;

// Texts of the data-type entity.
std::string getAnhaengeNamespace(const IMetaEntity& datenart);
std::string getAnhaengeVersion(const IMetaEntity& datenart);
std::string getDVLNamespace(const IMetaEntity& datenart);
std::string getRootElementName(const IMetaEntity& datenart);
std::string getSchemaSpecificationVersion(const IMetaEntity& datenart);
bool isRootGroupLevelAsRoot(const IMetaEntity& datenart);
bool isTransientField(const IMetaEntity& feld);

bool hatIndexFelderDefiniert(const IMetaDataValidierung& metadaten);
std::string getUniqueNameZuFeld(const IMetaDataValidierung& metadaten, const std::string& feldName);
// Element i of the field's maximum indices; std::out_of_range outside the list.
int32_t getMaxIndex(const IMetaDataValidierung& metadaten, const std::string& feldName, std::size_t i);
// A path is first mapped to its unique name; -2 when the container has no sub-areas.
int32_t getMaxUsbZuPfad(const IMetaDataValidierung& metadaten, const std::string& nameOderPfad);
// The named column of the table-enumeration row whose key holds the value; empty when
// the field has no string format or the table has no such entry.
std::string getTabellenWertZuFeld(const IMetaDataValidierung& metadaten, const std::string& feldName,
                                  const std::string& wert, const std::string& spalte);
// The field's format is exactly the number format.
bool istZahlFeld(const IMetaDataValidierung& metadaten, const std::string& feldName);

} // namespace sorvikrules_52_0
