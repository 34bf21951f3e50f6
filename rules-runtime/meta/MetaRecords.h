#pragma once

// Metadata records: the constant tables that a rule module carries for
// its data type, its containers, its fields and their formats. All members are
// plain constants (texts, 32-bit numbers, flags, pointers to arrays) so that the
// tables can be written as aggregate initialisers and placed in read-only data.
// Counts and numbers are 32-bit; -1 stands for "not given" wherever a member says so.

#include <cstdint>

namespace sorvikrules_52_0 {

// One (name, value) pair of an annotation list. A list ends with a pair whose
// name is null; a null value counts as the empty text.
struct AnnotationEntry {
    const char* name;
    const char* value;
};

// One subject-area/key-number entry of a field: five index values (-1 where the
// entry does not need one), then the subject-area text and the key-number text.
struct SbKzRecord {
    int32_t indizes[5];
    const char* sachbereich;
    const char* kennzahl;
};

// Description of one field. A list of field records ends with a record whose
// pfadName is null.
struct MetaFeldRecord {
    int32_t feldNummer;                        // "Validierung": running number from 0
    const char* uniqueName;                    // "UniqueName"
    const char* pfadName;                      // "PfadName", e.g. "/ZARU/Allg/E6000017"
    int32_t maxZeile;                          // "MaxZeile"
    int32_t formatTyp;                         // format type code (0 to 9)
    const void* formatRecord;                  // the format record that formatTyp names
    const char* formatKennzeichen;             // "FormatKennzeichen"
    const char* sonderdruck;                   // "Sonderdruck"
    const char* eingefuegtKennzeichen;         // "EingefuegtKennzeichen"
    const char* vordruckZeilennummer;          // "VordruckZeilennummer"
    bool transient;                            // "TransientField"
    bool explicitlyMandatory;                  // "ExplicitlyMandatory"
    const char* indexFieldRequired4SbKzQuery;  // may be null (read as "")
    bool indexField;                           // "IndexField"
    int32_t hierarchyLevel4UsbMapping;         // "HierarchyLevel4UsbMapping", -1 for none
    int32_t anzahlSbKzRepetition1;             // number of entries of sbKzRepetition1
    const int32_t* sbKzRepetition1;            // may be null: no "SbKzRepetition1"
    int32_t anzahlSbKz;                        // number of entries of sbKz
    const SbKzRecord* sbKz;                    // may be null when anzahlSbKz is 0
    const char* customErrorMessageForRequired; // read only for explicitly mandatory fields
    const AnnotationEntry* annotations;        // may be null
};

// Description of one container. A list of container records ends with a record
// whose pfad is null; a parent comes before its children.
struct MetaContainerRecord {
    const char* pfad;               // "PfadName", e.g. "/ZARU/Allg"
    int32_t maxIndex;               // "MaxIndex"; 0 means none
    const char* indexFeldNamen;     // comma-separated index field names; null or "" for none
    int32_t maxUsb;                 // "MaxUSB"; -1 means none
    const char* usbIndexFeldPfad;   // path of the sub-area index field (root containers); may be ""
    const AnnotationEntry* annotations; // may be null
};

// Description of the data type itself.
struct MetaDatenartRecord {
    const char* runtimeVersion;               // e.g. "52.1.0", only used in the name
    char dezimaltrenner;                      // "Dezimaltrenner"
    const char* datenart;                     // "Datenart"
    int32_t vz;                               // "VZ"; 0 means none
    int32_t bezugsjahr;                       // 1400 to 9999
    const char* appVersion;                   // "AppVersion"
    const char* anwendung;                    // "Anwendung"
    const char* version;                      // "Version"
    const char* branchUrsprung;               // "BranchUrsprung"
    bool vzBasiert;                           // "VZbasiert"
    bool rootGroupLevelAsRoot;                // "qXMLRootGroupLevelAsRoot"
    const char* rootElementName;              // "qXMLRootElementName"
    const char* schemaSpecificationVersion;   // "qXMLSchemaSpecificationVersion"
    const char* dvlNamespace;                 // "DVLNamespace"
    const char* anhaengeVersion;              // "AnhaengeVersion"
    const char* anhaengeNamespace;            // "AnhaengeNamespace"
    bool w58dv;                               // "W58DV"
    const AnnotationEntry* annotations;       // may be null
};

// ---- Format records (the record that MetaFeldRecord::formatRecord points to) ----

// Type code 0: numbers and money amounts. Limits of -1 are not given.
struct ZahlFormatRecord {
    bool negativErlaubt;
    bool nullErlaubt;
    bool fuehrendeNullenErlaubt;
    int32_t maxVorkommastellen;
    int32_t nachkommastellen;
    int32_t maxNachkommastellen;
    int32_t minLaengeGeprueft;
    int32_t minLaenge;          // answered for "MinLaenge"
    int32_t maxLaengeGeprueft;
    int32_t maxLaenge;          // answered for "MaxLaenge"
    bool geldBetrag;
    const char* minWert;        // "" for none; "." as decimal point
    const char* maxWert;        // "" for none
};

// Type code 1: plain strings. Lengths of -1 (all bits set) are not given.
struct StringFormatRecord {
    int32_t minLaengeGeprueft;
    int32_t maxLaengeGeprueft;
    int32_t minLaenge;          // length the field metadata answers for "MinLaenge"
    int32_t maxLaenge;          // length the field metadata answers for "MaxLaenge"
    const char* muster;         // whole-value pattern, "" for none
    const char* fehlertext;     // "Fehlertext" for a value that fails the pattern
    bool zeilenumbruchErlaubt;
    bool ersetzeWertDurchX;
};

// Type code 2: dates.
struct DatumFormatRecord {
    const char* muster;             // e.g. "dd.MM.yyyy"
    bool zusatzPruefung;            // dates before 1900 are rejected
    uint32_t teilbekanntheitsArt;   // 0 Bekannt, 1 TagOptional, 2 MonatOptional, 3 JahrOptional
};

// Type code 3: date ranges.
struct DatumBereichFormatRecord {
    const char* muster;
    bool zusatzPruefung;
    const char* trenner;            // stored range separator
    uint32_t bereichsArt;           // 0 none, 1 end in next year, 2 start in previous year
};

// Type code 4: a field that can only be ticked.
struct JaFormatRecord {
    const char* wertWahr;
};

// Type code 5: yes or no.
struct JaNeinFormatRecord {
    const char* wertWahr;
    const char* wertFalsch;
};

// Type code 6: predefined types with their own verifier.
struct VordefiniertFormatRecord {
    int32_t minLaenge;              // below 1: no limit
    int32_t maxLaenge;              // below 1: no limit
    const char* typName;            // e.g. "Steuernummer"
};

// Type code 7: closed enumeration. Lists are arrays of texts ending with null.
struct EnumerationFormatRecord {
    const char* fehlertext;
    const char* const* werte;
    const char* const* oberflaechenwerte; // may be null
    const char* const* kategorieNamen;    // may be null
    const char* const* kategorieWerte;    // value i, category k at i * categories + k
    const char* sValue;
};

// Type code 8: open enumeration (listed values are suggestions only).
struct OffeneEnumerationFormatRecord {
    int32_t maxLaenge;
    const char* const* werte;
};

// Type code 9: enumeration whose values come from a table of the table cache.
struct TabellenEnumerationFormatRecord {
    const char* fehlertext;
    const char* tabellenName;
    const char* schluesselSpalte;
    const char* const* weitereSpalten;    // may be null
};

} // namespace sorvikrules_52_0
