#pragma once
// The form's rule set: the partner-key checks, the rule-kind dispatch, the section iterations and
// the rule-list runner, and (as its members) every rule body of the form.

#include <cstdint>

#include "rules-q41-2021/frame/lists/RuleEntry.h"
#include "rules-q41-2021/frame/lists/RuleLists.h"
#include "rules-runtime/core/interfaces/IValidatorIntern.h"

namespace sorvikrules_52_0 {
class MainValidatorController;
class ValidierungsModus;
}  // namespace sorvikrules_52_0

namespace oska_q41_2021 {

class Meta_oska_q41_2021;

// Number of rule bodies of the form, the nine partner-key checks included.
inline constexpr int kRuleBodyTotal = 1593;

class R_oska_q41_2021 : public sorvikrules_52_0::IValidatorIntern {
public:
    using Controller = sorvikrules_52_0::MainValidatorController;

    explicit R_oska_q41_2021(const Meta_oska_q41_2021* meta) : meta(meta) {}
    ~R_oska_q41_2021() override = default;

    // The mandatory, unique and solitary partner-key checks of SE, AVSE and ER.
    void checkGroupKeys(Controller& controller) override;
    // The rules of the settings' rule kind; an unsupported kind throws std::runtime_error.
    void checkRules(Controller& controller, const sorvikrules_52_0::ValidierungsModus& modus) override;

    void runErrorRules(Controller& controller) const;
    void runHintRules(Controller& controller) const;
    void runAllRules(Controller& controller) const;

    void checkGroupKeysRequired(Controller& controller) const;
    void checkGroupKeysSE(Controller& controller) const;
    void checkGroupKeysAVSE(Controller& controller) const;
    void checkGroupKeysER(Controller& controller) const;

    // One section iteration: the list runs once per present instance, up to the section's cap.
    void runGroupRules(Controller& controller, const SectionIteration& iteration, const ComposedList& list) const;
    // A list that belongs to no section instance: runs once with the index vector {0}.
    void runDocumentList(Controller& controller, const ComposedList& list) const;
    // Calls each rule of the list, timed under its key; catches nothing.
    void ruleList(Controller& controller, const IndexVector& indizes, const ComposedList& list) const;

    const Meta_oska_q41_2021* getMeta() const { return meta; }

    // How many of the kRuleBodyTotal rule bodies are built (all of them), for the host's info.
    static int builtRuleBodyCount() { return kRuleBodyTotal; }

    // The rule bodies, named after their rules.
#define OSKA_RULE_BODY(name, group, table) void name(Controller& controller, const IndexVector& indizes) const;
#include "rules-q41-2021/frame/lists/RuleBodyCatalogue.def"
#undef OSKA_RULE_BODY

private:
    void runSelection(Controller& controller, const RuleSelection& selection) const;

    const Meta_oska_q41_2021* meta;  // not owned
};

}  // namespace oska_q41_2021
