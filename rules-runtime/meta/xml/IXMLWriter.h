#pragma once

// Writer of the tax XML payload of one payload block.

#include <map>
#include <string>

#include "util/xml/XmlVersion.h"

namespace sorvikrules_52_0 {

class IDaten;
class IKuvoDaten;
class ILogger;

// The parameter of one payload write, built by the caller.
class XMLWriterModus {
public:
    virtual ~XMLWriterModus() = default;
    // Must be empty.
    std::string vorsatz;
    // When set, every value is escaped.
    bool escape = false;
    // The version of the document written into: what it does not allow as itself in a value
    // is written as a character reference.
    oska::util::xml::XmlVersion version = oska::util::xml::XmlVersion::V1_0;
};

class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
    // Writes the values as the content of one "Nutzdaten" element into ausgabe.
    // zusatzDaten must be empty; kuvoDaten may be null.
    virtual void write(std::string& ausgabe, const IDaten& werte, const std::map<std::string, std::string>& zusatzDaten,
                       const IKuvoDaten* kuvoDaten, const XMLWriterModus& parameter, ILogger& logger) const = 0;
};

} // namespace sorvikrules_52_0
