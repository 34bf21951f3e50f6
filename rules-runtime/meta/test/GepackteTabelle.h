#pragma once

// Builds table resources as a rule module carries them: zlib-compressed texts.

#include "rules-runtime/core/interfaces/ITableCache.h"

#include <zlib.h>

#include <deque>
#include <string>
#include <vector>

namespace sorvikrules_52_0::testformular {

class GepackteTabellen {
public:
    // Adds a table; laengeKorrektur changes the stated inflated length.
    void add(const std::string& name, const std::string& text, int32_t laengeKorrektur = 0) {
        uLongf laenge = compressBound(text.size());
        std::vector<unsigned char> daten(laenge);
        compress(daten.data(), &laenge, reinterpret_cast<const Bytef*>(text.data()), text.size());
        daten.resize(laenge);
        m_namen.push_back(name);
        m_daten.push_back(std::move(daten));
        m_records.push_back({m_namen.back().c_str(), static_cast<int32_t>(text.size()) + laengeKorrektur,
                             static_cast<uint32_t>(laenge), m_daten.back().data()});
    }

    // The list ended by a record without data.
    const TabellenResourceRecord* records() {
        m_liste = m_records;
        m_liste.push_back({nullptr, 0, 0, nullptr});
        return m_liste.data();
    }

private:
    std::deque<std::string> m_namen;
    std::deque<std::vector<unsigned char>> m_daten;
    std::vector<TabellenResourceRecord> m_records;
    std::vector<TabellenResourceRecord> m_liste;
};

} // namespace sorvikrules_52_0::testformular
