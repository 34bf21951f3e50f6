// Partner keys of AVSE, ER and SE. Each check runs once per run with the group index vector (0), so
// its range walks every instance of the section: instance 1 always, a further one when the data
// holds something of it.
#include "rules-q41-2021/partnerschluessel/PartnerKeyRules.h"

#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleNotation.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

constexpr int32_t kPartnerKappe = 99999;

struct Abschnitt {
    std::string name;   // AVSE, ER, SE
    std::string kennung;  // the suffix of the key field and of the required and solitary checks
    std::vector<std::string> bereiche;  // sub-containers whose content makes the key more than solitary
};

const Abschnitt kAbschnitte[] = {
    {"AVSE", "0",
     {"Bet", "Grundstueck", "Arbeitszimmer", "Immaterielle_WG", "Bewegliche_WG", "Sammelposten_VZ",
      "Sammelposten_VZm1", "Sammelposten_VZm2", "Sammelposten_VZm3", "Sammelposten_VZm4", "GesamtSum", "Finanzanlage",
      "Umlaufvermoegen"}},
    {"ER", "1", {"Bet", "Mehrbetrag", "Minderbetraege", "Gewinnauswirkung", "Stpfl_GuV"}},
    {"SE", "2", {"Bet", "Sonderberechnung"}},
};

void abschnittDazu(std::vector<RegelBeschreibung>& regeln, const Abschnitt& a) {
    const std::string schluessel = "Beteiligter_" + a.kennung;
    const std::string pfad = "/" + a.name + "/";
    const OperandRef key = feld(schluessel, {kAusZustand, 1});
    const Bereich instanzen = gruppenBereich({kKeinSubbereich, 1, 1}, {kKeinSubbereich, anzahl(0, kPartnerKappe), 1});

    Liste bereiche;
    for (const std::string& b : a.bereiche) bereiche.push_back(container(pfad + b, {kAusZustand, 1}));

    const std::string pflicht = "vk_vkBeteiligter_req_" + a.kennung;
    regeln.push_back(regel(pflicht, pfad + "vk_vkBeteiligter_req")
                         .nummer("mandatoryField")
                         .bereich(instanzen)
                         .wenn(und({containerVorhandenAusZustand(a.name, 1, kKeinSubbereich,
                                                                 container("/" + a.name, {kAusZustand})),
                                    sindAlleLeer({key})}))
                         .formalerFehler(schluessel, "mandatoryField", 85));
    const std::string einzeln = "vk_vkBeteiligter_solo_" + a.kennung;
    regeln.push_back(regel(einzeln, pfad + "vk_vkBeteiligter_solo")
                         .nummer("solitaryIndex")
                         .bereich(instanzen)
                         .wenn(und({sindAlleVorhanden({key}), sindAlleLeer(bereiche)}))
                         .formalerFehler(schluessel, "solitaryIndex", 87));
    const std::string eindeutig = "vk_vk_vk_grp_" + a.name + "_vk_grp_Beteiligter_unq";
    regeln.push_back(regel(eindeutig, pfad + eindeutig)
                         .nummer("uniqueField")
                         .bereich(instanzen)
                         .wenn(nichtEindeutig({key}, {1}, -1))
                         .formalerFehler(schluessel, "uniqueIndex", 86));
}

}  // namespace

const RegelTabelle& partnerKeyRules() {
    static const RegelTabelle tabelle = [] {
        std::vector<RegelBeschreibung> alle;
        for (const Abschnitt& a : kAbschnitte) abschnittDazu(alle, a);
        return RegelTabelle(std::move(alle));
    }();
    return tabelle;
}

}  // namespace oska_q41_2021
