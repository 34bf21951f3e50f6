/*
 * Answers two yes-or-no conditions from the run context stored by setKontext(), not from the
 * arguments of pruefe(). The context must therefore be set before the call. Without the pointer it
 * needs, each condition logs a line and gives a fixed answer: false for the notice, true for the
 * release-date checks.
 */
#include "comp/oskayuq2/validation/YuqApplikationsbedingung.h"

#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "comp/oskayuq2/base/DataProcessingInfo.h"
#include "comp/oskayuq2/adapters/HostLogger.h"
#include "host/iface/FactoryLookup.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;
namespace iface = plugin2::iface;

bool CheckBescheidE::pruefe(const rt::IDaten*, const rt::IIdentifier&, std::set<const rt::IIdentifier*>&,
                            const std::set<const rt::IIdentifier*>&, rt::ILogger*) const
{
    // The cast also gives null for a null block, so a context that was never set ends here too.
    const auto* erkl = dynamic_cast<const YUQErklDaten*>(getBlock());
    if (!erkl) {
        logLine(4, "Nutzdaten liegen nicht im erwarteten Format vor");
        return false;
    }
    const std::string& bescheid = erkl->getBescheid();
    if (bescheid == "Ja" || bescheid == "1")
        return true;
    if (bescheid == "Nein" || bescheid == "2")
        return false;
    // Any other text, the empty one included, counts as no but leaves a log line.
    logLine(4, "Attribut Bescheid im Vorsatz-Element Rueckuebermittlung ist weder gleich Ja(1) noch gleich Nein(2)");
    return false;
}

bool CheckFreigabedatumPruefen::pruefe(const rt::IDaten*, const rt::IIdentifier&, std::set<const rt::IIdentifier*>&,
                                       const std::set<const rt::IIdentifier*>&, rt::ILogger*) const
{
    iface::IProcessingParameters* parameter = getParameter();
    if (!parameter) {
        logLine(4, "Kontrolldaten nicht verfuegbar");
        return true;
    }
    if (!parameter->istFreigabedatumPruefungAktiv())
        return true;
    if (parameter->istFreigabedatumDeaktivierbar() &&
        !isFreigabeCodeGiven(parameter->getVersanddaten().getHerstellerId())) {
        logLine(3, "Pruefungen zum Freigabedatum werden nicht deaktiviert");
        return true;
    }
    logLine(2, "Pruefungen zum Freigabedatum werden deaktiviert");
    return false;
}

bool CheckFreigabedatumPruefen::isFreigabeCodeGiven(const std::string& herstellerId) const
{
    const char* begin = herstellerId.c_str();
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(begin, &end, 10);
    // end == begin means no digits were found, ERANGE that the number does not fit a long. The
    // explicit bounds matter where long is wider than 32 bits.
    if (end == begin || errno == ERANGE || n < INT32_MIN || n > INT32_MAX) {
        logText(4, "Die Hersteller-ID ", herstellerId, " ist nicht numerisch");
        return false;
    }

    const ProcessingContext* context = getContext();
    std::unique_ptr<iface::ISettings> settings(
        iface::makeHostObject<iface::ISettings>(iface::FACTORY_SETTINGS, context ? context->hostContext : nullptr));
    std::string codes;
    // A missing settings object or a failed read means that no producer matches.
    if (!settings || settings->getString(SETTING_FREIGABE_HERSTELLER, codes) != 0)
        return false;
    std::vector<std::string> teile;
    boost::algorithm::split(teile, codes, [](char c) { return c == ','; });
    for (std::string& teil : teile) {
        boost::algorithm::trim(teil);
        try {
            // With "1234, 4711" and n = 4711 the second entry matches once trimmed. Empty parts,
            // as between two commas, are skipped before parsing.
            if (!teil.empty() && static_cast<long>(parseUnsigned32(teil)) == n)
                return true;
        } catch (const std::exception&) {
            // A malformed entry in the setting matches nobody.
        }
    }
    return false;
}

} // namespace oska::yuq2
