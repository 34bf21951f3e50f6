// The table of the interest supplement's rules.
#include "rules-q41-2021/schuldzinsen/InterestSupplementRules.h"

#include "rules-q41-2021/schuldzinsen/SupplementRuleParts.h"

namespace oska_q41_2021 {

// Builds the supplement's rule table once, on the first call: six part functions run in the listed
// order and their descriptions are moved into one vector. Each later call returns a reference to
// that same table.
const engine::RegelTabelle& interestSupplementRules() {
    static const engine::RegelTabelle tabelle = [] {
        using namespace schuldzinsen;
        std::vector<engine::RegelBeschreibung> alle;
        for (auto teil : {massgeblicherGewinn, gewinnUndEntnahmen, entnahmenEinlagenAbgleich, entnahmenueberschuss,
                          nichtAbziehbareSchuldzinsen, korrekturUndHinzurechnung})
            for (engine::RegelBeschreibung& r : teil()) alle.push_back(std::move(r));
        return engine::RegelTabelle(std::move(alle));
    }();
    return tabelle;
}

}  // namespace oska_q41_2021
