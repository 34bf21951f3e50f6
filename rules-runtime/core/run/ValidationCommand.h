#pragma once

#include "rules-runtime/core/check/CheckCommand.h"
#include "rules-runtime/core/interfaces/IApplikationsBed.h"

namespace sorvikrules_52_0 {

// One validation run: the formal check, the mode decision, then the group-key
// checks and the rules of the requested kind. A command serves one run.
class ValidationCommand : public CheckCommand {
public:
    ValidationCommand(IValidatorIntern* regelmenge, const ValidierungsModus& modus,
                      const IMetaDataValidierung* metaDaten, ILogger* logger);
    ~ValidationCommand() override;

    // Every exception raised inside goes to the caller.
    void execute(IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis);

private:
    void starteValidierung(IErgebnis* ergebnis);
    bool istRegelpruefungFortzusetzen(const IErgebnis& ergebnis);
};

} // namespace sorvikrules_52_0
