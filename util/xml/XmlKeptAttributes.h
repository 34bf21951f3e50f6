#pragma once

// Internal to the XML reader: the attributes of one start tag without the
// namespace declarations, as a parser without namespace prefixes reports them.

#include <xercesc/sax2/Attributes.hpp>

#include <vector>

namespace oska::util::xml {

class XmlKeptAttributes : public XERCES_CPP_NAMESPACE::Attributes {
public:
    // False when an attribute has a prefixed name other than "xmlns:".
    bool reset(const XERCES_CPP_NAMESPACE::Attributes& all);

    XMLSize_t getLength() const override { return kept_.size(); }
    const XMLCh* getURI(const XMLSize_t index) const override;
    const XMLCh* getLocalName(const XMLSize_t index) const override;
    const XMLCh* getQName(const XMLSize_t index) const override;
    const XMLCh* getType(const XMLSize_t index) const override;
    const XMLCh* getValue(const XMLSize_t index) const override;
    bool getIndex(const XMLCh* const uri, const XMLCh* const localPart, XMLSize_t& index) const override;
    int getIndex(const XMLCh* const uri, const XMLCh* const localPart) const override;
    bool getIndex(const XMLCh* const qName, XMLSize_t& index) const override;
    int getIndex(const XMLCh* const qName) const override;
    const XMLCh* getType(const XMLCh* const uri, const XMLCh* const localPart) const override;
    const XMLCh* getType(const XMLCh* const qName) const override;
    const XMLCh* getValue(const XMLCh* const uri, const XMLCh* const localPart) const override;
    const XMLCh* getValue(const XMLCh* const qName) const override;

private:
    using Getter = const XMLCh* (XERCES_CPP_NAMESPACE::Attributes::*)(const XMLSize_t) const;
    // The kept attribute at index asked with get, or null.
    const XMLCh* at(XMLSize_t index, Getter get) const;
    // The position among the kept attributes of one of all, or -1.
    int keptPosition(int allIndex) const;

    const XERCES_CPP_NAMESPACE::Attributes* all_ = nullptr;
    std::vector<XMLSize_t> kept_;   // indices into all_
};

} // namespace oska::util::xml
