#pragma once

// Tables that a rule module supplies as zlib-compressed, semicolon-separated
// texts with a header line. Every table is kept as named columns.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// One compressed table resource; a list of them ends with a record whose data is null.
struct TabellenResourceRecord {
    const char* name;
    int32_t laengeEntpackt;
    uint32_t laengeGepackt;
    const unsigned char* daten;
};

// Column name -> the column's texts in row order.
using Tabelle = std::map<std::string, std::vector<std::string>>;

class ITableCache {
public:
    // Builds every table of the list; a second table of an existing name is ignored.
    // A resource that does not inflate or a row that does not fit the header
    // raises std::runtime_error.
    explicit ITableCache(const TabellenResourceRecord* resourcen);
    virtual ~ITableCache() = default;

    // The table of that name; std::out_of_range "invalid map<K, T> key" when absent.
    const Tabelle& getTabelle(const std::string& name) const;
    const std::map<std::string, Tabelle>& getTabellen() const { return m_tabellen; }

    // Builds one table from its inflated text (exposed for the table reader's tests).
    static Tabelle leseTabelle(const std::string& name, const std::string& text);

private:
    std::map<std::string, Tabelle> m_tabellen;
};

// Position of the first element equal to the text, -1 when there is none.
int32_t indexVonText(const std::vector<std::string>& liste, const std::string& text);

} // namespace sorvikrules_52_0
