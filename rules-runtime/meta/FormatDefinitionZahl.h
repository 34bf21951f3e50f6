#pragma once

// Format of numeric fields: plain numbers ("Zahl") and money amounts with or
// without cents ("GeldBetragMitCent", "GeldBetragOhneCent").

#include "rules-runtime/core/values/RationalNumber.h"
#include "rules-runtime/meta/DezimalMuster.h"
#include "rules-runtime/meta/IFormatDefinition.h"

#include <optional>

namespace sorvikrules_52_0 {

struct ZahlFormatRecord;

class FormatDefinitionZahl : public IFormatDefinition {
public:
    explicit FormatDefinitionZahl(const ZahlFormatRecord& record);

    int32_t validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override;
    std::string getNullwert(const IMetaDataValidierung& meta, const DarstellungsParameter& parameter) const override;
    int32_t getTyp() const override { return 0; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung, bool inDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string& a, const std::string& b) const override;

    bool istNegativErlaubt() const { return m_negativErlaubt; }
    const std::string& getFeldtyp() const { return m_feldtyp; }

private:
    // The rule that a value breaks: selects error key and standard text.
    enum class Regel {
        UngueltigeZeichen = 1, ZuLang, MitVorzeichen, MitPlus, IstNull, FuehrendeNullen, HatDezimalTrenner,
        OhneDezimalTrenner, ZuvieleVorkommastellen, FalscheNachkommastellen, NullMitVorzeichen, ZuKurz, ZuKlein,
        ZuGross, StelligkeitZuLang
    };
    // The first rule that the value breaks, if any.
    std::optional<Regel> ersteVerletzteRegel(const std::string& wert, char trenner) const;
    int32_t fehlercode(Regel regel) const;
    std::string fehlertext(Regel regel, char trenner) const;

    std::string m_feldtyp;
    bool m_negativErlaubt;
    bool m_nullErlaubt;
    bool m_fuehrendeNullenErlaubt;
    bool m_geldBetrag;
    int32_t m_maxVorkommastellen;
    int32_t m_nachkommastellen;
    int32_t m_maxNachkommastellen;
    int32_t m_minLaengeGeprueft;
    int32_t m_maxLaengeGeprueft;
    std::string m_minWertText;
    std::string m_maxWertText;
    std::optional<RationalNumber> m_minWert;
    std::optional<RationalNumber> m_maxWert;
    // Decimal shapes per separator code (0 '.', 1 ','); empty when not built.
    DezimalMuster m_festeNachkommastellen[2];
    DezimalMuster m_optionaleNachkommastellen[2];
    DezimalMuster m_bereichNachkommastellen[2];
    DezimalMuster m_vorkommaMuster;
    std::string m_nullen;
    Metadatenwerte m_werte;
};

} // namespace sorvikrules_52_0
