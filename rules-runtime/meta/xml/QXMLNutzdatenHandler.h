#pragma once

// The state of one payload parse (see QXMLReader).

#include "rules-runtime/meta/xml/QXMLReader.h"
#include "rules-runtime/meta/xml/UniversalStringTranscoder.h"

#include <xercesc/sax2/DefaultHandler.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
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
    void oeffnePfadElement(std::string name);
    void schliessePfadElement();
    void fuegeWertHinzu();
    [[noreturn]] void verweigere(const char* meldung) const;
    [[noreturn]] void verweigereTiefe() const;

    // One open path element. Its children are counted in its own entry, so a new
    // instance of the same path counts them from 1 again; nothing is keyed by path text.
    struct Ebene {
        std::string name;
        int32_t index;
        std::size_t pfadLaengeDavor; // length of m_pfad before this element's "/name"
        std::unordered_map<std::string, int32_t> kinder;
    };

    bool m_wurzelErwartet = true;
    bool m_blatt = false;
    // Open elements of the document, "Nutzdaten" and the root included.
    std::size_t m_tiefe = 0;
    std::vector<Ebene> m_ebenen;
    // The occurrences of the top-level path elements, counted over the whole payload.
    std::unordered_map<std::string, int32_t> m_oberste;
    // "/" and the names of m_ebenen joined by "/".
    std::string m_pfad;
    std::optional<std::string> m_alias;
    std::optional<std::string> m_referenzId;
    std::string m_zeichen;

    XMLReaderDaten& m_ziele;
    ILogger& m_logger;
    XMLReaderWarnungen& m_warnungen;
    QXMLReader::Einstellungen m_einstellungen;
    UniversalStringTranscoder m_transcoder;
};

} // namespace sorvikrules_52_0
