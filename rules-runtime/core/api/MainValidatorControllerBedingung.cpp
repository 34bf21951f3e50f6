/*
 * Runs an applicability condition against the data, the external identifier of the field and the
 * fields already formally wrong, and writes a two-valued answer. A missing or throwing condition
 * ends in one exception helper that adds the metadata, so a rule does not mistake it for "not
 * fulfilled".
 */
#include "rules-runtime/core/api/MainValidatorController.h"

#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/interfaces/IApplikationsBed.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/model/ValidatorException.h"

#include <set>

namespace sorvikrules_52_0 {

void MainValidatorController::wirfValidatorException(const std::string& meldung) const
{
    // The namespace must be named: inside the class the member hides the free function of the same
    // name, and the two-argument call would not compile.
    sorvikrules_52_0::wirfValidatorException(meldung, *metaDaten);
}

ValidType& MainValidatorController::pruefeApplikationsbedingung(ValidType& ergebnisWert, const std::string& name,
                                                                const RtInternalIdentifier& identifier)
{
    const RtExternalIdentifier extern_ = datenKontext->bildeExternenIdentifier(identifier);
    const IApplikationsBed* bedingung = datenKontext->getApplikationsbedingung(name);
    if (bedingung == nullptr) {
        wirfValidatorException("Applikationsbedingung '" + name + "' für Regel '" + aktuelleRegel + "' fehlt");
    }
    std::set<const IIdentifier*> fehlerhaft;
    datenKontext->getFormalFehlerhafte(fehlerhaft);
    std::set<const IIdentifier*> gefunden;

    // Declared outside the try block because the handlers only build the text; one log call and
    // one throw after them serve both.
    std::string meldung;
    try {
        const bool gilt = bedingung->pruefe(datenKontext->getDaten(), extern_, gefunden, fehlerhaft, logger->getLogger());
        // Assigned only once the condition has returned, so the caller's value stays unchanged
        // when it throws.
        ergebnisWert = gilt ? ERFUELLT : NICHT_ERFUELLT;
        return ergebnisWert;
    } catch (const std::exception& e) {
        meldung = "Applikationsbedingung '" + name + "' in Regel '" + aktuelleRegel + "' wirft Exception: '" +
                  e.what() + "'.";
    } catch (...) {
        meldung = "Applikationsbedingung '" + name + "' in Regel '" + aktuelleRegel + "' wirft unbekannte Exception";
    }
    if (logger->isErrorEnabled()) {
        logger->error(meldung);
    }
    wirfValidatorException(meldung);
}

} // namespace sorvikrules_52_0
