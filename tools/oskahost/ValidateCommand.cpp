// oskahost validate FILE: one data-processing request on a statement envelope, as the host
// client library makes it: read the payload, process it, write it back.

#include <iostream>
#include <memory>
#include <optional>

#include "comp/oskayuq2/base/StatusCodes.h"
#include "host/iface/PluginServices.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"
#include "tools/oskahost/Command.h"
#include "tools/oskahost/EnvelopeBlocks.h"
#include "tools/oskahost/Files.h"
#include "tools/oskahost/StatusCodes.h"
#include "tools/oskahost/TaxNumberDefinitions.h"
#include "tools/oskahost/ValidationReport.h"
#include "util/xml/XmlStartTag.h"
#include "util/xml/XmlTagReading.h"

namespace oska::oskahost {
namespace {

namespace iface = plugin2::iface;

// The version the envelope's declaration gives, by which its start tags read.
util::xml::XmlVersion versionOf(const std::string& envelope)
{
    const std::optional<util::xml::XmlTextForm> form = util::xml::textFormOf(envelope);
    return form ? form->version : util::xml::XmlVersion::V1_0;
}

// The envelope as the host hands it on: its data part replaced by the blocks the plug-in wrote.
std::string writtenEnvelope(const host::StandInRequest& request, const EnvelopeBlocks& blocks)
{
    if (!request.datenTeilSet || request.datenTeilStart > request.payload.size() ||
        request.datenTeilLength > request.payload.size() - request.datenTeilStart)
        return request.writtenText;
    std::string envelope = request.payload;
    envelope.replace(request.datenTeilStart, request.datenTeilLength, request.writtenText);
    // The data part starts right after DatenTeil's start tag, which holds no '<' of its own.
    const std::size_t tagStart =
        request.datenTeilStart > 0 ? envelope.rfind('<', request.datenTeilStart - 1) : std::string::npos;
    if (!blocks.datenTeilNamespaceToDeclare.empty() && tagStart != std::string::npos &&
        envelope[request.datenTeilStart - 1] == '>') {
        const std::size_t tagLength = request.datenTeilStart - tagStart;
        envelope.replace(tagStart, tagLength,
                         util::xml::withDefaultNamespace(std::string_view(envelope).substr(tagStart, tagLength),
                                                         blocks.datenTeilNamespaceToDeclare, versionOf(envelope)));
    }
    return envelope;
}

int runValidate(CommandContext& c)
{
    if (c.args.empty() || c.args[0].rfind("--", 0) == 0)
        throw UsageError("validate needs a file");
    bool json = false;
    bool hinweise = true;
    bool testfall = false;
    std::optional<std::string> out;
    for (std::size_t i = 1; i < c.args.size(); ++i) {
        const std::string& a = c.args[i];
        if (a == "--no-hints") {
            hinweise = false;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--test-date") {
            const std::string d = optionValue(c.args, i);
            if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string::npos)
                throw UsageError("--test-date takes YYYYMMDD");
            c.env.settings["test.datum"] = d + "000000";
            testfall = true;
        } else if (a == "--out") {
            out = optionValue(c.args, i);
        } else {
            throw UsageError("unknown option " + a);
        }
    }
    const std::string& statement = c.args[0];
    // The output's place is opened before the request runs, so that it fails first; the
    // statement is never its own output, which could not be validated again.
    std::optional<OutputFile> output;
    if (out) {
        refuseToReplace(statement, *out);
        output.emplace(*out);
    }
    host::StandInRequest request(readFile(statement));
    request.parameters.hinweise = hinweise;
    request.parameters.testfall = testfall;
    auto defs = readTaxNumberDefinitions(c.defs);
    host::RecordingResultSink sink;
    std::unique_ptr<iface::ISorvikDataProcessingService> service(
        c.plugin.get<oska_get_dataprocessing_service_fn>("oska_plugin_get_dataprocessing_service_zaru")(
            new host::StandInHostContext));
    int32_t status = service->readNutzdaten(request);
    if (status == yuq2::status::OK)
        status = service->process(request, defs, sink);
    if (yuq2::isProcessingOk(status)) {
        const int32_t written = service->writeNutzdaten(request);
        if (written != yuq2::status::OK)
            status = written;
    }
    const EnvelopeBlocks blocks = envelopeBlocks(request.payload);
    warnAboutUnread(blocks, std::cerr);
    ValidationResult result{status, sink, blocks.tickets, std::nullopt};
    if (output && request.writtenTextSet) {
        output->write([&](std::ostream& file) { file << writtenEnvelope(request, blocks); });
        result.outFile = out;
    } else if (out) {
        // As a compiler does with a failed output: no earlier file is left to pass for this run's.
        output.reset();
        const bool removed = removeRegularFile(*out);
        std::cerr << "oskahost: no payload written to " << *out << (removed ? " (the earlier file removed)" : "")
                  << "\n";
    }
    json ? writeJson(std::cout, result) : writeText(std::cout, result);
    return exitStatusOf(status);
}

const bool registered = registerCommand(
    {"validate", "validate FILE [--no-hints] [--test-date YYYYMMDD] [--json] [--out FILE]",
     "Reads the statement envelope FILE, processes it and writes the payload back, as the host does;\n"
     "prints the findings, content errors, TeleNummer and order-key reports, grouped by block when\n"
     "the envelope has several, and a summary line with the status code and its meaning.\n"
     "  --no-hints            do not check the hint rules\n"
     "  --test-date YYYYMMDD  run as a test case on that date\n"
     "  --json                one JSON object instead of the text (see the README for its shape)\n"
     "  --out FILE            write the envelope with the payload as the plug-in writes it back;\n"
     "                        when it writes none back, an earlier FILE is removed; FILE is never\n"
     "                        the statement itself\n"
     "Exit status 0 when no error was found, 3 when errors were found or the statement was refused\n"
     "before its validation, 1 when a service operation failed, 2 on usage or I/O errors.\n",
     &runValidate, {"--test-date", "--out"}});

} // namespace
} // namespace oska::oskahost
