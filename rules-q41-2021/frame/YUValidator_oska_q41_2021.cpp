/*
 * Offers the form's rule set as a validator that sets itself up on first use. checkAll and getMeta
 * go through initValidatorOnce, which fills the mutable members under the once-guard; checkAll
 * then hands them to a command object that does the run. The property lookup bypasses the set-up.
 */
#include "rules-q41-2021/frame/YUValidator_oska_q41_2021.h"

#include <exception>

#include "rules-q41-2021/frame/R_oska_q41_2021.h"
#include "rules-q41-2021/frame/meta/FormProperties.h"
#include "rules-q41-2021/frame/meta/Meta_oska_q41_2021.h"
#include "rules-runtime/core/interfaces/ILogger.h"
#include "rules-runtime/core/run/ValidationCommand.h"

namespace oska_q41_2021 {

YUValidator_oska_q41_2021::YUValidator_oska_q41_2021() = default;

// Deletes only the rule set; the metadata singleton and its validation view live on.
YUValidator_oska_q41_2021::~YUValidator_oska_q41_2021() = default;

void YUValidator_oska_q41_2021::initValidatorOnce() const {
    einrichtung.call([this] {
        Meta_oska_q41_2021* const formMeta = getMetaInstance();
        // Held in a local until the end, so a throw before the final move leaves regelmenge null
        // and frees the new rule set.
        auto neueRegelmenge = std::make_unique<R_oska_q41_2021>(formMeta);
        meta = formMeta;
        validierung = &formMeta->getMetaDataValidierung();
        regelmenge = std::move(neueRegelmenge);
    });
}

void YUValidator_oska_q41_2021::checkAll(sorvikrules_52_0::IDaten* daten,
                                         const sorvikrules_52_0::ApplikationsBedingungen& bedingungen,
                                         sorvikrules_52_0::IErgebnis* ergebnis,
                                         const sorvikrules_52_0::ValidierungsModus& modus,
                                         sorvikrules_52_0::ILogger* logger) const {
    initValidatorOnce();
    try {
        // The command gets a raw pointer to the rule set, so this validator must outlive the run.
        sorvikrules_52_0::ValidationCommand kommando(regelmenge.get(), modus, validierung, logger);
        kommando.execute(daten, bedingungen, ergebnis);
    } catch (const std::exception& fehler) {
        if (logger != nullptr && logger->isErrorEnabled()) {
            logger->error(std::string("Unerwarteter Fehler in Validator_oska_q41_2021::checkAll(): ") + fehler.what());
        }
        // A bare throw passes on the original exception object; throwing fehler would slice it to
        // std::exception.
        throw;
    } catch (...) {
        if (logger != nullptr && logger->isErrorEnabled()) {
            logger->error("Unbekannte exception in Validator_oska_q41_2021::checkAll().");
        }
        throw;
    }
}

const sorvikrules_52_0::IMetaDatenartVZApp* YUValidator_oska_q41_2021::getMeta() const {
    initValidatorOnce();
    return meta;
}

boost::any YUValidator_oska_q41_2021::getProperty(const std::string& schluessel) const {
    // The namespace qualification is needed: an unqualified call would find this member first and
    // recurse without end.
    return oska_q41_2021::getProperty(schluessel);
}

const YUValidator_oska_q41_2021* ErzeugeYUValidator_oska_q41_2021() {
    auto* validator = new YUValidator_oska_q41_2021();
    validator->vomExport = true;
    return validator;
}

void ReleaseYUValidator_oska_q41_2021(const YUValidator_oska_q41_2021* validator) {
    if (validator != nullptr && validator->vomExport) {
        delete validator;
    }
}

}  // namespace oska_q41_2021
