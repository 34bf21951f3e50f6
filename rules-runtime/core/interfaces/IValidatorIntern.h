#pragma once

namespace sorvikrules_52_0 {

class MainValidatorController;
class ValidierungsModus;

// The rule set of a form's rule module.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    // The group-key (partner-key) checks of the form.
    virtual void checkGroupKeys(MainValidatorController& controller) = 0;
    // The rules of the settings' rule kind: 0 errors, 1 hints, 2 none, 3 all;
    // any other kind throws "Regelart <n> wird nicht unterstuetzt.".
    virtual void checkRules(MainValidatorController& controller, const ValidierungsModus& modus) = 0;
};

} // namespace sorvikrules_52_0
