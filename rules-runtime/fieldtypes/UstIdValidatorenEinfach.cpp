/*
 * Decides for each country whether a national number, passed without its country prefix, has the
 * right form and a matching check digit. The methods share a pattern: test the length, turn the
 * text into digits, apply country rules, then compare a weighted or Luhn-like sum with the final
 * digits or letter. Validators that read whole numbers from the text run inside ohneLeseFehler, so
 * unreadable characters give false instead of an exception. The methods keep no state between
 * calls.
 */
#include "rules-runtime/fieldtypes/UstIdValidatorenEinfach.h"

#include "rules-runtime/fieldtypes/UstIdHilfen.h"

#include <array>

namespace sorvikrules_52_0 {

using namespace ustid;

namespace {

// Digits of the whole number when it has exactly the given length, else empty.
std::vector<uint32_t> ziffernMitLaenge(const std::string& nummer, std::size_t laenge) {
    // Wrong length and non-digit characters both end in an empty vector, so callers must test
    // empty() before they index.
    if (nummer.size() != laenge) {
        return {};
    }
    return toDigitVector(nummer);
}

} // namespace

bool AustriaValidator::pruefe(const std::string& nummer) const {
    if (nummer.size() != 9 || nummer[0] != 'U') {
        return false;
    }
    const auto e = toDigitVector(nummer.substr(1));
    if (e.empty()) {
        return false;
    }
    // The constant 4 is part of the sum. For U10223006 the Luhn sum of 1022300 is 10, plus 4 is
    // 14, and the check digit is 6.
    const uint32_t summe = luhnSumme(e, 7) + 4;
    return e[7] == komplementZuZehn(summe);
}

bool BelgienValidator::pruefe(const std::string& nummer) const {
    return ohneLeseFehler([&] {
        if (nummer.size() != 10) {
            return false;
        }
        const uint32_t erste = charToDigit(nummer[0]);
        if (erste > 1) {
            return false;
        }
        const int32_t basis = leseZahl(nummer, 0, 8);
        const int32_t pruefzahl = leseZahl(nummer, 8, 2);
        // The expected value lies between 1 and 97: a base divisible by 97 needs 97, not 00. For
        // 0123456749 the base leaves 48, and 97 - 48 = 49.
        return pruefzahl == 97 - basis % 97;
    });
}

bool ZypernValidator::pruefe(const std::string& nummer) const {
    if (nummer.size() != 9) {
        return false;
    }
    const auto d = toDigitVector(nummer.substr(0, 8));
    // Numbers starting with 7, 8 or 12 are refused before any sum is formed.
    if (d.empty() || d[0] == 7 || d[0] == 8 || (d[0] == 1 && d[1] == 2)) {
        return false;
    }
    // Digits at the first, third, fifth and seventh place are replaced through this table; the
    // others count as they are. For 00532445 the sum is 40, 40 mod 26 is 14, and the letter is O.
    static constexpr std::array<uint32_t, 10> umsetzung = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    uint32_t summe = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        summe += (i % 2 == 0) ? umsetzung[d[i]] : d[i];
    }
    return nummer[8] == static_cast<char>('A' + summe % 26);
}

bool DeutschlandValidator::pruefe(const std::string& nummer) const {
    const auto d = ziffernMitLaenge(nummer, 9);
    if (d.empty() || (d[0] == 0 && !fuehrendeNullErlaubt_)) {
        return false;
    }
    // The ninth digit must equal the check digit of the first eight; 123456788 passes.
    return iso7064Mod11_10(d, 8) == d[8];
}

bool DaenemarkValidator::pruefe(const std::string& nummer) const {
    const auto d = ziffernMitLaenge(nummer, 8);
    if (d.empty() || d[0] == 0) {
        return false;
    }
    // The check digit takes part with weight 1, so a valid number makes the whole sum divisible by
    // 11.
    return gewichteteSumme(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool EstlandValidator::pruefe(const std::string& nummer) const {
    const auto d = ziffernMitLaenge(nummer, 9);
    // Accepted numbers begin with 10.
    if (d.empty() || d[0] != 1 || d[1] != 0) {
        return false;
    }
    return d[8] == komplementZuZehn(gewichteteSumme(d, {3, 7, 1, 3, 7, 1, 3, 7}));
}

bool GriechenlandValidator::pruefe(const std::string& nummer) const {
    const auto d = ziffernMitLaenge(nummer, 9);
    if (d.empty()) {
        return false;
    }
    // A remainder of 10 becomes 0 through the second modulo.
    return d[8] == gewichteteSumme(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10;
}

bool FinnlandValidator::pruefe(const std::string& nummer) const {
    const auto d = ziffernMitLaenge(nummer, 8);
    if (d.empty()) {
        return false;
    }
    const uint32_t rest = gewichteteSumme(d, {7, 9, 10, 5, 8, 4, 2}) % 11;
    // Remainder 1 would need the check digit 10, so no such number can be valid.
    if (rest == 1) {
        return false;
    }
    return d[7] == (rest == 0 ? 0 : 11 - rest);
}

bool KroatienValidator::pruefe(const std::string& nummer) const {
    const auto d = ziffernMitLaenge(nummer, 11);
    return !d.empty() && iso7064Mod11_10(d, 10) == d[10];
}

bool UngarnValidator::pruefe(const std::string& nummer) const {
    const auto d = ziffernMitLaenge(nummer, 8);
    // The weights 9, 7, 3, 1 repeat over the first seven digits, and the eighth fills the sum up
    // to a multiple of ten.
    return !d.empty() && d[7] == komplementZuZehn(gewichteteSumme(d, {9, 7, 3, 1, 9, 7, 3}));
}

bool ItalienValidator::pruefe(const std::string& nummer) const {
    return ohneLeseFehler([&] {
        if (nummer.size() != 11) {
            return false;
        }
        const int32_t amt = leseZahl(nummer, 7, 3);
        // The eighth to tenth digits must be an office number from 1 to 100 or one of four single
        // values.
        const bool amtGueltig = (amt >= 1 && amt <= 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999;
        if (!amtGueltig) {
            return false;
        }
        // leseZahl looked at three characters only and tolerates a sign; this conversion makes
        // sure that all eleven are digits.
        const auto d = toDigitVector(nummer);
        return !d.empty() && d[10] == komplementZuZehn(luhnSumme(d, 10));
    });
}

bool LuxemburgValidator::pruefe(const std::string& nummer) const {
    return ohneLeseFehler([&] {
        if (nummer.size() != 8) {
            return false;
        }
        const int32_t basis = leseZahl(nummer, 0, 6);
        const int32_t pruefzahl = leseZahl(nummer, 6, 2);
        // The last two digits are the remainder itself: 123456 mod 89 is 13, so 12345613 passes.
        return basis % 89 == pruefzahl;
    });
}

bool MaltaValidator::pruefe(const std::string& nummer) const {
    return ohneLeseFehler([&] {
        if (nummer.size() != 8) {
            return false;
        }
        if (leseZahl(nummer, 0, 6) < 100001) {
            return false;
        }
        const int32_t pruefzahl = leseZahl(nummer, 6, 2);
        const auto d = toDigitVector(nummer.substr(0, 6));
        if (d.empty()) {
            return false;
        }
        const uint32_t summe = gewichteteSumme(d, {3, 4, 6, 7, 8, 9});
        // The expected value runs from 1 to 37; a sum divisible by 37 needs 37, not 00.
        return pruefzahl == static_cast<int32_t>(37 - summe % 37);
    });
}

bool PolenValidator::pruefe(const std::string& nummer) const {
    const auto d = ziffernMitLaenge(nummer, 10);
    if (d.empty()) {
        return false;
    }
    const uint32_t rest = gewichteteSumme(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    // Remainder 10 has no digit and makes the number invalid, whatever its last digit is.
    return rest != 10 && rest == d[9];
}

bool PortugalValidator::pruefe(const std::string& nummer) const {
    const auto d = ziffernMitLaenge(nummer, 9);
    if (d.empty()) {
        return false;
    }
    uint32_t c = 11 - gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainders 1 and 0 give 10 and 11, and both stand for check digit 0.
    if (c >= 10) {
        c = 0;
    }
    return c == d[8];
}

bool RumaenienValidator::pruefe(const std::string& nummer) const {
    if (nummer.size() < 5 || nummer.size() > 10) {
        return false;
    }
    // Short numbers are filled with zeros on the left so that the weights line up with the last
    // digits.
    const auto d = toDigitVector(std::string(10 - nummer.size(), '0') + nummer);
    if (d.empty()) {
        return false;
    }
    // The product is formed before the modulo. 12340 becomes 0000012340 with the sum 34; 340 mod
    // 11 is 10, which stands for check digit 0.
    const uint32_t rest = 10 * gewichteteSumme(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11;
    return d[9] == (rest == 10 ? 0 : rest);
}

bool SchwedenValidator::pruefe(const std::string& nummer) const {
    return ohneLeseFehler([&] {
        if (nummer.size() != 12) {
            return false;
        }
        const auto d = toDigitVector(nummer.substr(0, 10));
        // The two characters after the ten-digit number must read as 1.
        if (d.empty() || leseZahl(nummer, 10, 2) != 1) {
            return false;
        }
        return d[9] == komplementZuZehn(luhnSummeDoppeltZuerst(d, 9));
    });
}

bool SlowenienValidator::pruefe(const std::string& nummer) const {
    const auto d = ziffernMitLaenge(nummer, 8);
    if (d.empty() || d[0] == 0) {
        return false;
    }
    const uint32_t c = 11 - gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainder 0 gives 11 and is refused, whereas 10 is accepted as check digit 0.
    if (c == 11) {
        return false;
    }
    return d[7] == (c == 10 ? 0 : c);
}

bool SlowakeiValidator::pruefe(const std::string& nummer) const {
    return ohneLeseFehler([&] {
        if (nummer.size() != 10) {
            return false;
        }
        const char dritte = nummer[2];
        if (std::string("234789").find(dritte) == std::string::npos) {
            return false;
        }
        if (toDigitVector(nummer).empty()) {
            return false;
        }
        // Ten digits can exceed the 32-bit range, hence the 64-bit read. The lower bound refuses a
        // leading zero, and the whole number must be divisible by 11.
        const int64_t zahl = leseZahl64(nummer, 0, 10);
        return zahl >= 1000000000LL && zahl % 11 == 0;
    });
}

} // namespace sorvikrules_52_0
