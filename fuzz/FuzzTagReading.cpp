// The start-tag reading that the scans beside the parser share, held against the parser: for
// every document the parser reads (no document type declaration, so every start tag it reports
// stands in the bytes), the reading finds the same elements in the same order, each with the
// same name and the same attributes in the same order, in the document's version and encoding.

#include "fuzz/FuzzSupport.h"
#include "util/xml/XmlTagReading.h"
#include "util/xml/XmlTranscoding.h"
#include "util/xml/XmlUtf8Fault.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace xc = XERCES_CPP_NAMESPACE;
using namespace oska::util::xml;

struct Tag {
    std::string name;
    std::vector<std::string> attributes;
    bool operator==(const Tag&) const = default;
};

// Names compared where they end: in a one-byte code page (or a multi-byte one declared, read as
// bytes) each run of characters beyond ASCII is one mark, in the reading's bytes and the parser's UTF-8 alike.
std::string comparable(const std::string& text, bool oneByte)
{
    if (!oneByte)
        return text;
    std::string out;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x80)
            out += c;
        else if (out.empty() || out.back() != '\x01')
            out += '\x01';
    }
    return out;
}

class Collector : public xc::DefaultHandler {
public:
    Collector(XmlTranscoderPtr converter, bool oneByte) : converter_(std::move(converter)), oneByte_(oneByte) {}
    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qName,
                      const xc::Attributes& attributes) override
    {
        Tag tag{name(qName), {}};
        for (XMLSize_t k = 0; k < attributes.getLength(); ++k)
            tag.attributes.push_back(name(attributes.getQName(k)));
        tags.push_back(std::move(tag));
    }
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { throw Skip(); }
    void fatalError(const xc::SAXParseException& e) override { throw xc::SAXParseException(e); }
    struct Skip {};
    std::vector<Tag> tags;

private:
    std::string name(const XMLCh* text) const
    {
        return comparable(toUtf8(text, converter_, TranscodeFailureMode::Replace), oneByte_);
    }
    XmlTranscoderPtr converter_;
    bool oneByte_;
};

std::vector<Tag> scanned(const XmlTagReading& text, bool oneByte)
{
    std::vector<Tag> tags;
    const auto name = [&](std::size_t from, std::size_t to) { return comparable(text.utf8(from, to), oneByte); };
    for (std::size_t at = text.nextStartTag(text.form().textStart); at != std::string::npos;
         at = text.nextStartTag(at)) {
        const std::size_t nameEnd = text.tagNameEnd(at);
        Tag tag{name(at + text.unitWidth(), nameEnd), {}};
        at = nameEnd;
        for (auto span = text.attributeAt(text.skipSpace(at)); span; span = text.attributeAt(text.skipSpace(at))) {
            tag.attributes.push_back(name(span->nameStart, span->nameEnd));
            at = span->valueEnd + text.unitWidth();
        }
        tags.push_back(std::move(tag));
    }
    return tags;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    oska::fuzz::environment();
    if (size == 0)
        return 0;
    // The first byte tells whether the parser is told UTF-8, as the plug-in tells it; the rest is the document.
    const std::string encoding = data[0] % 2 == 0 ? "UTF-8" : "";
    const std::string document(reinterpret_cast<const char*>(data) + 1, size - 1);
    const XmlDocumentStart start = readDocumentStart(document.data(), document.size());
    const std::optional<XmlTextForm> form = textFormOf(start, encoding);
    // Bytes that are not UTF-8 the parser may pass over behind the root; the reader refuses them first.
    if (!form || findUtf8Fault(document.data(), document.size(), start, encoding))
        return 0;
    const bool oneByte = form->units == XmlTextForm::Units::OneByte;
    // The parser takes a NUL, which XML never allows, for the end of the text and accepts what stood
    // before; the reader refuses it before the parse. Only XML is held to the reading.
    const XmlTagReading reading(document, *form);
    const std::size_t width = reading.unitWidth();
    for (std::size_t at = form->textStart; at + width <= document.size(); at += width)
        if (document.compare(at, width, std::string(width, '\0')) == 0)
            return 0;

    const XmlTranscoderPtr converter = makeUtf8Converter();
    Collector parsed(converter, oneByte);
    std::unique_ptr<xc::SAX2XMLReader> parser(
        xc::XMLReaderFactory::createXMLReader(xc::XMLPlatformUtils::fgMemoryManager, nullptr));
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, false);
    parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(xc::XMLUni::fgXercesSchema, false);
    parser->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    parser->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    parser->setContentHandler(&parsed);
    parser->setErrorHandler(&parsed);
    parser->setLexicalHandler(&parsed);
    xc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "fuzz", false);
    if (!encoding.empty())
        input.setEncoding(toXmlCh(encoding, converter).get());
    try {
        parser->parse(input);
    } catch (...) {
        return 0; // not read by the parser: nothing to hold the reading to
    }
    const std::vector<Tag> tags = scanned(reading, oneByte);
    if (tags != parsed.tags) {
        std::fprintf(stderr, "start tags: the parser read %zu, the reading %zu\n", parsed.tags.size(), tags.size());
        for (std::size_t k = 0; k < tags.size() && k < parsed.tags.size(); ++k)
            if (!(tags[k] == parsed.tags[k])) {
                std::fprintf(stderr, "tag %zu: parser <%s> %zu attributes, reading <%s> %zu attributes\n", k,
                             parsed.tags[k].name.c_str(), parsed.tags[k].attributes.size(), tags[k].name.c_str(),
                             tags[k].attributes.size());
                break;
            }
        std::abort();
    }
    return 0;
}
