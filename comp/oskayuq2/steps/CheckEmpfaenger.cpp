/*
 * Checks the recipient of a payload header and its kind against the one kind that is configured
 * for the data type. A table maps each configured letter to the required kind, a test function and
 * the messages and codes for failure, and the first matching row decides. For declarations a
 * second step first checks that a recipient is given and agrees with the tax number, and hands
 * over to the general check only if that raised no content error.
 */
#include "comp/oskayuq2/steps/CheckEmpfaenger.h"

#include <boost/lexical_cast.hpp>

#include "comp/oskayuq2/steps/ContentErrors.h"
#include "comp/oskayuq2/adapters/DefdatenSteuernummerImpl.h"
#include "comp/oskayuq2/adapters/HostLogger.h"
#include "util/utf8str/Utf8Edit.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;
using util::utf8str::trimString;

namespace {

// True when the recipient passes the host's test for the row's kind.
using EmpfaengerTest = bool (*)(const std::string& empfaenger, const iface::ISteuernummerDefinitionen* defs);

bool istCS(const std::string& e, const iface::ISteuernummerDefinitionen*) { return e == "CS"; }
bool istOP(const std::string& e, const iface::ISteuernummerDefinitionen*) { return e == "OP"; }

bool istBekanntesFinanzamt(const std::string& e, const iface::ISteuernummerDefinitionen* defs)
{
    // Without the host's definitions no office number can be confirmed, so the recipient is
    // refused.
    if (!defs)
        return false;
    try {
        // The cast needs the whole text to be a number: "9203" is looked up as 9203, while "92a"
        // or an empty text throws and counts as unknown.
        return DefdatenSteuernummerImpl(*defs).istFinanzamtsnummerBekannt(boost::lexical_cast<int32_t>(e));
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

bool istGueltigesLand(const std::string& e, const iface::ISteuernummerDefinitionen* defs)
{
    // Missing definitions make the test fail here too, before they are dereferenced.
    return defs && DefdatenSteuernummerImpl(*defs).istBundeslandGueltig(e);
}

constexpr const char* ART_L_FEHLT =
    "Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben";

// One row per configured kind: the kind the header must name, then the test of the recipient.
struct Empfaengerregel {
    char konfiguriert;
    const char* art;
    const char* artMeldung;
    EmpfaengerTest test;
    const char* testMeldung;
    int32_t testCode;
};

// With 'C' configured, the kind must be "L" and the recipient "CS"; kind "F" fails on the kind
// before the recipient is tested. The rows 'C' and 'O' use the same code for both failures, so
// just the log tells them apart.
constexpr Empfaengerregel REGELN[] = {
    {'C', "L", ART_L_FEHLT, istCS, "Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben",
     status::EMPFAENGER_ART},
    {'O', "L", ART_L_FEHLT, istOP, "Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben",
     status::EMPFAENGER_ART},
    {'F', "F", "Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben",
     istBekanntesFinanzamt, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer",
     status::EMPFAENGER_FINANZAMT},
    {'L', "L", ART_L_FEHLT, istGueltigesLand,
     "Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel",
     status::EMPFAENGER_LAND},
};

} // namespace

// Builds a string of exactly one character, which is why element 0 can be read later without a
// length test.
CheckEmpfaenger::CheckEmpfaenger(const DataProcessingInfo& info) : gueltigerEmpfaenger_(1, info.getValidReceiver()) {}

int32_t CheckEmpfaenger::process(iface::IProcessingParameters&, YUQDaten& block, const ProcessingContext& context,
                                 iface::IResultSink&)
{
    return pruefeEmpfaenger(trimString(block.getEmpfaenger(), util::utf8str::whitespaceChars), trimString(block.getEmpfaengerId(), util::utf8str::whitespaceChars),
                            context.steuernummerDefinitionen);
}

int32_t CheckEmpfaenger::pruefeEmpfaenger(const std::string& empfaenger, const std::string& art,
                                          const iface::ISteuernummerDefinitionen* definitionen) const
{
    for (const Empfaengerregel& regel : REGELN) {
        if (gueltigerEmpfaenger_[0] != regel.konfiguriert)
            continue;
        if (art != regel.art) {
            logLine(4, regel.artMeldung);
            return status::EMPFAENGER_ART;
        }
        if (!regel.test(empfaenger, definitionen)) {
            logLine(4, regel.testMeldung);
            return regel.testCode;
        }
        return status::OK;
    }
    // Reached when no row has the configured letter. Both branches end in OK, so such a
    // configuration is logged but does not stop the payload.
    if (gueltigerEmpfaenger_ == "X")
        logLine(1, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert");
    else
        logLine(3, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet");
    return status::OK;
}

int32_t CheckErklEmpfaenger::process(iface::IProcessingParameters& parameter, YUQErklDaten& block,
                                     const ProcessingContext& context, iface::IResultSink& sink)
{
    const std::string empfaenger = trimString(block.getEmpfaenger(), util::utf8str::whitespaceChars);
    const std::string art = trimString(block.getEmpfaengerId(), util::utf8str::whitespaceChars);

    // The first error is kept instead of returned so that the tax number can still be checked and
    // reported in the same run.
    int32_t code = status::OK;
    // Kind "L" is refused for a declaration here, whatever kind the data type is configured for.
    if (empfaenger.empty() || art == "L")
        code = meldeInhaltsfehler(sink, block, inhaltsfehler::EMPFAENGER_FEHLT);
    if (block.getOrdNrArt() == "S" && art == "F") {
        const std::string stnr = trimString(block.getStNr(), util::utf8str::whitespaceChars);
        // Compares the first four characters of the tax number with the whole recipient: "9203"
        // fits a number starting with 9203, "920" does not. The length test keeps a
        // three-character number from matching an equal three-character recipient.
        if (stnr.size() < 4 || stnr.compare(0, 4, empfaenger) != 0)
            return meldeInhaltsfehler(sink, block, inhaltsfehler::STNR_PASST_NICHT_ZUM_EMPFAENGER);
    }
    if (code != status::OK)
        return code;
    // The block is passed on as it is, because the general check trims both values itself.
    return empfaenger_.process(parameter, block, context, sink);
}

} // namespace oska::yuq2
