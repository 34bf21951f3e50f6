#include "rules-runtime/meta/xml/QXMLNutzdatenHandler.h"

#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/IKuvoDaten.h"
#include "rules-runtime/core/interfaces/ILogger.h"
#include "rules-runtime/core/interfaces/ISteuerungsInformation.h"
#include "rules-runtime/meta/xml/QXMLIdentifierImpl.h"
#include "util/MessageText.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <locale>
#include <sstream>

namespace sorvikrules_52_0 {

namespace xc = xercesc;

namespace {

const std::string NUTZDATEN = "Nutzdaten";
const std::string ANHAENGE = "Anhaenge";
const std::string SCHEMA_INSTANZ = "http://www.w3.org/2001/XMLSchema-instance";
// How many path elements a refusal of deep nesting names.
constexpr std::size_t TIEFE_MELDUNG_NAMEN = 4;

// Whether the parser's text is exactly this ASCII text, compared without transcoding it.
bool istText(const XMLCh* text, const std::string& ascii) {
    std::size_t i = 0;
    for (; i < ascii.size(); ++i) {
        if (text[i] != static_cast<XMLCh>(ascii[i])) {
            return false;
        }
    }
    return text[i] == 0;
}

// The identifier of the value being added, over the handler's own path and indices;
// a target that keeps it makes its own copy.
class LaufenderIdentifier final : public IIdentifier {
public:
    LaufenderIdentifier(const std::string& name, const std::vector<int32_t>& indizes)
        : m_name(name), m_indizes(indizes) {}
    const std::string& getName() const override { return m_name; }
    const std::vector<int32_t>& getIndizes() const override { return m_indizes; }
    uint32_t getUsb() const override { return QXMLIdentifierImpl::KEIN_USB; }
    IIdentifier* clone() const override { return new QXMLIdentifierImpl(*this); }

private:
    const std::string& m_name;
    const std::vector<int32_t>& m_indizes;
};

} // namespace

QXMLNutzdatenHandler::QXMLNutzdatenHandler(XMLReaderDaten& ziele, ILogger& logger, XMLReaderWarnungen& warnungen,
                                           const QXMLReader::Einstellungen& einstellungen)
    : m_ziele(ziele), m_logger(logger), m_warnungen(warnungen), m_einstellungen(einstellungen) {
    merkeDritterWert();
}

void QXMLNutzdatenHandler::merkeDritterWert() {
    const std::string dritterWert = m_ziele.steuerungsInformation->getDritterWert();
    m_anhaengeTiefer = !dritterWert.empty() && dritterWert != "1";
}

std::vector<QXMLNutzdatenHandler::Attribut> QXMLNutzdatenHandler::leseAttribute(const xc::Attributes& attrs) const {
    std::vector<Attribut> attribute;
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        attribute.push_back({m_transcoder.toUtf8(attrs.getURI(i)), m_transcoder.toUtf8(attrs.getLocalName(i)),
                             m_transcoder.toUtf8(attrs.getValue(i))});
    }
    return attribute;
}

namespace {

// The value of the attribute of that local name outside the schema-instance namespace.
const std::string* wertVon(const std::vector<std::string>& uris, const std::vector<std::string>& namen,
                           const std::vector<std::string>& werte, const std::string& name) {
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (namen[i] == name && uris[i] != SCHEMA_INSTANZ) {
            return &werte[i];
        }
    }
    return nullptr;
}

} // namespace

void QXMLNutzdatenHandler::warne(const std::string& schluessel, const std::string& text) {
    m_warnungen.emplace_back(schluessel, text);
}

void QXMLNutzdatenHandler::leseWurzelAttribute(const std::string& name, const std::vector<Attribut>& attribute) {
    std::vector<std::string> uris, namen, werte;
    std::size_t erlaubt = 0;
    for (const auto& a : attribute) {
        uris.push_back(a.uri);
        namen.push_back(a.name);
        werte.push_back(a.wert);
        if (a.uri == SCHEMA_INSTANZ) {
            ++erlaubt;
        }
    }
    const std::string* version = wertVon(uris, namen, werte, "version");
    const std::string* art = wertVon(uris, namen, werte, "art");
    const std::string* kuvoId = wertVon(uris, namen, werte, "kuvoId");
    const std::string* verifikationsId = wertVon(uris, namen, werte, "verifikationsId");
    ISteuerungsInformation* steuerung = m_ziele.steuerungsInformation;
    if (version != nullptr) {
        steuerung->setText2(*version);
    }
    if (version == nullptr || version->empty()) {
        warne(QXMLReader::WARNUNG_VERSION_FEHLT, QXMLReader::TEXT_VERSION_FEHLT);
    }
    if (art != nullptr) {
        steuerung->setText1(*art);
    } else if ((m_einstellungen.wurzelAlsPfad || !m_einstellungen.markierung.empty()) &&
               !m_einstellungen.datenart.empty()) {
        steuerung->setText1(m_einstellungen.datenart);
    } else {
        steuerung->setText1(name);
    }
    if (m_einstellungen.kuvo && m_ziele.kuvoDaten != nullptr) {
        if (kuvoId != nullptr && !kuvoId->empty()) {
            m_ziele.kuvoDaten->setKuvoId(*kuvoId);
        }
        if (verifikationsId != nullptr && !verifikationsId->empty()) {
            m_ziele.kuvoDaten->setVerifikationsId(*verifikationsId);
        }
    }
    for (const std::string* bekannt : {version, art, kuvoId, verifikationsId}) {
        erlaubt += bekannt != nullptr ? 1 : 0;
    }
    if (attribute.size() > erlaubt) {
        warne(QXMLReader::WARNUNG_UNGUELTIGE_ATTRIBUTE, QXMLReader::TEXT_UNGUELTIGE_ATTRIBUTE);
    }
}

void QXMLNutzdatenHandler::leseAnhaengeAttribute(const std::vector<Attribut>& attribute) {
    const Attribut* version = nullptr;
    for (const auto& a : attribute) {
        if (a.name == "version" && a.uri != SCHEMA_INSTANZ) {
            version = &a;
        }
    }
    if (version == nullptr || version->wert.empty()) {
        warne(QXMLReader::WARNUNG_ANHAENGE_VERSION_FEHLT, QXMLReader::TEXT_ANHAENGE_VERSION_FEHLT);
    } else if (attribute.size() < 2) {
        m_ziele.steuerungsInformation->setDritterWert(version->wert);
        merkeDritterWert();
    } else {
        warne(QXMLReader::WARNUNG_UNGUELTIGE_ATTRIBUTE, QXMLReader::TEXT_UNGUELTIGE_ATTRIBUTE);
    }
}

void QXMLNutzdatenHandler::lesePfadAttribute(const std::vector<Attribut>& attribute) {
    std::size_t erlaubt = 0;
    for (const auto& a : attribute) {
        if (a.uri == SCHEMA_INSTANZ) {
            continue;
        }
        if (a.name == "alias" && !m_alias) {
            m_alias = a.wert;
            ++erlaubt;
        } else if (a.name == "referenzId" && !m_referenzId) {
            m_referenzId = a.wert;
            ++erlaubt;
        }
    }
    if (attribute.size() > erlaubt) {
        warne(QXMLReader::WARNUNG_UNGUELTIGE_ATTRIBUTE, QXMLReader::TEXT_UNGUELTIGE_ATTRIBUTE);
    }
}

void QXMLNutzdatenHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                                        const xc::Attributes& attrs) {
    // Checked first, so a hostile nesting costs nothing but this count.
    if (++m_tiefe > m_ziele.maxTiefe) {
        verweigereTiefe();
    }
    m_zeichen.leeren();
    if (istText(localname, NUTZDATEN)) {
        return;
    }
    m_name.clear();
    m_transcoder.appendUtf8(m_name, localname);
    m_blatt = true;
    const std::vector<Attribut> attribute = leseAttribute(attrs);
    if (m_wurzelErwartet) {
        leseWurzelAttribute(m_name, attribute);
        m_wurzelErwartet = false;
        if (!m_einstellungen.wurzelAlsPfad) {
            return;
        }
        m_alias.reset();
        m_referenzId.reset();
        if (!m_einstellungen.wurzelPfadName.empty() && m_name != ANHAENGE) {
            m_name = m_einstellungen.wurzelPfadName;
        }
    } else if (m_name == ANHAENGE) {
        m_alias.reset();
        m_referenzId.reset();
        leseAnhaengeAttribute(attribute);
    } else {
        m_alias.reset();
        m_referenzId.reset();
        lesePfadAttribute(attribute);
    }
    oeffnePfadElement(namensId(m_name));
}

uint32_t QXMLNutzdatenHandler::namensId(const std::string& name) {
    const auto [eintrag, neu] = m_namensIds.try_emplace(name, static_cast<uint32_t>(m_namen.size()));
    if (neu) {
        m_namen.push_back(name);
        m_zaehler.emplace_back();
    }
    return eintrag->second;
}

int32_t QXMLNutzdatenHandler::zaehleKind(uint32_t id) {
    const uint64_t eltern = m_ebenen.empty() ? 0 : m_ebenen.back().serie;
    Zaehler& zaehler = m_zaehler[id];
    if (zaehler.eltern == eltern) {
        return ++zaehler.anzahl;
    }
    const bool vorfahrOffen = zaehler.elternTiefe == 0 || (zaehler.elternTiefe <= m_ebenen.size() &&
                                                           m_ebenen[zaehler.elternTiefe - 1].serie == zaehler.eltern);
    if (vorfahrOffen && zaehler.anzahl > 0) {
        m_ebenen.back().verdeckt.emplace_back(id, zaehler);
    }
    zaehler = Zaehler{eltern, m_ebenen.size(), 1};
    return 1;
}

void QXMLNutzdatenHandler::oeffnePfadElement(uint32_t id) {
    const int32_t index = zaehleKind(id);
    const std::size_t laengeDavor = m_pfad.size();
    m_pfad += '/';
    m_pfad += m_namen[id];
    m_indizes.push_back(index);
    m_ebenen.push_back(Ebene{id, ++m_serien, laengeDavor, {}});
}

void QXMLNutzdatenHandler::schliessePfadElement() {
    Ebene& ebene = m_ebenen.back();
    for (auto it = ebene.verdeckt.rbegin(); it != ebene.verdeckt.rend(); ++it) {
        m_zaehler[it->first] = it->second;
    }
    m_pfad.resize(ebene.pfadLaengeDavor);
    m_indizes.pop_back();
    m_ebenen.pop_back();
}

void QXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    // Once a child has ended, the open element is a container, and the root is no path
    // element: their text is never a value.
    if (m_blatt && !m_ebenen.empty()) {
        m_zeichen.anhaengen(chars, length, m_transcoder);
    }
}

void QXMLNutzdatenHandler::fuegeWertHinzu() {
    if (m_ebenen.empty()) {
        return;
    }
    // Attachments of a newer version sit one level deeper; only then are path and indices copied.
    std::string tieferName;
    std::vector<int32_t> tiefereIndizes;
    const bool tiefer = m_anhaengeTiefer && m_namen[m_ebenen.front().id] == ANHAENGE;
    if (tiefer) {
        tieferName = "/" + ANHAENGE + m_pfad;
        tiefereIndizes = m_indizes;
        tiefereIndizes.insert(tiefereIndizes.begin() + 1, 1);
    }
    const std::string& name = tiefer ? tieferName : m_pfad;
    const std::vector<int32_t>& indizes = tiefer ? tiefereIndizes : m_indizes;
    if (m_logger.isDebugEnabled()) {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        text << "Fuege Element '" << oska::util::quoteForMessage(name) << "' mit Indices [";
        for (std::size_t i = 0; i < indizes.size(); ++i) {
            text << (i == 0 ? "" : ",") << indizes[i];
        }
        text << "] und Wert hinzu.";
        m_logger.debug(text.str());
    }
    const LaufenderIdentifier identifier(name, indizes);
    m_ziele.daten->addWert(identifier, m_zeichen.text());
    if (m_ziele.aliasDaten != nullptr && m_alias && !m_alias->empty()) {
        m_ziele.aliasDaten->addWert(identifier, *m_alias);
    }
    if (m_einstellungen.kuvo && m_ziele.kuvoDaten != nullptr && m_referenzId && !m_referenzId->empty()) {
        m_ziele.kuvoDaten->setWert(identifier, *m_referenzId);
    }
}

void QXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    if (m_tiefe > 0) {
        --m_tiefe;
    }
    if (istText(localname, NUTZDATEN)) {
        return;
    }
    if (m_blatt) {
        fuegeWertHinzu();
    }
    m_blatt = false;
    m_zeichen.leeren();
    m_alias.reset();
    m_referenzId.reset();
    if (!m_ebenen.empty()) {
        schliessePfadElement();
    }
}

void QXMLNutzdatenHandler::warning(const xc::SAXParseException& exc) {
    if (m_logger.isWarnEnabled()) {
        m_logger.warn(m_transcoder.toUtf8(exc.getMessage()));
    }
}

void QXMLNutzdatenHandler::error(const xc::SAXParseException& exc) {
    if (m_logger.isErrorEnabled()) {
        m_logger.error(m_transcoder.toUtf8(exc.getMessage()));
    }
}

void QXMLNutzdatenHandler::fatalError(const xc::SAXParseException& exc) {
    if (m_logger.isErrorEnabled()) {
        m_logger.error(m_transcoder.toUtf8(exc.getMessage()));
    }
    throw xc::SAXParseException(exc);
}

void QXMLNutzdatenHandler::verweigere(const char* meldung) const {
    const std::u16string text = m_transcoder.toUtf16(meldung);
    throw xc::SAXParseException(reinterpret_cast<const XMLCh*>(text.c_str()), nullptr, nullptr, 0, 0);
}

void QXMLNutzdatenHandler::verweigereTiefe() const {
    std::vector<std::string> namen;
    // One name more than shown, so the text says whether the path goes on.
    for (std::size_t i = 0; i < m_ebenen.size() && i <= TIEFE_MELDUNG_NAMEN; ++i) {
        namen.push_back(m_namen[m_ebenen[i].id]);
    }
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "Die Nutzdaten sind tiefer verschachtelt als " << m_ziele.maxTiefe << " Ebenen (bei "
         << oska::util::leadingPath(namen, TIEFE_MELDUNG_NAMEN) << ")";
    verweigere(text.str().c_str());
}

void QXMLNutzdatenHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    verweigere("Dokumenttypdeklarationen werden nicht unterstuetzt");
}

xc::InputSource* QXMLNutzdatenHandler::resolveEntity(const XMLCh* const, const XMLCh* const) {
    verweigere("Externe Entitaeten werden nicht aufgeloest");
}

} // namespace sorvikrules_52_0
