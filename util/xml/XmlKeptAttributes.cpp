/*
 * Shows a parser's attribute list without its namespace declarations by keeping the positions of
 * the others instead of copying them. reset fills that list for one start tag; access by index
 * maps a kept position to the full list, while access by name asks the full list and translates
 * the answer back. Only a pointer to the full list is held, so it must stay alive and unchanged
 * until the next reset.
 */
#include "util/xml/XmlKeptAttributes.h"

namespace oska::util::xml {

namespace xc = XERCES_CPP_NAMESPACE;

namespace {

const XMLCh kXmlns[] = {u'x', u'm', u'l', u'n', u's', 0};

// Whether the name starts with "xmlns" followed by end or ':'; where its prefix ends.
bool isDeclaration(const XMLCh* qName) {
    // Stops at the first difference, so a shorter name fails at its terminator and is not read
    // beyond it.
    for (std::size_t i = 0; i < 5; ++i)
        if (qName[i] != kXmlns[i]) return false;
    return qName[5] == 0 || qName[5] == u':';
}

bool hasPrefix(const XMLCh* qName) {
    for (; *qName != 0; ++qName)
        if (*qName == u':') return true;
    return false;
}

} // namespace

bool XmlKeptAttributes::reset(const xc::Attributes& all) {
    all_ = &all;
    kept_.clear();
    for (XMLSize_t i = 0; i < all.getLength(); ++i) {
        const XMLCh* qName = all.getQName(i);
        // Must come before the prefix test, since "xmlns:a" contains a colon too and would
        // otherwise make reset fail.
        if (isDeclaration(qName)) continue;
        // Leaves kept_ with just the attributes before this one, so the object describes the tag
        // only after reset answered true.
        if (hasPrefix(qName)) return false;
        kept_.push_back(i);
    }
    return true;
}

// The range check also covers the time before the first reset: kept_ is empty then, and the null
// all_ is not touched.
const XMLCh* XmlKeptAttributes::at(XMLSize_t index, Getter get) const {
    return index < kept_.size() ? (all_->*get)(kept_[index]) : nullptr;
}

const XMLCh* XmlKeptAttributes::getURI(const XMLSize_t index) const { return at(index, &xc::Attributes::getURI); }

const XMLCh* XmlKeptAttributes::getLocalName(const XMLSize_t index) const {
    return at(index, &xc::Attributes::getLocalName);
}

const XMLCh* XmlKeptAttributes::getQName(const XMLSize_t index) const { return at(index, &xc::Attributes::getQName); }

const XMLCh* XmlKeptAttributes::getType(const XMLSize_t index) const { return at(index, &xc::Attributes::getType); }

const XMLCh* XmlKeptAttributes::getValue(const XMLSize_t index) const { return at(index, &xc::Attributes::getValue); }

// For the attributes xmlns, a, xmlns:b, c the kept positions are {1, 3}: index 3 of the full list
// becomes 1, and index 0, a declaration, becomes -1.
int XmlKeptAttributes::keptPosition(int allIndex) const {
    // Testing allIndex in the condition keeps a "not found" of -1 from being cast to an unsigned
    // index and compared.
    for (std::size_t k = 0; k < kept_.size() && allIndex >= 0; ++k)
        if (kept_[k] == static_cast<XMLSize_t>(allIndex)) return static_cast<int>(k);
    return -1;
}

bool XmlKeptAttributes::getIndex(const XMLCh* const uri, const XMLCh* const localPart, XMLSize_t& index) const {
    const int position = getIndex(uri, localPart);
    // On failure the caller's index stays as it was.
    if (position < 0) return false;
    index = static_cast<XMLSize_t>(position);
    return true;
}

int XmlKeptAttributes::getIndex(const XMLCh* const uri, const XMLCh* const localPart) const {
    return all_ == nullptr ? -1 : keptPosition(all_->getIndex(uri, localPart));
}

bool XmlKeptAttributes::getIndex(const XMLCh* const qName, XMLSize_t& index) const {
    const int position = getIndex(qName);
    if (position < 0) return false;
    index = static_cast<XMLSize_t>(position);
    return true;
}

int XmlKeptAttributes::getIndex(const XMLCh* const qName) const {
    return all_ == nullptr ? -1 : keptPosition(all_->getIndex(qName));
}

// A position of -1 becomes an index no attribute has.
const XMLCh* XmlKeptAttributes::getType(const XMLCh* const uri, const XMLCh* const localPart) const {
    return at(static_cast<XMLSize_t>(getIndex(uri, localPart)), &xc::Attributes::getType);
}

const XMLCh* XmlKeptAttributes::getType(const XMLCh* const qName) const {
    return at(static_cast<XMLSize_t>(getIndex(qName)), &xc::Attributes::getType);
}

const XMLCh* XmlKeptAttributes::getValue(const XMLCh* const uri, const XMLCh* const localPart) const {
    return at(static_cast<XMLSize_t>(getIndex(uri, localPart)), &xc::Attributes::getValue);
}

// The name passes through the kept positions, not straight to the full list, so asking for "xmlns"
// gives null although the parser's list holds it.
const XMLCh* XmlKeptAttributes::getValue(const XMLCh* const qName) const {
    return at(static_cast<XMLSize_t>(getIndex(qName)), &xc::Attributes::getValue);
}

} // namespace oska::util::xml
