/*
 * Runs a Xerces progressive parse over a buffer and turns its outcome into an XmlResultSet. The
 * public functions end up in parse, which creates the parser if the context has none, checks the
 * raw bytes, and then pulls one token at a time while XmlReaderHandler records matches and writes
 * output. The context carries the parser, the scan token and the open path from one read to the
 * next, so a context that already has a parser continues where it stopped. Faults in the document
 * come back as result codes; the value and transform helpers turn them into std::runtime_error.
 */
#include "util/xml/XmlReader.h"

#include "util/xml/XmlAttributeBound.h"
#include "util/xml/XmlDeclaration.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlReaderHandler.h"
#include "util/xml/XmlUtf8Fault.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <new>
#include <optional>
#include <stdexcept>

namespace oska::util::xml {

// siblingCounts starts with one level, the one in which the root element is counted; startElement
// reads its last level without testing for an empty vector.
XmlReaderContext::XmlReaderContext()
    : converter(makeUtf8Converter(ConverterKind::Utf8)), siblingCounts(1) {}

XmlReaderContext::~XmlReaderContext() = default;

std::unique_ptr<XmlReaderContext> XmlReaderContext::create() { return std::make_unique<XmlReaderContext>(); }

namespace {

constexpr const char* kSystemId = "XML Document";

std::unique_ptr<xc::SAX2XMLReader> createParser() {
    std::unique_ptr<xc::SAX2XMLReader> parser(
        xc::XMLReaderFactory::createXMLReader(xc::XMLPlatformUtils::fgMemoryManager, nullptr));
    // getSrcOffset depends on this feature, and the token starts and recorded ranges are computed
    // from it.
    parser->setFeature(xc::XMLUni::fgXercesCalculateSrcOfs, true);
    parser->setFeature(xc::XMLUni::fgXercesSchema, false);
    parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    // Namespace processing supplies the local names that the paths are compared with.
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
    // Keeps the xmlns attributes in the attribute list. examineAttributes walks list and start tag
    // side by side and would slip out of step without them; forwardStart looks up xmlns there too.
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    parser->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
    parser->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    // Outside input: never fetch an entity from a file or the network.
    parser->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    return parser;
}

// Installs the handlers for one read and takes them away however it ends.
class HandlerScope {
public:
    HandlerScope(xc::SAX2XMLReader& parser, XmlReaderHandler& handler, XmlEncodingHandler& encoding)
        : parser_(parser), encoding_(encoding) {
        parser_.setContentHandler(&handler);
        parser_.setErrorHandler(&handler);
        parser_.setLexicalHandler(&handler);
        parser_.setEntityResolver(&handler);
        parser_.installAdvDocHandler(&encoding_);
    }
    // The parser lives on in the context while both handlers are locals of parse, so pointers left
    // behind would dangle before the next read.
    ~HandlerScope() {
        parser_.removeAdvDocHandler(&encoding_);
        parser_.setContentHandler(nullptr);
        parser_.setErrorHandler(nullptr);
        parser_.setLexicalHandler(nullptr);
        parser_.setEntityResolver(nullptr);
    }
    // A copy would take the handlers away from the parser when it ended, while the first scope
    // still needs them.
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    xc::SAX2XMLReader& parser_;
    XmlEncodingHandler& encoding_;
};

// The root query has at most one entry of child records, created with the first match; without a
// match the list is empty.
std::vector<XmlResultRecord> firstEntry(const XmlResultRecord& root) {
    return root.childRecords.empty() ? std::vector<XmlResultRecord>() : root.childRecords.front();
}

// Serves the checks on the bytes as well as the parser's own faults, so both reach the caller in
// the same form.
std::string notWellFormedMessage(uint64_t line, uint64_t column, const std::string& text) {
    return "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(line) + " Spalte " + std::to_string(column) +
           ". Nachricht: \"" + text + "\"";
}

// What the checks before the parse found: a refusal, or an element with more attributes than
// the bound, which is refused once the parser has read the text before it, so that a fault
// there is named first.
struct PreParseCheck {
    // When set, the parser is not started.
    std::optional<std::string> refusal;
    // Set together with crowdedRefusal; the parser's input is cut off at this offset.
    std::optional<std::size_t> crowdedTagStart;
    std::optional<std::string> crowdedRefusal;
};

// Before the parser decodes anything: the declaration decides on the encoding (a mismatch
// throws WrongEncodingException), then every byte of a document read as UTF-8 must be
// well-formed, whatever the parser would make of it, and no element may carry more
// attributes than the bound; of two faults the first is named.
PreParseCheck checkBeforeParsing(const char* buffer, std::size_t length, const XmlDocumentStart& start,
                                 const std::string& expectedEncoding, const XmlReaderContext& ctx,
                                 XmlEncodingHandler& encoding) {
    if (start.encoding) encoding.declare(start.version.value_or(std::string()), *start.encoding);
    const std::optional<XmlUtf8Fault> fault = findUtf8Fault(buffer, length, start, expectedEncoding);
    // The place of a crowded element is counted on bytes, so only where markup is one byte per character.
    const bool byteMarkup = ctx.textForm.units == XmlTextForm::Units::Utf8 ||
                            (expectedEncoding.empty() && ctx.textForm.units == XmlTextForm::Units::OneByte);
    const std::optional<XmlCrowdedTag> crowded =
        ctx.maxAttributes != 0 && byteMarkup
            ? findCrowdedStartTag(XmlTagReading(std::string_view(buffer, length), ctx.textForm), ctx.maxAttributes)
            : std::nullopt;
    PreParseCheck check;
    // On equal offsets the encoding fault is the one named.
    if (crowded && (!fault || crowded->offset < fault->offset)) {
        const XmlPlace place = placeOf(buffer, length, start, crowded->offset);
        const std::string refusal = notWellFormedMessage(place.line, place.column, describe(*crowded, ctx.maxAttributes));
        // The parser reads no prolog without the root element that follows it.
        (crowded->root ? check.refusal : check.crowdedRefusal) = refusal;
        if (!crowded->root)
            check.crowdedTagStart = crowded->tagStart;
    } else if (fault) {
        check.refusal = notWellFormedMessage(fault->line, fault->column, describe(*fault));
    }
    return check;
}

// A form the reading does not know (EBCDIC, UTF-32): the handler reads its tags byte by byte, as ever.
XmlTextForm byteForm(const XmlDocumentStart& start) {
    XmlTextForm form;
    form.units = XmlTextForm::Units::OneByte;
    // Tag scans begin behind the byte-order mark, if there is one.
    form.textStart = start.markLength;
    form.version = xmlVersionNamed(start.version.value_or(std::string()));
    return form;
}

// A continued read must pass the same buffer as the first one: the input source refers to the
// bytes without owning them, and the offsets kept in the context count from its start. Length and
// expected encoding have their effect on the input in the first read; query, stop path and table
// are taken anew each time.
XmlResultSet parse(XmlReaderContext& ctx, const char* buffer, std::size_t length, const XPathQuery& rootQuery,
                   XmlTransformationTable& table, std::string* output, const std::string& stopPath,
                   const std::string& expectedEncoding) {
    // Noted before the parser is created, because from then on the context looks like a continued
    // one.
    const bool newParse = !ctx.parser;
    XmlDocumentStart start;
    if (newParse) {
        ctx.parser = createParser();
        start = readDocumentStart(buffer, length);
        // The parser counts its offsets from behind a byte-order mark.
        ctx.offsetBase = start.markLength;
        ctx.textForm = textFormOf(start, expectedEncoding).value_or(byteForm(start));
    }
    // The output is mostly a copy of the input, so its length is a good first guess; longer
    // replacements still grow the string.
    if (output != nullptr) output->reserve(length);

    XmlReaderHandler handler(ctx, buffer, length, rootQuery, stopPath, table, output);
    XmlEncodingHandler encoding(expectedEncoding, ctx.converter);
    // Declared after both handlers and therefore destroyed before them, so the parser lets go of
    // them while they still exist.
    HandlerScope scope(*ctx.parser, handler, encoding);
    xc::SAX2XMLReader& parser = *ctx.parser;
    try {
        bool moreTokens = ctx.moreTokens;
        PreParseCheck check;
        if (newParse) {
            check = checkBeforeParsing(buffer, length, start, expectedEncoding, ctx, encoding);
            if (check.refusal) return XmlResultSet(kXmlResultNotWellFormed, *check.refusal, encoding.isEncodingDeclared());
            // Up to a crowded element the parser reads, so that it names a fault before it.
            ctx.input = std::make_unique<xc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(buffer),
                                                                check.crowdedTagStart.value_or(length), kSystemId, false);
            // An encoding set on the input source takes precedence in Xerces over the one the
            // document declares.
            if (!expectedEncoding.empty()) ctx.input->setEncoding(toXmlCh(expectedEncoding, ctx.converter).get());
            moreTokens = parser.parseFirst(*ctx.input, ctx.scanToken);
            // Kept in the context because the encoding handler ends with this read, while a
            // continued read has to name the encoding as well.
            ctx.encodingName = encoding.getEncoding();
            // A mark of 3 bytes is the UTF-8 one; marks of 2 or 4 bytes belong to UTF-16 and
            // UTF-32.
            ctx.utf8Xml10 = encoding.isUtf8Xml10() && (ctx.offsetBase == 0 || ctx.offsetBase == 3);
        }
        while (moreTokens) {
            // Taken before the token is read, so that in the callbacks tokenStart is where the
            // reported markup begins and the parser's offset is where it ends. For "<a>xy</a>" the
            // start tag gives 0 and 3, the end tag 5 and 9, which leaves the content at [3, 5).
            ctx.tokenStart = ctx.offsetBase + parser.getSrcOffset();
            if (check.crowdedTagStart && ctx.tokenStart >= *check.crowdedTagStart) break;
            moreTokens = parser.parseNext(ctx.scanToken);
            // moreTokens already holds the state behind this token, so a later read with the same
            // context goes on with the next one.
            if (handler.isDone()) break;
        }
        // The refusal stands even if the handler was done before the crowded element, and matches
        // found so far are not returned. Clearing moreTokens keeps a later read with this context
        // from going on.
        if (check.crowdedTagStart) {
            ctx.moreTokens = false;
            return XmlResultSet(kXmlResultNotWellFormed, *check.crowdedRefusal, encoding.isEncodingDeclared());
        }
        // What lies behind the last copied byte is taken over unchanged, also after an early stop.
        if (output != nullptr && handler.copiedUpTo() < length)
            output->append(buffer + handler.copiedUpTo(), length - handler.copiedUpTo());
        ctx.moreTokens = moreTokens;
        XmlResultSet result(firstEntry(handler.rootRecord()), ctx.encodingName, encoding.isEncodingDeclared());
        result.setVersion(ctx.textForm.version);
        return result;
    } catch (const xc::OutOfMemoryException&) {
        // Running out of memory says nothing about the document, so it leaves as the standard
        // exception and not as a result code.
        throw std::bad_alloc();
    } catch (const xc::SAXParseException& e) {
        const std::string message =
            notWellFormedMessage(e.getLineNumber(), e.getColumnNumber(),
                                 toUtf8(e.getMessage(), ctx.converter, TranscodeFailureMode::Replace));
        // Matches recorded before the fault are handed out along with the error; readFirstMatch
        // depends on this to accept a document that breaks off behind its match.
        if (handler.rootRecord().childRecords.empty())
            return XmlResultSet(kXmlResultNotWellFormed, message, encoding.isEncodingDeclared());
        XmlResultSet result(kXmlResultNotWellFormed, message, firstEntry(handler.rootRecord()), ctx.encodingName,
                            encoding.isEncodingDeclared());
        result.setVersion(ctx.textForm.version);
        return result;
    } catch (const xc::XMLException& e) {
        // Unlike after a parse fault, matches recorded so far are dropped here.
        return XmlResultSet(kXmlResultParserFailure,
                            "Fehler beim Einlesen der XML-Daten. Code: " + std::to_string(e.getCode()) +
                                " Nachricht: \"" + toUtf8(e.getMessage(), ctx.converter, TranscodeFailureMode::Replace) +
                                "\"",
                            encoding.isEncodingDeclared());
    } catch (const WrongEncodingException& e) {
        return XmlResultSet(kXmlResultEncoding, e.what(), encoding.isEncodingDeclared());
    } catch (const XmlReaderHandlerException& e) {
        return XmlResultSet(kXmlResultHandler, e.what(), encoding.isEncodingDeclared());
    }
}

// The limit of one result lets the pass end at the first match, so a fault further on may go
// unnoticed. An error counts only if there is no match; a clean read without a match is returned
// as it is, and the callers deal with it.
XmlResultSet readFirstMatch(const char* buffer, std::size_t length, const std::string& path) {
    XmlTransformationTable noTable;
    XmlResultSet result = XmlReader::read(buffer, length, XPathQuery::makeRoot(XPathQuery(path, 1)), noTable, nullptr,
                                          std::string(), nullptr, std::string());
    if (result.hasError() && !result.hasMatches(0))
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + result.getErrorMessage());
    return result;
}

} // namespace

// Without a context the parse state lives for this one call and the read cannot be continued.
XmlResultSet XmlReader::read(const char* buffer, std::size_t length, const XPathQuery& rootQuery,
                             XmlTransformationTable& table, std::string* output, const std::string& stopPath,
                             XmlReaderContext* context, const std::string& expectedEncoding) {
    std::unique_ptr<XmlReaderContext> own;
    if (context == nullptr) {
        own = XmlReaderContext::create();
        context = own.get();
    }
    return parse(*context, buffer, length, rootQuery, table, output, stopPath, expectedEncoding);
}

// With no output string nothing is copied, so the empty table is merely a placeholder for the
// other overload.
XmlResultSet XmlReader::read(const char* buffer, std::size_t length, const XPathQuery& rootQuery,
                             const std::string& stopPath, XmlReaderContext* context,
                             const std::string& expectedEncoding) {
    XmlTransformationTable noTable;
    return read(buffer, length, rootQuery, noTable, nullptr, stopPath, context, expectedEncoding);
}

std::string XmlReader::readValue(const char* buffer, std::size_t length, const std::string& path) {
    XmlResultSet result = readFirstMatch(buffer, length, path);
    try {
        // A failure to produce the value, as opposed to a failed read, is rethrown with the path
        // in its text.
        return result.getValue(0);
    } catch (const XmlResultSet::ParseException& e) {
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + e.what());
    }
}

std::string XmlReader::readValue(const std::string& document, const std::string& path) {
    return readValue(document.data(), document.size(), path);
}

std::string XmlReader::readRawValue(const char* buffer, std::size_t length, const std::string& path) {
    XmlResultSet result = readFirstMatch(buffer, length, path);
    const char* start = nullptr;
    std::size_t size = 0;
    // No match and a match with empty content both give an empty string here.
    return result.getSourceRange(0, start, size) ? std::string(start, size) : std::string();
}

std::string XmlReader::readRawValue(const std::string& document, const std::string& path) {
    return readRawValue(document.data(), document.size(), path);
}

std::string XmlReader::transform(const char* buffer, std::size_t length, const std::string& path,
                                 const std::string& replacement) {
    XmlTransformationTable table;
    table.addStaticTransformation(path, replacement);
    std::string output;
    // Query and stop path are left empty, so the work is done by the one table entry. On an error
    // the partly written output is discarded with the exception.
    XmlResultSet result = read(buffer, length, XPathQuery(), table, &output, std::string(), nullptr, std::string());
    if (result.hasError())
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + path + "): " +
                                 result.getErrorMessage());
    return output;
}

std::string XmlReader::transform(const std::string& document, const std::string& path,
                                 const std::string& replacement) {
    return transform(document.data(), document.size(), path, replacement);
}

} // namespace oska::util::xml
