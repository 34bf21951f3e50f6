// oskahost print FILE: a print request as the host client library makes it: read the
// payload, then print every block through the stand-in print engine, which records
// what the plug-in hands it instead of drawing a PDF.

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "host/iface/PluginServices.h"
#include "host/print/StandInPdfGenerator.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"
#include "tools/oskahost/Command.h"
#include "tools/oskahost/Files.h"
#include "tools/oskahost/StatusCodes.h"

namespace oska::oskahost {
namespace {

namespace iface = plugin2::iface;
using nlohmann::json;

constexpr int32_t DRUCKMODUS_VORSCHAU = 1;
constexpr int32_t DRUCKMODUS_LIVE = 2;

std::string statusText(int32_t status)
{
    const std::string meaning = statusMeaning(status);
    return "status: " + std::to_string(status) + (meaning.empty() ? "" : " (" + meaning + ")");
}

// Texts that are not valid UTF-8 (a PDF name in the ANSI code page) are written with replacements.
std::string dump(const json& j, int indent) { return j.dump(indent, ' ', false, json::error_handler_t::replace); }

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
        else if (a == "--out" && i + 1 < c.args.size())
            out = c.args[++i];
        else
            throw UsageError("unknown option " + a);
    }
    host::StandInRequest request(readFile(c.args[0]));
    request.parameters.druck = true;
    request.parameters.pdfPfad = (out ? *out + "/" : std::string()) +
                                 std::filesystem::path(c.args[0]).stem().string() + ".pdf";
    request.parameters.printParameters.vorschau = vorschau;

    std::unique_ptr<iface::ISorvikDataProcessingService> service(
        c.plugin.get<oska_get_dataprocessing_service_fn>("oska_plugin_get_dataprocessing_service_zaru")(
            new host::StandInHostContext));
    // The tax-office names come from the stand-in host's data, as a host answers them from its own.
    host::StandInKonverter konverter(host::JsonSteuernummerDefinitionen::fromFile(c.defs).getFinanzamtsnamen());
    print2::StandInPdfGenerator generator(vorschau ? DRUCKMODUS_VORSCHAU : DRUCKMODUS_LIVE);
    int32_t status = service->readNutzdaten(request);
    if (status == 0)
        status = service->print(request, &konverter, &generator);

    const auto& records = generator.getRecords();
    if (out) {
        std::filesystem::create_directories(*out);
        for (std::size_t i = 0; i < records.size(); ++i)
            writeFile(*out + "/block-" + std::to_string(i) + ".json", dump(records[i], 2) + "\n");
    }
    if (jsonAusgabe) {
        std::cout << dump(json{{"status", status}, {"statusText", statusMeaning(status)}, {"records", records}}, -1)
                  << "\n";
    } else {
        for (const json& r : records)
            std::cout << "block " << r.value("block", 0) << ": " << r.value("pdf", std::string()) << ", "
                      << r["fields"].size() << " fields printed\n";
        std::cout << records.size() << " blocks printed; " << statusText(status) << "\n";
    }
    return status == 0 ? EXIT_CLEAN : EXIT_SERVICE_FAILED;
}

const bool registered = registerCommand(
    {"print", "print FILE [--out DIR] [--preview] [--json]",
     "Reads the statement envelope FILE and prints every payload block, as the host does; the\n"
     "stand-in print engine records, per block, the global and exported print variables, every\n"
     "printed field's variables, the block texts, the condition answers and the PDF name.\n"
     "  --out DIR   write each block's record to DIR/block-N.json (and name the PDFs in DIR)\n"
     "  --preview   print as a preview instead of a live print\n"
     "  --json      one JSON object with the status and the records instead of the text\n"
     "Exit status 0 when every block was printed, 1 when the print failed, 2 on usage or I/O errors.\n",
     &runPrint});

} // namespace
} // namespace oska::oskahost
