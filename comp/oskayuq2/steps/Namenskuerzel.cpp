/*
 * Turns a business name into a key of exactly n characters by working on one upper-cased copy.
 * Stop words go first, then separators, then "SCH" is shortened, and the letters left are picked
 * in two passes. With n = 4, "Müller GmbH" becomes "MÜLLER" and then "MLLR"; the Ü is in neither
 * letter set and drops out.
 */
#include "comp/oskayuq2/steps/Namenskuerzel.h"

#include <string_view>

#include "util/utf8str/CaseMapping.h"
#include "util/utf8str/Utf8Edit.h"

namespace oska::yuq2 {
namespace utf8 = util::utf8str;

namespace {

// In this order: a longer entry goes before a shorter one that it contains.
constexpr const char* STOPPWOERTER[] = {
    "& PARTNER", "& SÖHNE", "AKTIENGESELLSCHAFT", "ARBEITSGEMEINSCHAFT", "ARCHITEKTENGEMEINSCHAFT", "ARGE",
    "AUTOHAUS", "BAVARIA", "BGB-GESELLSCHAFT", "DRES.", "DR.", "ERBENGEMEINSCHAFT", "FIRMA", "FONDS", "FOND", "GBR",
    "GDBR", "GEBR.", "GEBRÜDER", "GEMEINDE", "GMBH & CO KG", "GMBH", "GRUNDSTÜCKSGEMEINSCHAFT", "HAUSGEMEINSCHAFT",
    "HAUSVERWALTUNG", "IMMOBILIENFOND", "IMMOBILIENGESELLSCHAFT", "KANZLEI", "KG", "KLINIKUM", "LABORGEMEINSCHAFT",
    "MARKT", "MIETPOOLGESELLSCHAFT", "MODERNISIERUNG", "NORDBAYERISCHE", "NORDDEUTSCHE", "OBJEKTGESELLSCHAFT",
    "RADIO", "SANIERUNGSOBJEKT", "SANIERUNG", "SOZIETÄT", "STADT", "STEUERBERATER", "STEUERBERATUNGSGESELLSCHAFT",
    "STUDIO", "SÜDBAYERISCHE", "SÜDDEUTSCHE", "SÜDMILCH", "TERRAPLAN", "TERRA", "THESAURUS", "UNIVERSAL",
    "UNIVERSA", "UNI", "VEREIN DER", "VEREIN FÜR", "VERLAG", "VERMIETUNGSPOOL", "VERMÖGENSVERWALTUNG",
    "VERWALTUNGSGESELLSCHAFT", "WOHNBAU", "WOHNUNGSEIGENTÜMERGEMEINSCHAFT", "WOHNUNGSEIGENTÜMER-GEMEINSCHAFT",
    "ZWECKBAU", "ZWECKVERBAND", "AG", "BAYERISCHE", "GEMEINSCHAFT"};

constexpr std::string_view KONSONANTEN = "BCDFGHJKLMNPQRSTVWXYZ";
constexpr std::string_view VOKALE = "AEIOU";

bool istIn(std::string_view menge, char c) { return menge.find(c) != std::string_view::npos; }

} // namespace

std::string bildeNamenskuerzel(const std::string& text, std::size_t n)
{
    std::string s = utf8::toUpperUtf8(text);
    for (const char* wort : STOPPWOERTER)
        s = utf8::replaceAll(s, wort, " ");
    // Must follow the stop words, since entries such as "DR." and "BGB-GESELLSCHAFT" match only
    // while their separators are still there.
    for (char c : {' ', '-', '.'})
        s = utf8::removeChar(s, static_cast<utf8::CodePoint>(c));
    // Y counts as a consonant below, so the sound takes one place: "SCHMIDT" gives Y, M, D, T.
    s = utf8::replaceAll(s, "SCH", "Y");

    std::string kuerzel;
    for (char c : s)
        if (istIn(KONSONANTEN, c))
            kuerzel += c;
    // Vowels only fill places the consonants left open: "BAUER" with n = 5 gives "BR", then E, U,
    // A, so "BREUA"; with n = 6 an X follows.
    for (auto it = s.rbegin(); kuerzel.size() < n && it != s.rend(); ++it)
        if (istIn(VOKALE, *it))
            kuerzel += *it;
    if (kuerzel.size() < n)
        kuerzel.append(n - kuerzel.size(), 'X');
    // Cuts surplus consonants, as the first pass collects them without regard to n.
    return kuerzel.substr(0, n);
}

} // namespace oska::yuq2
