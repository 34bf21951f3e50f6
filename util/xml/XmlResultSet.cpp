/*
 * Answers questions about the matches a read has recorded, one record per query of a level.
 * Callers name a query by index or by path text; indexOf turns text into an index, and record() is
 * the one bounds check the lookups pass through, so an unknown query reads as one without matches.
 * Records hold ranges into the caller's buffer, and values are decoded from it on each call, so
 * the buffer must still be alive then. setVersion has to come before values are read or sub
 * results taken, because sub results copy the version when they are made.
 */
#include "util/xml/XmlResultSet.h"

#include "util/xml/XmlEntities.h"

namespace oska::util::xml {

namespace {
constexpr std::size_t kResultConverterBlockSize = 128;
}

XmlResultSet::XmlResultSet() = default;

XmlResultSet::XmlResultSet(int32_t code, std::string message, bool encodingDeclared)
    : errorMessage_(std::move(message)), errorCode_(code), encodingDeclared_(encodingDeclared) {}

XmlResultSet::XmlResultSet(std::vector<XmlResultRecord> records, const std::string& encodingName,
                           bool encodingDeclared)
    : records_(std::move(records)),
      converter_(makeConverter(encodingName, kResultConverterBlockSize)),
      encodingDeclared_(encodingDeclared) {
    // The records stay readable after this error, since the lookups don't consult errorCode_.
    if (!converter_) {
        errorCode_ = kXmlResultEncoding;
        errorMessage_ = "Konnte Transcoder fuer \"" + encodingName + "\" nicht initialisieren";
    }
}

// The caller's error stands alongside the records passed in; a converter that can't be made does
// not replace it.
XmlResultSet::XmlResultSet(int32_t code, std::string message, std::vector<XmlResultRecord> records,
                           const std::string& encodingName, bool encodingDeclared)
    : records_(std::move(records)),
      errorMessage_(std::move(message)),
      errorCode_(code),
      converter_(makeConverter(encodingName, kResultConverterBlockSize)),
      encodingDeclared_(encodingDeclared) {}

XmlResultSet::XmlResultSet(std::vector<XmlResultRecord> records, XmlTranscoderPtr converter, bool encodingDeclared)
    : records_(std::move(records)), converter_(std::move(converter)), encodingDeclared_(encodingDeclared) {}

const XmlResultRecord* XmlResultSet::record(std::size_t index) const {
    // npos is the largest size_t, so a failed indexOf ends here as null. The pointer leads into
    // records_ and is valid only as long as that vector is.
    return index < records_.size() ? &records_[index] : nullptr;
}

// Compares the exact text and returns the first of several equal paths. Records without a path are
// passed over, so a query that matched nothing also gives npos.
std::size_t XmlResultSet::indexOf(const std::string& xpath) const {
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].path && *records_[i].path == xpath) return i;
    return npos;
}

std::size_t XmlResultSet::getCount(std::size_t index) const {
    const XmlResultRecord* r = record(index);
    return r ? r->contentRanges.size() : 0;
}

bool XmlResultSet::getSourceRange(std::size_t index, const char*& start, std::size_t& length) const {
    const XmlResultRecord* r = record(index);
    // On false, start and length keep whatever the caller had in them.
    if (!r || r->contentRanges.empty()) return false;
    start = r->contentRanges.front().first;
    length = r->contentRanges.front().second;
    return true;
}

std::vector<SourceRange> XmlResultSet::getSourceRanges(std::size_t index) const {
    const XmlResultRecord* r = record(index);
    return r ? r->contentRanges : std::vector<SourceRange>();
}

bool XmlResultSet::getElementRange(std::size_t index, std::size_t match, const char*& start,
                                   std::size_t& length) const {
    const XmlResultRecord* r = record(index);
    // An attribute's match succeeds here with length 0.
    if (!r || r->contentRanges.empty() || match >= r->elementRanges.size()) return false;
    start = r->elementRanges[match].first;
    length = r->elementRanges[match].second;
    return true;
}

std::vector<NamespaceMap> XmlResultSet::getNamespaces(std::size_t index) const {
    // A null entry becomes an empty map instead of being dropped, so that position i still belongs
    // to match i.
    std::vector<NamespaceMap> maps;
    if (const XmlResultRecord* r = record(index))
        for (const std::shared_ptr<const NamespaceMap>& declared : r->namespaces)
            maps.push_back(declared ? *declared : NamespaceMap());
    return maps;
}

std::vector<XmlNamespaceScope> XmlResultSet::getInheritedNamespaces(std::size_t index) const {
    const XmlResultRecord* r = record(index);
    return r ? r->inheritedNamespaces : std::vector<XmlNamespaceScope>();
}

namespace {

// The length of the raw line end at `at`, or 0: CR LF, CR and LF; in XML 1.1 also CR NEL,
// NEL (U+0085) and LS (U+2028).
std::size_t lineEndLength(const char* s, std::size_t n, std::size_t at, XmlVersion version) {
    // Positions past the end read as 0, which matches no line end, so the tests below may look
    // ahead freely. The cast matters where char is signed: 0xC2 would otherwise compare as
    // negative.
    const auto byte = [&](std::size_t k) { return at + k < n ? static_cast<unsigned char>(s[at + k]) : 0u; };
    const bool v11 = version == XmlVersion::V1_1;
    const auto nelAt = [&](std::size_t k) { return v11 && byte(k) == 0xC2 && byte(k + 1) == 0x85; };
    // The longer forms go first, or CR LF would count as two line ends. CR followed by C2 85 gives
    // 3 in XML 1.1 but 1 in XML 1.0, where those two bytes stay as text.
    if (byte(0) == '\r') return byte(1) == '\n' ? 2 : nelAt(1) ? 3 : 1;
    if (byte(0) == '\n') return 1;
    if (nelAt(0)) return 2;
    return v11 && byte(0) == 0xE2 && byte(1) == 0x80 && byte(2) == 0xA8 ? 3 : 0;
}

// A raw value as the parser of the version reads it: each line end one LF, in an attribute
// value one blank as a tab is too; then the references decoded, so that "&#9;" stays a tab.
// An attribute's match has no element range.
std::string decodedValue(const XmlResultRecord& r, std::size_t match, XmlVersion version) {
    const SourceRange& range = r.contentRanges[match];
    const bool attribute = match < r.elementRanges.size() && r.elementRanges[match].second == 0;
    std::string raw;
    raw.reserve(range.second);
    for (std::size_t i = 0; i < range.second;) {
        // In an attribute, a CR LF b TAB c becomes "a b c": the line end moves i from 1 to 3 and
        // adds one blank, the tab adds another. Decoding has to wait until after the loop, or a CR
        // written as "&#13;" would be replaced too.
        if (const std::size_t end = lineEndLength(range.first, range.second, i, version)) {
            raw += attribute ? ' ' : '\n';
            i += end;
        } else {
            raw += attribute && range.first[i] == '\t' ? ' ' : range.first[i];
            ++i;
        }
    }
    return decodeEntities(raw.data(), raw.size());
}

} // namespace

std::string XmlResultSet::valueOf(std::size_t index) const {
    const XmlResultRecord* r = record(index);
    // An empty string also results from a match with empty content; hasMatches tells the two
    // apart.
    if (!r || r->contentRanges.empty()) return std::string();
    std::string value = decodedValue(*r, 0, version_);
    return removeComments(value);
}

std::string XmlResultSet::getValue(std::size_t index) const {
    try {
        return valueOf(index);
    } catch (ParseException& e) {
        // The decoding doesn't know which query it serves, so the path is added here. The catch is
        // by reference and the rethrow bare, so the same exception object travels on with it.
        e.xpath = getPath(index);
        throw;
    }
}

std::string XmlResultSet::getValue(const std::string& xpath) const {
    try {
        return valueOf(indexOf(xpath));
    } catch (ParseException& e) {
        e.xpath = xpath;
        throw;
    }
}

std::vector<std::string> XmlResultSet::getValues(std::size_t index) const {
    std::vector<std::string> values;
    if (const XmlResultRecord* r = record(index))
        for (std::size_t match = 0; match < r->contentRanges.size(); ++match) values.push_back(decodedValue(*r, match, version_));
    return values;
}

XmlResultSet XmlResultSet::getSubResult(std::size_t index) const {
    const XmlResultRecord* r = record(index);
    // Without child records the answer is an error set, not an empty one. Otherwise only the first
    // match's children are copied; getSubResults covers the others.
    if (!r || r->childRecords.empty()) return XmlResultSet(kXmlResultNoResults, "No results", encodingDeclared_);
    XmlResultSet sub(r->childRecords.front(), converter_, encodingDeclared_);
    // A new set starts as XML 1.0, so without this NEL and LS in a 1.1 document would no longer
    // read as line ends.
    sub.setVersion(version_);
    return sub;
}

std::vector<XmlResultSet> XmlResultSet::getSubResults(std::size_t index) const {
    // One set per entry of childRecords, in match order; no child records gives an empty vector,
    // unlike getSubResult.
    std::vector<XmlResultSet> subResults;
    if (const XmlResultRecord* r = record(index))
        for (const std::vector<XmlResultRecord>& entry : r->childRecords)
            subResults.emplace_back(entry, converter_, encodingDeclared_).setVersion(version_);
    return subResults;
}

std::string XmlResultSet::getPath(std::size_t index) const {
    const XmlResultRecord* r = record(index);
    return (r && r->path) ? *r->path : std::string();
}

} // namespace oska::util::xml
