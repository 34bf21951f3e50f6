#include "comp/oskayuq2/steps/CheckEingefuegtKennzeichen.h"

#include <boost/any.hpp>

#include <memory>
#include <stdexcept>

#include "comp/oskayuq2/base/StatusCodes.h"
#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/adapters/MetaAccess.h"
#include "util/MessageText.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;
namespace rt = sorvikrules_52_0;

namespace {

enum class Befund { Unbekannt, Eingefuegt, Normal };

// An absent flag counts as not inserted; a flag of another type than text throws bad_any_cast.
Befund pruefeFeld(const rt::IMetaDatenartVZApp& meta, const std::string& name)
{
    const rt::IMetaFeld* feld = findeMetaFeld(meta, name);
    if (!feld)
        return Befund::Unbekannt;
    const boost::any& wert = feld->getWert("EingefuegtKennzeichen");
    if (wert.empty())
        return Befund::Normal;
    const std::string& kennzeichen = boost::any_cast<const std::string&>(wert);
    return kennzeichen == "J" || kennzeichen == "P" ? Befund::Eingefuegt : Befund::Normal;
}

} // namespace

int32_t CheckEingefuegtKennzeichen::process(iface::IProcessingParameters&, YUQDaten& block, const ProcessingContext&,
                                            iface::IResultSink&)
{
    bool gefunden = false;
    std::unique_ptr<rt::IDatenIterator> it(block.createIterator());
    for (; it->hasNext(); it->next()) {
        const rt::IIdentifier* id = it->getIdentifier();
        if (!id) {
            logLine(4, "Daten-Iterator liefert einen ungueltigen Identifier");
            return status::INTERN;
        }
        const std::string& name = id->getName();
        Befund befund;
        try {
            befund = pruefeFeld(meta_, name);
        } catch (const std::runtime_error& e) {
            logText(4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", util::quoteForMessage(name),
                    "\" : ", e.what());
            return status::INTERN;
        }
        if (befund == Befund::Unbekannt) {
            logText(3, "Unbekanntes Feld \"", util::quoteForMessage(name),
                    "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
        } else if (befund == Befund::Eingefuegt) {
            logText(4, "Nutzdaten enthalten das Feld \"", util::quoteForMessage(name), "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
            gefunden = true;
        }
    }
    return gefunden ? status::EINGEFUEGTES_FELD : status::OK;
}

} // namespace oska::yuq2
