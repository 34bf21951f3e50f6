/*
 * Runs the validation step for one block and turns its outcome into a status code. process()
 * settles the rule kind and the check time, reports empty contexts, and then lets the validator
 * report to the sink through a YuqErgebnisAdapter. The status follows from the counts, where empty
 * contexts are added to the errors. The conditions belong to the step object and are given a new
 * context in each run, so one object can serve only one run at a time.
 */
#include "comp/oskayuq2/validation/YuqValidator.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include "comp/oskayuq2/adapters/DefdatenSteuernummerImpl.h"
#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/adapters/MetaAccess.h"
#include "comp/oskayuq2/payload/WerteJeName.h"
#include "comp/oskayuq2/validation/YuqErgebnisAdapter.h"
#include "comp/oskayuq2/adapters/YuqLoggerAdapter.h"
#include "host/iface/FactoryLookup.h"
#include "rules-runtime/core/values/GermanLocalTime.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"
#include "rules-runtime/core/model/ValidatorException.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;
namespace iface = plugin2::iface;

YuqValidator::YuqValidator(const rt::IYUValidator& validator, bool leereKontextePruefen)
    : validator_(validator), leereKontextePruefen_(leereKontextePruefen)
{
    logText(1, "Pruefung auf leere Kontexte explizit ", leereKontextePruefen_ ? "aktiviert" : "deaktiviert");
    addApplikationsbedingung("OSKA_DV_Freigabedatum_pruefen", std::make_unique<CheckFreigabedatumPruefen>());
}

// Decides from the metadata whether empty contexts are checked. getMeta() is dereferenced at once,
// so it must not return null.
YuqValidator::YuqValidator(const rt::IYUValidator& validator)
    : YuqValidator(validator, checkEmptyContextsActive(*validator.getMeta()))
{
}

void YuqValidator::addApplikationsbedingung(const std::string& name, std::unique_ptr<YuqApplikationsbedingung> b)
{
    // The map holds the bare pointer that the validator sees, while eigene_ owns the object. The
    // pointer must be taken before the move, which leaves b empty. Adding a name again replaces
    // the map entry, and the earlier object lives on in eigene_.
    bedingungen_[name] = b.get();
    eigene_.push_back(std::move(b));
}

bool YuqValidator::checkEmptyContextsActive(const rt::IMetaDatenartVZApp& meta)
{
    const std::string* version = textWert(meta.getWert("qXMLSchemaSpecificationVersion"));
    if (!version) {
        logLine(1, "Keine Q-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv");
        return false;
    }
    // Only a version starting with "1." turns the check off. "1.7" does; "10.0" does not, because
    // its second character is a digit.
    const bool aktiv = !(version->size() >= 2 && (*version)[0] == '1' && (*version)[1] == '.');
    logText(1, "Q-XML Schemaversion ", *version, ", Pruefung auf leere Kontexte ", aktiv ? "aktiv" : "inaktiv");
    return aktiv;
}

void YuqValidator::prepareApplikationsbedingungen(iface::IProcessingParameters& parameter, YUQDaten& block,
                                                  const ProcessingContext& context, rt::IErgebnis& ergebnis)
{
    // The result receiver is a local of process(), so the stored pointers are good only until that
    // run ends.
    for (const auto& b : eigene_)
        b->setKontext(&parameter, &block, &context, &ergebnis);
}

int32_t YuqValidator::leseTestdatum(iface::IProcessingParameters& parameter, const ProcessingContext& context,
                                    boost::posix_time::ptime& zeitpunkt) const
{
    std::unique_ptr<iface::ISettings> settings(
        iface::makeHostObject<iface::ISettings>(iface::FACTORY_SETTINGS, context.hostContext));
    // Without a settings object there is no test date, and zeitpunkt keeps the caller's value.
    if (!settings)
        return status::OK;
    std::string text;
    if (settings->getString(SETTING_TEST_DATUM, text) != 0) {
        logLine(2, "Die Einstellung 'test.datum' ist unbekannt.");
        return status::OK;
    }
    if (text.empty())
        return status::OK;
    // Checked before parsing, so a real case is refused even when the text is no date.
    if (!parameter.istTestfall()) {
        logLine(4, "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
        return status::TESTDATUM_ECHTFALL;
    }
    try {
        // The first eight characters are the date, and at least one more is needed for the time.
        // "20210615123456" is passed on as "20210615T123456".
        if (text.size() <= 8)
            throw std::out_of_range("Das Test-Datum braucht acht Ziffern fuer das Datum und eine Uhrzeit");
        zeitpunkt = boost::posix_time::from_iso_string(text.substr(0, 8) + "T" + text.substr(8));
        // Special values such as not-a-date-time are no usable check time, so they take the same
        // path as a parse error.
        if (zeitpunkt.is_special())
            throw std::out_of_range("Kein gueltiger Zeitpunkt");
        return status::OK;
    } catch (const std::exception& e) {
        logText(4, "Fehler beim Auswerten des Test-Datums '", text, "': ", e.what());
        return status::TESTDATUM_UNGUELTIG;
    }
}

int32_t YuqValidator::pruefeLeereKontexte(const YUQDaten& block, iface::IResultSink& sink, uint32_t& anzahl) const
{
    const rt::IMetaDatenartVZApp& meta = *validator_.getMeta();
    // Serves both the catch block below and the traversal, so that failures from either are logged
    // alike.
    const auto scheitert = [](const std::string& name, const std::runtime_error& e) {
        logText(4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", name, "\" : ", e.what());
    };
    return durchlaufeWerteJeName(
        block, [&meta](const std::string& name) { return findeMetaContainer(meta, name) != nullptr; },
        [&](const rt::IIdentifier& id, bool istContainer) {
            if (!istContainer)
                return status::OK;
            try {
                const std::string anzeige = block.getAnzeigetext(&id);
                std::string meldung = "Der Kontext '%s' ist leer.";
                // For "/SE[2]" the text becomes "Der Kontext '/SE[2]' ist leer." The placeholder
                // is replaced as plain text, so percent signs in the path have no effect.
                meldung.replace(meldung.find("%s"), 2, anzeige);
                const std::vector<int32_t>& indizes = id.getIndizes();
                sink.addDirekt(block.getNutzdatenTicket(), anzeige, "",
                               indizes.empty() ? std::string() : std::to_string(indizes.front()), "", {}, "", "",
                               "formalePruefung", "kontextLeer", meldung);
                logLine(2, meldung);
                // Counted here because these findings bypass the adapter, whose own counters do
                // not see them.
                ++anzahl;
            } catch (const std::runtime_error& e) {
                scheitert(id.getName(), e);
                return status::INTERN;
            }
            return status::OK;
        },
        scheitert);
}

int32_t YuqValidator::process(iface::IProcessingParameters& parameter, YUQDaten& block,
                              const ProcessingContext& context, iface::IResultSink& sink)
{
    YuqLoggerAdapter logger(context.hostContext);
    // Declared before modus, which receives the bare pointer, so it is destroyed after it. It
    // stays null when the context has no definitions.
    std::unique_ptr<DefdatenSteuernummerImpl> defdaten;
    if (context.steuernummerDefinitionen)
        defdaten = std::make_unique<DefdatenSteuernummerImpl>(*context.steuernummerDefinitionen);

    // Without hints the kind is FEHLER whatever pruefeFehler() says, so a run with both flags off
    // still checks for errors.
    const int32_t regelart = !parameter.pruefeHinweise() ? rt::ValidierungsModus::FEHLER
                             : parameter.pruefeFehler()  ? rt::ValidierungsModus::ALLE
                                                         : rt::ValidierungsModus::HINWEISE;
    // The current German local time is the default; leseTestdatum() overwrites it only with a
    // valid test date. An unusable one ends the step before anything reaches the sink.
    boost::posix_time::ptime zeitpunkt = rt::germanLocalNow();
    if (int32_t code = leseTestdatum(parameter, context, zeitpunkt); code != status::OK)
        return code;
    rt::ValidierungsModus modus(defdaten.get(), rt::DarstellungsParameter(), rt::ValidierungsModus::VOLLSTAENDIG,
                                regelart, zeitpunkt);

    uint32_t leereKontexte = 0;
    if (leereKontextePruefen_)
        if (int32_t code = pruefeLeereKontexte(block, sink, leereKontexte); code != status::OK)
            return code;

    const rt::IMetaDatenartVZApp& meta = *validator_.getMeta();
    YuqErgebnisAdapter ergebnis(parameter, block, meta, sink, leereKontextePruefen_);
    // Must come before checkAll(), because the conditions answer from this context while the
    // validator runs.
    prepareApplikationsbedingungen(parameter, block, context, ergebnis);

    // A failed validation is this step's internal error; findings already handed on stay with the sink.
    // Any other exception is not the validator's report and goes on to the caller.
    try {
        validator_.checkAll(&block, bedingungen_, &ergebnis, modus, &logger);
    } catch (const rt::ValidatorException& e) {
        logText(4, "Aufruf des Validators scheiterte: ", e.what());
        return status::INTERN;
    }

    // One empty context and no rule errors give 0 + 1 = 1, so the step ends with FEHLER even if
    // the validator found nothing.
    const uint32_t fehler = ergebnis.getAnzahlFehler() + leereKontexte;
    const uint32_t hinweise = ergebnis.getAnzahlHinweise();
    if (fehler == 0 && hinweise == 0) {
        logLine(1, "Beende Validierung: Keine Fehler gefunden");
        return status::OK;
    }
    // Reached with at least one hint and no error, which has a status of its own.
    if (fehler == 0) {
        logText(2, "Es wurden ", hinweise, " Hinweise gefunden");
        return status::NUR_HINWEISE;
    }
    logText(2, "Es wurden ", fehler, " Plausibilisierungsfehler gefunden");
    return status::FEHLER;
}

} // namespace oska::yuq2
