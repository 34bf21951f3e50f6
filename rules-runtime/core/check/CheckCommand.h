#pragma once

#include "rules-runtime/core/check/GepruefteWerte.h"
#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/model/GemerkteMetadaten.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"
#include "rules-runtime/core/facades/ValidationLogger.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

class IDaten;
class IErgebnis;
class IFormatDefinition;
class IIdentifier;
class ILogger;
class IMetaDataValidierung;
class IValidatorIntern;
class LegalCharTester;

// The state of one validation run and the formal check of every payload entry.
// The rule set, the metadata, the logger behind ILogger, the data and the
// receiver of findings belong to the caller.
class CheckCommand {
public:
    CheckCommand(IValidatorIntern* regelmenge, const ValidierungsModus& modus, const IMetaDataValidierung* metaDaten,
                 ILogger* logger);
    // Default settings (full run of all rules, checked now); the data go to the data context.
    CheckCommand(IValidatorIntern* regelmenge, const IMetaDataValidierung* metaDaten, ILogger* logger, IDaten* daten);
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;
    virtual ~CheckCommand();

    // The formal check of every entry of the data context's data: reports formal
    // errors (when this run reports them) and fills the data context.
    void pruefeFormal(IErgebnis* ergebnis);

    // Reports a formal error under the rule path "formalePruefung" with "<fieldName>"
    // replaced by the entry's display text, and writes an info line first; does
    // nothing when this run does not report formal errors.
    void fuegeFormalenFehlerHinzu(IErgebnis* ergebnis, const IIdentifier& eintrag, const std::string& errorKey,
                                  const std::string& text);
    void fuegeFormalenFehlerHinzuOhneLog(IErgebnis* ergebnis, const IIdentifier& eintrag,
                                         const std::string& errorKey, const std::string& text);
    // The standard formal-error text of a code.
    static std::string getFehlertext(uint32_t fehlercode);

    DatenKontext& getDatenKontext() { return datenKontext; }
    const DatenKontext& getDatenKontext() const { return datenKontext; }
    ValidationLogger& getLogger() { return logger; }
    const ValidierungsModus& getModus() const { return modus; }
    const DarstellungsInformation& getDarstellung() const { return darstellung; }
    bool istFormaleFehlerMelden() const { return formaleFehlerMelden; }
    int32_t getNichtZaehlendeFehler() const { return nichtZaehlendeFehler; }

    // True for the rule kinds 0 and 3.
    static bool bestimmeFormaleFehlerMelden(int32_t regelart);

protected:
    ValidationLogger logger;
    ValidierungsModus modus;
    DarstellungsInformation darstellung;
    IValidatorIntern* regelmenge;
    const IMetaDataValidierung* metaDaten;
    // The run's answers of metaDaten, asked once per name; the data context uses it too.
    GemerkteMetadaten gemerkteMetaDaten;
    DatenKontext datenKontext;
    std::unique_ptr<LegalCharTester> zeichenTester;
    bool formaleFehlerMelden;
    int32_t nichtZaehlendeFehler = 0;

private:
    // What the check asks of the metadata about one payload name, asked once per name.
    struct NamensAngaben {
        enum class Art { Feld, Container, Unbekannt };
        Art art = Art::Unbekannt;
        // The unique name of a field, the name of a container; shared by its identifiers.
        FeldName::Zeiger name;
        const std::vector<int32_t>* maxIndizes = nullptr;
        int32_t maxUsb = 0;               // as the sub-area check asks for it
        bool mitUsb = false;              // the unique name has sub-areas
        const IFormatDefinition* format = nullptr;
        bool ersetztDurchX = false;
        bool ohneZeichenpruefung = false; // an enumeration checked by its display values
    };
    // What completing and registering the values ask about a name object of their
    // identifiers, held with the object so that its address stays its own.
    struct NamensObjekt {
        FeldName::Zeiger name;
        FeldName::Zeiger eltern;  // the parent container's name, null when there is none
        bool istIndexFeld = false;
    };

    const NamensAngaben& angabenZu(const std::string& name);
    const NamensObjekt& namensObjekt(const RtInternalIdentifier& identifier);
    void pruefeEintrag(IErgebnis* ergebnis, const IIdentifier& eintrag, GepruefteWerte& gepruefte);
    void pruefeFeld(IErgebnis* ergebnis, const IIdentifier& eintrag, const NamensAngaben& angaben,
                    GepruefteWerte& gepruefte);
    bool pruefeIndexAnzahl(IErgebnis* ergebnis, const IIdentifier& eintrag, std::size_t erwartet);
    bool pruefeIndexWerte(IErgebnis* ergebnis, const IIdentifier& eintrag, const std::vector<int32_t>& maxIndizes);
    bool pruefeIndexUntergrenzen(IErgebnis* ergebnis, const IIdentifier& eintrag);
    bool pruefeIndexObergrenzen(IErgebnis* ergebnis, const IIdentifier& eintrag,
                                const std::vector<int32_t>& maxIndizes);
    bool pruefeUsb(IErgebnis* ergebnis, const IIdentifier& eintrag, int32_t maxUsb);
    int32_t pruefeFeldwert(IErgebnis* ergebnis, const std::string& wert, const IIdentifier& eintrag,
                           const NamensAngaben& angaben);
    void pruefeContainerEintrag(IErgebnis* ergebnis, const IIdentifier& eintrag, const NamensAngaben& angaben,
                                GepruefteWerte& gepruefte);
    void merkeGeprueftenWert(GepruefteWerte& gepruefte, const NamensAngaben& angaben, RtInternalIdentifier identifier,
                             std::string wert, std::string konvertiert);
    void uebernehmeGepruefteWerte(GepruefteWerte& gepruefte);
    void ergaenzeUebergeordneteContainer(GepruefteWerte& gepruefte);
    void meldeUnbekannteFelder(IErgebnis* ergebnis);
    // Reports a formal error of the check by its code, with or without the info
    // line as the code's entry says; the first form uses the code's standard text.
    void melde(IErgebnis* ergebnis, const IIdentifier& eintrag, uint32_t fehlercode);
    void melde(IErgebnis* ergebnis, const IIdentifier& eintrag, uint32_t fehlercode, const std::string& text);

    std::unordered_map<std::string, NamensAngaben> angabenJeName;
    std::unordered_map<const std::string*, NamensObjekt> namensObjekte;  // by the name object's text
};

} // namespace sorvikrules_52_0
