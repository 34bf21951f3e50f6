#pragma once

// Character and digit helpers shared by the per-country VAT-id checks.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// Digit value 0-9 of one character (Boost lexical cast); any other character
// throws boost::bad_lexical_cast.
uint32_t charToDigit(char c);

// Digit values of all characters; empty when any character is not a digit.
std::vector<uint32_t> toDigitVector(const std::string& text);

// The Luhn step for one digit: 2d with its two digits added (2d - 9 when above 9).
uint32_t luhnDoubledDigitSum(uint32_t d);

bool isUpperAsciiLetter(char c);
bool isAsciiDigit(char c);

// Value of a digit text modulo m, digit by digit from the left; 0 for "".
int32_t digitStringModulo(const std::string& digits, int32_t m);

namespace ustid {

// Reads text[pos, pos+len) with the Boost lexical cast (one leading sign allowed).
// Throws boost::bad_lexical_cast when the characters are no number of type T.
int32_t leseZahl(const std::string& text, std::size_t pos, std::size_t len);
int64_t leseZahl64(const std::string& text, std::size_t pos, std::size_t len);
uint32_t leseZahlOhneVorzeichen(const std::string& text, std::size_t pos, std::size_t len);

// Sum of digits[start + i] * gewichte[i].
uint32_t gewichteteSumme(const std::vector<uint32_t>& digits, std::initializer_list<uint32_t> gewichte,
                         std::size_t start = 0);

// Sum of d0 + L(d1) + d2 + L(d3) ... over the first anzahl digits from start
// (every second digit, beginning with the second, enters as its doubled digit sum).
uint32_t luhnSumme(const std::vector<uint32_t>& digits, std::size_t anzahl, std::size_t start = 0);

// Luhn-style sum with the doubled digits first: L(d0) + d1 + L(d2) + ...
uint32_t luhnSummeDoppeltZuerst(const std::vector<uint32_t>& digits, std::size_t anzahl,
                                std::size_t start = 0);

// (10 - S mod 10) mod 10.
uint32_t komplementZuZehn(uint32_t summe);

// ISO 7064 MOD 11,10 check digit over the first anzahl digits.
uint32_t iso7064Mod11_10(const std::vector<uint32_t>& digits, std::size_t anzahl);

// Runs a check that may throw boost::bad_lexical_cast; a cast error answers false.
template <typename Check>
bool ohneLeseFehler(Check&& check) noexcept;

} // namespace ustid
} // namespace sorvikrules_52_0

#include <boost/lexical_cast.hpp>

namespace sorvikrules_52_0::ustid {

template <typename Check>
bool ohneLeseFehler(Check&& check) noexcept {
    try {
        return check();
    } catch (const boost::bad_lexical_cast&) {
        return false;
    } catch (const std::out_of_range&) {
        return false;
    }
}

} // namespace sorvikrules_52_0::ustid
