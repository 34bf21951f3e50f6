// A bare SAX parse of one file from memory, with a handler that does nothing: the
// yardstick that bench/instructions.sh sets a whole request against. A parse that stops
// early would count fewer instructions unseen, so a document the parser refuses (or a
// file that cannot be read) ends the program with 1, naming the place on standard error.
//
//   sax_parse FILE
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using namespace xercesc;

std::string narrow(const XMLCh* text)
{
    char* bytes = XMLString::transcode(text);
    std::string result = bytes != nullptr ? bytes : "";
    XMLString::release(&bytes);
    return result;
}

// Does nothing with the content; a fatal error or an error ends the parse.
class Handler : public DefaultHandler {
public:
    void error(const SAXParseException& e) override { throw e; }
    void fatalError(const SAXParseException& e) override { throw e; }
};

// 0 when the whole text parsed; otherwise 1, the reason on standard error.
int parse(const std::string& file, const std::string& text)
{
    try {
        std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
        Handler handler;
        parser->setContentHandler(&handler);
        parser->setErrorHandler(&handler);
        MemBufInputSource input(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "statement");
        parser->parse(input);
        return 0;
    } catch (const SAXParseException& e) {
        std::cerr << "sax_parse: " << file << ":" << e.getLineNumber() << ":" << e.getColumnNumber() << ": "
                  << narrow(e.getMessage()) << "\n";
    } catch (const XMLException& e) {
        std::cerr << "sax_parse: " << file << ": " << narrow(e.getMessage()) << "\n";
    } catch (const OutOfMemoryException&) {
        std::cerr << "sax_parse: " << file << ": out of memory\n";
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: sax_parse FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        std::cerr << "sax_parse: " << argv[1] << ": cannot be read\n";
        return 1;
    }
    XMLPlatformUtils::Initialize();
    const int status = parse(argv[1], text);
    XMLPlatformUtils::Terminate();
    return status;
}
