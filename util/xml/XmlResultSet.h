#pragma once

#include "util/xml/XmlNamespaceScope.h"
#include "util/xml/XmlVersion.h"
#include "util/xml/XmlTranscoding.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace oska::util::xml {

// (start, length) of a range in the caller's document buffer.
using SourceRange = std::pair<const char*, std::size_t>;
using SharedText = std::shared_ptr<const std::string>;

// The matches of one query within one match of its parent (or within the
// document, for a top-level query). The ranges point into the buffer that was
// read; that buffer must outlive every use of them.
struct XmlResultRecord {
    SharedText path;                                          // absent while the query has no match here
    std::vector<SourceRange> contentRanges;                   // one per match
    // One per match: the declarations made on the element itself, null when none.
    std::vector<std::shared_ptr<const NamespaceMap>> namespaces;
    // One per match: the declarations in scope from the element's ancestors, shared with every
    // other match below them.
    std::vector<XmlNamespaceScope> inheritedNamespaces;
    std::vector<SharedText> childPathTexts;
    std::vector<std::vector<XmlResultRecord>> childRecords;   // per match: one record per child query
    std::vector<SourceRange> elementRanges;                   // one per match; (buffer, 0) for attributes
};

// Error codes of a result set.
enum XmlResultCode : int32_t {
    kXmlResultOk = 0,
    kXmlResultEncoding = 1,       // wrong declared encoding, or no converter
    kXmlResultParserFailure = 2,  // parser failure outside the document's syntax
    kXmlResultNotWellFormed = 3,  // broken or refused document
    kXmlResultHandler = 4,        // error raised by the reader's own handler
    kXmlResultNoResults = 5,      // getSubResult without child records
};

// What a read answers: per query of one level its matches, and the error.
class XmlResultSet {
public:
    class ParseException : public std::runtime_error {
    public:
        explicit ParseException(const std::string& message) : std::runtime_error(message) {}
        std::string xpath;
    };

    static constexpr std::size_t npos = ~std::size_t {0};

    XmlResultSet();
    XmlResultSet(int32_t code, std::string message, bool encodingDeclared);
    XmlResultSet(std::vector<XmlResultRecord> records, const std::string& encodingName, bool encodingDeclared);
    XmlResultSet(int32_t code, std::string message, std::vector<XmlResultRecord> records,
                 const std::string& encodingName, bool encodingDeclared);
    XmlResultSet(std::vector<XmlResultRecord> records, XmlTranscoderPtr converter, bool encodingDeclared);

    std::size_t indexOf(const std::string& xpath) const;
    bool hasError() const { return errorCode_ != 0; }
    int32_t getErrorCode() const { return errorCode_; }
    std::string getErrorMessage() const { return errorMessage_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }
    // The version of the document read, which decides how its raw line ends read; XML 1.0
    // unless set. The results below these take it over.
    XmlVersion version() const { return version_; }
    void setVersion(XmlVersion version) { version_ = version; }

    std::size_t getCount(std::size_t index) const;
    std::size_t getCount(const std::string& xpath) const { return getCount(indexOf(xpath)); }
    bool hasMatches(std::size_t index) const { return getCount(index) > 0; }
    bool hasMatches(const std::string& xpath) const { return hasMatches(indexOf(xpath)); }

    bool getSourceRange(std::size_t index, const char*& start, std::size_t& length) const;
    bool getSourceRange(const std::string& xpath, const char*& start, std::size_t& length) const {
        return getSourceRange(indexOf(xpath), start, length);
    }
    std::vector<SourceRange> getSourceRanges(std::size_t index) const;
    std::vector<SourceRange> getSourceRanges(const std::string& xpath) const {
        return getSourceRanges(indexOf(xpath));
    }
    bool getElementRange(std::size_t index, std::size_t match, const char*& start, std::size_t& length) const;
    std::vector<NamespaceMap> getNamespaces(std::size_t index) const;
    std::vector<NamespaceMap> getNamespaces(const std::string& xpath) const { return getNamespaces(indexOf(xpath)); }
    std::vector<XmlNamespaceScope> getInheritedNamespaces(std::size_t index) const;
    std::vector<XmlNamespaceScope> getInheritedNamespaces(const std::string& xpath) const {
        return getInheritedNamespaces(indexOf(xpath));
    }

    // First match, references decoded and comments removed.
    std::string getValue(std::size_t index) const;
    std::string getValue(const std::string& xpath) const;
    // Every match, references decoded (comments kept).
    std::vector<std::string> getValues(std::size_t index) const;
    std::vector<std::string> getValues(const std::string& xpath) const { return getValues(indexOf(xpath)); }

    XmlResultSet getSubResult(std::size_t index) const;
    XmlResultSet getSubResult(const std::string& xpath) const { return getSubResult(indexOf(xpath)); }
    std::vector<XmlResultSet> getSubResults(std::size_t index) const;
    std::vector<XmlResultSet> getSubResults(const std::string& xpath) const { return getSubResults(indexOf(xpath)); }

    // The path text of a record that has matched; empty otherwise.
    std::string getPath(std::size_t index) const;

private:
    const XmlResultRecord* record(std::size_t index) const;
    std::string valueOf(std::size_t index) const;

    std::vector<XmlResultRecord> records_;
    std::string errorMessage_;
    int32_t errorCode_ = 0;
    XmlTranscoderPtr converter_;
    bool encodingDeclared_ = false;
    XmlVersion version_ = XmlVersion::V1_0;
};

} // namespace oska::util::xml
