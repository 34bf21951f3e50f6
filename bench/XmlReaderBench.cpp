// The XML reader over a tax envelope with many payload blocks: a full read
// of all blocks with their headers, the UTF-8 check alone, and a single-value
// read that stops at its first match.
#include "util/xml/XmlReader.h"
#include "util/xml/XmlUtf8Fault.h"

#include <benchmark/benchmark.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <string>

namespace {

using namespace oska::util::xml;

std::string makeEnvelope(int blocks) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Sorvik><DatenTeil>";
    for (int i = 0; i < blocks; ++i) {
        doc += "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T" + std::to_string(i) +
               "</NutzdatenTicket><Empfaenger id=\"F\">9198</Empfaenger></NutzdatenHeader><Nutzdaten>";
        for (int k = 0; k < 50; ++k) doc += "<Feld nr=\"" + std::to_string(k) + "\">Wert &amp; mehr</Feld>";
        doc += "</Nutzdaten></Nutzdatenblock>";
    }
    return doc + "</DatenTeil></Sorvik>";
}

XPathQuery envelopeQuery() {
    XPathQuery header("NutzdatenHeader", 1);
    header.addChild(XPathQuery("@version", 1));
    header.addChild(XPathQuery("NutzdatenTicket[1]", 1));
    header.addChild(XPathQuery("Empfaenger[1]/@id", 1));
    XPathQuery block("/Sorvik[1]/DatenTeil[1]/Nutzdatenblock", XPathQuery::kUnlimited);
    block.addChild(header);
    block.addChild(XPathQuery("Nutzdaten", 1));
    return XPathQuery::makeRoot(block);
}

void BM_ReadEnvelope(benchmark::State& state) {
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    const std::string doc = makeEnvelope(static_cast<int>(state.range(0)));
    const XPathQuery query = envelopeQuery();
    for (auto _ : state) {
        XmlResultSet set = XmlReader::read(doc.data(), doc.size(), query, "", nullptr, "UTF-8");
        benchmark::DoNotOptimize(set.getCount(0));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate();
}
BENCHMARK(BM_ReadEnvelope)->Arg(10)->Arg(100);

// The UTF-8 check that every read of a UTF-8 document makes before its parse, alone: its share of BM_ReadEnvelope.
void BM_Utf8Check(benchmark::State& state) {
    const std::string doc = makeEnvelope(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(findUtf8Fault(doc.data(), doc.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_Utf8Check)->Arg(10)->Arg(100);

void BM_ReadFirstTicket(benchmark::State& state) {
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    const std::string doc = makeEnvelope(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            XmlReader::readValue(doc, "/Sorvik/DatenTeil/Nutzdatenblock/NutzdatenHeader/NutzdatenTicket"));
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate();
}
BENCHMARK(BM_ReadFirstTicket)->Arg(10)->Arg(100);

} // namespace

BENCHMARK_MAIN();
