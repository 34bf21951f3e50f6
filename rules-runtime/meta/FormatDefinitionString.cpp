/*
 * Checks, converts and compares the values of text fields. The public constructors pass their
 * length limits to the private one, fill the lists their kind of record needs and end with
 * setzeWerte, which copies them into the metadata map behind getWert. Afterwards validiere,
 * konvertiere and vergleiche just read this state and choose their path by m_art and by which
 * lists are filled. The table kind also keeps a pointer to the cached table, which getTabellenWert
 * reads at call time.
 */
#include "rules-runtime/meta/FormatDefinitionString.h"

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/facades/FeldPruefKontext.h"
#include "rules-runtime/core/facades/FormalFehlerMeldung.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/core/support/RuntimeStringUtils.h"
#include "rules-runtime/fieldtypes/Pattern.h"
#include "rules-runtime/meta/DefaultFehlerLookup.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <boost/algorithm/string/replace.hpp>

#include <locale>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

constexpr int32_t KEIN_WERT = -1; // all bits set in the field records

// The array ends at its first null pointer, so a gap in the middle cuts off the rest; a null list
// gives an empty vector.
std::vector<std::string> leseListe(const char* const* liste) {
    std::vector<std::string> werte;
    for (const char* const* p = liste; p != nullptr && *p != nullptr; ++p) {
        werte.emplace_back(*p);
    }
    return werte;
}

std::string text(const char* t) {
    return t ? std::string(t) : std::string();
}

const std::vector<std::string>& spalte(const Tabelle& tabelle, const std::string& name) {
    const auto it = tabelle.find(name);
    if (it == tabelle.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return it->second;
}



} // namespace

FormatDefinitionString::FormatDefinitionString(std::string art, int32_t pruefMinimum, int32_t pruefMaximum,
                                               int32_t metaMinimum, int32_t metaMaximum)
    : m_art(std::move(art)), m_pruefMinimum(pruefMinimum), m_pruefMaximum(pruefMaximum), m_metaMinimum(metaMinimum),
      m_metaMaximum(metaMaximum) {}

// Copies the lists and texts as they stand now, so a constructor must call it after filling them.
// The two lengths are what the metadata shows and may differ from the limits that validiere
// checks.
void FormatDefinitionString::setzeWerte(int32_t minLaenge, int32_t maxLaenge) {
    m_werte[MetaFeld::KEY_MinLaenge] = minLaenge;
    m_werte[MetaFeld::KEY_MaxLaenge] = maxLaenge;
    m_werte[MetaFeld::KEY_Feldtyp] = m_art;
    if (!m_fehlertext.empty()) {
        m_werte[MetaFeld::KEY_Fehlertext] = m_fehlertext;
    }
    m_werte[MetaFeld::KEY_EnumerationWerte] = m_enumerationWerte;
    m_werte[MetaFeld::KEY_EnumerationOberflaechenwerte] = m_oberflaechenwerte;
    m_werte[MetaFeld::KEY_EnumerationCategoryValues] = EnumerationKategorien(m_kategorieWerte);
    if (m_art == TYP_ENUMERATION && !m_sValue.empty()) {
        m_werte[MetaFeld::KEY_SValue] = m_sValue;
    }
}

// Builds both directions and ignores the surplus of the longer list. A repeated text takes its
// last partner: values 1, 2, 1 with texts A, B, C map 1 to C, while A and C both lead back to 1.
void FormatDefinitionString::paareOberflaechenwerte(const std::vector<std::string>& werte,
                                                    const std::vector<std::string>& anzeige) {
    for (std::size_t i = 0; i < werte.size() && i < anzeige.size(); ++i) {
        m_wertZuOberflaeche[werte[i]] = anzeige[i];
        m_oberflaecheZuWert[anzeige[i]] = werte[i];
    }
}

FormatDefinitionString::FormatDefinitionString(const StringFormatRecord& r)
    : FormatDefinitionString(TYP_STRING, r.minLaengeGeprueft, r.maxLaengeGeprueft, r.minLaenge, r.maxLaenge) {
    m_muster = text(r.muster);
    m_fehlertext = text(r.fehlertext);
    m_zeilenumbruchErlaubt = r.zeilenumbruchErlaubt;
    m_ersetzeDurchX = r.ersetzeWertDurchX;
    // A missing minimum is shown as 1 in the metadata, while the check keeps -1 and so tests none.
    setzeWerte(r.minLaengeGeprueft == KEIN_WERT ? 1 : r.minLaengeGeprueft, r.maxLaengeGeprueft);
}

FormatDefinitionString::FormatDefinitionString(const EnumerationFormatRecord& r)
    : FormatDefinitionString(TYP_ENUMERATION, KEIN_WERT, KEIN_WERT, KEIN_WERT, KEIN_WERT) {
    m_fehlertext = text(r.fehlertext);
    m_enumerationWerte = leseListe(r.werte);
    m_oberflaechenwerte = leseListe(r.oberflaechenwerte);
    // The set answers membership in validiere; the vector keeps the record's order, which
    // vergleiche uses as sort order.
    m_erlaubteWerte.insert(m_enumerationWerte.begin(), m_enumerationWerte.end());
    paareOberflaechenwerte(m_enumerationWerte, m_oberflaechenwerte);
    if (r.kategorieNamen != nullptr) {
        m_kategorieNamen = leseListe(r.kategorieNamen);
        // The category texts lie in one flat list, value by value. With 3 categories, the text for
        // value 2 and category 1, counted from 0, is at 2 * 3 + 1 = 7. A list that is too short
        // throws out_of_range from at().
        const std::vector<std::string> flach = leseListe(r.kategorieWerte);
        for (std::size_t i = 0; i < m_enumerationWerte.size(); ++i) {
            for (std::size_t k = 0; k < m_kategorieNamen.size(); ++k) {
                m_kategorieWerte[m_enumerationWerte[i]][m_kategorieNamen[k]] =
                    flach.at(i * m_kategorieNamen.size() + k);
            }
        }
    }
    m_sValue = text(r.sValue);
    setzeWerte(1, -1);
}

FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationFormatRecord& r)
    : FormatDefinitionString(TYP_OFFENE_ENUMERATION, KEIN_WERT, r.maxLaenge, KEIN_WERT, r.maxLaenge) {
    // The listed values do not go into m_erlaubteWerte, so they reach the metadata but do not
    // restrict the input.
    m_enumerationWerte = leseListe(r.werte);
    setzeWerte(1, r.maxLaenge);
}

FormatDefinitionString::FormatDefinitionString(const TabellenEnumerationFormatRecord& r, const ITableCache& cache)
    : FormatDefinitionString(TYP_ENUMERATION, 1, KEIN_WERT, KEIN_WERT, KEIN_WERT) {
    m_fehlertext = text(r.fehlertext);
    m_schluesselSpalte = text(r.schluesselSpalte);
    m_weitereSpalten = leseListe(r.weitereSpalten);
    m_tabelle = &cache.getTabelle(text(r.tabellenName));
    const Tabelle& tabelle = *m_tabelle;
    const std::string anzeige = m_schluesselSpalte + "_Display";
    // A key column Land looks for Land_Display. Without such a column the key column stands for
    // itself and no value pairs are built below.
    m_anzeigeSpalte = tabelle.count(anzeige) != 0 ? anzeige : m_schluesselSpalte;

    const auto schluesselIt = tabelle.find(m_schluesselSpalte);
    // A missing key column gives zero rows here and throws out_of_range at the later call of
    // spalte.
    const std::size_t zeilen = schluesselIt == tabelle.end() ? 0 : schluesselIt->second.size();
    for (std::size_t z = 0; z < zeilen; ++z) {
        std::vector<std::string> gruppe;
        // Rows with the same texts in the further columns share a group: keys A and B that both
        // have x there end as {x} to {A, B}. Without further columns all keys fall into the group
        // of the empty vector.
        for (const auto& weitere : m_weitereSpalten) {
            gruppe.push_back(spalte(tabelle, weitere).at(z));
        }
        // Every column of the key's family must reach this row (out_of_range otherwise).
        for (const auto& [name, werte] : tabelle) {
            if (startsWith(name, m_schluesselSpalte)) {
                (void)werte.at(z);
            }
        }
        m_zeilenGruppen[gruppe].insert(schluesselIt->second[z]);
    }
    const auto& schluessel = spalte(tabelle, m_schluesselSpalte);
    std::set<std::string> gesehen;
    std::vector<std::size_t> ersteZeilen;
    for (std::size_t z = 0; z < schluessel.size(); ++z) {
        // insert reports true just for a first occurrence, so B, A, B gives the values B, A and
        // the first rows 0, 1. Table order is kept because vergleiche sorts by it.
        if (gesehen.insert(schluessel[z]).second) {
            m_enumerationWerte.push_back(schluessel[z]);
            ersteZeilen.push_back(z);
        }
    }
    m_erlaubteWerte.insert(m_enumerationWerte.begin(), m_enumerationWerte.end());
    if (m_anzeigeSpalte != m_schluesselSpalte) {
        const auto a = tabelle.find(m_anzeigeSpalte);
        // A display column shorter than the key column has already thrown in the row loop, so the
        // size test catches a longer one.
        if (a == tabelle.end() || a->second.size() != schluessel.size()) {
            throw std::invalid_argument("Inconsistent table for columns " + m_schluesselSpalte + " and " +
                                        m_anzeigeSpalte);
        }
        // Repeated keys are paired too, so a display text found just in a later row still converts
        // back. The metadata list takes the first rows and stays parallel to m_enumerationWerte.
        paareOberflaechenwerte(schluessel, a->second);
        for (const std::size_t z : ersteZeilen) {
            m_oberflaechenwerte.push_back(a->second[z]);
        }
    }
    setzeWerte(1, -1);
}

const boost::any* FormatDefinitionString::getWert(const std::string& schluessel) const {
    return suche(m_werte, schluessel);
}

int32_t FormatDefinitionString::melde(const FeldPruefKontext& kontext, const std::string& schluessel,
                                      const std::string& text) const {
    return meldeFormalenFehler(schluessel, text, kontext);
}

// Reports the first broken rule and returns the result of that report; 0 means none was broken.
// The order is pattern or value list, then line breaks, then length.
int32_t FormatDefinitionString::validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung&) const {
    const std::string& wert = kontext.getWert();
    const DarstellungsInformation* darstellung = kontext.getDarstellungsInformation();
    const DefaultFehlerLookup& texte = getDefaultFehlerLookup();
    if (!m_muster.empty()) {
        if (!passtGanz(PatternCache::holen(m_muster), wert)) {
            return melde(kontext, IFormaleFehlerConstants::stringFalschesMuster,
                         ersetzeFeldPlatzhalter(m_fehlertext, kontext));
        }
    } else if (!m_erlaubteWerte.empty() && m_art != TYP_OFFENE_ENUMERATION) {
        // With enumeration conversion on, the field holds display texts, so those are looked up
        // instead: for the pair 1 and Ja, the text Ja passes and 1 does not.
        const bool oberflaeche =
            darstellung != nullptr && darstellung->istKonvertiereEnumerationen() && !m_wertZuOberflaeche.empty();
        const bool erlaubt = oberflaeche ? m_oberflaecheZuWert.count(wert) != 0 : m_erlaubteWerte.count(wert) != 0;
        if (!erlaubt) {
            const std::string meldung = m_fehlertext.empty() ? texte.getFehlertext(88) : m_fehlertext;
            return melde(kontext, IFormaleFehlerConstants::stringFalschesMuster,
                         ersetzeFeldPlatzhalter(meldung, kontext));
        }
    }
    if (!m_zeilenumbruchErlaubt && wert.find_first_of("\r\n") != std::string::npos) {
        return melde(kontext, IFormaleFehlerConstants::stringMitNewline, texte.getFehlertext(48));
    }
    // CR LF counts as one character, so a, CR LF, b has length 3 and not 4.
    const int32_t laenge = MetaFeld::zeichenAnzahl(boost::algorithm::replace_all_copy(wert, "\r\n", "\n"));
    if (m_pruefMinimum > 0 && laenge < m_pruefMinimum) {
        return melde(kontext, IFormaleFehlerConstants::stringZuKurz,
                     boost::algorithm::replace_all_copy(texte.getFehlertext(46), "<minLength>", std::to_string(m_pruefMinimum)));
    }
    if (m_pruefMaximum > 0 && laenge > m_pruefMaximum) {
        return melde(kontext, IFormaleFehlerConstants::stringZuLang,
                     boost::algorithm::replace_all_copy(texte.getFehlertext(47), "<maxLength>", std::to_string(m_pruefMaximum)));
    }
    return 0;
}

std::string FormatDefinitionString::konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                                                bool inDarstellung, const IDefdatenSteuernummer*) const {
    if (m_wertZuOberflaeche.empty() || !darstellung.istKonvertiereEnumerationen()) {
        return wert;
    }
    const auto& abbildung = inDarstellung ? m_wertZuOberflaeche : m_oberflaecheZuWert;
    const auto it = abbildung.find(wert);
    return it == abbildung.end() ? wert : it->second;
}

// Closed enumerations sort by place in the list, not by alphabet. A value outside the list gets
// the place behind the last one, so two unknown values compare as equal.
int32_t FormatDefinitionString::vergleiche(const std::string& a, const std::string& b) const {
    if (!m_enumerationWerte.empty() && m_art != TYP_OFFENE_ENUMERATION) {
        const auto position = [this](const std::string& w) {
            return static_cast<long>(indexVonText(m_enumerationWerte, w) < 0 ? m_enumerationWerte.size()
                                                                             : indexVonText(m_enumerationWerte, w));
        };
        const long d = position(a) - position(b);
        return d < 0 ? -1 : d > 0 ? 1 : 0;
    }
    const auto& ctype = std::use_facet<std::ctype<char>>(std::locale());
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The signed comparison puts bytes from 0x80 up in front of ASCII: 0xC3, the first byte of
        // UTF-8 umlauts, is -61 and sorts before A with 65. FormatDefinitionVordefiniert compares
        // unsigned and orders them the other way.
        const auto x = static_cast<signed char>(ctype.toupper(a[i]));
        const auto y = static_cast<signed char>(ctype.toupper(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The texts must come complete and in the order of the record's further columns, as the whole
// vector is the key. The static empty set allows a reference to be returned for an unknown
// combination.
const std::set<std::string>& FormatDefinitionString::getEnumerationCategoryValues(
    const std::vector<std::string>& spaltenWerte) const {
    static const std::set<std::string> leer;
    const auto it = m_zeilenGruppen.find(spaltenWerte);
    return it == m_zeilenGruppen.end() ? leer : it->second;
}

// For a table the column name is built as key column, dot, name, such as Land.Name. Otherwise the
// category map is read, which is filled just for enumerations with categories. An empty result can
// mean an unknown value, a missing column or an empty cell.
std::string FormatDefinitionString::getTabellenWert(const std::string& wert, const std::string& spalteName) const {
    if (m_tabelle != nullptr) {
        const auto schluessel = m_tabelle->find(m_schluesselSpalte);
        const auto ziel = m_tabelle->find(m_schluesselSpalte + "." + spalteName);
        if (schluessel == m_tabelle->end() || ziel == m_tabelle->end()) {
            return std::string();
        }
        const int32_t zeile = indexVonText(schluessel->second, wert);
        return zeile < 0 || static_cast<std::size_t>(zeile) >= ziel->second.size() ? std::string()
                                                                                     : ziel->second[zeile];
    }
    const auto w = m_kategorieWerte.find(wert);
    if (w == m_kategorieWerte.end()) {
        return std::string();
    }
    const auto k = w->second.find(spalteName);
    return k == w->second.end() ? std::string() : k->second;
}

} // namespace sorvikrules_52_0
