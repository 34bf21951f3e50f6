#pragma once
// An item list as the form holds it, for the tests of the item-list rule families:
// container, total, description, amount and the number n of its row rule; with the field values
// and the findings of its three rules, on the main form or for a partner instance.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "util/PathLevels.h"

namespace oska_q41_2021::test {

struct PostenListe {
    const char* container;
    const char* summe;
    const char* bezeichnung;
    const char* betrag;
    int32_t nummer;

    // Path elements of the container, the root counted.
    std::size_t tiefe() const {
        return oska::util::pathLevels(container);
    }
    // The number of rule n + versatz, as its finding reports it.
    std::string regelNummer(int32_t versatz) const { return std::to_string(nummer + versatz); }
    // The rule's name: "Zaru_" on the main form, else the section and "_" ("SE_630408").
    std::string regel(int32_t versatz) const {
        const std::string c = container;
        const std::string abschnitt = c.substr(1, c.find('/', 1) - 1);
        return (abschnitt == "ZARU" ? std::string("Zaru") : abschnitt) + "_" + regelNummer(versatz);
    }
};

// Indices of a field of the list: the section instance, 1 for every further container, the row
// (1 for the total), then the field repetition.
inline std::vector<int32_t> postenIndizes(const PostenListe& l, int32_t instanz, int32_t zeile) {
    std::vector<int32_t> i(l.tiefe() + 2, 1);
    i[0] = instanz;
    i[l.tiefe()] = zeile;
    return i;
}
inline Wert summe(const PostenListe& l, const std::string& text, int32_t instanz = 1) {
    return {l.summe, postenIndizes(l, instanz, 1), text};
}
inline Wert bezeichnung(const PostenListe& l, int32_t zeile, const std::string& text, int32_t instanz = 1) {
    return {l.bezeichnung, postenIndizes(l, instanz, zeile), text};
}
inline Wert betrag(const PostenListe& l, int32_t zeile, const std::string& text, int32_t instanz = 1) {
    return {l.betrag, postenIndizes(l, instanz, zeile), text};
}

// The finding of the row rule (versatz 0) at `zeile`, or of the missing-total (1) or sum rule (2).
inline Finding postenFund(const PostenListe& l, int32_t versatz, int32_t instanz, int32_t zeile,
                          const std::string& text = "") {
    const std::string c = l.container;
    const std::string name = l.regel(versatz);
    if (versatz == 0)
        return {"Fehler", c + "/Einz/" + name, l.regelNummer(0), c + "/Einz/" + l.bezeichnung,
                postenIndizes(l, instanz, zeile), text};
    return {"Fehler", c + "/" + name, l.regelNummer(versatz), c + "/Sum/" + l.summe, postenIndizes(l, instanz, 1),
        text};
}

inline std::set<std::string> regelnVon(const PostenListe& l) { return {l.regel(0), l.regel(1), l.regel(2)}; }

}  // namespace oska_q41_2021::test
