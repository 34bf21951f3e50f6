// What `validate --out` writes, from bytes: the plug-in reads, processes and writes the envelope
// back, and the host splices the written blocks into it. A written envelope must be well-formed,
// declare the input's version and hold the header values the plug-in read; or nothing is written.
// The second parser (fuzz/SecondParser.h) judges what it reads by the input's rules, XML 1.0 in
// UTF-8; an XML 1.1 envelope, which it reads as 1.0, is judged by the project's own reader.

#include <libxml/tree.h>

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comp/oskayuq2/base/StatusCodes.h"
#include "comp/oskayuq2/payload/YUQDaten.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SecondParser.h"
#include "host/iface/PluginServices.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"
#include "tools/oskahost/EnvelopeBlocks.h"
#include "tools/oskahost/WrittenEnvelope.h"
#include "util/xml/XPathQuery.h"
#include "util/xml/XmlDeclaration.h"
#include "util/xml/XmlReader.h"

extern "C" oska::plugin2::iface::ISorvikDataProcessingService*
oska_plugin_get_dataprocessing_service_zaru(oska::plugin2::iface::IHostContext* context);

namespace {

using namespace oska;

// The header values of one block: its version, ticket, recipient and the recipient's id.
using Header = std::vector<std::string>;

std::vector<Header> headersRead(const yuq2::YUQNutzdatenListe& blocks)
{
    std::vector<Header> headers;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const yuq2::YUQDaten& b = blocks.at(i);
        headers.push_back({b.getVersion(), b.getNutzdatenTicket(), b.getEmpfaenger(), b.getEmpfaengerId()});
    }
    return headers;
}

const xmlNode* firstChild(const xmlNode* parent, const char* name)
{
    for (const xmlNode* n = parent ? parent->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(name)) == 0)
            return n;
    return nullptr;
}

std::string owned(xmlChar* text)
{
    std::string s = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return s;
}

std::string attribute(const xmlNode* element, const char* name)
{
    return element ? owned(xmlGetProp(element, reinterpret_cast<const xmlChar*>(name))) : std::string();
}

std::string content(const xmlNode* element) { return element ? owned(xmlNodeGetContent(element)) : std::string(); }

// The same values as the second parser reads them from the written envelope's first DatenTeil.
std::vector<Header> headersWritten(const xmlDoc& doc)
{
    std::vector<Header> headers;
    const xmlNode* datenTeil = firstChild(xmlDocGetRootElement(&doc), "DatenTeil");
    for (const xmlNode* n = datenTeil ? datenTeil->children : nullptr; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>("Nutzdatenblock")))
            continue;
        const xmlNode* header = firstChild(n, "NutzdatenHeader");
        const xmlNode* empfaenger = firstChild(header, "Empfaenger");
        headers.push_back({attribute(header, "version"), content(firstChild(header, "NutzdatenTicket")),
                           content(empfaenger), attribute(empfaenger, "id")});
    }
    return headers;
}

// The same values as the project's reader reads them from a written XML 1.1 envelope, by the
// paths the plug-in reads; none when it does not read the envelope without a fault.
std::optional<std::vector<Header>> headersReadAgain(const std::string& written)
{
    using util::xml::XPathQuery;
    const char* const paths[] = {"@version", "NutzdatenTicket[1]", "Empfaenger[1]", "Empfaenger[1]/@id"};
    XPathQuery header("NutzdatenHeader", XPathQuery::kUnlimited);
    for (const char* path : paths)
        header.addChild(XPathQuery(path, XPathQuery::kUnlimited));
    XPathQuery block("/Sorvik[1]/DatenTeil[1]/Nutzdatenblock", XPathQuery::kUnlimited);
    block.addChild(header);
    XPathQuery root;
    root.addChild(block);
    const util::xml::XmlResultSet result =
        util::xml::XmlReader::read(written.data(), written.size(), root, "", nullptr, "UTF-8");
    if (result.hasError())
        return std::nullopt;
    std::vector<Header> headers;
    for (const util::xml::XmlResultSet& b : result.getSubResults(0)) {
        const std::vector<util::xml::XmlResultSet> first = b.getSubResults("NutzdatenHeader");
        Header values(std::size(paths));
        for (std::size_t k = 0; k < values.size() && !first.empty(); ++k)
            values[k] = first.front().getValue(paths[k]);
        headers.push_back(values);
    }
    return headers;
}

std::string declaredVersion(const std::string& text)
{
    return util::xml::readDocumentStart(text.data(), text.size()).version.value_or("");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::environment();
    static auto definitionen = host::JsonSteuernummerDefinitionen::fromFile(
        std::string(OSKA_SOURCE_DIR) + "/host/data/steuernummer-definitionen.json");
    fuzz::forgetRecords();

    std::unique_ptr<plugin2::iface::ISorvikDataProcessingService> service(
        oska_plugin_get_dataprocessing_service_zaru(new host::StandInHostContext));
    host::StandInRequest request(fuzz::text(data, size));
    host::RecordingResultSink sink;
    int32_t status = service->readNutzdaten(request);
    if (status == yuq2::status::OK)
        status = service->process(request, definitionen, sink);
    if (!yuq2::isProcessingOk(status) || service->writeNutzdaten(request) != yuq2::status::OK)
        return 0;
    if (!request.writtenTextSet)
        fuzz::oracleFails("the plug-in answered its write with success and wrote nothing");
    const auto* blocks = dynamic_cast<const yuq2::YUQNutzdatenListe*>(request.getNutzdaten());
    if (blocks == nullptr)
        fuzz::oracleFails("the plug-in wrote back blocks it holds no list of");
    const std::string written =
        oskahost::writtenEnvelope(request, oskahost::envelopeBlocks(request.payload).datenTeilNamespaceToDeclare);

    if (declaredVersion(written) != declaredVersion(request.payload))
        fuzz::oracleFails("the written envelope declares another version than the one read");
    if (!fuzz::readBySameRules(request.payload)) {
        const std::optional<std::vector<Header>> again = headersReadAgain(written);
        if (!again)
            fuzz::oracleFails("the written envelope does not read again");
        if (*again != headersRead(*blocks))
            fuzz::oracleFails("the written envelope reads again with other header values than those read");
        return 0;
    }
    const fuzz::SecondParserDocument doc = fuzz::readWithSecondParser(written);
    if (!doc)
        fuzz::oracleFails("the written envelope is not well-formed to the second parser");
    if (headersWritten(*doc) != headersRead(*blocks))
        fuzz::oracleFails("the written envelope holds other header values than those read");
    return 0;
}
