#pragma once

// Partially known dates (an unknown day or month written "00", an unknown year
// "0000"), date completion and the splitting of date ranges. All functions work
// on (value, pattern) pairs and change them in place where they complete parts.

#include "rules-runtime/meta/DatumsMuster.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

// Kind of partial knowledge of a date format.
enum TeilbekanntheitsArt : uint32_t {
    BEKANNT = 0,        // "Bekannt"
    TAG_OPTIONAL = 1,   // "TagOptional"
    MONAT_OPTIONAL = 2, // "MonatOptional"
    JAHR_OPTIONAL = 3,  // "JahrOptional"
};

// A date part: its component letter and its unknown marker.
struct DatumsBestandteil {
    char buchstabe;
    const char* unbekannt;

    static const DatumsBestandteil TAG;
    static const DatumsBestandteil MONAT;
    static const DatumsBestandteil JAHR;
    static const DatumsBestandteil STUNDE;

    bool operator==(const DatumsBestandteil& o) const { return buchstabe == o.buchstabe; }
};

// The bound of a period to which a partially known date is completed.
class DatumsGrenze {
public:
    static const DatumsGrenze ANFANG; // code 0
    static const DatumsGrenze ENDE;   // code 1

    static const DatumsGrenze& waehle(bool anfang) { return anfang ? ANFANG : ENDE; }
    int64_t getWert() const { return m_wert; }
    bool operator==(const DatumsGrenze& o) const { return m_wert == o.m_wert; }

private:
    constexpr explicit DatumsGrenze(int64_t wert) : m_wert(wert) {}
    int64_t m_wert;
};

// "01" for ANFANG, "12" for ENDE.
std::string getMonatText(const DatumsGrenze& grenze);

std::string getBestandteilText(const DatumsPaar& paar, const DatumsBestandteil& teil);
bool istBestandteilUnbekannt(const DatumsPaar& paar, const DatumsBestandteil& teil);
bool ersetzeBestandteil(DatumsPaar& paar, const DatumsBestandteil& teil, const std::string& text);
bool ersetzeUnbekanntenBestandteil(DatumsPaar& paar, const DatumsBestandteil& teil, const std::string& text);
// Fills unknown day, month and year ("01", "01", "2000") for parsing and lists them.
void ersetzeUnbekannteBestandteile(DatumsPaar& paar, std::vector<DatumsBestandteil>& ersetzt);
void setzeUnbekannteBestandteileZurueck(DatumsPaar& paar, const std::vector<DatumsBestandteil>& ersetzt);
// 0, or the formal-error code (54 to 63) of a rule for unknown parts that fails.
int32_t pruefeTeilbekanntesDatum(const DatumsPaar& paar, uint32_t art);
void ergaenzeTeilbekanntesDatum(DatumsPaar& paar, const DatumsGrenze& grenze);
bool istJahrUnbekannt(const DatumsPaar& paar);
void ergaenzeJahr(DatumsPaar& paar, uint32_t jahr);
void ergaenzeMonatUndTag(DatumsPaar& paar, const DatumsGrenze& grenze);
void gleicheAbschliessendenTrennerAn(DatumsPaar& paar);
// Prepares a value written in presentation form for parsing.
void passeWertAn(DatumsPaar& paar, const std::string& gespeichertesMuster, int32_t abschliessenderPunkt,
                 uint32_t jahr);
// Not-a-date-time on any failure.
Zeitpunkt parseDatumMitJahr(DatumsPaar paar, uint32_t jahr);
Zeitpunkt parseErgaenztesDatum(DatumsPaar paar, const DatumsGrenze& grenze, uint32_t jahr);
// Point in time by which a possibly partially known date sorts.
Zeitpunkt getVergleichszeitpunkt(const DatumsPaar& paar);

// The two parts of a range text split at the (one-character) separator.
std::pair<std::string, std::string> teileDatumBereich(const std::string& wert, const std::string& trenner);
// The years of both parts of a range written without year.
std::pair<uint32_t, uint32_t> ermittleBereichsJahre(const std::string& muster,
                                                    const std::pair<std::string, std::string>& teile,
                                                    uint32_t bereichsArt, uint32_t bezugsjahr,
                                                    int32_t abschliessenderPunkt);
bool istEndeVorAnfangOhneJahr(const std::string& teil1, const std::string& teil2, const std::string& muster,
                              int32_t abschliessenderPunkt, uint32_t bereichsArt);
std::pair<DatumsPaar, DatumsPaar> zerlegeDatumBereich(const std::string& wert, const std::string& trenner,
                                                      const std::string& muster, int32_t abschliessenderPunkt,
                                                      uint32_t bezugsjahr, uint32_t bereichsArt);

} // namespace sorvikrules_52_0
