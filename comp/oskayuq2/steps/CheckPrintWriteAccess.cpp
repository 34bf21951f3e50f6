/*
 * Checks, for a request that prints to PDF files, that each block's target file can be written.
 * The host's factory supplies a file system object, the name is built per block from the PDF path
 * and the ticket, and each file is probed in turn. The first file that fails ends the check.
 */
#include "comp/oskayuq2/steps/CheckPrintWriteAccess.h"

#include <memory>

#include "comp/oskayuq2/adapters/ExclusiveFileAccess.h"
#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/steps/PdfFileName.h"
#include "host/iface/FactoryLookup.h"
#include "util/platform/Platform.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;

namespace {
constexpr int32_t ZUGRIFF_EXISTIERT = 0;
constexpr int32_t ZUGRIFF_SCHREIBEN = 2;
} // namespace

int32_t CheckPrintWriteAccess::process(iface::IProcessingRequest& request, const ProcessingContext& context,
                                       iface::IResultSink&)
{
    iface::IProcessingParameters& parameter = request.getParameter();
    // A request without printing, or with a print target set, needs no PDF file, so it passes
    // before the payload list or the host is touched.
    if (!parameter.istDruckAngefordert() || !parameter.getDruckziel().empty())
        return status::OK;

    YUQNutzdatenListe* liste = nutzdatenDerAnfrage(request);
    if (!liste)
        return status::INKONSISTENT;

    iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_FILESYSTEM);
    if (!factory) {
        logLine(4, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return status::INTERN;
    }
    // The factory's result is cast to the interface and owned here, so it is released on each
    // return. One object serves all blocks.
    std::unique_ptr<iface::IFileSystem> dateisystem(static_cast<iface::IFileSystem*>(factory(context.hostContext)));
    if (!dateisystem) {
        logLine(4, "Dateisystemobjekt kann nicht instanziiert werden");
        return status::INTERN;
    }

    const std::size_t n = liste->size();
    for (std::size_t i = 0; i < n; ++i) {
        // The last argument tells the name builder whether there are several blocks. An empty
        // result counts as failure.
        const std::string name = buildPdfFileName(parameter.getPdfPfad(),
                                                  liste->at(i).getNutzdatenTicket(), false, n > 1);
        if (name.empty()) {
            logLine(4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            return status::INTERN;
        }
        if (int32_t code = pruefeDatei(*dateisystem, name))
            return code;
    }
    return status::OK;
}

int32_t CheckPrintWriteAccess::pruefeDatei(iface::IFileSystem& dateisystem, const std::string& name) const
{
    // The host here works with '/' separators, as the platform layer does.
    const std::string pfad = util::platform::toNativePath(name);
    // The object keeps the path as state, so it must be set before the access tests and the
    // creation below.
    dateisystem.setPfad(pfad);
    if (dateisystem.pruefeZugriff(ZUGRIFF_EXISTIERT)) {
        // An existing file is not created anew. It must grant write access and also open
        // exclusively, which is tried only once the first test has passed.
        if (!dateisystem.pruefeZugriff(ZUGRIFF_SCHREIBEN) || !istExklusivOeffenbar(pfad)) {
            logText(4, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", pfad);
            return status::PDF_DATEI;
        }
        return status::OK;
    }
    if (!dateisystem.legeAn()) {
        logText(4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", pfad);
        return status::PDF_DATEI;
    }
    // Creating the file was the test, so it is closed again without anything being written to it
    // here.
    dateisystem.schliesse(0);
    return status::OK;
}

} // namespace oska::yuq2
