/*
 * Checks BIC and IBAN texts and answers with 0 for an accepted value or with the code of the first
 * test that failed. Each pruefe narrows down in steps: the overall shape, then the country taken
 * from the text, then, for an IBAN, the country's own pattern and the check digits. Both IBAN
 * checks draw their patterns from the one list IBAN_LAENDER, which is split into tables on first
 * use, and they share the check digit calculation. The country lookups rely on the lists being
 * sorted.
 */
#include "rules-runtime/fieldtypes/BankVerifier.h"

#include "rules-runtime/fieldtypes/Pattern.h"

#include <algorithm>
#include <cstring>
#include <locale>
#include <sstream>
#include <string_view>
#include <vector>

namespace sorvikrules_52_0 {

namespace {

struct LaenderMuster {
    const char* code;
    const char* muster;
};

// Sorted by code; searched by bisection with byte-wise comparison.
const char* findeMuster(const std::vector<LaenderMuster>& tabelle, const std::string& code) {
    // The comparison is true while a row's code is less than the wanted one, so the search stops
    // at the first row that is not less. That may be another country or the end, hence the
    // equality test.
    const auto it = std::lower_bound(std::begin(tabelle), std::end(tabelle), code,
                                     [](const LaenderMuster& z, const std::string& c) { return c.compare(z.code) > 0; });
    return (it != std::end(tabelle) && code == it->code) ? it->muster : nullptr;
}

// Must stay sorted, because pruefe runs std::binary_search on it; a code added out of order could
// make others unfindable.
const char* const BIC_LAENDER[] = {"AD", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
                                   "FI", "FR", "GB", "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT",
                                   "LI", "LT", "LU", "LV", "MC", "MF", "MQ", "MT", "NL", "NO", "PL", "PM",
                                   "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT"};

// Country patterns of the IBAN checks: whether the European check (IBAN) uses
// the row, and in which table of the international check it stands (1 is
// tried before 2; 0 for none). Finland has one row per check.
struct IbanLand {
    const char* code;
    const char* muster;
    bool europaeisch;
    int tabelleInternational;
};

// Rows have to stay in code order, since waehle copies them in sequence and findeMuster bisects
// the result. A code may appear twice only if no table takes both rows, as with FI; otherwise just
// the first would be found. The parts of a pattern add up to the IBAN's length: DE has 2 + 2 + 8 +
// 10 = 22 characters.
const IbanLand IBAN_LAENDER[] = {
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}", true, 2},
    {"AE", "AE[0-9]{2}[0-9]{3}[0-9]{16}", false, 2},
    {"AL", "AL[0-9]{2}[0-9]{8}[a-zA-Z0-9]{16}", false, 2},
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}", true, 1},
    {"AZ", "AZ[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{20}", false, 2},
    {"BA", "BA[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{8}[0-9]{2}", false, 2},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}", true, 1},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}", true, 1},
    {"BH", "BH[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{14}", false, 2},
    {"BR", "BR[0-9]{2}[0-9]{8}[0-9]{5}[0-9]{10}[A-Z]{1}[a-zA-Z0-9]{1}", false, 2},
    {"BY", "BY[0-9]{2}[a-zA-Z0-9]{4}[0-9]{4}[a-zA-Z0-9]{16}", false, 2},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}", true, 1},
    {"CR", "CR[0-9]{2}[0-9]{4}[0-9]{14}", false, 2},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}", true, 1},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}", true, 1},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}", true, 1},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}", true, 1},
    {"DO", "DO[0-9]{2}[a-zA-Z0-9]{4}[0-9]{20}", false, 2},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}", true, 1},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}", true, 1},
    {"FI", "FI[0-9]{2}[0-9]{3}[0-9]{11}", false, 1},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}", true, 0},
    {"FO", "FO[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}", false, 2},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}", true, 1},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}", true, 1},
    {"GE", "GE[0-9]{2}[A-Z]{2}[0-9]{16}", false, 2},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}", true, 1},
    {"GL", "GL[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}", false, 2},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}", true, 1},
    {"GT", "GT[0-9]{2}[a-zA-Z0-9]{4}[a-zA-Z0-9]{20}", false, 2},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}", true, 1},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}", true, 1},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}", true, 1},
    {"IL", "IL[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{13}", false, 2},
    {"IQ", "IQ[0-9]{2}[A-Z]{4}[0-9]{3}[0-9]{12}", false, 2},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}", true, 1},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}", true, 1},
    {"JO", "JO[0-9]{2}[A-Z]{4}[0-9]{4}[a-zA-Z0-9]{18}", false, 2},
    {"KW", "KW[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{22}", false, 2},
    {"KZ", "KZ[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}", false, 2},
    {"LB", "LB[0-9]{2}[0-9]{4}[a-zA-Z0-9]{20}", false, 2},
    {"LC", "LC[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{24}", false, 2},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}", true, 1},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}", true, 1},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}", true, 1},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}", true, 1},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}", true, 1},
    {"MD", "MD[0-9]{2}[a-zA-Z0-9]{2}[a-zA-Z0-9]{18}", false, 2},
    {"ME", "ME[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}", false, 2},
    {"MK", "MK[0-9]{2}[0-9]{3}[a-zA-Z0-9]{10}[0-9]{2}", false, 2},
    {"MR", "MR[0-9]{2}[0-9]{5}[0-9]{5}[0-9]{11}[0-9]{2}", false, 2},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}", true, 1},
    {"MU", "MU[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{12}[0-9]{3}[A-Z]{3}", false, 2},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}", true, 1},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}", true, 1},
    {"PK", "PK[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}", false, 2},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}", true, 1},
    {"PS", "PS[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}", false, 2},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}", true, 1},
    {"QA", "QA[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}", false, 2},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}", true, 1},
    {"RS", "RS[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}", false, 2},
    {"SA", "SA[0-9]{2}[0-9]{2}[a-zA-Z0-9]{18}", false, 2},
    {"SC", "SC[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{16}[A-Z]{3}", false, 2},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}", true, 1},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}", true, 1},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}", true, 1},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}", true, 1},
    {"ST", "ST[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}", false, 2},
    {"SV", "SV[0-9]{2}[A-Z]{4}[0-9]{20}", false, 2},
    {"TL", "TL[0-9]{2}[0-9]{3}[0-9]{14}[0-9]{2}", false, 2},
    {"TN", "TN[0-9]{2}[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}", false, 2},
    {"TR", "TR[0-9]{2}[0-9]{5}[0-9]{1}[a-zA-Z0-9]{16}", false, 2},
    {"UA", "UA[0-9]{2}[0-9]{6}[a-zA-Z0-9]{19}", false, 2},
    {"VA", "VA[0-9]{2}[0-9]{3}[0-9]{15}", true, 0},
    {"VG", "VG[0-9]{2}[A-Z]{4}[0-9]{16}", false, 2},
    {"XK", "XK[0-9]{2}[0-9]{4}[0-9]{10}[0-9]{2}", false, 2},
};

using MusterTabelle = std::vector<LaenderMuster>;

// The rows of one check, sorted by code.
MusterTabelle waehle(bool (*nimmt)(const IbanLand&)) {
    MusterTabelle tabelle;
    for (const auto& land : IBAN_LAENDER) {
        if (nimmt(land)) {
            tabelle.push_back({land.code, land.muster});
        }
    }
    return tabelle;
}

const MusterTabelle& europaeischeTabelle() {
    // A function-local static is built once, on the first call, even when several threads arrive
    // together; the returned reference stays valid afterwards.
    static const MusterTabelle t = waehle([](const IbanLand& l) { return l.europaeisch; });
    return t;
}
const MusterTabelle& internationaleTabelle1() {
    static const MusterTabelle t = waehle([](const IbanLand& l) { return l.tabelleInternational == 1; });
    return t;
}
const MusterTabelle& internationaleTabelle2() {
    static const MusterTabelle t = waehle([](const IbanLand& l) { return l.tabelleInternational == 2; });
    return t;
}

bool passt(const std::string& muster, const std::string& wert) {
    const Pattern pattern(muster);
    Pattern::Matcher matcher(pattern, wert);
    return matcher.matches();
}

// German IBANs with the account number 0000000000 are refused.
bool deutschesNullkonto(const std::string& laendercode, const std::string& iban) {
    // Offset 12 skips the country, the check digits and the eight digits after them. compare
    // throws std::out_of_range for a text shorter than 12, so callers test the country pattern
    // first.
    return laendercode == "DE" && iban.compare(12, 10, "0000000000") == 0;
}

} // namespace

// Applies the mod 97 test of IBANs: the first four characters move to the end, letters of either
// case become the numbers A = 10 to Z = 35, and the whole must leave remainder 1. DE thus turns
// into 1314. Any character other than a digit or such a letter fails the test.
bool sindIbanPruefziffernGueltig(const std::string& iban) {
    // substr(4) would throw for a shorter text.
    if (iban.size() < 4) {
        return false;
    }
    const std::string umgestellt = iban.substr(4) + iban.substr(0, 4);
    std::string ziffern;
    for (char c : umgestellt) {
        if (c >= '0' && c <= '9') {
            ziffern += c;
        } else if (c >= 'A' && c <= 'Z') {
            ziffern += std::to_string(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'z') {
            ziffern += std::to_string(c - 'a' + 10);
        } else {
            return false;
        }
    }
    // The number is too long for an integer type, so it is reduced seven digits at a time with the
    // previous remainder put in front. The largest piece is 96 followed by 9999999, and 969999999
    // fits 32 bits. For 123456789, 1234567 leaves 48, then 4889 leaves 39, the remainder of the
    // whole number.
    int32_t rest = 0;
    for (std::size_t pos = 0; pos < ziffern.size(); pos += 7) {
        std::istringstream leser(std::to_string(rest) + ziffern.substr(pos, 7));
        // Keeps the reading of digits independent of the grouping rules of a global locale.
        leser.imbue(std::locale::classic());
        int32_t teil = 0;
        if (!(leser >> teil)) {
            return false;
        }
        rest = teil % 97;
    }
    return rest == 1;
}

const BICVerifier& BICVerifier::getInstanz() {
    static const BICVerifier instanz;
    return instanz;
}

// Accepts 8 or 11 characters; 101 means a wrong shape, 102 a country outside BIC_LAENDER. ABCDDEFF
// yields DE and passes, while ABCDdeFF fits the shape but gives 102, because the lookup
// distinguishes case.
uint32_t BICVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern muster("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    Pattern::Matcher matcher(muster, wert);
    if (!matcher.matches()) {
        return 101;
    }
    const std::string land = matcher.group(1);
    const bool bekannt = std::binary_search(std::begin(BIC_LAENDER), std::end(BIC_LAENDER), land,
                                            [](const auto& a, const auto& b) {
                                                // The views make this compare characters, for the
                                                // table's pointers and the std::string alike.
                                                return std::string_view(a) < std::string_view(b);
                                            });
    return bekannt ? 0 : 102;
}

const IBANVerifier& IBANVerifier::getInstanz() {
    static const IBANVerifier instanz;
    return instanz;
}

// Returns 601 for the shape, 602 for a country without a European row, 603 for the country pattern
// or the zero account and 604 for the check digits. Lower-case letters pass the shape, but de
// finds no row and ends as 602.
uint32_t IBANVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern muster("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
    Pattern::Matcher matcher(muster, wert);
    if (!matcher.matches()) {
        return 601;
    }
    const std::string land = matcher.group(1);
    const char* laenderMuster = findeMuster(europaeischeTabelle(), land);
    if (laenderMuster == nullptr) {
        return 602;
    }
    if (!passt(laenderMuster, wert) || deutschesNullkonto(land, wert)) {
        return 603;
    }
    return sindIbanPruefziffernGueltig(wert) ? 0 : 604;
}

const IBANinternationalVerifier& IBANinternationalVerifier::getInstanz() {
    static const IBANinternationalVerifier instanz;
    return instanz;
}

// Returns 2001 for the shape, which here demands an upper-case country, 2002 for the country
// pattern or the zero account and 2003 for the check digits. Unlike in the European check, a
// country without a row is no error.
uint32_t IBANinternationalVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern muster("([A-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
    Pattern::Matcher matcher(muster, wert);
    if (!matcher.matches()) {
        return 2001;
    }
    const std::string land = matcher.group(1);
    const char* laenderMuster = findeMuster(internationaleTabelle1(), land);
    if (laenderMuster == nullptr) {
        laenderMuster = findeMuster(internationaleTabelle2(), land);
    }
    // Without a row in either table, as for VA or US, only the shape and the check digits decide.
    if (laenderMuster != nullptr && (!passt(laenderMuster, wert) || deutschesNullkonto(land, wert))) {
        return 2002;
    }
    return sindIbanPruefziffernGueltig(wert) ? 0 : 2003;
}

} // namespace sorvikrules_52_0
