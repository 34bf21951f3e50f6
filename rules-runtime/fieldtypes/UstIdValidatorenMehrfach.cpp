/*
 * Validates the VAT numbers of countries that issue several kinds of number, such as company,
 * personal and special numbers. Each pruefe picks the possible kinds by length or by certain
 * characters and accepts the number as soon as one kind fits. Kinds built on a birth date rebuild
 * a date text and pass it to the calendar helpers. Reads that may throw run inside ohneLeseFehler,
 * so one kind's unreadable field means false and lets the next kind be tried.
 */
#include "rules-runtime/fieldtypes/UstIdValidatorenMehrfach.h"

#include "rules-runtime/fieldtypes/UstIdHilfen.h"
#include "rules-runtime/fieldtypes/UstIdDatum.h"

#include <array>
#include <cstdio>

namespace sorvikrules_52_0 {

using namespace ustid;

namespace {

// Two-digit text of a month 0-99 (leading zero below 10).
std::string zweistellig(int32_t zahl) {
    // The Czech check can pass a negative month after subtracting 50. The placeholder keeps the
    // date text six characters long with a month that is not numeric; the range also guarantees
    // that the result fits the three-byte buffer.
    if (zahl < 0 || zahl > 99) {
        return "??";
    }
    char puffer[3];
    std::snprintf(puffer, sizeof puffer, "%02d", static_cast<int>(zahl));
    return puffer;
}

// Birth-date text yyMMdd from the number's year and day digits and a month.
bool geburtsdatumGueltig(const std::string& nummer, int32_t monat) {
    // The month comes separately because the number's own month field may carry an added offset.
    // Year and day are taken unchanged from positions 0-1 and 4-5.
    return ustidDatumGueltig(nummer.substr(0, 2) + zweistellig(monat) + nummer.substr(4, 2), "yyMMdd");
}

bool inBereich(int32_t wert, int32_t von, int32_t bis) { return wert >= von && wert <= bis; }

} // namespace

// ---- United Kingdom / Northern Ireland ----

bool BritannienValidator::pruefe(const std::string& nummer) const {
    return ohneLeseFehler([&] {
        // Five characters are the short form: GD with a number below 500, or HA with one from 500
        // to 999.
        if (nummer.size() == 5) {
            const int32_t n = leseZahl(nummer, 2, 3);
            const std::string art = nummer.substr(0, 2);
            return (art == "GD" && n < 500) || (art == "HA" && inBereich(n, 500, 999));
        }
        if (nummer.size() != 9 && nummer.size() != 12) {
            return false;
        }
        // Twelve characters are a nine-digit number plus a three-digit suffix, which must not be
        // 000.
        if (nummer.size() == 12 && leseZahl(nummer, 9, 3) == 0) {
            return false;
        }
        if (leseZahl(nummer, 0, 9) == 0) {
            return false;
        }
        const auto d = toDigitVector(nummer.substr(0, 9));
        if (d.empty()) {
            return false;
        }
        // The weights 10 and 1 make the last two digits count as one two-digit check number. For
        // 123456782 the first seven digits give 112, and 112 + 82 = 194 = 2 * 97.
        const uint32_t summe = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
        const int32_t p = leseZahl(nummer, 0, 7);
        if (summe % 97 == 0) {
            // Under this scheme the first seven digits must lie outside three blocked ranges.
            return !(inBereich(p, 100000, 999999) || inBereich(p, 9490001, 9700000) ||
                     inBereich(p, 9990001, 9999999));
        }
        // The second scheme shifts the sum by 55: 123456727 gives 139, and 139 + 55 = 194 is
        // divisible by 97. It has its own rule for the first seven digits.
        if ((summe + 55) % 97 == 0) {
            return p == 0 || p > 1000000;
        }
        return false;
    });
}

// ---- Bulgaria ----

namespace {

bool bulgarienPerson(const std::vector<uint32_t>& d, const std::string& nummer) {
    const int32_t feld = static_cast<int32_t>(10 * d[2] + d[3]);
    int32_t monat;
    // The month may be stored plain, with 20 added or with 40 added; 45 means May. The offset is
    // removed and goes no further, so the date test sees a two-digit year only.
    if (inBereich(feld, 1, 12)) {
        monat = feld;
    } else if (inBereich(feld, 21, 32)) {
        monat = feld - 20;
    } else if (inBereich(feld, 41, 52)) {
        monat = feld - 40;
    } else {
        return false;
    }
    if (!geburtsdatumGueltig(nummer, monat)) {
        return false;
    }
    const uint32_t rest = gewichteteSumme(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11;
    // Remainder 10 stands for check digit 0.
    return d[9] == (rest == 10 ? 0 : rest);
}

bool bulgarienAuslaender(const std::vector<uint32_t>& d) {
    // Here the sum modulo 10 is the check digit itself, not its complement.
    return d[9] == gewichteteSumme(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10;
}

bool bulgarienSonstige(const std::vector<uint32_t>& d) {
    const uint32_t rest = gewichteteSumme(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainder 1 would need 10 as check digit, so this kind refuses it.
    if (rest == 1) {
        return false;
    }
    return d[9] == (rest == 0 ? 0 : 11 - rest);
}

} // namespace

bool BulgarienValidator::pruefe(const std::string& nummer) const {
    const auto d = toDigitVector(nummer);
    if (d.empty()) {
        return false;
    }
    if (nummer.size() == 9) {
        uint32_t pruefziffer = gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
        // Remainder 10 is no digit, so the sum is formed again with each weight raised by 2. If
        // that gives 10 as well, the check digit is 0.
        if (pruefziffer == 10) {
            pruefziffer = gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 10}) % 11;
            if (pruefziffer == 10) {
                pruefziffer = 0;
            }
        }
        return d[8] == pruefziffer;
    }
    if (nummer.size() == 10) {
        // The length does not tell the three ten-digit kinds apart, so passing one of them is
        // enough.
        return bulgarienPerson(d, nummer) || bulgarienAuslaender(d) || bulgarienSonstige(d);
    }
    return false;
}

// ---- Czech Republic ----

namespace {

bool tschechienGeburtOhnePruefziffer(const std::string& nummer) {
    return ohneLeseFehler([&] {
        const int32_t jahr = leseZahl(nummer, 0, 2);
        int32_t monat = leseZahl(nummer, 2, 2);
        // The value is not needed; the read throws when the last three characters are no number,
        // and the check then answers false.
        leseZahl(nummer, 6, 3);
        // Nine-digit birth numbers are accepted for the years 00 to 53 only.
        if (jahr > 53) {
            return false;
        }
        if (monat > 12) {
            monat -= 50;
        }
        return geburtsdatumGueltig(nummer, monat);
    });
}

bool tschechienSondernummer(const std::string& nummer) {
    if (nummer[0] != '6') {
        return false;
    }
    const auto e = toDigitVector(nummer.substr(1, 8));
    if (e.empty()) {
        return false;
    }
    // c lies between 1 and 11, so c - 1 stays inside the table of eleven entries. A remainder of 3
    // gives c = 8 and the expected digit 1.
    const uint32_t c = 11 - gewichteteSumme(e, {8, 7, 6, 5, 4, 3, 2}) % 11;
    static constexpr std::array<uint32_t, 11> erwartet = {8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 8};
    return e[7] == erwartet[c - 1];
}

bool tschechienGeburtMitPruefziffer(const std::string& nummer) {
    return ohneLeseFehler([&] {
        // The digit test comes first because leseZahl64 would accept a leading sign. Ten digits
        // need the 64-bit read.
        if (toDigitVector(nummer).empty() || leseZahl64(nummer, 0, 10) % 11 != 0) {
            return false;
        }
        const int32_t jahr = leseZahl(nummer, 0, 2);
        const int32_t monatsfeld = leseZahl(nummer, 2, 2);
        // Ten-digit numbers cover the years from 54 on and those up to the current one. If the
        // current year ends in 25, then 30 is refused while 10 and 60 pass. The result therefore
        // depends on the day of the call.
        if (jahr > ustidAktuellesJahr() % 100 && jahr < 54) {
            return false;
        }
        if (!(inBereich(monatsfeld, 1, 12) || inBereich(monatsfeld, 21, 32) || inBereich(monatsfeld, 51, 62) ||
              inBereich(monatsfeld, 71, 82))) {
            return false;
        }
        // The two modulo steps strip the offsets 50, 20 and 70 allowed above: 73 becomes 23 and
        // then 3. The range test must come first, since other fields could also reduce to a month.
        if (!geburtsdatumGueltig(nummer, monatsfeld % 50 % 20)) {
            return false;
        }
        int32_t summe = 0;
        for (std::size_t pos = 0; pos < 10; pos += 2) {
            summe += leseZahl(nummer, pos, 2);
        }
        return summe % 11 == 0;
    });
}

} // namespace

bool TschechienValidator::pruefe(const std::string& nummer) const {
    if (nummer.size() == 8) {
        const auto d = toDigitVector(nummer);
        if (d.empty() || d[0] == 9) {
            return false;
        }
        const uint32_t c = 11 - gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
        // c runs from 1 to 11, so 10 becomes check digit 0 and 11 becomes 1.
        return d[7] == c % 10;
    }
    if (nummer.size() == 9) {
        // The special number is tried only when the birth-number reading fails.
        return tschechienGeburtOhnePruefziffer(nummer) || tschechienSondernummer(nummer);
    }
    if (nummer.size() == 10) {
        return tschechienGeburtMitPruefziffer(nummer);
    }
    return false;
}

// ---- France ----

namespace {

// Character values of the alphanumeric key: digits 0-9, letters without I and O from 10.
int32_t franzoesischerWert(char c) {
    if (isAsciiDigit(c)) {
        return c - '0';
    }
    static constexpr char buchstaben[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    for (int32_t i = 0; buchstaben[i] != '\0'; ++i) {
        if (buchstaben[i] == c) {
            return 10 + i;
        }
    }
    return -1;
}

// Numeric key of two digits: for 123456789 the value 12345678912 mod 97 is 32, so 32123456789
// passes. The product exceeds 32 bits, hence the 64-bit read.
bool frankreichAlt(const std::string& nummer) {
    return ohneLeseFehler([&] {
        if (toDigitVector(nummer.substr(2, 9)).empty()) {
            return false;
        }
        const int32_t schluessel = leseZahl(nummer, 0, 2);
        const int64_t n = leseZahl64(nummer, 2, 9);
        return schluessel == (n * 100 + 12) % 97;
    });
}

bool frankreichNeu(const std::string& nummer) {
    return ohneLeseFehler([&] {
        const int32_t erster = franzoesischerWert(nummer[0]);
        const int32_t zweiter = franzoesischerWert(nummer[1]);
        if (erster < 0 || zweiter < 0) {
            return false;
        }
        int64_t summe;
        // A leading digit must be followed by a letter; a key of two digits can therefore pass
        // through frankreichAlt only.
        if (isAsciiDigit(nummer[0])) {
            if (!isUpperAsciiLetter(nummer[1])) {
                return false;
            }
            // Digit-letter keys give 0 (0A) to 239 (9Z), and keys with a leading letter continue
            // at 240 (A0). So the sum is never negative and each key has its own value.
            summe = 24 * erster - 10 + zweiter;
        } else {
            summe = 34 * erster - 100 + zweiter;
        }
        const int64_t n = leseZahlOhneVorzeichen(nummer, 2, 9);
        // The key value enters twice, as its remainder and as its quotient by 11, and both must
        // agree with the nine-digit number.
        return summe % 11 == (n + 1 + summe / 11) % 11;
    });
}

} // namespace

bool FrankreichValidator::pruefe(const std::string& nummer) const {
    if (nummer.size() != 11) {
        return false;
    }
    return frankreichAlt(nummer) || frankreichNeu(nummer);
}

// ---- Ireland ----

namespace {

// Check letter: "A" to "V" are 1 to 22, "W" is 0; -1 for any other character.
int32_t irischerPruefbuchstabe(char c) {
    if (c >= 'A' && c <= 'V') {
        return c - 'A' + 1;
    }
    return c == 'W' ? 0 : -1;
}

bool irlandSummePasst(const std::vector<uint32_t>& d, uint32_t zusatz, char pruefzeichen) {
    const uint32_t summe = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) + zusatz;
    return static_cast<int32_t>(summe % 23) == irischerPruefbuchstabe(pruefzeichen);
}

} // namespace

bool IrlandValidator::pruefe(const std::string& nummer) const {
    // In this kind the second character is a letter and takes no part in the sum. The digits are
    // rearranged to 0, the five digits after the letter, then the first digit: 1A23456W becomes
    // 0234561 with the sum 92, remainder 0 and letter W.
    if (nummer.size() == 8 && isUpperAsciiLetter(nummer[1])) {
        const auto d = toDigitVector("0" + nummer.substr(2, 5) + nummer[0]);
        return !d.empty() && irlandSummePasst(d, 0, nummer[7]);
    }
    if (nummer.size() == 8 && isAsciiDigit(nummer[1])) {
        const auto d = toDigitVector(nummer.substr(0, 7));
        return !d.empty() && irlandSummePasst(d, 0, nummer[7]);
    }
    // The ninth character, A to I, adds 9 times its position in the alphabet. 1234567FA gives 112
    // + 9 = 121, remainder 6 and check letter F.
    if (nummer.size() == 9) {
        const auto d = toDigitVector(nummer.substr(0, 7));
        const char zweiter = nummer[8];
        if (d.empty() || zweiter < 'A' || zweiter > 'I') {
            return false;
        }
        return irlandSummePasst(d, 9 * static_cast<uint32_t>(zweiter - 'A' + 1), nummer[7]);
    }
    return false;
}

// ---- Latvia ----

bool LettlandValidator::pruefe(const std::string& nummer) const {
    if (nummer.size() != 11) {
        return false;
    }
    const auto d = toDigitVector(nummer);
    if (d.empty()) {
        return false;
    }
    const uint32_t rest = gewichteteSumme(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    // Remainder 4 has no check digit. Below it the digit is 3 - rest, above it 14 - rest, so 5
    // gives 9 and 10 gives 4.
    if (rest != 4 && d[10] == (rest < 4 ? 3 - rest : 14 - rest)) {
        return true;
    }
    // A number that fails the sum can still pass as a personal number, for which only the leading
    // date is tested.
    return ustidDatumGueltig(nummer.substr(0, 6), "ddMMyy");
}

// ---- Lithuania ----

bool LitauenValidator::pruefe(const std::string& nummer) const {
    const auto d = toDigitVector(nummer);
    if (d.empty()) {
        return false;
    }
    if (nummer.size() == 9) {
        // The digit before the check digit must be 1, here and in the twelve-digit kind.
        if (d[7] != 1) {
            return false;
        }
        if (gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11 == d[8]) {
            return true;
        }
        // Either row of weights may confirm the number; in this second one a remainder of 10
        // counts as 0.
        return gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 1}) % 11 % 10 == d[8];
    }
    if (nummer.size() == 12) {
        if (d[10] != 1) {
            return false;
        }
        if (gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11 == d[11]) {
            return true;
        }
        return gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11 % 10 == d[11];
    }
    return false;
}

// ---- Netherlands ----

namespace {

// "NL" and the number with letters as 10-35, "+" as 36 and "*" as 37; empty when
// the number holds any other character.
std::string niederlandeZiffernText(const std::string& nummer) {
    std::string ziffern;
    // The country code is part of the checked text and always contributes 2321 at the front.
    for (char c : "NL" + nummer) {
        if (isAsciiDigit(c)) {
            ziffern += c;
        } else if (isUpperAsciiLetter(c)) {
            ziffern += std::to_string(c - 'A' + 10);
        } else if (c == '+') {
            ziffern += "36";
        } else if (c == '*') {
            ziffern += "37";
        } else {
            return {};
        }
    }
    return ziffern;
}

} // namespace

bool NiederlandeValidator::pruefe(const std::string& nummer) const {
    return ohneLeseFehler([&] {
        if (nummer.size() != 12) {
            return false;
        }
        // Both kinds end in a two-digit suffix, and 00 is refused for either.
        const int32_t suffix = leseZahl(nummer, 10, 2);
        if (suffix == 0) {
            return false;
        }
        const auto d = toDigitVector(nummer.substr(0, 9));
        if (!d.empty()) {
            const uint32_t rest = gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
            // The older kind needs a "B" at the tenth place and the modulo 11 remainder as ninth
            // digit. Failing it is not final, because the modulo 97 test follows.
            if (rest != 10 && d[8] == rest && nummer[9] == 'B') {
                return true;
            }
        }
        const std::string ziffern = niederlandeZiffernText(nummer);
        // The digit text has more than twenty places, so it is reduced digit by digit. This kind
        // also limits the suffix to 2 to 98.
        return !ziffern.empty() && digitStringModulo(ziffern, 97) == 1 && inBereich(suffix, 2, 98);
    });
}

// ---- Spain ----

bool SpanienValidator::pruefe(const std::string& nummer) const {
    return ohneLeseFehler([&] {
        // The seven middle characters are digits in all Spanish kinds; only the first and last
        // decide which kind applies.
        if (nummer.size() != 9 || toDigitVector(nummer.substr(1, 7)).empty()) {
            return false;
        }
        const char erstes = nummer[0];
        const char letztes = nummer[8];
        auto erstesIn = [&](const char* menge) { return std::string(menge).find(erstes) != std::string::npos; };
        // A final digit is allowed only after certain first letters. For A12345674 the sum over
        // 1234567 is 26, and the check digit is 4.
        if (!isUpperAsciiLetter(letztes)) {
            if (!isAsciiDigit(letztes) || !erstesIn("ABCDEFGHJUV")) {
                return false;
            }
            const auto e = toDigitVector(nummer.substr(1, 8));
            return e[7] == komplementZuZehn(luhnSummeDoppeltZuerst(e, 7));
        }
        if (erstesIn("ABCDEFGHNPQRSW")) {
            const auto e = toDigitVector(nummer.substr(1, 7));
            // k runs from 1 to 10 and selects the letters A to J. The sum 26 gives k = 4 and D; a
            // sum ending in 0 gives J.
            const uint32_t k = 10 - luhnSummeDoppeltZuerst(e, 7) % 10;
            return letztes == static_cast<char>('A' + k - 1);
        }
        std::string zahlText;
        // Personal numbers become a plain number first: Y counts as 1, Z as 2, and K, L, M or X
        // are dropped.
        if (erstes == 'Y') {
            zahlText = "1" + nummer.substr(1, 7);
        } else if (erstes == 'Z') {
            zahlText = "2" + nummer.substr(1, 7);
        } else if (erstesIn("KLMX")) {
            zahlText = nummer.substr(1, 7);
        } else if (isAsciiDigit(erstes)) {
            zahlText = nummer.substr(0, 8);
        } else {
            return false;
        }
        // One letter for each remainder modulo 23, so the order must not change. 12345678 leaves
        // 14, which is Z.
        static constexpr char personenBuchstaben[] = "TRWAGMYFPDXBNJZSQVHLCKE";
        const int32_t n = boost::lexical_cast<int32_t>(zahlText);
        return letztes == personenBuchstaben[n % 23];
    });
}

} // namespace sorvikrules_52_0
