#pragma once

#include <string_view>

namespace oska::util::xml {

// Which characters a version of XML allows raw, and where its lines end.
enum class XmlVersion { V1_0, V1_1 };

// The version a document's declaration names, as the parser takes it: "1.1" is XML 1.1, any
// other is read as XML 1.0.
inline XmlVersion xmlVersionNamed(std::string_view declared)
{
    return declared == "1.1" ? XmlVersion::V1_1 : XmlVersion::V1_0;
}

} // namespace oska::util::xml
