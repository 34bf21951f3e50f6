#pragma once

// A bound on the attributes of one element, checked before any parser reads the document:
// the parser compares an element's attributes with each other in time that grows with the
// square of their number when their names share a local part, 20,000 of them cost seconds.
// No statement comes near the bound; namespace declarations count, as the parser keeps
// each one as an attribute.

#include <cstddef>
#include <optional>
#include <string>

namespace oska::util::xml {

inline constexpr std::size_t kMaxAttributesPerElement = 256;

struct XmlCrowdedTag {
    std::string name;       // the element's name as written
    std::size_t offset = 0; // of the first attribute beyond the bound
};

// The first start tag with more than `maximum` attributes in a document whose markup is one
// byte per character (UTF-8 or another ASCII-based encoding), or none. Comments, processing
// instructions, CDATA sections and quoted values are passed over as the parser reads them.
std::optional<XmlCrowdedTag> findCrowdedStartTag(const char* document, std::size_t length, std::size_t maximum);

// "Das Element Q41 hat mehr als 256 Attribute ...": why it is refused.
std::string describe(const XmlCrowdedTag& tag, std::size_t maximum);

} // namespace oska::util::xml
