/*
 * Walks the values of a payload block by field name, looks up the metadata for each name it is
 * given and fails when at least one field is marked as inserted. The walk gets three callbacks:
 * one turns a name into a verdict, one logs that verdict and remembers a hit, and one logs runtime
 * errors. The process method then merges the walk's own status with the remembered hit.
 */
#include "comp/oskayuq2/steps/CheckEingefuegtKennzeichen.h"

#include <boost/any.hpp>

#include <stdexcept>

#include "comp/oskayuq2/base/StatusCodes.h"
#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/adapters/MetaAccess.h"
#include "comp/oskayuq2/payload/WerteJeName.h"
#include "util/MessageText.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;
namespace rt = sorvikrules_52_0;

namespace {

enum class Befund { Unbekannt, Eingefuegt, Normal };

const std::string KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";

// An absent flag counts as not inserted; a flag of another type than text throws bad_any_cast.
Befund pruefeFeld(const rt::IMetaDatenartVZApp& meta, const std::string& name)
{
    const rt::IMetaFeld* feld = findeMetaFeld(meta, name);
    // A name without metadata gets its own verdict, so the caller can log it without counting it
    // as an inserted field.
    if (!feld)
        return Befund::Unbekannt;
    const boost::any& wert = feld->getWert(KEY_EingefuegtKennzeichen);
    if (wert.empty())
        return Befund::Normal;
    const std::string& kennzeichen = boost::any_cast<const std::string&>(wert);
    return kennzeichen == "J" || kennzeichen == "P" ? Befund::Eingefuegt : Befund::Normal;
}

} // namespace

int32_t CheckEingefuegtKennzeichen::process(iface::IProcessingParameters&, YUQDaten& block, const ProcessingContext&,
                                            iface::IResultSink&)
{
    // Shared with the second callback by reference. That callback returns OK even for a hit, so
    // the failure travels through this flag and not through the walk's status.
    bool gefunden = false;
    const int32_t code = durchlaufeWerteJeName(
        block, [this](const std::string& name) { return pruefeFeld(meta_, name); },
        [&](const rt::IIdentifier& id, Befund befund) {
            if (befund == Befund::Unbekannt) {
                logText(3, "Unbekanntes Feld \"", util::quoteForMessage(id.getName()),
                        "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
            } else if (befund == Befund::Eingefuegt) {
                logText(4, "Nutzdaten enthalten das Feld \"", util::quoteForMessage(id.getName()),
                        "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
                gefunden = true;
            }
            return status::OK;
        },
        [](const std::string& name, const std::runtime_error& e) {
            logText(4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", util::quoteForMessage(name),
                    "\" : ", e.what());
        });
    // A failure of the walk itself outranks a hit found before it.
    if (code != status::OK)
        return code;
    return gefunden ? status::EINGEFUEGTES_FELD : status::OK;
}

} // namespace oska::yuq2
