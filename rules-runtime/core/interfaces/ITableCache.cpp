/*
 * Turns a rule module's compressed table resources into named columns once, at construction, and
 * serves them read-only afterwards. The constructor walks the resource list, entpacke inflates a
 * record and leseTabelle splits its text into columns. A damaged record or row throws out of the
 * constructor, so no partly filled cache comes into being.
 */
#include "rules-runtime/core/interfaces/ITableCache.h"

#include "rules-runtime/meta/Dezimaltext.h"

#include "rules-runtime/core/support/RuntimeStringUtils.h"

#include <zlib.h>

#include <locale>
#include <sstream>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {





std::string entpacke(const TabellenResourceRecord& r) {
    // A negative length counts as 0. uncompress reads erzeugt as the buffer's capacity and
    // overwrites it with the bytes written, so the expected size needs its own copy: a result that
    // is too short returns Z_OK and shows only in that comparison.
    const uLongf erwartet = static_cast<uLongf>(r.laengeEntpackt < 0 ? 0 : r.laengeEntpackt);
    std::string puffer(erwartet, '\0');
    uLongf erzeugt = erwartet;
    const int ergebnis = uncompress(reinterpret_cast<Bytef*>(puffer.data()), &erzeugt,
                                    r.daten, static_cast<uLong>(r.laengeGepackt));
    if (ergebnis != Z_OK || erzeugt != erwartet) {
        throw std::runtime_error(dezimaltext(ergebnis) + " != Z_OK || " + dezimaltext(static_cast<long long>(erzeugt)) +
                                 " != static_cast<uLongf>(" + dezimaltext(r.laengeEntpackt) + ")");
    }
    return puffer;
}

} // namespace

Tabelle ITableCache::leseTabelle(const std::string& name, const std::string& text) {
    Tabelle tabelle;
    std::vector<std::string> spalten;
    std::istringstream eingabe(text);
    std::string zeile;
    bool kopf = true;
    while (std::getline(eingabe, zeile)) {
        if (kopf) {
            for (const auto& s : splitByChar(zeile, ';')) {
                spalten.push_back(trim(s));
            }
            kopf = false;
            continue;
        }
        if (zeile.empty()) {
            continue;
        }
        const auto werte = splitByChar(zeile, ';');
        if (werte.size() != spalten.size()) {
            throw std::runtime_error("Erroneous csv-file " + name + " values " + zeile +
                                     " do not correspond to header size " +
                                     dezimaltext(static_cast<long long>(spalten.size())));
        }
        for (std::size_t i = 0; i < werte.size(); ++i) {
            // A column comes into being with its first row: header "a;b" with rows "1;2" and "3;4"
            // gives a = 1, 3 and b = 2, 4, while a header alone gives a table without columns.
            tabelle[spalten[i]].push_back(trim(werte[i]));
        }
    }
    return tabelle;
}

ITableCache::ITableCache(const TabellenResourceRecord* resourcen) {
    // A null list is accepted and gives an empty cache.
    for (const TabellenResourceRecord* r = resourcen; r != nullptr && r->daten != nullptr; ++r) {
        const std::string name = r->name ? r->name : "";
        Tabelle t = leseTabelle(name, entpacke(*r));
        m_tabellen.emplace(name, std::move(t));
    }
}

const Tabelle& ITableCache::getTabelle(const std::string& name) const {
    const auto it = m_tabellen.find(name);
    if (it == m_tabellen.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return it->second;
}

// The position found in one column serves as the row index into the table's other columns; test
// for -1 before using it so.
int32_t indexVonText(const std::vector<std::string>& liste, const std::string& text) {
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i] == text) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

} // namespace sorvikrules_52_0
