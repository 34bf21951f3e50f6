/*
 * Runs the host's PDF generation over the payload blocks of a request, one at a time. Each block
 * gets a file name, which must be new within the run, and its own print data. The first failure
 * ends the run with an error code; PDFs made for earlier blocks are not taken back.
 */
#include "comp/oskayuq2/print/run/PrintRun.h"

#include <memory>
#include <set>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/adapters/Windows1252Case.h"
#include "comp/oskayuq2/base/StatusCodes.h"
#include "comp/oskayuq2/payload/YUQDaten.h"
#include "comp/oskayuq2/print/data/PrintDaten.h"
#include "comp/oskayuq2/steps/PdfFileName.h"

namespace oska::yuq2 {

namespace iface = plugin2::iface;

namespace {

// The cast keeps the bits of the host's code, so a negative one reaches the caller as a large
// unsigned number.
uint32_t beendeMitFehler(int32_t code)
{
    logLine(2, "Beende PDF-Erstellung: Fehler sind aufgetreten");
    return static_cast<uint32_t>(code);
}

} // namespace

uint32_t printNutzdatenBlocks(iface::IProcessingRequest& request, iface::IPdfGenerator& generator,
                              print2::ObjectFactory& factory, iface::IHostKonverter* konverter,
                              const iface::PrintPropertyList& properties, const std::string& vorlage,
                              const sorvikrules_52_0::IYUValidator& validator)
{
    // The cast gives null for missing payload as well as for payload of another class. An empty
    // list is no error: the loop does not run and the result is OK.
    auto* liste = dynamic_cast<YUQNutzdatenListe*>(request.getNutzdaten());
    if (!liste) {
        logLine(4, "Keine Nutzdaten vorhanden");
        return status::LAUFZEITFEHLER;
    }
    const std::size_t n = liste->size();
    logText(2, "Beginne PDF-Erstellung von ", n, " Nutzdatenbloecken");
    iface::IPrintParameters& parameter = request.getParameter().getPrintParameters();
    // A block under a name given before in this call would overwrite that block's PDF; the
    // names go to a file system that does not tell the case of letters apart.
    std::set<std::string> vergebeneNamen;
    for (std::size_t i = 0; i < n; ++i) {
        int32_t rc = 0;
        // Everything that fails while a block's name, print data or PDF is made stays inside the run.
        try {
            const YUQDaten& block = liste->at(i);
            // The name depends on whether a PDF output is set and whether there are several
            // blocks, so the same block can be named differently in a larger request.
            const std::string name = buildPdfFileName(parameter.getPdfPath(), block.getNutzdatenTicket(),
                                                      parameter.getPdfOutput() != nullptr, n > 1);
            if (name.empty()) {
                logLine(4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
                return beendeMitFehler(status::LAUFZEITFEHLER);
            }
            // Names are folded before the comparison, so "A.pdf" and "a.pdf" collide. The check
            // comes before generatePdf, which keeps the earlier file intact.
            if (!vergebeneNamen.insert(foldCaseWindows1252(name)).second) {
                logText(4, "PDF-Dateiname des Nutzdatenblocks mit Ticket ", block.getNutzdatenTicket(),
                        " ist schon an einen frueheren Nutzdatenblock vergeben");
                return beendeMitFehler(status::LAUFZEITFEHLER);
            }
            // Built anew for each block and destroyed at the end of the try block, on an exception
            // too; it is handed pointers to the validator and the print parameters, which
            // therefore have to outlive it.
            const auto daten = std::make_unique<PrintDaten>(block, static_cast<uint32_t>(i), static_cast<uint32_t>(n),
                                                            &validator, &parameter, name, konverter);
            logText(1, "Beginn PDF-Erstellung des ", i, "-ten Nutzdatenblocks");
            rc = generator.generatePdf(request, *daten, factory, properties, vorlage, n > 1, nullptr, false);
        } catch (const std::exception& e) {
            // Exceptions become LAUFZEITFEHLER, whereas a code returned by generatePdf is passed
            // on below as it is.
            logText(4, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", e.what());
            return beendeMitFehler(status::LAUFZEITFEHLER);
        } catch (...) {
            logLine(4, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: unbekannte Ausnahme");
            return beendeMitFehler(status::LAUFZEITFEHLER);
        }
        if (rc != 0) {
            logText(4, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", rc);
            return beendeMitFehler(rc);
        }
        logText(1, "Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler");
    }
    logLine(2, "Beende PDF-Erstellung: Keine Fehler");
    return status::OK;
}

} // namespace oska::yuq2
