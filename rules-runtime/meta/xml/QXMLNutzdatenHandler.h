#pragma once

// The state of one payload parse (see QXMLReader).

#include "rules-runtime/meta/xml/Feldtext.h"
#include "rules-runtime/meta/xml/QXMLReader.h"
#include "rules-runtime/meta/xml/UniversalStringTranscoder.h"

#include <xercesc/sax2/DefaultHandler.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

class QXMLNutzdatenHandler : public xercesc::DefaultHandler {
public:
    QXMLNutzdatenHandler(XMLReaderDaten& ziele, ILogger& logger, XMLReaderWarnungen& warnungen,
                         const QXMLReader::Einstellungen& einstellungen);

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;

    void warning(const xercesc::SAXParseException& exc) override;
    void error(const xercesc::SAXParseException& exc) override;
    void fatalError(const xercesc::SAXParseException& exc) override;

    // Outside input: no document type declaration, no entity is ever resolved.
    void startDTD(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;
    xercesc::InputSource* resolveEntity(const XMLCh* const publicId, const XMLCh* const systemId) override;

    const UniversalStringTranscoder& transcoder() const { return m_transcoder; }
    // The bytes of character data held at this point of the parse.
    std::size_t gehalteneZeichen() const { return m_zeichen.gehalteneBytes(); }

private:
    struct Attribut {
        std::string uri;
        std::string name;
        std::string wert;
    };

    std::vector<Attribut> leseAttribute(const xercesc::Attributes& attrs) const;
    void leseWurzelAttribute(const std::string& name, const std::vector<Attribut>& attribute);
    void leseAnhaengeAttribute(const std::vector<Attribut>& attribute);
    void lesePfadAttribute(const std::vector<Attribut>& attribute);
    void warne(const std::string& schluessel, const std::string& text);
    uint32_t namensId(const std::string& name);
    void oeffnePfadElement(uint32_t id);
    void schliessePfadElement();
    int32_t zaehleKind(uint32_t id);
    void merkeDritterWert();
    void fuegeWertHinzu();
    [[noreturn]] void verweigere(const char* meldung) const;
    [[noreturn]] void verweigereTiefe() const;

    // How often a name has occurred among the children of one element instance
    // (`eltern`: its serial number, 0 for the top level, which spans the payload).
    struct Zaehler {
        uint64_t eltern = 0;
        std::size_t elternTiefe = 0; // m_ebenen.size() while that element was the innermost
        int32_t anzahl = 0;
    };

    // One open path element. Its children take over the counters of their names; a
    // counter that still belongs to an open ancestor is kept here and put back on close.
    struct Ebene {
        uint32_t id;
        uint64_t serie;
        std::size_t pfadLaengeDavor; // length of m_pfad before this element's "/name"
        std::vector<std::pair<uint32_t, Zaehler>> verdeckt;
    };

    bool m_wurzelErwartet = true;
    bool m_blatt = false;
    // Open elements of the document, "Nutzdaten" and the root included.
    std::size_t m_tiefe = 0;
    std::vector<Ebene> m_ebenen;
    uint64_t m_serien = 0;
    // Element names by id, and their counters; each name is transcoded into m_name.
    std::unordered_map<std::string, uint32_t> m_namensIds;
    std::vector<std::string> m_namen;
    std::vector<Zaehler> m_zaehler;
    std::string m_name;
    // "/" and the names of m_ebenen joined by "/", and their indices.
    std::string m_pfad;
    std::vector<int32_t> m_indizes;
    // A third steering value other than "" and "1" puts the attachments one level down.
    bool m_anhaengeTiefer = false;
    std::optional<std::string> m_alias;
    std::optional<std::string> m_referenzId;
    // Only text that may still become a field's value: none between a container's children.
    Feldtext m_zeichen;

    XMLReaderDaten& m_ziele;
    ILogger& m_logger;
    XMLReaderWarnungen& m_warnungen;
    QXMLReader::Einstellungen m_einstellungen;
    UniversalStringTranscoder m_transcoder;
};

} // namespace sorvikrules_52_0
