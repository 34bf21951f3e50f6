/*
 * Checks two return-transmission settings of a declaration: the way of return must fit the
 * requested notice, and the key must be acceptable to the host. A key is taken as a producer id or
 * as a Base64 public key by its length alone, and each form is judged by a different host object.
 * The two forms also differ when that object is not available: a producer id is then refused,
 * while a public key passes with a log entry.
 */
#include "comp/oskayuq2/steps/CheckRueckuebermittlung.h"

#include <memory>
#include <stdexcept>

#include "comp/oskayuq2/steps/ContentErrors.h"
#include "comp/oskayuq2/adapters/HostLogger.h"
#include "host/iface/FactoryLookup.h"
#include "util/Base64.h"
#include "util/TextConversions.h"
#include "util/utf8str/Utf8Edit.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;

namespace {

// The producer that may ask for a return by "PK" without a notice.
constexpr int32_t HERSTELLER_PK = 200;
// The permission a producer needs for a return-transmission key.
constexpr int32_t BERECHTIGUNG_RUECKUEBERMITTLUNG = 4;
// Shorter keys are producer ids, longer ones Base64 public keys.
constexpr std::size_t MIN_LAENGE_OEFFENTLICHER_SCHLUESSEL = 6;

constexpr const char* KEIN_GUELTIGER_SCHLUESSEL =
    "Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel";

constexpr const char* BASE64_FREMDES_ZEICHEN = "Invalid source, character outside the Base64 alphabet";

} // namespace

int32_t CheckRueckuebermittlungE::process(iface::IProcessingParameters& parameter, YUQErklDaten& block,
                                          const ProcessingContext&, iface::IResultSink& sink)
{
    const std::string& art = block.getArtRueckuebermittlung();
    // A notice value of "1" requires exactly "INTERNET"; with any other value the way of return
    // must be empty, so "INTERNET" without a requested notice fails too.
    const bool passt = block.getBescheid() == "1" ? art == "INTERNET" : art.empty();
    if (passt)
        return status::OK;
    // Tried only after the general rule has failed, and without looking at the notice value again,
    // so this producer may use "PK" with any of them.
    if (util::toInt(parameter.getVersanddaten().getHerstellerId(), -1) == HERSTELLER_PK && art == "PK")
        return status::OK;
    logLine(4, "Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> nur den Wert "
               "\"INTERNET\" enthalten, andernfalls darf es nicht angegeben werden");
    return meldeInhaltsfehler(sink, block, inhaltsfehler::RUECKUEBERMITTLUNG);
}

int32_t CheckSchluesselRueckuebermittlungE::process(iface::IProcessingParameters& parameter, YUQErklDaten& block,
                                                    const ProcessingContext& context, iface::IResultSink&)
{
    // With this value the key is not even read, so its content has no effect on the result.
    if (block.getBescheid() == "2")
        return status::OK;
    const std::string schluessel = util::utf8str::trimString(block.getSchluesselRueckuebermittlung(), util::utf8str::whitespaceChars);
    // The key is optional, and one of whitespace alone counts as not given.
    if (schluessel.empty())
        return status::OK;
    // Measured after trimming: 1 to 5 characters are a producer id, 6 or more a public key.
    if (schluessel.size() < MIN_LAENGE_OEFFENTLICHER_SCHLUESSEL)
        return pruefeHerstellerId(schluessel, parameter, context);
    return pruefeOeffentlichenSchluessel(schluessel, context);
}

int32_t CheckSchluesselRueckuebermittlungE::pruefeHerstellerId(const std::string& schluessel,
                                                               iface::IProcessingParameters& parameter,
                                                               const ProcessingContext& context) const
{
    // Owned here and released on return. Without this object no permission can be confirmed, so
    // the key is refused.
    std::unique_ptr<iface::IHersteller> hersteller(
        iface::makeHostObject<iface::IHersteller>(iface::FACTORY_HERSTELLER, context.hostContext));
    if (!hersteller) {
        logLine(2, "Das Interface 'IHersteller' wird vom vorliegenden OSKa-Kern nicht angeboten");
        logLine(4, KEIN_GUELTIGER_SCHLUESSEL);
        return status::SCHLUESSEL_RUECKUEBERMITTLUNG;
    }
    // Both the producer named in the key and the sending producer need the permission.
    hersteller->setHerstellerId(schluessel);
    // The object answers for the id set last, so each query must follow its own call of
    // setHerstellerId. The sender is asked about only if the producer in the key has the
    // permission.
    if (hersteller->hatBerechtigung(BERECHTIGUNG_RUECKUEBERMITTLUNG)) {
        hersteller->setHerstellerId(parameter.getVersanddaten().getHerstellerId());
        if (hersteller->hatBerechtigung(BERECHTIGUNG_RUECKUEBERMITTLUNG))
            return status::OK;
    }
    logLine(4, KEIN_GUELTIGER_SCHLUESSEL);
    return status::SCHLUESSEL_RUECKUEBERMITTLUNG;
}

int32_t CheckSchluesselRueckuebermittlungE::pruefeOeffentlichenSchluessel(const std::string& schluessel,
                                                                         const ProcessingContext& context) const
{
    std::unique_ptr<iface::IPublicKeyChecker> pruefer(
        iface::makeHostObject<iface::IPublicKeyChecker>(iface::FACTORY_PUBLIC_KEY, context.hostContext));
    // A host without this checker does not block the declaration; the key is accepted unchecked
    // and the log says so.
    if (!pruefer) {
        logLine(3, "Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des OSKa-Kerns nicht "
                   "geprueft werden");
        return status::OK;
    }
    // Checked decoding: a character outside the alphabet must not pass as another one.
    std::string dekodiert;
    // Collects both ways in which decoding can fail, a false result and an exception, so that one
    // message and one code cover them.
    std::string fehler;
    try {
        if (!util::decodeBase64(schluessel.data(), schluessel.size(), dekodiert))
            fehler = BASE64_FREMDES_ZEICHEN;
    } catch (const std::exception& e) {
        fehler = e.what();
    }
    if (!fehler.empty()) {
        logText(4, "Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen "
                   "Base64-Kodierung vor: ",
                fehler);
        return status::SCHLUESSEL_RUECKUEBERMITTLUNG;
    }
    // The checker gets the decoded bytes, not the Base64 text. Its result is returned unchanged,
    // so callers may see a host code here rather than one of this component's own.
    const int32_t rc = pruefer->pruefeSchluessel(dekodiert);
    if (rc != 0)
        logLine(4, KEIN_GUELTIGER_SCHLUESSEL);
    return rc;
}

} // namespace oska::yuq2
