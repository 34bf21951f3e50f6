// Partner keys of AVSE, ER and SE. Each check runs once per run with the group index vector (0), so
// its range walks every instance of the section: instance 1 always, a further one when the data
// holds something of it.
#include "rules-q41-2021/partnerschluessel/PartnerKeyRules.h"

#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleNotation.h"
#include "rules-q41-2021/frame/lists/InstanceCaps.h"
#include "rules-runtime/meta/FormaleFehlerDokument.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation
namespace formalerfehler = sorvikrules_52_0::formalerfehler;

namespace {

// The three checks of a section's key, by rule name.
struct Pruefungen {
    const char* pflicht;    // the key of a present instance is empty
    const char* einzeln;    // the key is all the instance holds
    const char* eindeutig;  // two instances share a key
};

struct Abschnitt {
    std::string name;     // AVSE, ER, SE
    std::string kennung;  // the suffix of the key field
    Pruefungen regeln;
    std::vector<std::string> bereiche;  // sub-containers whose content makes the key more than solitary
};

const Abschnitt kAbschnitte[] = {
    {"AVSE", "0", {"vk_vkBeteiligter_req_0", "vk_vkBeteiligter_solo_0", "vk_vk_vk_grp_AVSE_vk_grp_Beteiligter_unq"},
     {"Bet", "Grundstueck", "Arbeitszimmer", "Immaterielle_WG", "Bewegliche_WG", "Sammelposten_VZ",
      "Sammelposten_VZm1", "Sammelposten_VZm2", "Sammelposten_VZm3", "Sammelposten_VZm4", "GesamtSum", "Finanzanlage",
      "Umlaufvermoegen"}},
    {"ER", "1", {"vk_vkBeteiligter_req_1", "vk_vkBeteiligter_solo_1", "vk_vk_vk_grp_ER_vk_grp_Beteiligter_unq"},
     {"Bet", "Mehrbetrag", "Minderbetraege", "Gewinnauswirkung", "Stpfl_GuV"}},
    {"SE", "2", {"vk_vkBeteiligter_req_2", "vk_vkBeteiligter_solo_2", "vk_vk_vk_grp_SE_vk_grp_Beteiligter_unq"},
     {"Bet", "Sonderberechnung"}},
};

void abschnittDazu(std::vector<RegelBeschreibung>& regeln, const Abschnitt& a) {
    const std::string schluessel = "Beteiligter_" + a.kennung;
    const std::string pfad = "/" + a.name + "/";
    const OperandRef key = feld(schluessel, {kAusZustand, 1});
    const Bereich instanzen = gruppenBereich({kKeinSubbereich, 1, 1}, {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1});

    Liste bereiche;
    for (const std::string& b : a.bereiche) bereiche.push_back(container(pfad + b, {kAusZustand, 1}));

    regeln.push_back(regel(a.regeln.pflicht, pfad + "vk_vkBeteiligter_req")
                         .nummer("mandatoryField")
                         .bereich(instanzen)
                         .wenn(und({containerVorhandenAusZustand(a.name, 1, kKeinSubbereich,
                                                                 container("/" + a.name, {kAusZustand})),
                                    sindAlleLeer({key})}))
                         .formalerFehler(schluessel, formalerfehler::mandatoryField));
    regeln.push_back(regel(a.regeln.einzeln, pfad + "vk_vkBeteiligter_solo")
                         .nummer("solitaryIndex")
                         .bereich(instanzen)
                         .wenn(und({sindAlleVorhanden({key}), sindAlleLeer(bereiche)}))
                         .formalerFehler(schluessel, formalerfehler::solitaryIndex));
    regeln.push_back(regel(a.regeln.eindeutig, pfad + a.regeln.eindeutig)
                         .nummer("uniqueField")
                         .bereich(instanzen)
                         .wenn(nichtEindeutig({key}, {1}, -1))
                         .formalerFehler(schluessel, formalerfehler::uniqueIndex));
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
