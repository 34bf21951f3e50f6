/*
 * Turns a rule that fired, an exception raised in it or a formal error into a finding for the
 * result receiver. Rule name, kind and numbering mode are shared state: they must be set before a
 * rule reports, because the later calls read them instead of taking them as arguments. Rule
 * findings and evaluation errors meet in one method that picks the receiver's operation and logs
 * the firing. Formal errors take another way, through the command, and also mark the field in the
 * data context.
 */
#include "rules-runtime/core/api/MainValidatorController.h"

#include "rules-runtime/core/check/CheckCommand.h"
#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/facades/FormalFehlerMeldung.h"
#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/IErgebnis.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/iteration/OperandAufloesung.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/facades/ValidationLogger.h"

#include <boost/algorithm/string/replace.hpp>

namespace sorvikrules_52_0 {
namespace {

const std::string AUSWERTUNGSFEHLER = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";
constexpr uint32_t CODE_PFLICHTFELD = 85;

// The external identifier of the reported field, numbered as the rule's state says.
RtExternalIdentifier externerIdentifier(const DatenKontext& kontext, const RtInternalIdentifier& intern,
                                        const IterationState& zustand, bool nummerBeibehalten)
{
    RtExternalIdentifier extern_ = kontext.bildeExternenIdentifier(intern);
    // With state indices {2, 1, 3} the reported number becomes 2. An empty state has no index 0 to
    // read, so the identifier keeps the number it came with.
    if (!nummerBeibehalten && !zustand.getIndizes().empty()) {
        extern_.setNummer(static_cast<uint32_t>(zustand.getIndex(0)));
    }
    return extern_;
}

} // namespace

// The command is kept by address and not owned, so it must outlive the controller.
MainValidatorController::MainValidatorController(IErgebnis& ergebnis_, DatenKontext& datenKontext_,
                                                 ValidationLogger& logger_, const ValidierungsModus& modus_,
                                                 const IMetaDataValidierung& metaDaten_, CheckCommand& kommando_)
    : RuntimeController(ergebnis_, datenKontext_, logger_, modus_, metaDaten_), kommando(&kommando_)
{
}

MainValidatorController::~MainValidatorController() = default;

void MainValidatorController::setAktuelleRegel(const std::string& regel, const uint32_t& art, bool beibehalten)
{
    aktuelleRegel = regel;
    nummerBeibehalten = beibehalten;
    meldungsart = art;
}

void MainValidatorController::regelNichtAusgewertet(const std::string& grund)
{
    logger->logRegelNichtAusgewertet(aktuelleRegel, grund);
}

void MainValidatorController::fuegeMeldungEin(const std::string& feldName, const IterationState& zustand,
                                              const std::string& regelNummer, const std::string& meldung)
{
    // Text and identifier are finished before the receiver is called, so a placeholder that throws
    // leaves no partial finding behind.
    const std::string text = ersetzePlatzhalter(zustand, meldung);
    const RtInternalIdentifier intern = identifierAusZustand(feldName, zustand);
    fuegeMeldungNachArt(regelNummer, text, externerIdentifier(*datenKontext, intern, zustand, nummerBeibehalten));
}

void MainValidatorController::fuegeAuswertungsfehlerEin(const std::string& feldName, const IterationState& zustand,
                                                        const std::string& regelNummer, const std::exception& fehler)
{
    // Called from the rule's exception handler: the exception's text is reported as it
    // stands, never expanded as a message (a "$" in it could raise again), and nothing
    // raised on the way may leave the handler and end the run.
    const std::string text = AUSWERTUNGSFEHLER + fehler.what();
    // The outer block covers the receiver and the state lookup, where no finding can be delivered
    // any more and only the log is left. The inner one covers just the translation to the external
    // identifier, which the finding can do without.
    try {
        const RtInternalIdentifier intern = identifierAusZustand(feldName, zustand);
        // Built from the state alone, so that extern_ still holds a usable value if the
        // translation below throws before the assignment.
        RtExternalIdentifier extern_(feldName, intern.getIndizes(), intern.getUsb());
        try {
            extern_ = externerIdentifier(*datenKontext, intern, zustand, nummerBeibehalten);
        } catch (const std::exception&) {
            // Keep the plain identifier of the state; the finding itself matters more.
        }
        fuegeMeldungNachArt(regelNummer, text, extern_);
    } catch (const std::exception& e) {
        if (logger->isErrorEnabled()) {
            logger->error("Auswertungsfehler der Regel '" + aktuelleRegel + "' konnte nicht gemeldet werden: " +
                          e.what());
        }
    }
}

void MainValidatorController::fuegeMeldungNachArt(const std::string& regelNummer, const std::string& text,
                                                  const RtExternalIdentifier& identifier)
{
    // Each kind defined once: its debug line and the receiver's operation.
    struct Art {
        const char* debugZeile;
        void (IErgebnis::*melde)(const std::string&, const std::string&, const IIdentifier&, const std::string&);
    };
    // Pointers to member functions let one call site serve all three kinds, and a virtual
    // operation is still dispatched to the actual receiver.
    static const Art FEHLER{"Fuege Fehler ein", &IErgebnis::addFehler};
    static const Art HINWEIS{"Fuege Hinweis ein", &IErgebnis::addHinweis};
    static const Art INFO{"Fuege Info ein", &IErgebnis::addInfo};
    // Kind 0 is an error and 1 a hint; 2 falls through to information, as would 7.
    const Art& art = meldungsart == MELDUNG_FEHLER ? FEHLER : meldungsart == MELDUNG_HINWEIS ? HINWEIS : INFO;

    if (logger->isDebugEnabled()) {
        logger->debug(art.debugZeile);
    }
    (ergebnis->*art.melde)(aktuelleRegel, regelNummer, identifier, text);
    // The finding is already delivered at this point; without data only the log entry is dropped.
    if (const IDaten* daten = datenKontext->getDaten()) {
        logger->logRegelFeuert(aktuelleRegel, identifier, *daten);
    }
}

void MainValidatorController::fuegeFormalenFehlerEin(const std::string& feldName, const IterationState& zustand,
                                                     const std::string& errorKey, uint32_t fehlercode)
{
    const RtInternalIdentifier intern = identifierAusZustand(feldName, zustand);
    // Taken straight from the data context: the numbering mode of the current rule plays no part
    // in formal errors.
    const RtExternalIdentifier extern_ = datenKontext->bildeExternenIdentifier(intern);
    // A missing mandatory field has a text of its own per field, the other codes share a default
    // text per code.
    std::string text = fehlercode == CODE_PFLICHTFELD ? metaDaten->getPflichtfeldFehlertext(feldName)
                                                      : getDefaultFehlertext(fehlercode);
    const std::string wert = datenKontext->getEingabewert(intern);
    // Replaced outside the data check below, so the entered value appears in the text even when
    // the context has no data.
    boost::algorithm::replace_all(text, "$<fieldName>.Value$", wert);
    if (const IDaten* daten = datenKontext->getDaten()) {
        text = ersetzeFeldPlatzhalter(text, *daten, extern_, wert);
    }
    // The command decides whether this run reports formal errors; the field counts as
    // erroneous either way.
    kommando->fuegeFormalenFehlerHinzu(ergebnis, extern_, errorKey, text);
    datenKontext->markiereFehler(intern);
}

} // namespace sorvikrules_52_0
