// A bare SAX parse of one file from memory, with a handler that does nothing: the
// yardstick that bench/instructions.sh sets a whole request against.
//
//   sax_parse FILE
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: sax_parse FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    using namespace xercesc;
    XMLPlatformUtils::Initialize();
    {
        std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
        DefaultHandler handler;
        parser->setContentHandler(&handler);
        MemBufInputSource input(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "statement");
        parser->parse(input);
    }
    XMLPlatformUtils::Terminate();
    return 0;
}
