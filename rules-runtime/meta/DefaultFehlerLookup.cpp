/*
 * Provides the message texts for formal errors, looked up either by a numeric code or by an error
 * key with an id. The first lookup that needs a text reads the whole entry table into two maps,
 * converts the placeholders and checks for duplicates and completeness. The maps are then shared
 * by the whole process and no longer change, so lookups read them without a lock. Lookups for code
 * or id 0 return an empty text before the tables are touched.
 */
#include "rules-runtime/meta/DefaultFehlerLookup.h"

#include "rules-runtime/meta/Dezimaltext.h"

#include "rules-runtime/meta/FehlertextPlatzhalter.h"
#include "rules-runtime/meta/FormaleFehlerDokument.h"

#include <boost/optional.hpp>

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// Loading fails unless exactly this many code entries are found, so adding or removing one means
// changing this number too.
constexpr std::size_t ANZAHL_CODES = 88;


struct LadeFehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A key either has texts by id or one single text under ERRORKEY_VERWENDET_KEINE_FEHLERIDS. Mixing
// is refused in both orders of arrival, since the lookup would let the single text hide the
// others.
void fuegeFehlerIdEin(Fehlertexte& t, const std::string& key, int32_t id, const std::string& text) {
    FehlerIdZuFehlertextMap& ids = t.nachErrorKey[key];
    if (ids.count(id) != 0) {
        throw LadeFehler("Mehrmals verwendete feldTypVordefiniertFehlerId " + dezimaltext(id));
    }
    const bool hatKeineIds = ids.count(IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS) != 0;
    if ((id != IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS && hatKeineIds) ||
        (id == IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS && !ids.empty())) {
        throw LadeFehler("feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag "
                         "in der FehlerIdZuFehlertextMap sein");
    }
    ids[id] = text;
}

// Takes one entry of a formal-error table into the tables; counts the codes taken.
void nimmAuf(Fehlertexte& t, const std::string& key, const std::string& text, const boost::optional<int32_t>& fehlerId,
             const boost::optional<int32_t>& code, std::size_t& anzahlCodes) {
    // An id takes precedence over a code, and an entry with neither is skipped. Only codes add to
    // the count.
    if (fehlerId) {
        fuegeFehlerIdEin(t, key, *fehlerId, konvertierePlatzhalter(text));
    } else if (code) {
        if (t.nachCode.count(*code) != 0) {
            throw LadeFehler("Mehrmals verwendeter runtimeFormalError " + dezimaltext(*code));
        }
        t.nachCode[*code] = konvertierePlatzhalter(text);
        ++anzahlCodes;
    }
}

void pruefeVollstaendig(std::size_t anzahlCodes) {
    if (anzahlCodes != ANZAHL_CODES) {
        throw LadeFehler("Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
    }
}

void leseTabelle(Fehlertexte& t) {
    std::size_t anzahlCodes = 0;
    for (const FormalFehlerEintrag& e : formaleFehlerEintraege()) {
        // Fills the optional only when the entry is of the requested kind, so nimmAuf gets at most
        // one of the two.
        const auto id = [&](FormalFehlerIdArt art) {
            return e.art == art ? boost::optional<int32_t>(e.id) : boost::none;
        };
        nimmAuf(t, e.errorKey, e.errorText, id(FormalFehlerIdArt::FehlerId), id(FormalFehlerIdArt::Code), anzahlCodes);
    }
    pruefeVollstaendig(anzahlCodes);
}

// The process-wide tables: loaded on first need; a failed load is retried.
class GeladeneFehlertexte {
public:
    const Fehlertexte& get() {
        if (!m_geladen.load(std::memory_order_acquire)) {
            std::lock_guard<std::mutex> sperre(m_mutex);
            // Another thread may have finished loading while this one waited for the lock, hence
            // the second test.
            if (!m_geladen.load(std::memory_order_relaxed)) {
                m_texte = fehlertexteDerTabelle();
                // Set only after the texts are in place: the release store pairs with the acquire
                // load above, and an exception while loading leaves the flag false, so the next
                // call tries again.
                m_geladen.store(true, std::memory_order_release);
            }
        }
        return m_texte;
    }

private:
    std::mutex m_mutex;
    std::atomic<bool> m_geladen{false};
    Fehlertexte m_texte;
};

const Fehlertexte& geladeneTexte() {
    static GeladeneFehlertexte texte;
    return texte.get();
}

} // namespace

// Builds into a local object, so a failed load leaves no partial tables behind; every standard
// exception is passed on with a common prefix.
Fehlertexte fehlertexteDerTabelle() {
    Fehlertexte t;
    try {
        leseTabelle(t);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Fehler beim Initialisieren der Fehlertexte: ") + e.what());
    }
    return t;
}

std::string DefaultFehlerLookup::getFehlertext(int32_t code) const {
    if (code == 0) {
        return std::string();
    }
    const auto& tabelle = geladeneTexte().nachCode;
    const auto it = tabelle.find(code);
    if (it == tabelle.end()) {
        throw std::runtime_error("Unbekannte fehlerId '" + dezimaltext(code) + "'\n");
    }
    return it->second;
}

std::string DefaultFehlerLookup::getFehlertextZuErrorKey(const std::string& errorKey, int32_t fehlerId) const {
    if (fehlerId == 0) {
        return std::string();
    }
    const auto& tabelle = geladeneTexte().nachErrorKey;
    const auto key = tabelle.find(errorKey);
    if (key != tabelle.end()) {
        // A key with a single text answers for any id except 0; otherwise the id has to match
        // exactly.
        auto it = key->second.find(ERRORKEY_VERWENDET_KEINE_FEHLERIDS);
        if (it == key->second.end()) {
            it = key->second.find(fehlerId);
        }
        if (it != key->second.end()) {
            return it->second;
        }
    }
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + errorKey + "' und fehlerId '" +
                             dezimaltext(fehlerId) + "'\n");
}

const DefaultFehlerLookup& getDefaultFehlerLookup() {
    static const DefaultFehlerLookup lookup;
    return lookup;
}

} // namespace sorvikrules_52_0
