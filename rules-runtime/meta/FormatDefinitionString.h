#pragma once

// Format of text fields in four kinds: plain string, closed enumeration
// ("Enumeration"), open enumeration ("NichtAbgeschlosseneEnumeration") and
// enumeration from a table of the data type's table cache.

#include "rules-runtime/core/interfaces/ITableCache.h"
#include "rules-runtime/meta/IFormatDefinition.h"

#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace sorvikrules_52_0 {

struct StringFormatRecord;
struct EnumerationFormatRecord;
struct OffeneEnumerationFormatRecord;
struct TabellenEnumerationFormatRecord;

class FormatDefinitionString : public IFormatDefinition {
public:
    inline static const std::string TYP_STRING{"String"};
    inline static const std::string TYP_ENUMERATION{"Enumeration"};
    inline static const std::string TYP_OFFENE_ENUMERATION{"NichtAbgeschlosseneEnumeration"};

    explicit FormatDefinitionString(const StringFormatRecord& record);
    explicit FormatDefinitionString(const EnumerationFormatRecord& record);
    explicit FormatDefinitionString(const OffeneEnumerationFormatRecord& record);
    // The table must outlive the format (it belongs to the data type's table cache).
    FormatDefinitionString(const TabellenEnumerationFormatRecord& record, const ITableCache& tableCache);

    int32_t validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override;
    std::string getNullwert(const IMetaDataValidierung&, const DarstellungsParameter&) const override { return {}; }
    int32_t getTyp() const override { return 1; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung, bool inDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string& a, const std::string& b) const override;

    // The formal check records the value "X" instead of checking it, and field
    // conversion passes the value through.
    bool ersetztWertDurchX() const { return m_ersetzeDurchX; }
    // Lengths the field metadata answers for a "String" field (-1: not given).
    int32_t getMetadatenMinimum() const { return m_metaMinimum; }
    int32_t getMetadatenMaximum() const { return m_metaMaximum; }
    const std::string& getArt() const { return m_art; }
    // Table enumeration: the key-column texts of the rows whose further columns
    // hold these texts; an empty set for every other kind.
    const std::set<std::string>& getEnumerationCategoryValues(const std::vector<std::string>& spaltenWerte) const;
    // The text that belongs to a value in a column (table) or category (enumeration).
    std::string getTabellenWert(const std::string& wert, const std::string& spalte) const;

private:
    FormatDefinitionString(std::string art, int32_t pruefMinimum, int32_t pruefMaximum, int32_t metaMinimum,
                           int32_t metaMaximum);
    void setzeWerte(int32_t minLaenge, int32_t maxLaenge);
    void paareOberflaechenwerte(const std::vector<std::string>& werte, const std::vector<std::string>& anzeige);
    int32_t melde(const FeldPruefKontext& kontext, const std::string& schluessel, const std::string& text) const;

    std::string m_art;
    int32_t m_pruefMinimum;
    int32_t m_pruefMaximum;
    int32_t m_metaMinimum;
    int32_t m_metaMaximum;
    Metadatenwerte m_werte;
    std::string m_muster;
    std::string m_fehlertext;
    bool m_zeilenumbruchErlaubt = false;
    bool m_ersetzeDurchX = false;
    std::unordered_set<std::string> m_erlaubteWerte;
    std::vector<std::string> m_enumerationWerte;
    std::vector<std::string> m_oberflaechenwerte;
    std::map<std::string, std::string> m_wertZuOberflaeche;
    std::map<std::string, std::string> m_oberflaecheZuWert;
    std::vector<std::string> m_kategorieNamen;
    std::map<std::string, std::map<std::string, std::string>> m_kategorieWerte;
    std::vector<std::string> m_weitereSpalten;
    std::string m_schluesselSpalte;
    std::string m_anzeigeSpalte;
    const Tabelle* m_tabelle = nullptr;
    std::map<std::vector<std::string>, std::set<std::string>> m_zeilenGruppen;
    std::string m_sValue;
};

} // namespace sorvikrules_52_0
