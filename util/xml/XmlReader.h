#pragma once

#include "util/xml/XPathQuery.h"
#include "util/xml/XmlVersion.h"
#include "util/xml/XmlAttributeBound.h"
#include "util/xml/XmlPath.h"
#include "util/xml/XmlResultSet.h"
#include "util/xml/XmlTagReading.h"
#include "util/xml/XmlSubtreeSink.h"
#include "util/xml/XmlTransformation.h"
#include "util/xml/XmlTranscoding.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace oska::util::xml {

// Parse state that a caller may keep across reads to continue a parse that
// stopped early. Used by one thread at a time.
struct XmlReaderContext {
    XmlReaderContext();
    ~XmlReaderContext();
    XmlReaderContext(const XmlReaderContext&) = delete;
    XmlReaderContext& operator=(const XmlReaderContext&) = delete;
    static std::unique_ptr<XmlReaderContext> create();

    XmlTranscoderPtr converter;
    std::unique_ptr<xc::MemBufInputSource> input;
    std::unique_ptr<xc::SAX2XMLReader> parser;
    xc::XMLPScanToken scanToken;
    uint64_t tokenStart = 0;
    // The parser counts offsets behind a byte-order mark; this is its length.
    uint64_t offsetBase = 0;
    std::vector<std::map<std::string, uint64_t>> siblingCounts;
    std::vector<std::pair<uint64_t, uint64_t>> openElements;   // (contentStart, tagStart)
    XmlPath currentPath;
    std::string encodingName;
    bool moreTokens = true;
    uint64_t copiedUpTo = 0;
    // The declarations reported for the element about to start, and those of each open element.
    NamespaceMap pendingDeclarations;
    std::vector<XmlElementNamespaces> openNamespaces;
    // Elements nested deeper than this are refused as they open (code 3); 0: no limit.
    std::size_t maxDepth = 0;
    // A document with an element of more attributes than this is refused before its parse
    // (code 3); 0: no limit.
    std::size_t maxAttributes = kMaxAttributesPerElement;
    // Elements open inside one below which no query can match: only counted, not matched.
    std::size_t skippedElements = 0;
    // The names of the first of them, for the refusal of deep nesting.
    std::vector<std::string> skippedNames;
    // Where the events of the elements matching subtreePath go, while the read passes them; none when null.
    XmlSubtreeSink* subtreeSink = nullptr;
    std::string subtreePath;
    // The document reads as UTF-8 XML 1.0 (no other version or encoding declared, no UTF-16 or UTF-32 mark).
    bool utf8Xml10 = false;
    // How the scans beside the parser read its start tags: the version and the encoding's code units.
    // The version also decides how its raw values read.
    XmlTextForm textForm;
};

// Answers a tree of path queries over an XML document in memory in one
// streaming pass, recording ranges into the caller's buffer (which must stay
// alive and unchanged while the result is used). Documents with a document
// type declaration are refused (code 3) and no external entity is ever
// resolved. The Xerces platform must be initialised by the process.
class XmlReader {
public:
    static XmlResultSet read(const char* buffer, std::size_t length, const XPathQuery& rootQuery,
                             XmlTransformationTable& table, std::string* output, const std::string& stopPath,
                             XmlReaderContext* context, const std::string& expectedEncoding);
    static XmlResultSet read(const char* buffer, std::size_t length, const XPathQuery& rootQuery,
                             const std::string& stopPath, XmlReaderContext* context,
                             const std::string& expectedEncoding);

    // The decoded text of the first match of path; std::runtime_error on a
    // failed read without match.
    static std::string readValue(const char* buffer, std::size_t length, const std::string& path);
    static std::string readValue(const std::string& document, const std::string& path);
    // The raw content of the first match.
    static std::string readRawValue(const char* buffer, std::size_t length, const std::string& path);
    static std::string readRawValue(const std::string& document, const std::string& path);
    // The document with the content of every element matching path replaced.
    static std::string transform(const char* buffer, std::size_t length, const std::string& path,
                                 const std::string& replacement);
    static std::string transform(const std::string& document, const std::string& path,
                                 const std::string& replacement);
};

} // namespace oska::util::xml
