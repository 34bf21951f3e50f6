/*
 * Runs the form's rules against the controller of one run. The rule kind picks error rules, hint
 * rules or both; the document-level list goes first, then the section lists, once per present
 * instance. The partner-key checks are a separate entry point that runs its lists at document
 * level. Both paths end in ruleList, which calls the rule bodies one after another, so list order
 * is call order.
 */
#include "rules-q41-2021/frame/R_oska_q41_2021.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "rules-q41-2021/frame/RuleCallHook.h"
#include "rules-runtime/core/api/MainValidatorController.h"
#include "rules-runtime/core/values/ValidType.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021 {

using sorvikrules_52_0::NICHT_ERFUELLT;

void R_oska_q41_2021::checkGroupKeys(Controller& controller) {
    checkGroupKeysRequired(controller);
    checkGroupKeysSE(controller);
    checkGroupKeysAVSE(controller);
    checkGroupKeysER(controller);
}

void R_oska_q41_2021::checkRules(Controller& controller, const sorvikrules_52_0::ValidierungsModus& modus) {
    const int32_t regelart = modus.getRegelart();
    switch (regelart) {
        case 0:
            runErrorRules(controller);
            return;
        case 1:
            runHintRules(controller);
            return;
        // Kind 2 is accepted but runs no rule; without this case it would reach the throw below.
        case 2:
            return;
        case 3:
            runAllRules(controller);
            return;
        default:
            throw std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
    }
}

void R_oska_q41_2021::runErrorRules(Controller& controller) const { runSelection(controller, kErrorSelection); }

void R_oska_q41_2021::runHintRules(Controller& controller) const { runSelection(controller, kHintSelection); }

void R_oska_q41_2021::runAllRules(Controller& controller) const { runSelection(controller, kAllRulesSelection); }

void R_oska_q41_2021::checkGroupKeysRequired(Controller& controller) const {
    runDocumentList(controller, {kPartnerKeyRequiredChecks, {}});
}

void R_oska_q41_2021::checkGroupKeysSE(Controller& controller) const {
    runDocumentList(controller, {kPartnerKeySEChecks, {}});
}

void R_oska_q41_2021::checkGroupKeysAVSE(Controller& controller) const {
    runDocumentList(controller, {kPartnerKeyAVSEChecks, {}});
}

void R_oska_q41_2021::checkGroupKeysER(Controller& controller) const {
    runDocumentList(controller, {kPartnerKeyERChecks, {}});
}

void R_oska_q41_2021::runSelection(Controller& controller, const RuleSelection& selection) const {
    runDocumentList(controller, selection.pick(kDocumentRules));
    for (const SectionIteration& iteration : kSectionIterations) {
        const ComposedList list = selection.pick(iteration.rules);
        // An empty pick is dropped before the controller is asked about the section. The hint
        // selection, for example, gets 0 + 0 entries for SE, as that row has no hint list.
        if (list.size() > 0) {
            runGroupRules(controller, iteration, list);
        }
    }
}

void R_oska_q41_2021::runGroupRules(Controller& controller, const SectionIteration& iteration,
                                    const ComposedList& list) const {
    const std::string gruppe = iteration.section;
    if (controller.istGruppeVorhanden(gruppe, 0, 0) == NICHT_ERFUELLT) {
        return;
    }
    // Instances above the cap (a second main form, partner 100000) are never visited here; the
    // formal check reports them as an index above the section's maximum.
    const int32_t anzahl = std::min(controller.getAnzahl(0), iteration.cap);
    // Instances count from 1, and a missing one is skipped without ending the loop: with a count
    // of 3 and instance 2 absent, the list runs for {1} and {3}. With a cap of 1 and a count of 2,
    // only {1} runs.
    for (int32_t instanz = 1; instanz <= anzahl; ++instanz) {
        if (controller.istGruppeVorhanden(gruppe, instanz, 0) == NICHT_ERFUELLT) {
            continue;
        }
        const IndexVector indizes{instanz};
        ruleList(controller, indizes, list);
    }
}

void R_oska_q41_2021::runDocumentList(Controller& controller, const ComposedList& list) const {
    const IndexVector indizes{0};
    ruleList(controller, indizes, list);
}

void R_oska_q41_2021::ruleList(Controller& controller, const IndexVector& indizes, const ComposedList& list) const {
    // Read once per list, so a hook installed or removed meanwhile takes effect from the next list
    // on.
    IRuleCallHook* const hook = getRuleCallHook();
    const int32_t gruppenIndex = indizes.empty() ? 0 : indizes.front();
    for (const RuleList teil : {list.first, list.second}) {
        for (const RuleEntry& eintrag : teil) {
            // Taken before the hook call, so the time a hook spends counts towards the rule.
            const auto start = controller.logRegelStart();
            if (hook != nullptr) {
                hook->vorRegel(eintrag.name(), controller, indizes);
            }
            (this->*eintrag.body)(controller, indizes);
            // Not reached when the hook or the body throws; the exception also skips the remaining
            // rules.
            controller.logRegelEnde(eintrag.timingKey, gruppenIndex, start);
        }
    }
}

}  // namespace oska_q41_2021
