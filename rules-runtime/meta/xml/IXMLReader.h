#pragma once

// Reader of the tax XML payload of one payload block.

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class ContentHandler;
XERCES_CPP_NAMESPACE_END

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

// One read whose parser events come from outside, from the parse of a document
// that holds the payload's element: the payload is not parsed a second time.
class IXMLLesung {
public:
    virtual ~IXMLLesung() = default;
    // Takes the events of the payload's element, as a parse of its text alone reports them.
    virtual XERCES_CPP_NAMESPACE::ContentHandler& ereignisse() = 0;
    // What the events' handler threw; no more events follow.
    virtual void scheitere(std::exception_ptr fehler) = 0;
    // Ends the read as read() ends: with the debug output, or with read()'s exception.
    virtual void beende() = 0;
};

class IXMLReader {
public:
    virtual ~IXMLReader() = default;
    // `nutzdaten` is read in place: the bytes stay the caller's and must outlive the call.
    virtual void read(std::string_view nutzdaten, XMLReaderDaten& ziele, ILogger& logger,
                      XMLReaderWarnungen& warnungen) const = 0;
    // A read fed with events instead of text, into targets, logger and warnings that
    // outlive it; nullptr when this reader reads text only.
    virtual std::unique_ptr<IXMLLesung> beginne(XMLReaderDaten&, ILogger&, XMLReaderWarnungen&) const {
        return nullptr;
    }
};

} // namespace sorvikrules_52_0
