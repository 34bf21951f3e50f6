#pragma once

// Reader of the tax XML payload of one payload block.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

class ISteuerungsInformation;
class IDaten;
class IKuvoDaten;
class ILogger;

// The targets of one read, filled by the caller.
struct XMLReaderDaten {
    // Receives the data type (text 1), the version (text 2) and the version of
    // the attachments (third value).
    ISteuerungsInformation* steuerungsInformation = nullptr;
    // Receives every value.
    IDaten* daten = nullptr;
    // Receives the "alias" attribute of a value's element; may be null.
    IDaten* aliasDaten = nullptr;
    // Receives "kuvoId", "verifikationsId" and each value's "referenzId"; may be null.
    IKuvoDaten* kuvoDaten = nullptr;
    // The deepest element nesting read, "Nutzdaten" and the root element counted; a
    // deeper payload is refused as it opens. The caller sets what its form needs.
    std::size_t maxTiefe = STANDARD_MAX_TIEFE;

    static constexpr std::size_t STANDARD_MAX_TIEFE = 64;
};

// Warnings of a read as (key, message) pairs; read only appends.
using XMLReaderWarnungen = std::vector<std::pair<std::string, std::string>>;

class IXMLReader {
public:
    virtual ~IXMLReader() = default;
    // `nutzdaten` is read in place: the bytes stay the caller's and must outlive the call.
    virtual void read(std::string_view nutzdaten, XMLReaderDaten& ziele, ILogger& logger,
                      XMLReaderWarnungen& warnungen) const = 0;
};

} // namespace sorvikrules_52_0
