#include "tools/oskahost/EnvelopeBlocks.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>

#include <memory>

namespace oska::oskahost {
namespace {

using namespace xercesc;

std::string utf8(const XMLCh* text)
{
    TranscodeToStr t(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(t.str()), t.length());
}

// Thrown to end the parse where the plug-in ends its own: each further level would cost
// the parser more than the one before.
struct TooDeep {};

class BlockCounter : public DefaultHandler {
public:
    explicit BlockCounter(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    void startElement(const XMLCh*, const XMLCh* localname, const XMLCh*, const Attributes&) override
    {
        if (++depth_ > maxDepth_)
            throw TooDeep{};
        const std::string name = utf8(localname);
        if (name == "Nutzdatenblock")
            tickets.emplace_back();
        inTicket_ = name == "NutzdatenTicket" && !tickets.empty();
    }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override
    {
        --depth_;
        inTicket_ = false;
    }
    void characters(const XMLCh* chars, const XMLSize_t) override
    {
        if (inTicket_)
            tickets.back() += utf8(chars);
    }

    std::vector<std::string> tickets;

private:
    std::size_t maxDepth_;
    std::size_t depth_ = 0;
    bool inTicket_ = false;
};

} // namespace

std::vector<std::string> envelopeBlockTickets(const std::string& envelope)
{
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    // Nothing outside the text is fetched: no external DTD, no external entities.
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // An internal DTD cannot blow up into a flood of entity expansions.
    SecurityManager limits;
    limits.setEntityExpansionLimit(100);
    reader->setProperty(XMLUni::fgXercesSecurityManager, &limits);
    BlockCounter counter(ENVELOPE_MAX_DEPTH);
    reader->setContentHandler(&counter);
    reader->setErrorHandler(&counter);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(envelope.data()), envelope.size(), "envelope");
    try {
        reader->parse(source);
    } catch (...) {
        // The plug-in reports what is wrong with the text; the host keeps the blocks it saw.
    }
    return counter.tickets;
}

} // namespace oska::oskahost
