/*
 * Runs a validation in fixed stages: conditions and data go into the data context, the formal
 * check runs, the mode decides whether to go on, and then the rule set does its checks. The stages
 * share one result object, whose error count can end the run after the formal check. The context
 * has to be filled first, because the controller handed to the rule set is built on it.
 */
#include "rules-runtime/core/run/ValidationCommand.h"

#include "rules-runtime/core/interfaces/IErgebnis.h"
#include "rules-runtime/core/interfaces/IValidatorIntern.h"
#include "rules-runtime/core/api/MainValidatorController.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

ValidationCommand::ValidationCommand(IValidatorIntern* r, const ValidierungsModus& m,
                                     const IMetaDataValidierung* meta, ILogger* l)
    : CheckCommand(r, m, meta, l)
{
}

ValidationCommand::~ValidationCommand() = default;

void ValidationCommand::execute(IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis)
{
    const auto start = logger.getStartzeit();
    datenKontext.setApplikationsbedingungen(bedingungen);
    datenKontext.setDaten(daten);
    starteValidierung(ergebnis);
    if (logger.isTraceEnabled()) {
        logger.logDauer("Die Validierung der neuen Schnittstelle benoetigt ", start);
    }
}

void ValidationCommand::starteValidierung(IErgebnis* ergebnis)
{
    pruefeFormal(ergebnis);
    if (!istRegelpruefungFortzusetzen(*ergebnis)) {
        return;
    }
    // Reached only when the mode lets the rules run; a purely formal run returns before this test.
    if (regelmenge == nullptr) {
        throw std::invalid_argument("Fehlerhafter Aufruf: die Regelmenge fehlt.");
    }
    MainValidatorController controller(*ergebnis, datenKontext, logger, modus, *metaDaten, *this);
    logger.info("Starte alleRegeln");
    regelmenge->checkGroupKeys(controller);
    regelmenge->checkRules(controller, modus);
}

bool ValidationCommand::istRegelpruefungFortzusetzen(const IErgebnis& ergebnis)
{
    switch (modus.getModus()) {
    case ValidierungsModus::NUR_FORMAL:
        if (logger.isInfoEnabled()) {
            logger.info("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
        }
        return false;
    // A count up to nichtZaehlendeFehler is tolerated: with a value of 2, two errors continue and
    // a third ends the run.
    case ValidierungsModus::ENDE_NACH_FORMALEN_FEHLERN:
        // Signed comparison: errors the receiver held before the run count as well.
        if (static_cast<int64_t>(ergebnis.getAnzahlFehler()) <= nichtZaehlendeFehler) {
            return true;
        }
        if (logger.isInfoEnabled()) {
            logger.info("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
        }
        return false;
    // Other modes go on to the rules whatever the formal check counted.
    default:
        return true;
    }
}

} // namespace sorvikrules_52_0
