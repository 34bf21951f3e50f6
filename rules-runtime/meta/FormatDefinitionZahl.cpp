/*
 * Checks number and money fields against the limits of their record and turns the first broken
 * rule into a message. The constructor prepares the patterns and bounds; validiere picks the
 * decimal separator, asks ersteVerletzteRegel for the rule, and gets the error key from
 * schluesselZu and the text from fehlertext, which takes its number from fehlercode. The remaining
 * methods build the field's zero value, exchange separators for presentation and compare by
 * numeric value.
 */
#include "rules-runtime/meta/FormatDefinitionZahl.h"

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/facades/FeldPruefKontext.h"
#include "rules-runtime/core/facades/FormalFehlerMeldung.h"
#include "rules-runtime/core/interfaces/IErgebnis.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/core/support/RuntimeStringUtils.h"
#include "rules-runtime/fieldtypes/Pattern.h"
#include "rules-runtime/meta/DefaultFehlerLookup.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <boost/algorithm/string/replace.hpp>

#include <algorithm>

namespace sorvikrules_52_0 {

namespace {

// The whole value has the shape "[+][0-9]+(T[0-9]+)?" (with plus) or "[-]?[0-9]+(T[0-9]+)?",
// T being "." for trenner code 0 and "," otherwise; checked by hand, as it is asked of every number.
bool hatZahlForm(const std::string& v, int32_t trennerCode, bool mitPlus) {
    const char trenner = trennerCode == 0 ? '.' : ',';
    std::size_t i = 0;
    if (mitPlus) {
        if (v.empty() || v[0] != '+') {
            return false;
        }
        i = 1;
    } else if (!v.empty() && v[0] == '-') {
        i = 1;
    }
    // Moves the shared position i and wants at least one digit, so .5 fails at the first call and
    // 5. at the second.
    const auto ziffern = [&] {
        const std::size_t start = i;
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
            ++i;
        }
        return i > start;
    };
    if (!ziffern()) {
        return false;
    }
    if (i == v.size()) {
        return true;
    }
    if (v[i] != trenner) {
        return false;
    }
    ++i;
    return ziffern() && i == v.size();
}
constexpr std::size_t MAX_STELLEN = 15;

std::string text(const char* t) {
    return t ? std::string(t) : std::string();
}

// The code is the index into the pattern arrays: 0 for the point, 1 for anything else, which
// hatZahlForm reads as a comma.
int32_t trennerCode(char trenner) {
    return trenner != '.' ? 1 : 0;
}

} // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const ZahlFormatRecord& r)
    : m_negativErlaubt(r.negativErlaubt), m_nullErlaubt(r.nullErlaubt),
      m_fuehrendeNullenErlaubt(r.fuehrendeNullenErlaubt), m_geldBetrag(r.geldBetrag),
      m_maxVorkommastellen(r.maxVorkommastellen), m_nachkommastellen(r.nachkommastellen),
      m_maxNachkommastellen(r.maxNachkommastellen), m_minLaengeGeprueft(r.minLaengeGeprueft),
      m_maxLaengeGeprueft(r.maxLaengeGeprueft), m_minWertText(text(r.minWert)), m_maxWertText(text(r.maxWert)) {
    m_feldtyp = !m_geldBetrag ? "Zahl" : r.nachkommastellen != 0 ? "GeldBetragMitCent" : "GeldBetragOhneCent";
    // A maximum without a fixed number of decimals means optional decimals, which the tests below
    // recognise by n == 0. Left at -1 with a maximum of 2, no pattern would be chosen and the
    // decimals would go unchecked.
    if (m_maxNachkommastellen > 0 && m_nachkommastellen < 1) {
        m_nachkommastellen = 0;
    }
    if (!m_minWertText.empty()) {
        m_minWert = RationalNumber(m_minWertText);
    }
    if (!m_maxWertText.empty()) {
        m_maxWert = RationalNumber(m_maxWertText);
    }
    const int32_t n = m_nachkommastellen;
    const int32_t b = m_maxNachkommastellen;
    // n=2, b=-1 asks for exactly 2 decimals, n=0, b=2 makes up to 2 optional, and n=2, b=4 wants 2
    // to 4. With n=b=2 both the fixed and the range pattern are built, and the check uses the
    // range one.
    const bool fest = n > 0 && (b == n || b == -1);
    // Both separators are prepared, as the one in use is known only when a value is checked.
    for (int code = 0; code < 2; ++code) {
        if (fest) {
            m_festeNachkommastellen[code] = DezimalMuster::festeNachkommastellen(code, n);
        }
        if (b > 0 && n == 0) {
            m_optionaleNachkommastellen[code] = DezimalMuster::optionaleNachkommastellen(code, b);
        }
        if (b > 0 && n > 0) {
            m_bereichNachkommastellen[code] = DezimalMuster::bereichNachkommastellen(code, n, b);
        }
    }
    // With 0 the pattern stays empty and the check rejects every value that gets that far, since
    // the number shape demands a digit before the separator anyway; -1 means no limit.
    if (m_maxVorkommastellen > 0) {
        m_vorkommaMuster = DezimalMuster::ganzzahl(m_maxVorkommastellen);
    }
    if (fest) {
        m_nullen = std::string(static_cast<std::size_t>(n), '0');
    }
    m_werte[MetaFeld::KEY_MinLaenge] = static_cast<int32_t>(r.minLaenge);
    m_werte[MetaFeld::KEY_MaxLaenge] = static_cast<int32_t>(r.maxLaenge);
    m_werte[MetaFeld::KEY_Nachkommastellen] = static_cast<int32_t>(r.nachkommastellen == -1 ? 0 : r.nachkommastellen);
    m_werte[MetaFeld::KEY_Feldtyp] = m_feldtyp;
}

const boost::any* FormatDefinitionZahl::getWert(const std::string& schluessel) const {
    return suche(m_werte, schluessel);
}

// The order of the tests decides which message appears, and the later ones rely on the shape
// having been settled first. The separator c must be a point or a comma.
std::optional<FormatDefinitionZahl::Regel> FormatDefinitionZahl::ersteVerletzteRegel(const std::string& v,
                                                                                   char c) const {
    const int32_t code = trennerCode(c);
    const bool mitMinus = v.find('-') != std::string::npos;
    const bool mitTrenner = v.find(c) != std::string::npos;
    const int32_t n = m_nachkommastellen;
    const int32_t b = m_maxNachkommastellen;

    // Asked first because +5 would otherwise count as invalid characters. +5x fits neither form
    // and an empty value has no digit, so both end in UngueltigeZeichen.
    if (hatZahlForm(v, code, true)) {
        return Regel::MitPlus;
    }
    if (!hatZahlForm(v, code, false)) {
        return Regel::UngueltigeZeichen;
    }
    // With the shape settled, what is neither minus nor separator is a digit: -12,50 has 4.
    // Leading zeros count too.
    const auto ziffern = static_cast<std::size_t>(
        std::count_if(v.begin(), v.end(), [c](char z) { return z != '-' && z != c; }));
    if (ziffern > MAX_STELLEN) {
        return Regel::StelligkeitZuLang;
    }
    // The shape holds: the value is zero when no digit is another than 0.
    const bool istNull = std::none_of(v.begin(), v.end(), [](char z) { return z >= '1' && z <= '9'; });
    // -0 is an error of its own where zero and negative values are both allowed. Where negatives
    // are forbidden, the next test gives MitVorzeichen, or IstNull for a money field that also
    // forbids zero.
    if (istNull && m_nullErlaubt && m_negativErlaubt && mitMinus) {
        return Regel::NullMitVorzeichen;
    }
    if (!m_negativErlaubt && mitMinus) {
        return istNull && !m_nullErlaubt && m_geldBetrag ? Regel::IstNull : Regel::MitVorzeichen;
    }
    // n = -1 without a maximum meets neither this test nor the next, so the number of decimals is
    // then free.
    if (n == 0 && b < 1 && mitTrenner) {
        return Regel::HatDezimalTrenner;
    }
    if (n > 0 && !mitTrenner) {
        return Regel::OhneDezimalTrenner;
    }
    const DezimalMuster* nachkomma = n > 0 && b == -1   ? &m_festeNachkommastellen[code]
                                   : b > 0 && n == 0 ? &m_optionaleNachkommastellen[code]
                                   : b > 0 && n > 0  ? &m_bereichNachkommastellen[code]
                                                     : nullptr;
    if (nachkomma != nullptr && !nachkomma->passt(v)) {
        return Regel::FalscheNachkommastellen;
    }
    if (m_maxVorkommastellen >= 0) {
        // The part before the separator keeps its minus; without a separator find gives npos and
        // the part is the whole value.
        const std::string_view vorkomma = std::string_view(v).substr(0, v.find(c));
        if (m_vorkommaMuster.leer() || !m_vorkommaMuster.passt(vorkomma)) {
            return Regel::ZuvieleVorkommastellen;
        }
    }
    if (istNull && !m_nullErlaubt) {
        return Regel::IstNull;
    }
    if (!m_fuehrendeNullenErlaubt) {
        // A leading 0 may stand alone or before the separator: 0 and 0,5 pass, while 05, 00 and
        // -05 do not.
        const std::size_t p = !v.empty() && (v[0] == '+' || v[0] == '-') ? 1 : 0;
        if (p + 1 < v.size() && v[p] == '0' && v[p + 1] != c) {
            return Regel::FuehrendeNullen;
        }
    }
    // Sign and separator count towards the length: -1,50 has 5.
    const auto laenge = static_cast<int32_t>(v.size());
    if (m_minLaengeGeprueft != -1 && laenge < m_minLaengeGeprueft) {
        return Regel::ZuKurz;
    }
    if (m_maxLaengeGeprueft != -1 && laenge > m_maxLaengeGeprueft) {
        return Regel::ZuLang;
    }
    if (!m_minWert && !m_maxWert) {
        return std::nullopt;
    }
    // Only values of at most 15 digits are parsed, so the fraction stays within 64 bits.
    const RationalNumber x(v);
    // Both bounds belong to the allowed range: with a minimum of 10 the value 10 passes.
    if (m_minWert && x < *m_minWert) {
        return Regel::ZuKlein;
    }
    if (m_maxWert && x > *m_maxWert) {
        return Regel::ZuGross;
    }
    return std::nullopt;
}

// For many rules s moves to the neighbouring code when negative values are allowed:
// UngueltigeZeichen in a money field with 2 decimals gives 34, or 35 with negatives. A money field
// with 3 decimals takes the last column.
int32_t FormatDefinitionZahl::fehlercode(Regel regel) const {
    const int32_t s = m_negativErlaubt ? 1 : 0;
    const int32_t n = m_nachkommastellen;
    const int32_t b = m_maxNachkommastellen;
    // Codes for (plain number, money with 2 decimals, other money); -1: chosen below.
    struct Codes {
        int32_t zahl, geld2, geld;
    };
    Codes c{};
    switch (regel) {
    case Regel::UngueltigeZeichen:
    case Regel::OhneDezimalTrenner:
    case Regel::FalscheNachkommastellen: c = {-1, 34 + s, 22 + s}; break;
    case Regel::ZuLang: c = {19, 43, 31}; break;
    case Regel::MitVorzeichen: c = {7, 36, 24}; break;
    case Regel::MitPlus: c = {7 + s, 36 + s, 24 + s}; break;
    case Regel::IstNull: c = {15 + s, 15 + s, 15 + s}; break;
    case Regel::FuehrendeNullen: c = {17, 41, 29}; break;
    case Regel::HatDezimalTrenner: c = {9, 34, 22 + s}; break;
    case Regel::ZuvieleVorkommastellen: c = {(n == 0 && b < 1 ? 13 : 11) + s, 39 + s, 27 + s}; break;
    case Regel::NullMitVorzeichen: c = {10, 38, 26}; break;
    case Regel::ZuKurz: c = {18, 42, 30}; break;
    case Regel::ZuKlein: c = {20, 44, 32}; break;
    case Regel::ZuGross: c = {21, 45, 33}; break;
    case Regel::StelligkeitZuLang: return 6;
    }
    if (m_geldBetrag) {
        return n == 2 ? c.geld2 : c.geld;
    }
    if (c.zahl != -1) {
        return c.zahl;
    }
    // Plain numbers choose by their decimals: n=0, b=-1 gives 1; n=0, b=2 gives 4; n=2 with b=-1
    // or b=2 gives 2, or 3 with negatives; n=-1 without a maximum gives 5.
    if (n == 0 && (b == 0 || b == -1)) {
        return 1;
    }
    if (b > 0 && b != n) {
        return 4;
    }
    if (n < 1 || (b != n && b != -1)) {
        return 5;
    }
    return 2 + s;
}

std::string FormatDefinitionZahl::fehlertext(Regel regel, char c) const {
    std::string t = getDefaultFehlerLookup().getFehlertext(fehlercode(regel));
    // Here the length placeholder means the fixed 15 digits, so the text must be finished before
    // the general replacement puts in the field's own limit.
    if (regel == Regel::StelligkeitZuLang) {
        boost::algorithm::replace_all(t, "<maxLength>", std::to_string(MAX_STELLEN));
        return t;
    }
    // Bounds are kept with a point and shown with the separator in use: 1000.50 becomes 1000,50.
    const auto wertText = [c](const std::string& w) { return c != '.' ? replaceChar(w, '.', c) : w; };
    boost::algorithm::replace_all(t, "<decimalSeparatorInvalid>", c == '.' ? "Kommata" : "Punkte");
    boost::algorithm::replace_all(t, "<decimalSeparator>", std::string(1, c));
    boost::algorithm::replace_all(t, "<zeros>", m_nullen);
    boost::algorithm::replace_all(t, "<numberOfDecimalPlaces>", std::to_string(m_nachkommastellen));
    boost::algorithm::replace_all(t, "<maxNumberOfDecimalPlaces>", std::to_string(m_maxNachkommastellen));
    boost::algorithm::replace_all(t, "<numberOfDigitsBeforeDecimalPoint>", std::to_string(m_maxVorkommastellen));
    boost::algorithm::replace_all(t, "<minLength>", std::to_string(m_minLaengeGeprueft));
    boost::algorithm::replace_all(t, "<maxLength>", std::to_string(m_maxLaengeGeprueft));
    boost::algorithm::replace_all(t, "<minValue>", wertText(m_minWertText));
    boost::algorithm::replace_all(t, "<maxValue>", wertText(m_maxWertText));
    return t;
}

namespace {

// The numeric value of Regel is the index, so the table must follow the order of that enum; slot 0
// is null and must not be asked for. A new rule needs its entry here and its code in fehlercode.
const std::string& schluesselZu(int regel) {
    static const std::string* const SCHLUESSEL[] = {
        nullptr,
        &IFormaleFehlerConstants::zahlHatUngueltigeZeichen,
        &IFormaleFehlerConstants::zahlZuLang,
        &IFormaleFehlerConstants::zahlMitVorzeichen,
        &IFormaleFehlerConstants::zahlMitPlus,
        &IFormaleFehlerConstants::zahlIstNull,
        &IFormaleFehlerConstants::zahlHatFuehrendeNullen,
        &IFormaleFehlerConstants::zahlHatDezimalTrenner,
        &IFormaleFehlerConstants::zahlOhneDezimalTrenner,
        &IFormaleFehlerConstants::zahlZuvieleVorkommastellen,
        &IFormaleFehlerConstants::zahlFalscheAnzahlNachkommastellen,
        &IFormaleFehlerConstants::zahlNullEnthaeltVorzeichen,
        &IFormaleFehlerConstants::zahlZuKurz,
        &IFormaleFehlerConstants::zahlZuKlein,
        &IFormaleFehlerConstants::zahlZuGross,
        &IFormaleFehlerConstants::stelligkeitZuLang,
    };
    return *SCHLUESSEL[regel];
}

} // namespace

int32_t FormatDefinitionZahl::validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const {
    const std::string& v = kontext.getWert();
    const DarstellungsInformation* darstellung = kontext.getDarstellungsInformation();
    const char c = darstellung ? darstellung->getDezimaltrenner() : meta.getDezimaltrenner();
    const std::optional<Regel> regel = ersteVerletzteRegel(v, c);
    if (!regel) {
        return 0;
    }
    const std::string& schluessel = schluesselZu(static_cast<int>(*regel));
    std::string t = fehlertext(*regel, c);
    // A plus sign does not go through meldeFormalenFehler: the field names are put into the text
    // here, and the error goes straight to the result with the suppression flag.
    if (*regel != Regel::MitPlus) {
        return meldeFormalenFehler(schluessel, t, kontext);
    }
    if (kontext.getDaten() != nullptr && kontext.getIdentifier() != nullptr) {
        t = ersetzeFeldnamen(t, *kontext.getDaten(), *kontext.getIdentifier());
    }
    return meldeFormalenFehlerAn(*kontext.getErgebnis(), schluessel, *kontext.getIdentifier(), t,
                                 kontext.istFehlerUnterdrueckt());
}

std::string FormatDefinitionZahl::getNullwert(const IMetaDataValidierung& meta,
                                              const DarstellungsParameter& parameter) const {
    // m_nullen is filled just for a fixed number of decimals: 2 give 0,00 or 0.00, while optional
    // decimals give a plain 0.
    if (m_nullen.empty()) {
        return "0";
    }
    const DarstellungsInformation darstellung(meta.getDezimaltrenner(), parameter, meta.getVZJahr());
    return "0" + std::string(1, darstellung.getDezimaltrenner()) + m_nullen;
}

std::string FormatDefinitionZahl::konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                                              bool inDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty() || !darstellung.istDezimaltrennerAngegeben()) {
        return wert;
    }
    const char standard = darstellung.getStandardDezimaltrenner();
    const char eigener = darstellung.getDezimaltrenner();
    // With a standard comma and an own point, 1,5 becomes 1.5 for presentation and 1,5 again on
    // the way back.
    return inDarstellung ? replaceChar(wert, standard, eigener) : replaceChar(wert, eigener, standard);
}

// 9 comes before 10 and 1.50 equals 1.5, unlike in a text comparison. Both texts must be readable
// as numbers.
int32_t FormatDefinitionZahl::vergleiche(const std::string& a, const std::string& b) const {
    const RationalNumber x(a);
    const RationalNumber y(b);
    return x < y ? -1 : y < x ? 1 : 0;
}

} // namespace sorvikrules_52_0
