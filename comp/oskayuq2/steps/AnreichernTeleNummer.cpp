/*
 * Draws a random text of three characters that avoids the host's forbidden substrings, then hands
 * the same value to the block, to the sink and, if configured, to a payload field.
 */
#include "comp/oskayuq2/steps/AnreichernTeleNummer.h"

#include <set>
#include <stdexcept>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "util/RandomGenerator.h"

namespace oska::yuq2 {

namespace {
constexpr std::size_t TELENUMMER_LAENGE = 3;
} // namespace

std::string generateTeleNummer(const std::vector<std::string>& verboten)
{
    const std::set<std::string> teilstrings(verboten.begin(), verboten.end());
    return util::RandomGenerator().randomString(TELENUMMER_LAENGE, teilstrings);
}

int32_t AnreichernTeleNummer::process(plugin2::iface::IProcessingParameters&, YUQErklDaten& block,
                                      const ProcessingContext& context, plugin2::iface::IResultSink& sink)
{
    logLine(1, "Telenummer wird generiert");
    std::vector<std::string> verboten;
    // Without definitions the list stays empty and no substring is excluded.
    if (context.steuernummerDefinitionen)
        verboten = context.steuernummerDefinitionen->getVerboteneTeilstrings();
    std::string tele;
    // Only std::runtime_error becomes INTERN here; other exceptions go on to the caller. Block and
    // sink are set after the draw, so a failed one leaves both unchanged.
    try {
        tele = generateTeleNummer(verboten);
    } catch (const std::runtime_error& e) {
        // The host's forbidden substrings leave no TeleNummer to draw.
        logText(4, "Telenummer konnte nicht generiert werden: ", e.what());
        return status::INTERN;
    }
    block.setTeleNummer(tele);
    sink.meldeTeleNummer(tele, block.getNutzdatenTicket());
    if (schreibeInNutzdaten_)
        block.addWert(YUQIdentifier("/Vorsatz/TeleNummer", {1, 1}), tele);
    return status::OK;
}

} // namespace oska::yuq2
