/*
 * Fits the shared payload routines to one form by handing them its validator, metadata and print
 * template. Reading leaves a payload list in the request, and writing and printing then work on
 * what that request holds. Outcomes travel back as integer codes, while payload and text stay in
 * the request. The step chain and the print factory are built anew for each call, and the members
 * declared for this class do not change after construction.
 */
#include "comp/oskayuq2/zaru_q41/ZARUDataProcessingService.h"

#include <memory>

#include "comp/oskayuq2/payload/NutzdatenIO.h"
#include "comp/oskayuq2/base/StatusCodes.h"
#include "comp/oskayuq2/payload/YUQErklDaten.h"
#include "comp/oskayuq2/print/PrintKlassen.h"
#include "comp/oskayuq2/print/run/PrintRun.h"
#include "comp/oskayuq2/print/run/PrintUtils.h"
#include "comp/oskayuq2/zaru_q41/ZARUProcessingSteps.h"
#include "host/print/iface/ObjectFactory.h"

namespace oska::zaru_q41 {
namespace rt = sorvikrules_52_0;
namespace iface = plugin2::iface;
using namespace yuq2;

// Stores the validator as a reference and the template as a bare pointer, so both must outlive the
// service. The two numbers are kept unchecked and are used only when a page description is
// requested for printing.
ZARUDataProcessingService::ZARUDataProcessingService(const rt::IYUValidator& validator,
                                                     const unsigned char* druckvorlage, uint32_t komprimiert,
                                                     uint32_t entpackt, const PropertyList& properties,
                                                     iface::IHostContext* context)
    : SorvikDataProcessingService(properties, context), validator_(validator), druckvorlage_(druckvorlage),
      druckvorlageKomprimiert_(komprimiert), druckvorlageEntpackt_(entpackt)
{
}

int32_t ZARUDataProcessingService::readNutzdaten(iface::IProcessingRequest& request)
{
    // The metadata pointer is dereferenced at once, so the validator must supply one.
    const rt::IMetaDatenartVZApp& meta = *validator_.getMeta();
    const int32_t code = yuq2::readNutzdaten(getHostContext(), request, getXmlReader(meta), erlaubteTiefen(meta));
    // A failed read leaves here with its own code, so the copying below only sees a payload that
    // was read successfully.
    if (code != status::OK)
        return code;
    // A dynamic_cast of null gives null, so a missing list, an empty list and a first block of
    // another type all skip the copying and still return the successful code.
    auto* liste = dynamic_cast<YUQNutzdatenListe*>(request.getNutzdaten());
    auto* erkl = liste && liste->size() > 0 ? dynamic_cast<YUQErklDaten*>(&liste->at(0)) : nullptr;
    if (!erkl)
        return code;
    // Pairing a field name with a setter pointer lets one loop serve the fields; a further field
    // needs only another entry.
    struct Feld {
        const char* name;
        void (YUQErklDaten::*setter)(const std::string&);
    };
    for (const Feld& f : {Feld{"Copyright", &YUQErklDaten::setCopyright}, Feld{"Bescheid", &YUQErklDaten::setBescheid},
                          Feld{"ArtRueckuebermittlung", &YUQErklDaten::setArtRueckuebermittlung},
                          Feld{"SchluesselRueckuebermittlung", &YUQErklDaten::setSchluesselRueckuebermittlung},
                          Feld{"AdresseRueckuebermittlung", &YUQErklDaten::setAdresseRueckuebermittlung}}) {
        // The name is resolved through the metadata first, because getWert looks values up by
        // identifier. What it returns goes to the setter as it is, even when empty.
        const YUQIdentifier id = makeFeldIdentifier(f.name, meta);
        (erkl->*f.setter)(erkl->getWert(&id));
    }
    return code;
}

int32_t ZARUDataProcessingService::writeNutzdaten(iface::IProcessingRequest& request)
{
    // A payload of another type becomes null here and is passed on as null to the shared writer.
    auto* liste = dynamic_cast<const YUQNutzdatenListe*>(request.getNutzdaten());
    std::string text;
    // The text is collected in a local string, so a failed write leaves the request's payload text
    // as it was.
    const int32_t code = yuq2::writeNutzdaten(getHostContext(), *validator_.getMeta(), liste, text);
    if (code == status::OK)
        request.setNutzdatenText(text);
    return code;
}

int32_t ZARUDataProcessingService::process(iface::IProcessingRequest& request,
                                           iface::ISteuernummerDefinitionen& definitions, iface::IResultSink& sink)
{
    // The transfer header's name becomes part of the chain's own name: "ZARU" gives
    // "ZARU-Verarbeitung" in the log.
    const std::string name = request.getParameter().getTransferHeader().getName();
    ZARUProcessingSteps steps(validator_, name, getDataProcessingInfo2());
    const ProcessingContext context{getHostContext(), &definitions};
    return steps.process(request, context, sink);
}

int32_t ZARUDataProcessingService::print(iface::IProcessingRequest& request, iface::IHostKonverter* konverter,
                                         iface::IPdfGenerator* generator)
{
    std::string vorlage;
    // The template is fetched before the generator is checked, so when both are unavailable only
    // the template is logged.
    if (!PrintUtils::getPageDescription(getHostContext(), druckvorlage_, druckvorlageKomprimiert_,
                                        druckvorlageEntpackt_, vorlage)) {
        logLine(4, "Die Druckvorlage konnte nicht bereitgestellt werden");
        return status::LAUFZEITFEHLER;
    }
    // The generator is dereferenced below and must be present; the converter is passed on as a
    // pointer without a check.
    if (!generator) {
        logLine(4, "Keine PDF-Erstellung des Hosts vorhanden");
        return status::LAUFZEITFEHLER;
    }
    // The factory has to know the print classes before printing starts, and as a local it lives
    // until the last block is done.
    print2::ObjectFactory factory;
    registerPrintClasses(factory);
    return static_cast<int32_t>(printNutzdatenBlocks(request, *generator, factory, konverter,
                                                     getDataProcessingInfo().getProperties(), vorlage, validator_));
}

} // namespace oska::zaru_q41
