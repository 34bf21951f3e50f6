#pragma once

// The date part of a caller's presentation settings: separator, order of the
// parts and optional leading zeros ("DatumTrenner", "DatumBereichTrenner",
// "DatumReihenfolge", "DatumNullenOptional"), with the conversions of dates and
// date ranges between stored form and presentation form.

#include "rules-runtime/meta/TeilbekanntesDatum.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

class DarstellungsParameter;

class DatumsDarstellung {
public:
    // Checks the settings; UngueltigeDarstellungsInformationException on a fault.
    DatumsDarstellung(uint32_t bezugsjahr, const DarstellungsParameter& parameter);

    std::string getDatumBereichTrenner(const std::string& standardTrenner) const;
    std::string getDarstellungsMuster(const std::string& muster) const;
    int32_t brauchtAbschliessendenPunkt(const std::string& muster) const;
    std::string konvertiereInIntern(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string konvertiereInDarstellung(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string konvertiereBereichInIntern(const std::string& wert, const std::string& muster,
                                           const std::string& trenner, uint32_t bereichsArt) const;
    std::string konvertiereBereichInDarstellung(const std::string& wert, const std::string& muster,
                                                const std::string& trenner, uint32_t bereichsArt) const;
    int32_t getMaxLaengeDatum(const std::string& muster) const;
    int32_t getMinLaengeDatum(const std::string& muster) const;
    int32_t getMaxLaengeDatumBereich(const std::string& muster, const std::string& trenner) const;
    int32_t getMinLaengeDatumBereich(const std::string& muster, const std::string& trenner) const;

private:
    // One date converted from the pattern 'von' into the pattern 'nach'.
    std::string konvertiere(const std::string& wert, const std::string& von, const std::string& nach,
                            bool teilbekannt, uint32_t jahr) const;

    std::string m_datumTrenner;
    std::string m_datumBereichTrenner;
    std::vector<DatumsBestandteil> m_reihenfolge;
    bool m_nullenOptional = false;
    uint32_t m_bezugsjahr;
};

} // namespace sorvikrules_52_0
