#pragma once
// What the rule-group tests share beside whole runs (RuleRunSupport.h): field values and the
// payloads built from them, field paths from the form's records, the comparison of findings, the
// count of one rule's findings in a run of all rules, and the run of one description at the place
// of a document-level rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules-q41-2021/engine/RuleEngine.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/frame/meta/FormRecords.h"
#include "rules-runtime/core/api/MainValidatorController.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021::test {

// One field value of a payload: field id, indices (one per path element), payload text.
struct Wert {
    std::string feld;
    std::vector<int32_t> indizes;
    std::string text;
};

inline Payload payloadAus(const std::vector<Wert>& werte) {
    Payload p;
    for (const Wert& w : werte) p.add(w.feld, w.indizes, w.text);
    return p;
}

// A payload in which every SE instance named carries its partner key (its instance number).
inline Payload partnerPayloadAus(const std::vector<Wert>& werte, const std::vector<int32_t>& partner = {1}) {
    Payload p;
    for (int32_t i : partner) p.add("Beteiligter_2", {i, 1}, std::to_string(i));
    for (const Wert& w : werte) p.add(w.feld, w.indizes, w.text);
    return p;
}

// The form's path of a field, from the field records.
inline std::string pfadVon(const std::string& id) {
    for (const sorvikrules_52_0::MetaFeldRecord* const* tabelle = kFeldRecordTable; *tabelle != nullptr; ++tabelle)
        for (const sorvikrules_52_0::MetaFeldRecord* r = *tabelle; r->pfadName != nullptr; ++r)
            if (id == r->uniqueName) return r->pfadName;
    throw std::invalid_argument("no field " + id);
}

// A field of the form by its path: `instanz` at the section, `zeile` at the element "Einz" of an
// item list, 1 everywhere else.
inline Wert amPfad(const std::string& id, const std::string& text, int32_t zeile = 1, int32_t instanz = 1) {
    const std::string pfad = pfadVon(id);
    std::vector<int32_t> indizes;
    std::size_t pos = 0;
    while ((pos = pfad.find('/', pos)) != std::string::npos) {
        indizes.push_back(indizes.empty() ? instanz : pfad.compare(pos, 6, "/Einz/") == 0 ? zeile : 1);
        ++pos;
    }
    return {id, indizes, text};
}

// Compares findings field by field, in order; an empty expected text is not compared unless
// `textImmer` asks for it.
inline void expectFindings(const std::vector<Finding>& ist, const std::vector<Finding>& soll, bool textImmer = false) {
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        SCOPED_TRACE("finding " + std::to_string(i));
        EXPECT_EQ(ist[i].kind, soll[i].kind);
        EXPECT_EQ(ist[i].regel, soll[i].regel);
        EXPECT_EQ(ist[i].regelNummer, soll[i].regelNummer);
        EXPECT_EQ(ist[i].feld, soll[i].feld);
        EXPECT_EQ(ist[i].indizes, soll[i].indizes);
        if (textImmer || !soll[i].text.empty()) {
            EXPECT_EQ(ist[i].text, soll[i].text);
        }
    }
}

// The same, the texts always compared.
inline void expectFunde(const std::vector<Finding>& ist, const std::vector<Finding>& soll) {
    expectFindings(ist, soll, true);
}

// A value that the formal check rejected: a formal error other than those of the partner-key
// checks, which report the instances' keys (missing, shared, or their instance's only content).
inline bool wertAbgelehnt(const Finding& f) {
    return f.regel == "formalePruefung" && f.regelNummer != "mandatoryField" && f.regelNummer != "uniqueIndex" &&
           f.regelNummer != "solitaryIndex";
}

inline bool hatFormalenFehler(const std::vector<Finding>& alle) {
    return std::any_of(alle.begin(), alle.end(), [](const Finding& f) { return f.regel == "formalePruefung"; });
}

// Runs the payload with all rules and counts the findings of the rule `name`. Unless the payload
// breaks a formal check on purpose, a formal error fails the test: the fixture itself is wrong.
inline int zaehleFunde(Payload& p, const std::string& name, bool formalerFehlerGewollt) {
    Lauf lauf;
    lauf.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
    int gefunden = 0;
    for (const Finding& f : lauf.alle(p)) {
        if (!formalerFehlerGewollt) {
            EXPECT_FALSE(wertAbgelehnt(f)) << "fixture value rejected: " << f.feld << " " << f.text;
        }
        if (f.regelName() == name) ++gefunden;
    }
    return gefunden;
}

// One edge case: a payload and how many findings of rule `regel` a run of all rules makes.
struct Fall {
    const char* titel;
    std::string regel;  // rule number
    std::vector<Wert> werte;
    int funde;
    bool formalerFehler = false;  // the payload breaks a formal check on purpose
};

inline std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.regel << ": " << f.titel; }

// One edge case: a payload and the findings it gives, each written as a short text of what
// identifies it (rule number, instance).
struct Meldefall {
    const char* titel;
    std::vector<Wert> werte;
    std::multiset<std::string> melden;
};

inline std::ostream& operator<<(std::ostream& os, const Meldefall& f) { return os << f.titel; }

// The findings that `schritt` inserts when it runs at the place of the first call of rule `an`
// (a document-level rule unless named otherwise).
inline std::vector<Finding> findungenVon(
    Payload& payload, const std::function<void(sorvikrules_52_0::MainValidatorController&)>& schritt,
    std::string_view an = "Zaru_600044") {
    RecordingHook hook;
    RecordingErgebnis ergebnis;
    std::size_t vorher = 0;
    std::size_t nachher = 0;
    bool gelaufen = false;
    hook.action = [&](std::string_view name, sorvikrules_52_0::MainValidatorController& c, const IndexVector&) {
        if (gelaufen || name != an) return;
        gelaufen = true;
        vorher = ergebnis.findings.size();
        schritt(c);
        nachher = ergebnis.findings.size();
    };
    RecordingLogger logger;
    static const YUValidator_oska_q41_2021 validator;
    validator.checkAll(&payload.daten, {}, &ergebnis, runSettings(0), &logger);
    EXPECT_TRUE(gelaufen);
    return {ergebnis.findings.begin() + static_cast<std::ptrdiff_t>(vorher),
            ergebnis.findings.begin() + static_cast<std::ptrdiff_t>(nachher)};
}

// One description run at the runner's index vector `indizes`, inside a real validation run.
inline std::vector<Finding> fuehreAusMit(Payload& payload, const engine::RegelBeschreibung& regel,
                                         IndexVector indizes, std::string_view an = "Zaru_600044") {
    return findungenVon(
        payload,
        [&](sorvikrules_52_0::MainValidatorController& c) { engine::fuehreAus(regel, c, indizes, c.getMetaDaten()); },
        an);
}

}  // namespace oska_q41_2021::test
