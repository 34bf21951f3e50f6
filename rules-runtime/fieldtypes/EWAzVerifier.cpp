/*
 * Checks property file references and converts them between a stored digit string and a form
 * ending in "@" and a state code. One table row per state drives everything: office digits, type
 * digit, length, check-digit procedure and layout. Checking finds the row from the leading digits,
 * converting to the stored form finds it from the code after "@". Conversion to the presentation
 * form runs the full check first, while conversion to the stored form tests only state, layout and
 * office prefix.
 */
#include "rules-runtime/fieldtypes/EWAzVerifier.h"

#include "rules-runtime/core/interfaces/IDefdatenSteuernummer.h"
#include "rules-runtime/fieldtypes/SteuernummerVerifier.h"
#include "rules-runtime/fieldtypes/UtilFehlerLookup.h"
#include "rules-runtime/fieldtypes/Ziffernhilfen.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace sorvikrules_52_0 {

namespace {

const std::string ZIFFER = "\\d";
const std::string BUCHSTABE = "[A-Z]";
// The characters allowed here must stay the same as those konvertiereInIntern strips, or
// separators would end up in the stored digits.
const std::string TRENNZEICHEN = "[ \\/\\.-]{0,1}";

const std::string UNGUELTIGES_AKTENZEICHEN = "Sie haben ein ungültiges Aktenzeichen angegeben.";
const std::string NUR_GUELTIGE_KONVERTIEREN = "Konvertiere nur gültige Aktenzeichen. ";
const std::string OHNE_DEFINITIONEN = "Der Parameter IDefdatenSteuernummer ist nullptr.";

// Indexed by Bundesland::layout, which starts at 1, hence the null entry. Each alternative repeats
// "@BB" because "|" splits the whole pattern.
const char* const LAYOUTS[] = {
    nullptr,
    "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB",
    "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB",
    "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB",
    "ZZ-ZZZ-ZZZZZ@BB",
    "ZZZ-ZZZ-Z-ZZZZZ-Z@BB",
    "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB",
};

struct Bundesland {
    const char* code;
    int32_t nummer;
    uint32_t stellenFinanzamt; // office digits shown in the presentation form
    int32_t artZiffer;         // the fifth character of the stored form
    std::size_t laenge;        // L: the stored form has L + 1 characters
    int verfahren;             // check-digit procedure
    int layout;
};

// The columns depend on each other: laenge must equal the number of weights of the row's procedure
// plus one for the check digit, e.g. 17 weights for 18 and 13 weights for 14.
const Bundesland BUNDESLAENDER[] = {
    {"BW", 28, 2, 4, 18, 1, 6}, {"BY", 9, 3, 4, 18, 0, 1},  {"BE", 11, 2, 0, 12, 3, 4}, {"BB", 30, 3, 4, 18, 0, 1},
    {"HB", 24, 2, 0, 12, 3, 4}, {"HH", 22, 2, 0, 12, 3, 4}, {"HE", 26, 2, 4, 18, 1, 3}, {"MV", 40, 3, 4, 18, 0, 1},
    {"NI", 23, 2, 4, 18, 2, 2}, {"NW", 5, 3, 5, 14, 4, 5},  {"RP", 27, 3, 4, 18, 0, 1}, {"SL", 10, 3, 4, 18, 0, 1},
    {"SN", 32, 3, 4, 18, 0, 1}, {"ST", 31, 3, 4, 18, 0, 1}, {"SH", 21, 2, 0, 12, 3, 4}, {"TH", 41, 3, 4, 18, 0, 1},
};

// Known tax offices as inclusive ranges; the prefix is the first two digits.
struct FinanzamtBereich {
    int32_t von;
    int32_t bis;
};

const FinanzamtBereich BEKANNTE_FINANZAEMTER[] = {
    {1010, 1010}, {1055, 1055}, {1060, 1060},
    {1100, 1114}, {1116, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199},
    {2171, 2192}, {2216, 2216},
    {2313, 2323}, {2326, 2331}, {2333, 2336}, {2338, 2338}, {2340, 2341}, {2343, 2361}, {2363, 2370},
    {2375, 2376}, {2378, 2379}, {2388, 2388},
    {2457, 2457}, {2477, 2477}, {2601, 2647},
    {2701, 2702}, {2706, 2706}, {2708, 2710}, {2719, 2719}, {2722, 2724}, {2726, 2727}, {2729, 2732},
    {2735, 2735}, {2740, 2744},
    {2801, 2801}, {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859}, {2861, 2865}, {2869, 2871},
    {2874, 2874}, {2876, 2891}, {2899, 2899},
    {3046, 3046}, {3048, 3053}, {3056, 3057}, {3061, 3062}, {3064, 3065},
    {3102, 3103}, {3105, 3108}, {3110, 3110}, {3112, 3112}, {3114, 3119},
    {3202, 3202}, {3204, 3204}, {3207, 3210}, {3213, 3214}, {3217, 3218}, {3220, 3220}, {3222, 3224},
    {3227, 3228}, {3232, 3232}, {3236, 3239},
    {4072, 4072}, {4075, 4075}, {4079, 4082}, {4084, 4084}, {4086, 4087}, {4090, 4090},
    {4151, 4151}, {4154, 4157}, {4159, 4159}, {4161, 4162}, {4165, 4166}, {4171, 4171},
    {5101, 5183}, {5201, 5283}, {5301, 5384},
    {9102, 9115}, {9117, 9117}, {9119, 9119}, {9121, 9121}, {9123, 9127}, {9131, 9132}, {9134, 9134},
    {9138, 9142}, {9151, 9154}, {9156, 9157}, {9159, 9159}, {9161, 9163}, {9168, 9171},
    {9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231}, {9235, 9235}, {9241, 9241},
    {9244, 9244}, {9247, 9249}, {9252, 9252}, {9254, 9255}, {9257, 9259},
};

// Weights of the check-digit procedures 0, 1, 2 and 4 (procedure 3 is the tax-number check).
const std::vector<int32_t>& gewichte(int verfahren) {
    // Position i weighs character i of the value without its type digit. A zero weight leaves that
    // digit out of the sum.
    static const std::map<int, std::vector<int32_t>> tabelle = {
        {0, {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2}},
        {1, {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
        {2, {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7}},
        {4, {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8}},
    };
    // Throws std::out_of_range for procedure 3, so pruefe has to branch off before it gets here.
    return tabelle.at(verfahren);
}

const Bundesland* findeNachCode(const std::string& code) {
    for (const auto& land : BUNDESLAENDER) {
        if (code == land.code) {
            return &land;
        }
    }
    return nullptr;
}

const Bundesland* findeNachNummer(int32_t nummer) {
    for (const auto& land : BUNDESLAENDER) {
        if (land.nummer == nummer) {
            return &land;
        }
    }
    return nullptr;
}

// The state of a stored value: its first digit when that is 5 or 9, else its
// first two digits; null when neither names a state.
const Bundesland* landDesWerts(const std::string& wert) {
    // 5 and 9 are the one-digit state numbers, and no other state number starts with either.
    // "5101..." would otherwise be looked up as 51 and find nothing.
    if (!wert.empty() && (wert[0] == '5' || wert[0] == '9')) {
        return findeNachNummer(wert[0] - '0');
    }
    // std::stoi throws std::invalid_argument, a logic_error, when there is no number to read, as
    // with an empty value.
    try {
        return findeNachNummer(std::stoi(wert.substr(0, 2)));
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

const Pattern& layoutMuster(int layout) {
    // Compiled once on first use, in the order of LAYOUTS, so layout 1 sits at index 0.
    static const std::vector<Pattern> muster = [] {
        std::vector<Pattern> liste;
        for (int i = 1; i <= 6; ++i) {
            liste.push_back(convertPseudoRegex(LAYOUTS[i]));
        }
        return liste;
    }();
    return muster.at(static_cast<std::size_t>(layout - 1));
}

bool istBekanntesFinanzamt(int32_t finanzamt) {
    return std::any_of(std::begin(BEKANNTE_FINANZAEMTER), std::end(BEKANNTE_FINANZAEMTER),
                       [&](const FinanzamtBereich& b) { return finanzamt >= b.von && finanzamt <= b.bis; });
}

// Extra rules of two states on the digits after the type digit; the other states have none. It
// indexes and parses without checks, so the form and length must have been tested before.
bool sonderregelVerletzt(const Bundesland& land, const std::string& wert) {
    const std::string code = land.code;
    if (code == "SH") {
        const int32_t teil = std::stoi(wert.substr(5, 3));
        return teil < 1 || teil > 898;
    }
    if (code == "NW") {
        return wert[8] != '1' && wert[8] != '3';
    }
    return false;
}

// Drops the type digit at index 4, sums the weighted digits and compares the result with the last
// digit, which carries no weight itself. Procedure 1 passes each product through quersumme before
// adding it.
bool pruefzifferPasst(const Bundesland& land, const std::string& wert) {
    const std::string pruefText = wert.substr(0, 4) + wert.substr(5);
    const std::vector<int32_t>& g = gewichte(land.verfahren);
    int32_t summe = 0;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const int32_t produkt = (pruefText[i] - '0') * g[i];
        summe += land.verfahren == 1 ? quersumme(produkt) : produkt;
    }
    // Procedure 1 fills the sum up to the next multiple of ten: 47 expects 3. The outer % 10 turns
    // the 10 that a sum of 50 would give into 0.
    const int32_t erwartet = land.verfahren == 1 ? (10 - summe % 10) % 10 : letzteZiffer(summe);
    return pruefText.back() - '0' == erwartet;
}

void pruefeDefinitionen(const IDefdatenSteuernummer* definitionen) {
    if (definitionen == nullptr) {
        throw std::invalid_argument(OHNE_DEFINITIONEN);
    }
}

} // namespace

// Translates character by character, so a layout stays readable while the regex accepts any of the
// optional separators: "ZZ-Z" becomes two digits, an optional separator and a digit.
Pattern convertPseudoRegex(const std::string& pseudoMuster) {
    std::string regex;
    for (char c : pseudoMuster) {
        if (c == 'Z') {
            regex += ZIFFER;
        } else if (c == 'B') {
            regex += BUCHSTABE;
        } else if (c == '-') {
            regex += TRENNZEICHEN;
        } else if ((c >= '0' && c <= '9') || c == '@' || c == '|') {
            regex += c;
        } else {
            throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") + c + "'");
        }
    }
    return Pattern(regex);
}

const EWAzVerifier& EWAzVerifier::getInstanz() {
    static const EWAzVerifier instanz;
    return instanz;
}

// The first failing test decides the code, in the order state and form, tax office, type digit,
// check digit. Later steps use fixed positions and therefore depend on the form test.
uint32_t EWAzVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const {
    pruefeDefinitionen(definitionen);
    const Bundesland* land = landDesWerts(wert);
    if (land == nullptr) {
        return 1601;
    }
    static const Pattern gespeicherteForm("([0-9]{2})([0-9]{2})([045])[0-9]{8,14}");
    Pattern::Matcher matcher(gespeicherteForm, wert);
    // The pattern admits 13 to 19 digits; the size test narrows this to the state's exact length.
    // The special rule comes last because it reads positions the first two tests guarantee.
    if (!matcher.matches() || wert.size() != land->laenge + 1 || sonderregelVerletzt(*land, wert)) {
        return 1601;
    }
    const int32_t finanzamt = std::stoi(wert.substr(0, 4));
    // The built-in ranges are asked first; an office outside them still passes if the definitions
    // accept it.
    if (!istBekanntesFinanzamt(finanzamt) && !definitionen->istFinanzamtGueltig(finanzamt, 0)) {
        return 1602;
    }
    if (wert[4] - '0' != land->artZiffer) {
        return 1606;
    }
    // Procedure 3 has no weights here: the value is checked as a tax number in internal format,
    // and whatever code that returns is reported as 1603.
    if (land->verfahren == 3) {
        static const Pattern steuernummer(STEUERNUMMER_INTERNES_FORMAT);
        const uint32_t code =
            SteuernummerVerifier::getInstanz().pruefeInternesFormat(wert, definitionen, steuernummer, true);
        return code != 0 ? 1603 : 0;
    }
    return pruefzifferPasst(*land, wert) ? 0 : 1603;
}

// On failure the result carries the unchanged input and an error text, on success an empty text.
// Example: "16/123/45678@BE" gives the digits 1612345678, office "11" + "16", type digit 0 and the
// rest, so "1116012345678". Whether the office is known and the check digit fits is left to
// pruefe.
KonvertierungsErgebnis EWAzVerifier::konvertiereInIntern(const std::string& wert,
                                                         const IDefdatenSteuernummer* definitionen) const {
    pruefeDefinitionen(definitionen);
    const KonvertierungsErgebnis fehler{wert, UNGUELTIGES_AKTENZEICHEN};
    const std::size_t at = wert.find('@');
    if (at == std::string::npos || at + 1 == wert.size()) {
        return fehler;
    }
    const Bundesland* land = findeNachCode(wert.substr(at + 1));
    if (land == nullptr || !definitionen->istBundeslandGueltig(land->code)) {
        return fehler;
    }
    Pattern::Matcher matcher(layoutMuster(land->layout), wert);
    if (!matcher.matches()) {
        return fehler;
    }
    std::string ziffern;
    for (char c : wert.substr(0, at)) {
        if (c != ' ' && c != '/' && c != '.' && c != '-') {
            ziffern += c;
        }
    }
    const std::string landNummer = std::to_string(land->nummer);
    // The office number has four digits; those the presentation form omits come from the front of
    // the state number. With three shown digits only the first is added, e.g. "3" + "046" for BB.
    const std::string finanzamt =
        landNummer.substr(0, 4 - land->stellenFinanzamt) + ziffern.substr(0, land->stellenFinanzamt);
    // Matters when a digit of the state number is typed by the user: for BB (30), "102" would give
    // 3102, which belongs to another state.
    if (finanzamt.compare(0, landNummer.size(), landNummer) != 0) {
        return fehler;
    }
    return {finanzamt + std::to_string(land->artZiffer) + ziffern.substr(land->stellenFinanzamt), ""};
}

// Reverses konvertiereInIntern but writes no separators: "1116012345678" becomes "1612345678@BE".
// An invalid value comes back unchanged with the reason in the error text.
KonvertierungsErgebnis EWAzVerifier::konvertiereInDarstellung(const std::string& wert,
                                                              const IDefdatenSteuernummer* definitionen) const {
    pruefeDefinitionen(definitionen);
    const uint32_t code = pruefe(wert, definitionen);
    const std::string text =
        UtilFehlerLookup().getFehlertextZuErrorKey("ungueltigesEinheitswertAktenzeichen", static_cast<int32_t>(code));
    if (code != 0) {
        return {wert, NUR_GUELTIGE_KONVERTIEREN + text};
    }
    // Cannot be null here, since pruefe returns 1601 for a value without a state.
    const Bundesland* land = landDesWerts(wert);
    const std::size_t n = land->stellenFinanzamt;
    return {wert.substr(4 - n, n) + wert.substr(5) + "@" + land->code, ""};
}

} // namespace sorvikrules_52_0
