#include "rules-runtime/meta/xml/QXMLReader.h"

#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/IDatenIterator.h"
#include "rules-runtime/core/interfaces/IIdentifier.h"
#include "rules-runtime/core/interfaces/ILogger.h"
#include "rules-runtime/core/interfaces/ISteuerungsInformation.h"
#include "rules-runtime/meta/xml/MemBufSequenceInputSource.h"
#include "rules-runtime/meta/xml/QXMLNutzdatenHandler.h"
#include "rules-runtime/meta/xml/SorvikRulesException.h"
#include "util/xml/XmlUtf8Fault.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace xc = xercesc;

namespace {

const std::string NUTZDATEN_AUF = "<Nutzdaten>";
const std::string NUTZDATEN_ZU = "</Nutzdaten>";
const std::string UNERWARTET = "Unexpected Exception\n";
const XMLCh LEERE_SYSTEM_ID[] = {0};

// "/[usb]/A[i]/B[j]" for the debug dump; the sub-area number is left out when unset.
std::string identifierText(const IIdentifier& identifier) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "/[";
    if (identifier.getUsb() != static_cast<uint32_t>(-2)) {
        text << identifier.getUsb();
    }
    text << "]";
    const std::string& name = identifier.getName();
    const auto& indizes = identifier.getIndizes();
    std::size_t ebene = 0;
    std::size_t anfang = name.empty() || name[0] != '/' ? 0 : 1;
    while (anfang <= name.size()) {
        std::size_t ende = name.find('/', anfang);
        if (ende == std::string::npos) {
            ende = name.size();
        }
        text << "/" << name.substr(anfang, ende - anfang) << "[";
        if (ebene < indizes.size()) {
            text << indizes[ebene];
        }
        text << "]";
        ++ebene;
        anfang = ende + 1;
    }
    return text.str();
}

std::string debugAusgabe(const XMLReaderDaten& ziele) {
    const ISteuerungsInformation& s = *ziele.steuerungsInformation;
    std::string text = "Ergebnis des qXML-Readers (" + s.getText1() + "_" + s.getText2() + "): " +
                       "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"Datenartversion laut qXML-Reader: " +
                       s.getText1() + "-" + s.getText2() + "\" methodName=\"checkAll\">" + "<Daten>";
    const std::unique_ptr<IDatenIterator> it(ziele.daten->createIterator());
    for (; it->hasNext(); it->next()) {
        text += "<Feld name=\"" + identifierText(*it->getIdentifier()) + "\"/>";
    }
    return text + "</Daten>" + "<Ergebnis>" + "</Ergebnis>" + "</Testfall>";
}

void logDebugAusgabe(const XMLReaderDaten& ziele, ILogger& logger) {
    if (!logger.isDebugEnabled()) {
        return;
    }
    std::string text;
    try {
        text = debugAusgabe(ziele);
    } catch (const std::exception& e) {
        text = std::string("Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ") + e.what();
    }
    logger.debug(text);
}

const XMLByte* bytes(std::string_view text) { return reinterpret_cast<const XMLByte*>(text.data()); }

// Read as UTF-8, every byte must be well-formed before the parser decodes it: the parser
// drops the lead bytes of code points above U+10FFFF without a word.
void pruefeUtf8(std::string_view nutzdaten, bool umhuellen) {
    namespace ux = oska::util::xml;
    // Enclosed, the payload is read behind the wrapper's start tag, as UTF-8 from its first byte.
    const ux::XmlDocumentStart anfang =
        umhuellen ? ux::XmlDocumentStart() : ux::readDocumentStart(nutzdaten.data(), nutzdaten.size());
    if (const auto fehler = ux::findUtf8Fault(nutzdaten.data(), nutzdaten.size(), anfang, "")) {
        throw XMLException("Fehler beim Parsen des qXMLs: " + ux::describe(*fehler));
    }
}

void pruefeZiele(const XMLReaderDaten& ziele) {
    if (ziele.steuerungsInformation == nullptr || ziele.daten == nullptr) {
        throw std::invalid_argument("Die Ziele des qXML-Readers brauchen Steuerungsinformation und Daten.");
    }
}

// Runs a parse, then the debug output; whatever the parse throws becomes the reader's XMLException.
template <typename Parse>
void lies(const QXMLNutzdatenHandler& handler, const XMLReaderDaten& ziele, ILogger& logger, Parse parse) {
    std::string fehler;
    bool gescheitert = false;
    try {
        parse();
        logDebugAusgabe(ziele, logger);
    } catch (const xc::SAXParseException& e) {
        gescheitert = true;
        fehler = handler.transcoder().toUtf8(e.getMessage());
    } catch (const xc::XMLException& e) {
        gescheitert = true;
        fehler = handler.transcoder().toUtf8(e.getMessage());
    } catch (...) {
        gescheitert = true;
        fehler = UNERWARTET;
    }
    if (gescheitert) {
        // A failed parse is never a successful read, even without a parser message.
        throw XMLException("Fehler beim Parsen des qXMLs: " + (fehler.empty() ? UNERWARTET : fehler));
    }
}

class QXMLLesung : public IXMLLesung {
public:
    QXMLLesung(XMLReaderDaten& ziele, ILogger& logger, XMLReaderWarnungen& warnungen,
               const QXMLReader::Einstellungen& einstellungen)
        : m_ziele(ziele), m_logger(logger), m_handler(ziele, logger, warnungen, einstellungen) {}

    xc::ContentHandler& ereignisse() override { return m_handler; }
    void scheitere(std::exception_ptr fehler) override { m_fehler = std::move(fehler); }
    void beende() override {
        lies(m_handler, m_ziele, m_logger, [this] {
            if (m_fehler) {
                std::rethrow_exception(m_fehler);
            }
        });
    }

private:
    XMLReaderDaten& m_ziele;
    ILogger& m_logger;
    QXMLNutzdatenHandler m_handler;
    std::exception_ptr m_fehler;
};

} // namespace

QXMLReader::QXMLReader(std::string datenart, std::string markierung, bool wurzelAlsPfad, std::string wurzelPfadName,
                       bool umhuellen, bool kuvo)
    : m_einstellungen{std::move(datenart), std::move(markierung), wurzelAlsPfad, std::move(wurzelPfadName),
                      umhuellen, kuvo} {}

QXMLReader::QXMLReader(bool wurzelAlsPfad, bool kuvo) : QXMLReader("", "", wurzelAlsPfad, "", false, kuvo) {}

QXMLReader::QXMLReader(bool wurzelAlsPfad) : QXMLReader(wurzelAlsPfad, false) {}

void QXMLReader::read(std::string_view nutzdaten, XMLReaderDaten& ziele, ILogger& logger,
                      XMLReaderWarnungen& warnungen) const {
    if (nutzdaten.empty()) {
        throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
    }
    pruefeZiele(ziele);
    pruefeUtf8(nutzdaten, m_einstellungen.umhuellen);
    if (xc::XMLPlatformUtils::fgMemoryManager == nullptr) {
        // The caller initialises the parser platform; without it there is nothing to parse with.
        throw std::runtime_error("Die XML-Plattform ist nicht initialisiert.");
    }
    const std::unique_ptr<xc::SAX2XMLReader> parser(
        xc::XMLReaderFactory::createXMLReader(xc::XMLPlatformUtils::fgMemoryManager));
    parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    parser->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    // Outside input: a schema location in the payload must never make the parser
    // fetch a file; the reader does not validate, so no schema is loaded at all.
    parser->setFeature(xc::XMLUni::fgXercesSchema, false);
    parser->setFeature(xc::XMLUni::fgXercesLoadSchema, false);

    QXMLNutzdatenHandler handler(ziele, logger, warnungen, m_einstellungen);
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    parser->setLexicalHandler(&handler);
    parser->setEntityResolver(&handler);

    MemBufSequenceInputSource quelle(LEERE_SYSTEM_ID);
    if (m_einstellungen.umhuellen) {
        quelle.addBuffer(bytes(NUTZDATEN_AUF), NUTZDATEN_AUF.size());
    }
    quelle.addBuffer(bytes(nutzdaten), nutzdaten.size());
    if (m_einstellungen.umhuellen) {
        quelle.addBuffer(bytes(NUTZDATEN_ZU), NUTZDATEN_ZU.size());
    }

    lies(handler, ziele, logger, [&] { parser->parse(quelle); });
}

std::unique_ptr<IXMLLesung> QXMLReader::beginne(XMLReaderDaten& ziele, ILogger& logger,
                                                XMLReaderWarnungen& warnungen) const {
    // Enclosed, the payload would read differently from its element's events.
    if (m_einstellungen.umhuellen) {
        return nullptr;
    }
    pruefeZiele(ziele);
    return std::make_unique<QXMLLesung>(ziele, logger, warnungen, m_einstellungen);
}

} // namespace sorvikrules_52_0
