// oskahost print FILE: a print request as the host client library makes it: read the
// payload, then print every block through the stand-in print engine, which records
// what the plug-in hands it instead of drawing a PDF.

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "host/iface/PluginServices.h"
#include "host/print/standin/StandInPdfGenerator.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"
#include "tools/oskahost/Command.h"
#include "tools/oskahost/Files.h"
#include "tools/oskahost/JsonStream.h"
#include "tools/oskahost/PdfName.h"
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

// The PDF name shown as UTF-8; any other text that is not valid UTF-8 is written with replacements.
void writeRecord(JsonStream& stream, const json& record, const std::string& pdfPfad)
{
    if (!record.is_object())
        return stream.tree(record);
    stream.beginObject();
    for (auto it = record.begin(); it != record.end(); ++it) {
        stream.key(it.key());
        if (it.key() == "pdf" && it->is_string())
            stream.value(json(pdfNameAsUtf8(it->get_ref<const std::string&>(), pdfPfad)));
        else
            stream.tree(*it);
    }
    stream.endObject();
}

// The whole answer, record by record; the keys in the order of a sorted JSON object.
void writeJson(std::ostream& out, int32_t status, const std::vector<json>& records, const std::string& pdfPfad)
{
    JsonStream answer(out, -1);
    answer.beginObject();
    answer.key("records");
    answer.beginArray();
    for (const json& r : records)
        writeRecord(answer, r, pdfPfad);
    answer.endArray();
    answer.key("status");
    answer.value(json(status));
    answer.key("statusText");
    answer.value(json(statusMeaning(status)));
    answer.endObject();
    out << "\n";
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
        else if (a == "--out" && i + 1 < c.args.size())
            out = c.args[++i];
        else
            throw UsageError("unknown option " + a);
    }
    host::StandInRequest request(readFile(c.args[0]));
    // A folder that cannot take the block files stops the command before a long print.
    if (out)
        makeWritableFolder(*out);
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
        for (std::size_t i = 0; i < records.size(); ++i)
            writeFile(*out + "/block-" + std::to_string(i) + ".json", [&](std::ostream& file) {
                JsonStream stream(file, 2);
                writeRecord(stream, records[i], request.parameters.pdfPfad);
                file << "\n";
            });
    }
    if (jsonAusgabe) {
        writeJson(std::cout, status, records, request.parameters.pdfPfad);
    } else {
        for (const json& r : records)
            std::cout << "block " << r.value("block", 0) + 1 << ": " << pdfNameAsUtf8(r.value("pdf", std::string()), request.parameters.pdfPfad)
                      << ", " << r["fields"].size() << " fields printed\n";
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
