/*
 * Turns the parser's events into byte ranges of the caller's buffer. startElement and endElement
 * keep the current path in the context and push or pop the matchers of all queries in step with
 * it; recordMatches then asks them which queries the element or attribute just read answers. The
 * same events feed the transformation output, the forwarding of whole subtrees to a sink and the
 * stop path. Where no matcher can match any deeper, elements are merely counted until the reader
 * is back out. What must survive into a continued read lives in the context, while matchers and
 * records belong to this handler.
 */
#include "util/xml/XmlReaderHandler.h"

#include "util/MessageText.h"
#include "util/xml/XmlTagReading.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUniDefs.hpp>

#include <algorithm>

namespace oska::util::xml {

namespace {

constexpr TranscodeFailureMode kNames = TranscodeFailureMode::Replace;
// How many elements a refusal of deep nesting names.
constexpr std::size_t kDepthMessageNames = 4;


// Run once the whole tree is built: growing a children vector later would move its nodes and leave
// these pointers dangling.
void linkParents(QueryNode& node) {
    for (QueryNode& child : node.children) {
        child.parent = &node;
        linkParents(child);
    }
}

void clearRecordLinks(QueryNode& node) {
    node.record = nullptr;
    for (QueryNode& child : node.children) clearRecordLinks(child);
}

// Holds one record per child query, in the order of node.children, so a child's index finds its
// record. The vector is not resized afterwards, which keeps pointers to its elements valid.
std::vector<XmlResultRecord> emptyRecords(const QueryNode& node) {
    return std::vector<XmlResultRecord>(node.children.size());
}

} // namespace

XmlReaderHandler::XmlReaderHandler(XmlReaderContext& context, const char* buffer, std::size_t length,
                                   const XPathQuery& rootQuery, const std::string& stopPath,
                                   XmlTransformationTable& table, std::string* output)
    : context_(context),
      buffer_(buffer),
      length_(length),
      table_(table),
      output_(output),
      copiedUpTo_(context.copiedUpTo) {
    rootRecord_.path = std::make_shared<const std::string>(rootQuery.getPath());
    // An empty stop path gets no matcher and stops nothing.
    if (XmlPath stop = parsePath(stopPath); !stop.empty()) stopMatcher_.emplace(std::move(stop));
    if (context_.subtreeSink != nullptr) subtreeMatcher_.emplace(parsePath(context_.subtreePath));
    buildQueryNode(root_, rootQuery);
    linkParents(root_);
    // The root is linked from the start, so the climb in ensureRecord ends there at the latest.
    root_.record = &rootRecord_;
    for (const XmlTransformationTable::Entry& entry : table_.getEntries())
        transformationMatchers_.emplace_back(parsePath(entry.first));
    // A continued parse starts inside the document: the matchers catch up once.
    for (const PathStep& step : context_.currentPath) {
        forEachMatcher(root_, &step);
    }
    // Open skipped elements are missing from currentPath, so a read resumed inside them must go on
    // skipping whatever the matchers say.
    nothingBelow_ = context_.skippedElements > 0 || !canMatchBelow();
}

// Looks at the whole query tree, since a nested query can stay open where its parent is finished:
// with query a and child x/b, the matcher of a is through at path a, but a/x/b is not.
bool XmlReaderHandler::canMatchBelow(const QueryNode& node) const {
    return std::any_of(node.children.begin(), node.children.end(), [this](const QueryNode& child) {
        return child.matcher->canMatchBelow() || canMatchBelow(child);
    });
}

bool XmlReaderHandler::canMatchBelow() const {
    if (stopMatcher_ && stopMatcher_->canMatchBelow()) return true;
    if (subtreeMatcher_ && subtreeMatcher_->canMatchBelow()) return true;
    for (const XmlPathMatcher& matcher : transformationMatchers_)
        if (matcher.canMatchBelow()) return true;
    return canMatchBelow(root_);
}

XmlReaderHandler::~XmlReaderHandler() {
    // A read that ends inside a subtree has not handed it over whole.
    if (forwardTo_ != nullptr) {
        // A destructor must not let an exception out, so whatever the sink throws is dropped.
        try {
            context_.subtreeSink->abandonSubtree();
        } catch (...) {
        }
    }
}

// Called before the sink is told how the subtree ended, so that the destructor does not report the
// same subtree again if the sink throws.
void XmlReaderHandler::stopForwarding() {
    forwardTo_ = nullptr;
    forwardDepth_ = 0;
}

// What the sink's handler throws ends the subtree for the sink, not the read.
template <typename Call> void XmlReaderHandler::forward(Call call) {
    try {
        call(*forwardTo_);
    } catch (...) {
        stopForwarding();
        context_.subtreeSink->failSubtree(std::current_exception());
    }
}

void XmlReaderHandler::openSubtree(uint64_t tagStart) {
    // Read alone, the element's bytes would be taken for UTF-8 XML 1.0 by their first two.
    if (!context_.utf8Xml10 || tagStart + 1 >= length_ || buffer_[tagStart] != '<' || buffer_[tagStart + 1] == 0) return;
    // The sink may return null, in which case the element is not forwarded.
    forwardTo_ = context_.subtreeSink->openSubtree(buffer_ + tagStart);
    forwardDepth_ = 0;
    forwardNamespaces_.clear();
    // Slot 0 is the empty namespace, used until a default one is declared. forwardNamespaces_
    // holds indices into this list, one per open element, so the list may grow freely.
    forwardUris_.assign(1, std::u16string());
}

void XmlReaderHandler::forwardStart(const XMLCh*, const XMLCh* localName, const XMLCh* qName,
                                    const xc::Attributes& attributes) {
    // A prefix may be bound outside the subtree, so it would not read alone as it does here.
    if (!keptAttributes_.reset(attributes) || xc::XMLString::indexOf(qName, xc::chColon) >= 0) {
        stopForwarding();
        context_.subtreeSink->abandonSubtree();
        return;
    }
    // Alone, the element's namespace is the default one declared inside the subtree, if any.
    const XMLCh* declared = attributes.getValue(u"xmlns");
    // In <a xmlns="u"><b/></a> the element a adds slot 1 and b takes over index 1 from it. An
    // xmlns="" adds an empty entry and so cancels the outer default for its element and those
    // inside.
    if (declared != nullptr) {
        forwardUris_.emplace_back(declared);
        forwardNamespaces_.push_back(forwardUris_.size() - 1);
    } else {
        forwardNamespaces_.push_back(forwardNamespaces_.empty() ? 0 : forwardNamespaces_.back());
    }
    const XMLCh* aloneUri = forwardUris_[forwardNamespaces_.back()].c_str();
    // Counted before the call, because a handler that throws makes forward reset the depth to 0.
    ++forwardDepth_;
    forward([&](xc::ContentHandler& to) { to.startElement(aloneUri, localName, qName, keptAttributes_); });
}

void XmlReaderHandler::forwardEnd(const XMLCh*, const XMLCh* localName, const XMLCh* qName) {
    const XMLCh* aloneUri = forwardUris_[forwardNamespaces_.back()].c_str();
    forward([&](xc::ContentHandler& to) { to.endElement(aloneUri, localName, qName); });
    if (!forwardNamespaces_.empty()) forwardNamespaces_.pop_back();
    // forward may have ended the subtree because the handler threw; the sink has heard of that and
    // must not get closeSubtree as well. Otherwise the subtree is complete when the depth returns
    // to 0.
    if (forwardTo_ == nullptr || --forwardDepth_ > 0) return;
    stopForwarding();
    context_.subtreeSink->closeSubtree();
}

// Needed for forwarding alone; the content of matches is taken from the buffer, not from these
// characters.
void XmlReaderHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    if (forwardTo_ != nullptr) forward([&](xc::ContentHandler& to) { to.characters(chars, length); });
}

void XmlReaderHandler::skipElement(const XMLCh* localName) {
    ++context_.skippedElements;
    // Path and skipped names together stop at five, one more than the message shows. With three
    // elements on the path, the first two skipped ones are named and deeper ones just counted.
    if (context_.currentPath.size() + context_.skippedElements <= kDepthMessageNames + 1)
        context_.skippedNames.push_back(toUtf8(localName, context_.converter, kNames));
}

void XmlReaderHandler::leaveSkippedElement() {
    // The names belong to the outermost skipped elements, so the innermost has one exactly when
    // both counts agree. This must be compared before the count goes down.
    if (context_.skippedNames.size() == context_.skippedElements) context_.skippedNames.pop_back();
    --context_.skippedElements;
}

// Pushes the step to every matcher, or pops one step from each when step is null, so that they all
// stand at the same path.
void XmlReaderHandler::forEachMatcher(QueryNode& node, const PathStep* step) {
    for (QueryNode& child : node.children) {
        if (step != nullptr) child.matcher->push(*step);
        else child.matcher->pop();
        forEachMatcher(child, step);
    }
    // The matchers outside the query tree are moved once, at the root; otherwise they would get
    // the step again for every query node.
    if (&node != &root_) return;
    if (stopMatcher_) step != nullptr ? stopMatcher_->push(*step) : stopMatcher_->pop();
    if (subtreeMatcher_) step != nullptr ? subtreeMatcher_->push(*step) : subtreeMatcher_->pop();
    for (XmlPathMatcher& matcher : transformationMatchers_) step != nullptr ? matcher.push(*step) : matcher.pop();
}

void XmlReaderHandler::pushCurrent(const std::string& name, int64_t index, StepKind kind) {
    pushStep(context_.currentPath, name, index, kind);
    forEachMatcher(root_, &context_.currentPath.back());
}

void XmlReaderHandler::popCurrent() {
    // With no step on the path the matchers are left alone too, which keeps both in step.
    if (context_.currentPath.empty()) return;
    popStep(context_.currentPath);
    forEachMatcher(root_, nullptr);
}

void XmlReaderHandler::buildQueryNode(QueryNode& node, const XPathQuery& query) {
    node.path = query.getPath();
    node.maxResults = query.getMaxResults();
    // An unlimited query has to see the whole document, so it rules out stopping early. The root
    // node has no steps and does not count as a query here.
    if (!node.steps.empty() && node.maxResults == XPathQuery::kUnlimited) stopWhenSatisfied_ = false;
    node.children.reserve(query.getChildren().size());
    for (const XPathQuery& child : query.getChildren()) {
        node.children.emplace_back();
        // Child paths are relative to their parent, but each matcher runs from the document root:
        // query a/b with child c gets the steps a/b/c.
        node.children.back().steps = appendPath(node.steps, parsePath(child.getPath()));
        node.children.back().matcher.emplace(node.children.back().steps);
        buildQueryNode(node.children.back(), child);
    }
}

// Index into the caller's buffer just behind what the parser has read; within a start or end tag
// callback that is the end of the tag.
uint64_t XmlReaderHandler::srcOffset() const { return context_.offsetBase + context_.parser->getSrcOffset(); }

void XmlReaderHandler::setDocumentLocator(const xc::Locator* const locator) { locator_ = locator; }

// Throws the exception type the parser uses for its own faults, so parse reports a refusal with
// the same code and with line and column. Without a locator both are 0.
void XmlReaderHandler::refuse(const char* message) {
    XmlChString text(xc::XMLString::transcode(message, xc::XMLPlatformUtils::fgMemoryManager));
    if (locator_ != nullptr) throw xc::SAXParseException(text.get(), *locator_);
    throw xc::SAXParseException(text.get(), nullptr, nullptr, 0, 0);
}

void XmlReaderHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    // Refusing the declaration also keeps out the entities it could define.
    refuse("Dokumenttypdeklarationen werden nicht unterstuetzt");
}

xc::InputSource* XmlReaderHandler::resolveEntity(const XMLCh* const, const XMLCh* const) {
    // refuse does not return, so there is no input source to hand back.
    refuse("Externe Entitaeten werden nicht aufgeloest");
}

void XmlReaderHandler::fatalError(const xc::SAXParseException& exception) { throw xc::SAXParseException(exception); }

// Inside a skipped subtree no match is recorded, so its declarations need no scope.
void XmlReaderHandler::startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) {
    if (nothingBelow_) return;
    // SAX reports an element's declarations before its startElement, so they wait here until
    // openNamespaces collects them.
    context_.pendingDeclarations[toUtf8(prefix, context_.converter, kNames)] = toUtf8(uri, context_.converter, kNames);
}

// The element's declarations become a level of its own only when it makes any.
void XmlReaderHandler::openNamespaces() {
    XmlElementNamespaces element;
    // What is in force inside the parent is what this element inherits.
    if (!context_.openNamespaces.empty()) element.inherited = context_.openNamespaces.back().inside;
    if (!context_.pendingDeclarations.empty()) {
        element.declared = std::make_shared<const NamespaceMap>(std::move(context_.pendingDeclarations));
        // A moved-from map has no guaranteed content; clearing it keeps these declarations away
        // from the next element.
        context_.pendingDeclarations.clear();
    }
    element.inside = XmlNamespaceScope(element.declared, element.inherited);
    context_.openNamespaces.push_back(std::move(element));
}

void XmlReaderHandler::refuseDepth() {
    std::vector<std::string> names;
    // One name more than shown, so the text says whether the path goes on.
    for (std::size_t i = 0; i < context_.currentPath.size() && i <= kDepthMessageNames; ++i)
        names.push_back(context_.currentPath[i].name);
    // Skipped elements are not on the path, so their names continue it here.
    for (std::size_t i = 0; i < context_.skippedNames.size() && names.size() <= kDepthMessageNames; ++i)
        names.push_back(context_.skippedNames[i]);
    const std::string message = "Die XML-Daten sind tiefer verschachtelt als " + std::to_string(context_.maxDepth) +
                                " Ebenen (bei " + leadingPath(names, kDepthMessageNames) + ")";
    refuse(message.c_str());
}

void XmlReaderHandler::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                    const xc::Attributes& attributes) {
    // Checked before anything is built for the element, so a hostile nesting costs only this.
    if (context_.maxDepth != 0 && context_.openElements.size() + context_.skippedElements >= context_.maxDepth)
        refuseDepth();
    // Comes before the skipping: a subtree is still forwarded in full where no query can match
    // inside it.
    if (forwardTo_ != nullptr) forwardStart(uri, localName, qName, attributes);
    if (nothingBelow_) {
        skipElement(localName);
        return;
    }
    std::string name = toUtf8(localName, context_.converter, kNames);
    // Counts siblings of the same name under the open parent: for the children a, b, a the
    // positions are 1, 1 and 2. The level for this element's own children is added afterwards.
    uint64_t position = ++context_.siblingCounts.back()[name];
    pushCurrent(name, static_cast<int64_t>(position), StepKind::Element);
    context_.siblingCounts.emplace_back();
    const uint64_t contentStart = srcOffset();
    context_.openElements.emplace_back(contentStart, context_.tokenStart);
    // Has to precede examineAttributes, because recordMatches reads the last entry of
    // openNamespaces.
    openNamespaces();
    nothingBelow_ = !canMatchBelow();
    // An element matching inside a subtree already being forwarded does not open a second one. The
    // opening element is itself the first event the sink's handler gets.
    if (forwardTo_ == nullptr && subtreeMatcher_ && subtreeMatcher_->match() == XmlPathMatch::Full) {
        openSubtree(context_.tokenStart);
        if (forwardTo_ != nullptr) forwardStart(uri, localName, qName, attributes);
    }

    // The element is fully opened by now, so a continued read starts inside it and can still
    // record it at its end tag.
    if (stopMatcher_ && stopMatcher_->match() == XmlPathMatch::Full) {
        done_ = true;
        return;
    }
    // Attributes are steps below the element, so they are skipped too when nothing below can
    // match.
    if (!nothingBelow_) examineAttributes(attributes, contentStart);
    if (done_) return;

    if (output_ != nullptr) {
        for (const XmlPathMatcher& matcher : transformationMatchers_) {
            if (matcher.match() != XmlPathMatch::Full) continue;
            // Copies up to and including the start tag, so that from here to the end tag the
            // uncopied bytes are the element's content, which writeTransformation replaces.
            if (copiedUpTo_ < contentStart) output_->append(buffer_ + copiedUpTo_, contentStart - copiedUpTo_);
            copiedUpTo_ = std::max(copiedUpTo_, contentStart);
        }
    }
}

// Finds each attribute's raw value between its quotes inside the start tag
// [tokenStart, contentStart); an attribute that cannot be found there is
// skipped together with the ones after it.
void XmlReaderHandler::examineAttributes(const xc::Attributes& attributes, uint64_t contentStart) {
    const uint64_t tagEnd = std::min<uint64_t>(contentStart, length_);
    const XmlTagReading tag(std::string_view(buffer_, tagEnd), context_.textForm);
    const std::size_t open = tag.find('<', context_.tokenStart);
    if (open == std::string_view::npos) return;
    std::size_t pos = tag.tagNameEnd(open);

    // Pairs the k-th reported attribute with the k-th one in the tag, which depends on the list
    // being complete and in document order.
    for (XMLSize_t k = 0; k < attributes.getLength(); ++k) {
        const std::optional<XmlAttributeSpan> span = tag.attributeAt(tag.skipSpace(pos));
        if (!span) return;
        // valueEnd is at the closing quote; one code unit further the search for the next
        // attribute begins.
        pos = span->valueEnd + tag.unitWidth();

        pushCurrent(toUtf8(attributes.getLocalName(k), context_.converter, kNames), kAnyPosition,
                    StepKind::Attribute);
        // Attributes are recorded without an element range, hence the two zeros.
        bool recorded = recordMatches(root_, span->valueStart, span->valueEnd - span->valueStart, 0, 0);
        popCurrent();
        if (recorded && stopWhenSatisfied_ && isSatisfied(root_)) {
            done_ = true;
            return;
        }
    }
}

void XmlReaderHandler::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    if (forwardTo_ != nullptr) forwardEnd(uri, localName, qName);
    // Skipped elements have no entries on the path or the other stacks, so nothing may be popped
    // for them.
    if (context_.skippedElements > 0) {
        leaveSkippedElement();
        return;
    }
    if (context_.openElements.empty()) return;
    const auto [contentStart, tagStart] = context_.openElements.back();
    const uint64_t elementEnd = srcOffset();
    // For an empty element such as <a/> both callbacks come from one token, so tokenStart lies
    // before contentStart and the length is 0.
    const uint64_t contentLength = context_.tokenStart > contentStart ? context_.tokenStart - contentStart : 0;

    // Must run before the pops below: the matchers have to stand at this element, and its
    // namespaces are still the last entry.
    bool recorded = recordMatches(root_, contentStart, contentLength, tagStart, elementEnd);
    if (recorded && stopWhenSatisfied_ && isSatisfied(root_)) done_ = true;
    context_.openElements.pop_back();
    if (!context_.openNamespaces.empty()) context_.openNamespaces.pop_back();
    if (output_ != nullptr) writeTransformation(toUtf8(qName, context_.converter, kNames));
    popCurrent();
    if (context_.siblingCounts.size() > 1) context_.siblingCounts.pop_back();
    // Back at the parent, a following sibling may be open to matches again.
    nothingBelow_ = !canMatchBelow();
}

bool XmlReaderHandler::recordMatches(QueryNode& node, uint64_t contentStart, uint64_t contentLength,
                                     uint64_t elementStart, uint64_t elementEnd) {
    // Offsets come from the parser; inside an entity they would be relative to
    // the entity. Nothing outside the caller's buffer is ever recorded.
    if (contentStart > length_ || contentLength > length_ - contentStart || elementStart > length_ ||
        elementEnd > length_ || elementEnd < elementStart)
        return false;
    bool recorded = false;
    for (QueryNode& child : node.children) {
        XmlPathMatch match = child.matcher->match();
        if (match == XmlPathMatch::Below) {
            // The position lies inside an element this query denotes, so its child queries are the
            // ones that may match here.
            recorded = recordMatches(child, contentStart, contentLength, elementStart, elementEnd) || recorded;
            continue;
        }
        if (match != XmlPathMatch::Full) continue;
        if (child.record == nullptr) ensureRecord(child);
        XmlResultRecord& record = *child.record;
        // Results beyond the query's limit are passed over.
        if (record.contentRanges.size() >= child.maxResults) continue;
        record.namespaces.push_back(context_.openNamespaces.back().declared);
        record.inheritedNamespaces.push_back(context_.openNamespaces.back().inherited);
        record.contentRanges.emplace_back(buffer_ + contentStart, contentLength);
        record.elementRanges.emplace_back(buffer_ + elementStart, elementEnd - elementStart);
        if (!child.children.empty()) {
            // Child matches inside the element came earlier and opened the entry already; an
            // element without any gets an empty one, so that entries keep pace with the content
            // ranges.
            if (record.childRecords.size() < record.contentRanges.size()) record.childRecords.push_back(emptyRecords(child));
            // Unlinking the query makes ensureRecord open a new child entry for the next matching
            // element. If the links stayed, the b of a second a would be filed under the first.
            clearRecordLinks(child);
        }
        recorded = true;
    }
    return recorded;
}

// Links a query node to its record, creating missing ones from the nearest linked ancestor
// downwards. This is needed because inner elements end before outer ones: for query a with child
// b, b is recorded before a has a range of its own.
void XmlReaderHandler::ensureRecord(QueryNode& node) {
    std::vector<QueryNode*> chain;   // node up to, without, the first linked ancestor
    QueryNode* ancestor = &node;
    while (ancestor->record == nullptr && ancestor->parent != nullptr) {
        chain.push_back(ancestor);
        ancestor = ancestor->parent;
    }
    QueryNode* top = ancestor;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        QueryNode& parent = *(*it)->parent;
        QueryNode& child = **it;
        XmlResultRecord& parentRecord = *parent.record;

        SharedText pathText;
        // Equal path texts under one parent record share a single string instead of one copy per
        // match.
        for (const SharedText& text : parentRecord.childPathTexts)
            if (*text == child.path) pathText = text;
        if (!pathText) {
            pathText = std::make_shared<const std::string>(child.path);
            parentRecord.childPathTexts.push_back(pathText);
        }

        // The ancestor that was already linked keeps its open entry, so a c found after b in the
        // same a lands beside it. Ancestors linked in this call start a new entry.
        if (!(&parent == top && !parentRecord.childRecords.empty()))
            parentRecord.childRecords.push_back(emptyRecords(parent));
        // The children lie in one vector, so the distance from its start is the child's index.
        auto position = static_cast<std::size_t>(&child - parent.children.data());
        child.record = &parentRecord.childRecords.back()[position];
        child.record->path = pathText;
    }
}

// True once every query in the tree has its full number of results. The root, having no steps,
// needs none itself.
bool XmlReaderHandler::isSatisfied(const QueryNode& node) const {
    if (!node.steps.empty() && (node.record == nullptr || node.record->contentRanges.size() < node.maxResults))
        return false;
    return std::all_of(node.children.begin(), node.children.end(),
                       [this](const QueryNode& child) { return isSatisfied(child); });
}

void XmlReaderHandler::writeTransformation(const std::string& qName) {
    const uint64_t tokenStart = std::min<uint64_t>(context_.tokenStart, length_);
    const auto& entries = table_.getEntries();
    for (std::size_t i = 0; i < transformationMatchers_.size(); ++i) {
        if (transformationMatchers_[i].match() != XmlPathMatch::Full) continue;
        // startElement copied up to the content start, so uncopied bytes before the end tag are
        // the content. In <a>xy</a> copiedUpTo_ is 3 and tokenStart 5, giving "xy"; the end tag is
        // copied later.
        const bool hasContent = copiedUpTo_ < tokenStart;
        std::string source = hasContent ? std::string(buffer_ + copiedUpTo_, tokenStart - copiedUpTo_) : std::string();
        std::string replacement = entries[i].second->transform(source);
        std::size_t position = output_->size();
        if (hasContent) {
            output_->append(replacement);
            copiedUpTo_ = tokenStart;
        } else if (replacement.empty()) {
            // Nothing to replace and nothing to insert: the entry still gets an empty range at
            // this point, and the tag keeps its form.
            table_.addRange(i, OutputRange(position, 0));
            continue;
        } else if (output_->size() >= 2 && output_->compare(output_->size() - 2, 2, "/>") == 0) {
            // An empty-element tag has to be opened up to take content. With replacement "x", the
            // output <a/> is cut to "<a", position becomes 3 and the appended text makes it
            // <a>x</a>.
            output_->resize(output_->size() - 2);
            position = output_->size() + 1;
            output_->append(">" + replacement + "</" + qName + ">");
            // The input's own tag is done with, so copying resumes behind it.
            copiedUpTo_ = std::min<uint64_t>(srcOffset(), length_);
        } else {
            // Reached for <a></a>: the replacement goes right behind the start tag, and the end
            // tag follows with the next copy.
            output_->append(replacement);
        }
        table_.addRange(i, OutputRange(position, replacement.size()));
    }
}

} // namespace oska::util::xml
