#pragma once

// A bound on the attributes of one element, checked before any parser reads the document:
// the parser compares an element's attributes with each other in time that grows with the
// square of their number when their names share a local part, 20,000 of them cost seconds.
// No statement comes near the bound; namespace declarations count, as the parser keeps
// each one as an attribute.

#include "util/xml/XmlTagReading.h"

#include <cstddef>
#include <optional>
#include <string>

namespace oska::util::xml {

inline constexpr std::size_t kMaxAttributesPerElement = 256;

struct XmlCrowdedTag {
    std::string name;         // the element's name, UTF-8 where the document is UTF-8 or UTF-16
    std::size_t tagStart = 0; // of its start tag's '<'
    std::size_t offset = 0;   // of the first attribute beyond the bound
    bool root = false;        // no start tag stands before it
};

// The first start tag with more than `maximum` attributes in a text read in its form, or none.
// Comments, processing instructions, CDATA sections and quoted values are passed over as the
// parser reads them; each attribute is counted by its '=' outside the quoted values, so the
// count holds however the attributes are separated.
std::optional<XmlCrowdedTag> findCrowdedStartTag(const XmlTagReading& text, std::size_t maximum);
// The same for a document in the form its start gives (textFormOf); none in a form not read.
std::optional<XmlCrowdedTag> findCrowdedStartTag(const char* document, std::size_t length, std::size_t maximum);

// "Das Element Q41 hat mehr als 256 Attribute ...": why it is refused.
std::string describe(const XmlCrowdedTag& tag, std::size_t maximum);

} // namespace oska::util::xml
