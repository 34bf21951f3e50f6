/*
 * Parses an element's text by itself to find the prefixes it uses without declaring them, then
 * writes the missing declarations into its start tag. standaloneElementText asks
 * undeclaredPrefixes for those prefixes, looks each one up in the inherited scope and splices the
 * bound ones in behind the element's name; the element's own bytes are copied unchanged. The
 * search is a SAX parse whose handler keeps one set of declared prefixes per open element. For XML
 * 1.1 both the parsed text and the result carry the same XML declaration in front, so both are
 * read by that version's rules.
 */
#include "util/xml/XmlStandaloneElement.h"

#include "util/xml/XmlEntities.h"
#include "util/xml/XmlTagReading.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>
#include <new>
#include <vector>

namespace oska::util::xml {

namespace {

const std::string kXmlnsColon = "xmlns:";
// What a text cut from an XML 1.1 document needs to read as it did in place.
const std::string kVersion11Declaration = "<?xml version=\"1.1\" encoding=\"UTF-8\"?>";

// "a:b" gives "a"; a name without a colon gives an empty string, which startElement passes over.
std::string prefixOf(const std::string& qualifiedName)
{
    const std::size_t colon = qualifiedName.find(':');
    return colon == std::string::npos ? std::string() : qualifiedName.substr(0, colon);
}

// Read without namespace processing, the names come as written and the declarations as
// attributes; each element's declarations cover it and its content.
class PrefixUse : public xc::DefaultHandler {
public:
    explicit PrefixUse(XmlTranscoderPtr converter) : converter_(std::move(converter)) {}

    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qName,
                      const xc::Attributes& attributes) override
    {
        // Uses are gathered first and checked after the attribute loop, because a declaration also
        // covers attributes written before it: in <a p:x="1" xmlns:p="u"> the prefix p is
        // declared.
        std::vector<std::string> used{prefixOf(utf8(qName))};
        // Pushed even for an element that declares nothing, so that each endElement pops the set
        // of its own element.
        scopes_.emplace_back();
        for (XMLSize_t k = 0; k < attributes.getLength(); ++k) {
            const std::string name = utf8(attributes.getQName(k));
            if (name.compare(0, kXmlnsColon.size(), kXmlnsColon) == 0)
                scopes_.back().insert(name.substr(kXmlnsColon.size()));
            else if (name != "xmlns")
                used.push_back(prefixOf(name));
        }
        for (const std::string& prefix : used)
            if (!prefix.empty() && prefix != "xml" && !isDeclared(prefix))
                undeclared_.insert(prefix);
    }
    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override
    {
        if (!scopes_.empty())
            scopes_.pop_back();
    }
    // Throwing ends the parse at the fault; undeclaredPrefixes catches the exception and returns
    // what was gathered up to there.
    void fatalError(const xc::SAXParseException& exception) override { throw xc::SAXParseException(exception); }

    std::set<std::string>& undeclared() { return undeclared_; }

private:
    // In Replace mode a name the converter rejects comes back with '?' for its characters beyond
    // ASCII, so no exception leaves the handler for it.
    std::string utf8(const XMLCh* text) const { return toUtf8(text, converter_, TranscodeFailureMode::Replace); }
    bool isDeclared(const std::string& prefix) const
    {
        for (const std::set<std::string>& scope : scopes_)
            if (scope.count(prefix) != 0)
                return true;
        return false;
    }

    XmlTranscoderPtr converter_;
    // One set per open element, the innermost at the back. A prefix is declared if it is in any of
    // them.
    std::vector<std::set<std::string>> scopes_;
    std::set<std::string> undeclared_;
};


} // namespace

std::set<std::string> undeclaredPrefixes(const char* element, std::size_t length, XmlVersion version)
{
    // Lives at function level because element points into it until the parse is done.
    std::string declared;
    if (version == XmlVersion::V1_1) {
        declared = kVersion11Declaration + std::string(element, length);
        element = declared.data();
        length = declared.size();
    }
    const XmlTranscoderPtr converter = makeUtf8Converter();
    // Declared before the parser, which holds plain pointers to it as content and error handler,
    // and so destroyed after it.
    PrefixUse use(converter);
    std::unique_ptr<xc::SAX2XMLReader> parser(
        xc::XMLReaderFactory::createXMLReader(xc::XMLPlatformUtils::fgMemoryManager, nullptr));
    // With namespace processing on, an unbound prefix would be reported as an error, and that is
    // the very case looked for here.
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, false);
    parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(xc::XMLUni::fgXercesSchema, false);
    // The given bytes are the only input: neither a schema nor an external DTD is loaded, and
    // external entities are not resolved by default.
    parser->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
    parser->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    parser->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    parser->setContentHandler(&use);
    parser->setErrorHandler(&use);
    // The last argument leaves the bytes with their present owner; the source reads them in place
    // and does not free them.
    xc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(element), length, "element", false);
    input.setEncoding(toXmlCh("UTF-8", converter).get());
    try {
        parser->parse(input);
    } catch (const xc::OutOfMemoryException&) {
        // Reported, unlike a fault in the text: a set cut short by lack of memory would pass for a
        // full answer.
        throw std::bad_alloc();
    } catch (const xc::SAXException&) {
    } catch (const xc::XMLException&) {
    }
    return std::move(use.undeclared());
}

std::optional<std::string> standaloneElementText(const char* element, std::size_t length,
                                                 const XmlNamespaceScope& inherited, XmlVersion version)
{
    const std::string declaration = version == XmlVersion::V1_1 ? kVersion11Declaration : std::string();
    // Only a bound prefix can be missing; without one the text is not even looked at.
    std::string declarations;
    if (inherited.bindsPrefix()) {
        for (const std::string& prefix : undeclaredPrefixes(element, length, version)) {
            // A prefix that the scope does not bind either is left out and stays undeclared in the
            // result.
            if (const std::string* uri = inherited.find(prefix))
                declarations += " " + kXmlnsColon + prefix + "=\"" + attributeValueText(*uri) + "\"";
        }
    }
    // For XML 1.1 the declaration is never empty, so that version always gets a new text, even
    // with no prefix to add.
    if (declarations.empty() && declaration.empty())
        return std::nullopt;
    XmlTextForm form;
    form.version = version;
    // The place right behind the name suits every start tag, with or without attributes or a
    // closing slash: with p bound to u, <p:a x="1"/> becomes <p:a xmlns:p="u" x="1"/>. The version
    // in the form matters, as in XML 1.1 a NEL or LS also ends the name.
    const std::size_t nameEnd = XmlTagReading(std::string_view(element, length), form).tagNameEnd(0);
    std::string text = declaration;
    text.append(element, nameEnd);
    text += declarations;
    text.append(element + nameEnd, length - nameEnd);
    return text;
}

} // namespace oska::util::xml
