/*
 * Answers metadata questions about one form field from its compiled-in record, building most
 * values only when first asked for. getWert is the hub: it sends each key to a member set in the
 * constructor, to the data type, to the format definition, to the index tables or to the remaining
 * record values. Each lazily built part has its own once flag and is then returned by reference,
 * so repeated questions cost little. The SbKz look-up builds on getWert and needs initIndizes to
 * have been called first.
 */
#include "rules-runtime/core/model/MetaFeld.h"

#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/core/model/MetaSchluessel.h"
#include "rules-runtime/core/support/RuntimeUtf8.h"
#include "rules-runtime/meta/DefaultFehlerLookup.h"
#include "rules-runtime/meta/FormatDefinitionString.h"
#include "rules-runtime/meta/IFormatDefinition.h"
#include "rules-runtime/meta/MetaRecords.h"
#include "util/PathLevels.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace sorvikrules_52_0 {

namespace {

// The order here does not matter, since the vocabulary sorts the keys, but the closing null ends
// the reading loop. A key stored in m_entity has to be listed, otherwise setWert throws.
const char* const FELD_SCHLUESSEL[] = {
    "Name", "PfadName", "MaxZeile", "MaxLaenge", "MinLaenge", "Feldtyp", "Fehlertext", "Nachkommastellen",
    "Format", "WertWahr", "WertFalsch", "EnumerationWerte", "DezimalTrenner", "FormatKennzeichen", "UniqueName",
    "Sonderdruck", "EingefuegtKennzeichen", "EnumerationFreitextBezeichnung", "VordruckZeilennummer", "MaxIndices",
    "EnumerationOberflaechenwerte", "SValue", "ExplicitlyMandatory", "EnumerationCategoryValues", "InterneNr",
    "Validierung", "TransientField", "SbKzRepetition1", "SbKz", "IndexFieldRequired4SbKzQuery", "IndexField",
    "HierarchyLevel4UsbMapping", "CustomErrorMessageForRequired", "Annotation", nullptr};

// Keys that the format definition answers.
const std::set<std::string> FORMAT_SCHLUESSEL = {
    "MinLaenge", "MaxLaenge", "Feldtyp", "Fehlertext", "Nachkommastellen", "Format", "WertWahr",
    "WertFalsch", "EnumerationWerte", "EnumerationOberflaechenwerte", "EnumerationCategoryValues", "SValue"};

constexpr int32_t FEHLER_MANDATORY_FIELD = 85;
constexpr int32_t FEHLER_UNGUELTIGER_WERT = 88;

// Building a std::string from a null pointer is undefined, so absent record texts become empty
// ones here.
std::string text(const char* t) {
    return t ? std::string(t) : std::string();
}

// One static entry lets getSbKzEintrag return a reference even when it finds nothing.
const SbKzEintrag& leererEintrag() {
    static const SbKzEintrag leer;
    return leer;
}

// Gives null for an empty value or any other stored type; there is no conversion, so an int32_t is
// not found when asking for another integer type.
template <typename T>
const T* wertAls(const boost::any& wert) {
    return boost::any_cast<T>(&wert);
}

} // namespace

int32_t MetaFeld::zeichenAnzahl(const std::string& text) {
    return static_cast<int32_t>(utf8Laenge(text));
}

// A null SbKz table forces the count to 0, so the loop in baueIndizes cannot read through the null
// pointer.
MetaFeld::MetaFeld(const IMetaDatenartVZApp* datenart, const MetaFeldRecord& record, const AnnotationMap& annotationen)
    : m_datenart(datenart), m_record(&record), m_entity(FELD_SCHLUESSEL),
      m_anzahlSbKz(record.sbKz ? record.anzahlSbKz : 0), m_sbKz(record.sbKz) {
    // What every field is asked for while the form is loaded; the rest is built on first use (werte()).
    std::string pfad = text(record.pfadName);
    // Has to read the path before it is moved into m_pfadWert below. "/A/B/F" gives the name "F".
    m_nameWert = letzterPfadteil(pfad);
    m_uniqueNameWert = text(record.uniqueName);
    m_pfadWert = std::move(pfad);
    // Without annotations the slot stays an empty value, not an empty map, so readers must cope
    // with a failed cast.
    if (!annotationen.empty()) {
        m_entity.setWert(KEY_Annotation, annotationen);
    }
    // Without a text of its own, the standard text is looked up on first use (getWert).
    m_pflichtStandardtext = record.explicitlyMandatory &&
                            (record.customErrorMessageForRequired == nullptr || *record.customErrorMessageForRequired == '\0');
    if (record.formatTyp == 9) {
        // A table enumeration needs the data type's table cache: a form without one fails while it is built.
        format();
    }
}

const MetaEntity& MetaFeld::werte() const {
    // If a step throws, the flag stays open and the next call tries again. This block and
    // baueIndizes share m_entity under different flags, which works because they write different
    // slots.
    std::call_once(m_werteFlag, [this] {
        const MetaFeldRecord& record = *m_record;
        m_entity.setWert(KEY_MaxZeile, static_cast<int32_t>(record.maxZeile));
        m_entity.setWert(KEY_InterneValidierung, static_cast<int32_t>(record.feldNummer));
        m_entity.setWert(KEY_FormatKennzeichen, text(record.formatKennzeichen));
        m_entity.setWert(KEY_EingefuegtKennzeichen, text(record.eingefuegtKennzeichen));
        m_entity.setWert(KEY_Sonderdruck, text(record.sonderdruck));
        m_entity.setWert(KEY_VordruckZeilennummer, text(record.vordruckZeilennummer));
        m_entity.setWert(KEY_TransientField, record.transient);
        m_entity.setWert(KEY_ExplicitlyMandatory, record.explicitlyMandatory);
        m_entity.setWert(KEY_IndexFieldRequired4SbKzQuery, text(record.indexFieldRequired4SbKzQuery));
        m_entity.setWert(KEY_IndexField, record.indexField);
        m_entity.setWert(KEY_HierarchyLevel4UsbMapping, static_cast<int32_t>(record.hierarchyLevel4UsbMapping));
        // A null list leaves the slot empty and getSbKzEintrag then skips the step; a negative
        // count is raised to 0 and gives an empty vector.
        if (record.sbKzRepetition1 != nullptr) {
            m_entity.setWert(KEY_SbKzRepetition1,
                             std::vector<int32_t>(record.sbKzRepetition1,
                                                  record.sbKzRepetition1 + std::max(0, record.anzahlSbKzRepetition1)));
        }
        // The slot stays empty when the standard text applies, because getWert answers that case
        // from m_pflichtText before it gets here.
        if (record.explicitlyMandatory && !m_pflichtStandardtext) {
            m_entity.setWert(KEY_CustomErrorMessageForRequired, text(record.customErrorMessageForRequired));
        }
    });
    return m_entity;
}

const IFormatDefinition* MetaFeld::format() const {
    // A null result is kept as well: an unknown type code is not tried again, and callers must
    // check for null.
    std::call_once(m_formatFlag, [this] {
        m_format.reset(erzeugeFormatDefinition(m_record->formatTyp, m_record->formatRecord, m_datenart));
    });
    return m_format.get();
}

// Defined here because the header only forward-declares IFormatDefinition, and the unique_ptr
// needs the complete type to delete it.
MetaFeld::~MetaFeld() = default;

const std::string& MetaFeld::getName() const {
    std::call_once(m_nameFlag, [this] { m_name = boost::any_cast<std::string>(m_nameWert); });
    return m_name;
}

// An empty text stands for "no format" or "no type text", so comparisons with a type name simply
// fail.
std::string MetaFeld::feldtyp() const {
    if (!format()) {
        return std::string();
    }
    const auto* typ = wertAls<std::string>(*format()->getWert(KEY_Feldtyp));
    return typ ? *typ : std::string();
}

// The order of the checks keeps cheap keys away from werte(), which would build all remaining
// record values. Every branch returns a reference to a stored value, so nothing temporary may be
// returned here.
const boost::any& MetaFeld::getWert(const std::string& schluessel) const {
    // The values every field holds from the start, asked for most often.
    if (schluessel == KEY_PfadName) {
        return m_pfadWert;
    }
    if (schluessel == KEY_Name) {
        return m_nameWert;
    }
    if (schluessel == KEY_UniqueName) {
        return m_uniqueNameWert;
    }
    if (schluessel == KEY_Annotation) {
        return m_entity.getWert(schluessel);
    }
    if (schluessel == KEY_DezimalTrenner) {
        return m_datenart->getWert("Dezimaltrenner");
    }
    if (schluessel == KEY_IndexFieldRequired4SbKzQuery) {
        // The record holds only the index field's name; the data type turns it into a field. The
        // first outcome is kept even when nothing was found, so this key should not be asked for
        // before the data type knows its fields.
        std::call_once(m_indexFeldFlag, [this] {
            const auto& name = boost::any_cast<const std::string&>(werte().getWert(KEY_IndexFieldRequired4SbKzQuery));
            const boost::any feld = m_datenart->getWertParams(KEY_MetaFeld, {boost::any(name)});
            const auto* zeiger = wertAls<const IMetaFeld*>(feld);
            // The null is stored as a typed pointer because getSbKzEintrag uses the throwing cast,
            // which would fail on an empty value.
            m_indexFeld = zeiger ? *zeiger : static_cast<const IMetaFeld*>(nullptr);
        });
        return m_indexFeld;
    }
    if (m_pflichtStandardtext && schluessel == KEY_CustomErrorMessageForRequired) {
        std::call_once(m_pflichtFlag, [this] {
            m_pflichtText = getDefaultFehlerLookup().getFehlertext(FEHLER_MANDATORY_FIELD);
        });
        return m_pflichtText;
    }
    if (FORMAT_SCHLUESSEL.count(schluessel) != 0) {
        return getFormatWert(schluessel);
    }
    // Before initIndizes has been called, indizes() does nothing and the slot answers empty.
    if (schluessel == KEY_MaxIndices || schluessel == KEY_SbKz) {
        indizes();
        return m_entity.getWert(schluessel);
    }
    return werte().getWert(schluessel);
}

// Enumeration and string fields get some values computed here; other requests pass through to the
// format definition. Without a format definition the answer is the shared empty value.
const boost::any& MetaFeld::getFormatWert(const std::string& schluessel) const {
    if (!format()) {
        return MetaEntity::leererWert();
    }
    const std::string typ = feldtyp();
    if (schluessel == KEY_EnumerationCategoryValues) {
        std::call_once(m_kategorienFlag, [this, &typ] {
            const auto* werte = wertAls<EnumerationKategorien>(*format()->getWert(KEY_EnumerationCategoryValues));
            // Other field types get an empty map of the right type, so a caller's cast still
            // succeeds.
            m_kategorien = typ == "Enumeration" && werte ? *werte : EnumerationKategorien();
        });
        return m_kategorien;
    }
    // The enumeration's own error text wins if it is not empty; otherwise the standard text for an
    // invalid value is used. Other field types take the format's text as it is.
    if (schluessel == KEY_Fehlertext && typ == "Enumeration") {
        std::call_once(m_enumFehlertextFlag, [this] {
            const auto* eigener = wertAls<std::string>(*format()->getWert(KEY_Fehlertext));
            m_enumFehlertext = eigener && !eigener->empty()
                                   ? *eigener
                                   : getDefaultFehlerLookup().getFehlertext(FEHLER_UNGUELTIGER_WERT);
        });
        return m_enumFehlertext;
    }
    if (schluessel != KEY_MinLaenge && schluessel != KEY_MaxLaenge) {
        return *format()->getWert(schluessel);
    }
    const bool minimum = schluessel == KEY_MinLaenge;
    // The lengths come from the permitted values: "1", "10" and "100" give minimum 1 and maximum
    // 3. A missing or empty list gives 0 for both.
    if (typ == "Enumeration") {
        std::call_once(m_enumLaengenFlag, [this] {
            int32_t kleinste = 0;
            int32_t groesste = 0;
            if (const auto* werte = wertAls<std::vector<std::string>>(*format()->getWert(KEY_EnumerationWerte))) {
                for (std::size_t i = 0; i < werte->size(); ++i) {
                    const int32_t n = zeichenAnzahl((*werte)[i]);
                    // The first value sets both bounds; comparing it with the initial 0 would pin
                    // the minimum at 0.
                    kleinste = i == 0 ? n : std::min(kleinste, n);
                    groesste = i == 0 ? n : std::max(groesste, n);
                }
            }
            m_enumMinLaenge = kleinste;
            m_enumMaxLaenge = groesste;
        });
        return minimum ? m_enumMinLaenge : m_enumMaxLaenge;
    }
    const auto* string = dynamic_cast<const FormatDefinitionString*>(format());
    // Both the type text and the class must match, otherwise the format's general value below is
    // used. Minimum and maximum have separate flags, so asking for one does not compute the other.
    if (typ == "String" && string != nullptr) {
        if (minimum) {
            std::call_once(m_stringMinFlag, [this, string] { m_stringMinLaenge = string->getMetadatenMinimum(); });
            return m_stringMinLaenge;
        }
        std::call_once(m_stringMaxFlag, [this, string] { m_stringMaxLaenge = string->getMetadatenMaximum(); });
        return m_stringMaxLaenge;
    }
    return *format()->getWert(schluessel);
}

void MetaFeld::initIndizes() {
    // A plain bool without synchronisation, so set it before other threads use the field.
    m_indizesGewuenscht = true;
}

void MetaFeld::indizes() const {
    // Returns without touching the once flag, so a question asked too early does not prevent the
    // tables from being built later.
    if (!m_indizesGewuenscht) {
        return;
    }
    std::call_once(m_indizesFlag, [this] { baueIndizes(); });
}

// Builds one maximum per repeatable level from the outside in, then the SbKz table keyed to match.
// For "/A/B/F" with container maxima 1 and 5 and maxZeile 3, the result is {1, 5, 3}.
void MetaFeld::baueIndizes() const {
    const std::string& pfad = boost::any_cast<const std::string&>(m_pfadWert);
    std::vector<int32_t> maxIndices;
    // The parent's "MaxIndices" hold the "MaxIndex" of every container on the path, 0 for none.
    const auto ende = pfad.rfind('/');
    // A path without a slash, or with only a leading one such as "/F", has no parent to ask.
    const boost::any elternWert =
        ende == std::string::npos || ende == 0
            ? boost::any()
            : m_datenart->getWertParams(KEY_MetaContainer, {boost::any(pfad.substr(0, ende))});
    const auto* eltern = wertAls<const IMetaContainer*>(elternWert);
    const auto* kette = eltern != nullptr && *eltern != nullptr
                            ? wertAls<std::vector<int32_t>>((*eltern)->getWert("MaxIndices"))
                            : nullptr;
    if (kette != nullptr) {
        // Zeros mark containers without a maximum and are dropped, because the index vector has no
        // place for such levels.
        std::copy_if(kette->begin(), kette->end(), std::back_inserter(maxIndices), [](int32_t m) { return m != 0; });
    }
    // Fallback when the parent gives no list; with one, the loop ends at once. Searching from 1
    // skips the leading slash, so "/A/B/F" visits "/A" and "/A/B" but not the field itself.
    for (auto pos = kette != nullptr ? std::string::npos : pfad.find('/', 1); pos != std::string::npos;
         pos = pfad.find('/', pos + 1)) {
        const boost::any c = m_datenart->getWertParams(KEY_MetaContainer, {boost::any(pfad.substr(0, pos))});
        const auto* container = wertAls<const IMetaContainer*>(c);
        if (container != nullptr && *container != nullptr) {
            if (const auto* maxIndex = wertAls<int32_t>((*container)->getWert("MaxIndex"))) {
                maxIndices.push_back(*maxIndex);
            }
        }
    }
    // The field's own row comes last, so the list has at least one entry.
    maxIndices.push_back(static_cast<int32_t>(m_record->maxZeile));
    m_entity.setWert(KEY_MaxIndices, maxIndices);

    SbKzTabelle tabelle;
    for (int32_t r = 0; r < m_anzahlSbKz; ++r) {
        const SbKzRecord& eintrag = m_sbKz[r];
        std::vector<int32_t> schluessel;
        std::size_t naechster = 0;
        for (const int32_t maximum : maxIndices) {
            // Levels that cannot repeat get a fixed 1 and use up no record index: maxima {1, 5, 3}
            // with record indices 2, 3 give the key {1, 2, 3}. Once five indices are used, -1
            // fills the place, which no look-up matches because looked-up indices start at 1.
            schluessel.push_back(maximum < 2 ? 1 : naechster < 5 ? eintrag.indizes[naechster++] : -1);
        }
        // A later record with the same key replaces the earlier one.
        tabelle[schluessel] = SbKzEintrag(text(eintrag.sachbereich), text(eintrag.kennzahl));
    }
    m_entity.setWert(KEY_SbKz, tabelle);
}

// Checks the indices, resolves the index value, adapts the key and only then searches the table; a
// failed check returns the shared empty entry. Without a prior initIndizes the cast of
// "MaxIndices" throws instead.
const SbKzEintrag& MetaFeld::getSbKzEintrag(const std::vector<int32_t>& indizes, const std::string& indexWert) const {
    const auto* indexFeld = boost::any_cast<const IMetaFeld*>(getWert(KEY_IndexFieldRequired4SbKzQuery));
    const auto& maxIndices = boost::any_cast<const std::vector<int32_t>&>(getWert(KEY_MaxIndices));
    if (indizes.size() != maxIndices.size()) {
        return leererEintrag();
    }
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        // Indices count from 1: with maxima {1, 5, 3}, {1, 5, 3} is accepted, while {1, 0, 3} and
        // {1, 6, 3} are not.
        if (indizes[i] < 1 || indizes[i] > maxIndices[i]) {
            return leererEintrag();
        }
    }
    int32_t wertPosition = -1;
    // An index value and an index field must come together; either one without the other gives the
    // empty entry.
    if (indexFeld == nullptr) {
        if (!indexWert.empty()) {
            return leererEintrag();
        }
    } else {
        const auto* werte = wertAls<std::vector<std::string>>(indexFeld->getWert(KEY_EnumerationWerte));
        if (indexWert.empty() || werte == nullptr) {
            return leererEintrag();
        }
        const auto it = std::find(werte->begin(), werte->end(), indexWert);
        if (it == werte->end()) {
            return leererEintrag();
        }
        wertPosition = static_cast<int32_t>(it - werte->begin());
    }
    const auto& tabelle = boost::any_cast<const SbKzTabelle&>(getWert(KEY_SbKz));
    if (tabelle.empty()) {
        return leererEintrag();
    }
    std::vector<int32_t> schluessel = indizes;
    if (indexFeld != nullptr) {
        const auto& indexPfad = boost::any_cast<const std::string&>(indexFeld->getWert(KEY_PfadName));
        // Signed, so that tiefe - 2 cannot wrap around for shallow paths.
        const auto tiefe = static_cast<std::ptrdiff_t>(oska::util::pathLevels(indexPfad));
        if (tiefe >= 2 && tiefe - 2 < static_cast<std::ptrdiff_t>(schluessel.size())) {
            // The value's place in the enumeration, counted from 1, replaces the caller's index at
            // that level. With depth 3 and the second value, {1, 4, 3} becomes {1, 2, 3}; a depth
            // outside the key leaves it unchanged.
            schluessel[tiefe - 2] = wertPosition + 1;
        }
    }
    if (const auto* wiederholung = wertAls<std::vector<int32_t>>(werte().getWert(KEY_SbKzRepetition1))) {
        for (const int32_t position : *wiederholung) {
            // These positions count from 0, unlike the indices. Listed levels share the entry of
            // their first repetition: position 0 turns {4, 2} into {1, 2}. Running after the index
            // value step, this wins at the same position.
            if (position >= 0 && position < static_cast<int32_t>(schluessel.size())) {
                schluessel[position] = 1;
            }
        }
    }
    const auto it = tabelle.find(schluessel);
    return it == tabelle.end() ? leererEintrag() : it->second;
}

const std::string& MetaFeld::getSbKzText(const std::vector<int32_t>& indizes, const std::string& indexWert) const {
    // The reference points into the field's table or the static empty entry, so it stays valid
    // while the field lives.
    return getSbKzEintrag(indizes, indexWert).second;
}

uint32_t MetaFeld::getVZJahr() const {
    const auto* vz = wertAls<std::string>(m_datenart->getWert("VZ"));
    // A "VZ" stored as anything but std::string counts as missing too.
    if (vz == nullptr) {
        return 2000;
    }
    uint32_t jahr = 0;
    for (const char c : *vz) {
        // Stops at the first character that is no digit: "2024X" gives 2024.
        if (c < '0' || c > '9') {
            break;
        }
        jahr = jahr * 10 + static_cast<uint32_t>(c - '0');
    }
    return jahr;
}

} // namespace sorvikrules_52_0
