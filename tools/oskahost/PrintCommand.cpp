// oskahost print FILE: a print request as the host client library makes it: read the
// payload, then print every block through the stand-in print engine, which records
// what the plug-in hands it instead of drawing a PDF.

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "host/iface/PluginServices.h"
#include "host/print/standin/StandInPdfGenerator.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"
#include "tools/oskahost/BlockFiles.h"
#include "tools/oskahost/Command.h"
#include "tools/oskahost/EnvelopeBlocks.h"
#include "tools/oskahost/Files.h"
#include "tools/oskahost/PrintOutputs.h"
#include "tools/oskahost/TaxNumberDefinitions.h"

namespace oska::oskahost {
namespace {

namespace iface = plugin2::iface;

constexpr int32_t DRUCKMODUS_VORSCHAU = 1;
constexpr int32_t DRUCKMODUS_LIVE = 2;
constexpr const char* TEMPLATE_SETTING = "Druck.Vorlage.Extern";

// The plug-in takes a template setting that names no file for the template's text; one that
// holds no markup was meant as a file, and the user is told why it was not read.
void warnAboutMissingTemplateFile(const host::StandInEnvironment& env)
{
    const auto setting = env.settings.find(TEMPLATE_SETTING);
    if (setting == env.settings.end() || setting->second.empty() || setting->second.find('<') != std::string::npos)
        return;
    struct stat file {};
    if (::stat(setting->second.c_str(), &file) != 0)
        std::cerr << "oskahost: warning: the print template " << setting->second
                  << " cannot be read: " << std::strerror(errno) << "; the plug-in takes the setting's text for it\n";
}

int runPrint(CommandContext& c)
{
    if (c.args.empty() || c.args[0].rfind("--", 0) == 0)
        throw UsageError("print needs a file");
    bool jsonAusgabe = false;
    bool vorschau = false;
    std::optional<std::string> out;
    for (std::size_t i = 1; i < c.args.size(); ++i) {
        const std::string& a = c.args[i];
        if (a == "--json")
            jsonAusgabe = true;
        else if (a == "--preview")
            vorschau = true;
        else if (a == "--out")
            out = optionValue(c.args, i);
        else
            throw UsageError("unknown option " + a);
    }
    const std::string& statement = c.args[0];
    // A folder that cannot take the block files stops the command before a long print.
    if (out)
        makeWritableFolder(*out);
    const std::string pdfPfad =
        (out ? *out + "/" : std::string()) + std::filesystem::path(statement).stem().string() + ".pdf";
    PrintOutputs outputs(std::cout, {jsonAusgabe, out, pdfPfad, statement});
    host::StandInRequest request(readFile(statement));
    const EnvelopeBlocks blocks = envelopeBlocks(request.payload);
    if (out)
        refuseBlockFilesOverStatement(*out, blocks.tickets.size(), statement);
    warnAboutUnread(blocks, std::cerr);
    warnAboutMissingTemplateFile(c.env);
    request.parameters.druck = true;
    request.parameters.pdfPfad = pdfPfad;
    request.parameters.printParameters.vorschau = vorschau;

    std::unique_ptr<iface::ISorvikDataProcessingService> service(
        c.plugin.get<oska_get_dataprocessing_service_fn>("oska_plugin_get_dataprocessing_service_zaru")(
            new host::StandInHostContext));
    // The tax-office names come from the stand-in host's data, as a host answers them from its own.
    host::StandInKonverter konverter(readTaxNumberDefinitions(c.defs).getFinanzamtsnamen());
    print2::StandInPdfGenerator generator(vorschau ? DRUCKMODUS_VORSCHAU : DRUCKMODUS_LIVE, outputs);
    int32_t status = service->readNutzdaten(request);
    if (status == 0)
        status = service->print(request, &konverter, &generator);
    outputs.finish(status);
    return status == 0 ? EXIT_CLEAN : EXIT_SERVICE_FAILED;
}

const bool registered = registerCommand(
    {"print", "print FILE [--out DIR] [--preview] [--json]",
     "Reads the statement envelope FILE and prints every payload block, as the host does; the\n"
     "stand-in print engine records, per block, the global and exported print variables, every\n"
     "printed field's variables, the block texts, the condition answers and the PDF name.\n"
     "  --out DIR   write each block's record to DIR/block-N.json (and name the PDFs in DIR); the\n"
     "              block-N.json files of an earlier run are removed, never the statement\n"
     "  --preview   print as a preview instead of a live print\n"
     "  --json      one JSON object with the status and the records instead of the text\n"
     "Exit status 0 when every block was printed, 1 when the print failed, 2 on usage or I/O errors.\n",
     &runPrint, {"--out"}});

} // namespace
} // namespace oska::oskahost
