/*
 * Joins four inputs without separators into one key, after checking them all so that a single call
 * logs every gap. The TeleNummer must already be set on the declaration, which makes this a step
 * for after its generation.
 */
#include "comp/oskayuq2/zaru_q41/ZARUOrdnungsmerkmal.h"

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/steps/Namenskuerzel.h"

namespace oska::zaru_q41 {

namespace {
// The field holding the kind of business.
constexpr const char* FELD_ART_DES_BETRIEBS = "E6000017";
// Upper length asked of the name key; "Müller GmbH" yields "MLLR".
constexpr std::size_t NAMENSKUERZEL_LAENGE = 4;
} // namespace

std::string ZARUOrdnungsmerkmal::bildeOrdnungsbegriff(plugin2::iface::IProcessingParameters&,
                                                      const yuq2::YUQErklDaten& erkl,
                                                      const yuq2::ProcessingContext&) const
{
    const std::string& empfaenger = erkl.getEmpfaenger();
    const yuq2::YUQIdentifier artFeld = yuq2::makeFeldIdentifier(FELD_ART_DES_BETRIEBS, meta_);
    const std::string art = erkl.getWert(&artFeld);
    const std::string zeitraum = erkl.getZeitraum();
    const std::string& tele = erkl.getTeleNummer();

    bool vollstaendig = true;
    // Captures the flag by reference and does not return early, so later checks still run after a
    // first miss.
    auto fehlt = [&vollstaendig](bool fehlend, const char* meldung) {
        if (fehlend) {
            yuq2::logLine(4, meldung);
            vollstaendig = false;
        }
    };
    fehlt(empfaenger.empty(), "Ordnungsmerkmal: Kein Empfaenger angegeben");
    fehlt(art.empty(), "Ordnungsmerkmal: Art des Betriebs nicht angegeben");
    // The length check also protects substr(2, 2) below, which throws on a text shorter than two
    // characters.
    fehlt(zeitraum.size() != 4, "Ordnungsmerkmal: Zeitraum ist nicht 4 Zeichen lang");
    fehlt(tele.empty(), "Ordnungsmerkmal: Telenummer wurde nicht generiert");
    if (!vollstaendig)
        return std::string();
    // For example "2801" + "MLLR" + "21" + "A7C" gives "2801MLLR21A7C".
    return empfaenger + yuq2::bildeNamenskuerzel(art, NAMENSKUERZEL_LAENGE) + zeitraum.substr(2, 2) + tele;
}

} // namespace oska::zaru_q41
