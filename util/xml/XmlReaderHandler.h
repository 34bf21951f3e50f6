#pragma once

// Internal to the XML reader: the SAX2 handler that records matches.

#include "util/xml/XmlKeptAttributes.h"
#include "util/xml/XmlPathMatcher.h"
#include "util/xml/XmlReader.h"

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <exception>
#include <optional>
#include <string>

namespace oska::util::xml {

// An error raised by the reader's handler itself (result code 4).
class XmlReaderHandlerException : public std::exception {
public:
    explicit XmlReaderHandlerException(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The reader's working form of one XPathQuery.
struct QueryNode {
    XmlPath steps;            // full path from the document element
    std::optional<XmlPathMatcher> matcher;   // steps against the current path
    std::string path;
    uint64_t maxResults = XPathQuery::kUnlimited;
    std::vector<QueryNode> children;
    XmlResultRecord* record = nullptr;
    QueryNode* parent = nullptr;
};

class XmlReaderHandler : public xc::DefaultHandler {
public:
    XmlReaderHandler(XmlReaderContext& context, const char* buffer, std::size_t length, const XPathQuery& rootQuery,
                     const std::string& stopPath, XmlTransformationTable& table, std::string* output);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override;
    void fatalError(const xc::SAXParseException& exception) override;
    void setDocumentLocator(const xc::Locator* const locator) override;
    // Refused: the reader takes no document type declaration and resolves no entity.
    void startDTD(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;
    xc::InputSource* resolveEntity(const XMLCh* const publicId, const XMLCh* const systemId) override;

    ~XmlReaderHandler() override;
    XmlReaderHandler(const XmlReaderHandler&) = delete;
    XmlReaderHandler& operator=(const XmlReaderHandler&) = delete;

    bool isDone() const { return done_; }
    const XmlResultRecord& rootRecord() const { return rootRecord_; }
    uint64_t copiedUpTo() const { return copiedUpTo_; }

private:
    void buildQueryNode(QueryNode& node, const XPathQuery& query);
    bool recordMatches(QueryNode& node, uint64_t contentStart, uint64_t contentLength, uint64_t elementStart,
                       uint64_t elementEnd);
    void ensureRecord(QueryNode& node);
    void openNamespaces();
    bool isSatisfied(const QueryNode& node) const;
    void writeTransformation(const std::string& qName);
    void examineAttributes(const xc::Attributes& attributes, uint64_t contentStart);
    // The current path and every matcher follow one step down or up.
    void pushCurrent(const std::string& name, int64_t index, StepKind kind);
    void popCurrent();
    void forEachMatcher(QueryNode& node, const PathStep* step);
    bool canMatchBelow(const QueryNode& node) const;
    bool canMatchBelow() const;
    void skipElement(const XMLCh* localName);
    void leaveSkippedElement();
    // Hands the subtree of a matching element to the sink.
    void openSubtree(uint64_t tagStart);
    void forwardStart(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName, const xc::Attributes& attributes);
    void forwardEnd(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName);
    template <typename Call> void forward(Call call);
    void stopForwarding();
    [[noreturn]] void refuseDepth();
    [[noreturn]] void refuse(const char* message);
    uint64_t srcOffset() const;

    XmlReaderContext& context_;
    const char* buffer_;
    std::size_t length_;
    QueryNode root_;
    XmlResultRecord rootRecord_;
    std::optional<XmlPathMatcher> stopMatcher_;
    bool done_ = false;
    bool stopWhenSatisfied_ = true;
    XmlTransformationTable& table_;
    std::string* output_;
    std::vector<XmlPathMatcher> transformationMatchers_;
    uint64_t copiedUpTo_;
    const xc::Locator* locator_ = nullptr;
    // No query, stop path or transformation can match below the innermost
    // element matched; its descendants are skipped until it ends.
    bool nothingBelow_ = false;
    std::optional<XmlPathMatcher> subtreeMatcher_;
    xc::ContentHandler* forwardTo_ = nullptr;   // while inside a subtree handed to the sink
    std::size_t forwardDepth_ = 0;
    XmlKeptAttributes keptAttributes_;
    // The default namespace per open forwarded element, as declared inside the
    // subtree: an index into forwardUris_, whose first entry is no namespace.
    std::vector<std::size_t> forwardNamespaces_;
    std::vector<std::u16string> forwardUris_;
};

} // namespace oska::util::xml
