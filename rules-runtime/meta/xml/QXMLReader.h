#pragma once

// Generic reader of the tax XML payload: every leaf element becomes one value
// under its element path and one repetition index per path level; the root's
// header attributes go to the steering information and the KUVO data.

#include "rules-runtime/meta/xml/IXMLReader.h"

#include <string>
#include <string_view>

namespace sorvikrules_52_0 {

class QXMLReader : public IXMLReader {
public:
    // Warning keys and texts.
    inline static const std::string WARNUNG_VERSION_FEHLT{"VersionNotSet"};
    inline static const std::string TEXT_VERSION_FEHLT{"The version information for the model is not set."};
    inline static const std::string WARNUNG_UNGUELTIGE_ATTRIBUTE{"InvalidAttributesPresent"};
    inline static const std::string TEXT_UNGUELTIGE_ATTRIBUTE{
        "There are XML elements with additional invalid attributes."};
    inline static const std::string WARNUNG_ANHAENGE_VERSION_FEHLT{"AnhaengeVersionNotSet"};
    inline static const std::string TEXT_ANHAENGE_VERSION_FEHLT{"The version for the root group 'Anhaenge' is not set."};

    // datenart: reported as the data type when the root has no "art" and the root
    // flag is set or the marker text is not empty. wurzelAlsPfad: the root element
    // is a path element too (under wurzelPfadName when that is not empty).
    // umhuellen: the payload is read as if enclosed in "<Nutzdaten>". kuvo: the
    // KUVO attributes are stored.
    QXMLReader(std::string datenart, std::string markierung, bool wurzelAlsPfad, std::string wurzelPfadName,
               bool umhuellen, bool kuvo);
    QXMLReader(bool wurzelAlsPfad, bool kuvo);
    explicit QXMLReader(bool wurzelAlsPfad);

    // std::runtime_error for an empty payload; XMLException "Fehler beim Parsen des
    // qXMLs: ..." when the payload cannot be parsed or a target fails. Values added
    // before a parse error stay in the targets. Needs an initialised Xerces platform.
    void read(std::string_view nutzdaten, XMLReaderDaten& ziele, ILogger& logger,
              XMLReaderWarnungen& warnungen) const override;
    // The same read fed with events; nullptr for a reader that encloses the payload.
    std::unique_ptr<IXMLLesung> beginne(XMLReaderDaten& ziele, ILogger& logger,
                                        XMLReaderWarnungen& warnungen) const override;

    struct Einstellungen {
        std::string datenart;
        std::string markierung;
        bool wurzelAlsPfad;
        std::string wurzelPfadName;
        bool umhuellen;
        bool kuvo;
    };

private:
    Einstellungen m_einstellungen;
};

} // namespace sorvikrules_52_0
