#pragma once

#include "rules-runtime/core/api/RuntimeController.h"
#include "rules-runtime/core/values/ValidType.h"

#include <cstdint>
#include <exception>
#include <string>

namespace sorvikrules_52_0 {

class CheckCommand;
class IterationState;
class RtExternalIdentifier;
class RtInternalIdentifier;

// The rule controller of one validation run: the rule API plus the current rule,
// the finding operations and the applicability conditions. Every rule of the
// module and the group-key checks receive it.
class MainValidatorController : public RuntimeController {
public:
    // Kinds of findings (meldungsart); any other value is information.
    static constexpr uint32_t MELDUNG_FEHLER = 0;
    static constexpr uint32_t MELDUNG_HINWEIS = 1;
    static constexpr uint32_t MELDUNG_INFO = 2;

    MainValidatorController(IErgebnis& ergebnis, DatenKontext& datenKontext, ValidationLogger& logger,
                            const ValidierungsModus& modus, const IMetaDataValidierung& metaDaten,
                            CheckCommand& kommando);
    ~MainValidatorController() override;

    // Every rule calls this first. nummerBeibehalten false: reported
    // identifiers take their sub-area number from index 0 of the rule's state.
    void setAktuelleRegel(const std::string& regel, const uint32_t& meldungsart, bool nummerBeibehalten);
    const std::string& getAktuelleRegel() const { return aktuelleRegel; }
    uint32_t getMeldungsart() const { return meldungsart; }
    bool istNummerBeibehalten() const { return nummerBeibehalten; }

    void regelNichtAusgewertet(const std::string& grund) override;

    // Evaluates the named applicability condition for the field; a missing condition
    // or one that throws raises ValidatorException.
    ValidType& pruefeApplikationsbedingung(ValidType& ergebnisWert, const std::string& name,
                                           const RtInternalIdentifier& identifier);

    // Throws ValidatorException with the data type's application, version and data type.
    [[noreturn]] void wirfValidatorException(const std::string& meldung) const;

    // ---- findings ---------------------------------------------------------------
    // The finding of a rule that fired at the state: placeholders expanded, the field
    // reported under its external identifier, by the current kind.
    void fuegeMeldungEin(const std::string& feldName, const IterationState& zustand,
                         const std::string& regelNummer, const std::string& meldung);
    // The finding for an exception caught while the rule was evaluated.
    void fuegeAuswertungsfehlerEin(const std::string& feldName, const IterationState& zustand,
                                   const std::string& regelNummer, const std::exception& fehler);
    // A formal error found by the group-key checks; the field counts as erroneous
    // for the rest of the run.
    void fuegeFormalenFehlerEin(const std::string& feldName, const IterationState& zustand,
                                const std::string& errorKey, uint32_t fehlercode);

    std::string ersetzePlatzhalter(const IterationState& zustand, const std::string& meldung) const;
    void fuegeMeldungNachArt(const std::string& regelNummer, const std::string& text,
                             const RtExternalIdentifier& identifier);

private:
    std::string ersetzeEinzelplatzhalter(const IterationState& zustand, const std::string& rumpf) const;
    std::string ersetzeLaufendeNummer(const std::string& rumpf, const IterationState& zustand) const;
    std::string ersetzeIndexPlatzhalter(const std::string& rumpf, const IterationState& zustand,
                                        const std::string& feldName) const;
    std::string ermittleSchluesselwert(const std::string& feldName, const IterationState& zustand) const;
    std::string formatiereWert(const RtInternalIdentifier& identifier) const;
    std::string anzeigetextMitDollar(const RtInternalIdentifier& identifier) const;
    RtInternalIdentifier operandIdentifier(const std::string& operandText,
                                           const IterationState& zustand) const;

    std::string aktuelleRegel;
    bool nummerBeibehalten = false;
    uint32_t meldungsart = MELDUNG_FEHLER;
    CheckCommand* kommando;
};

} // namespace sorvikrules_52_0
