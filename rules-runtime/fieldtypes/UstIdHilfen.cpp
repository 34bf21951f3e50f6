/*
 * Turns text into digits and computes the sums and remainders from which the country validators
 * build their check digits. A validator usually calls toDigitVector first and passes the vector to
 * a sum function. Bad characters surface either as an empty vector or, from the leseZahl
 * functions, as an exception that ohneLeseFehler turns into false.
 */
#include "rules-runtime/fieldtypes/UstIdHilfen.h"

#include <boost/lexical_cast.hpp>

namespace sorvikrules_52_0 {

uint32_t charToDigit(char c) {
    const auto wert = boost::lexical_cast<uint32_t>(c);
    return wert;
}

std::vector<uint32_t> toDigitVector(const std::string& text) {
    std::vector<uint32_t> digits;
    digits.reserve(text.size());
    try {
        for (char c : text) {
            digits.push_back(charToDigit(c));
        }
    } catch (const boost::bad_lexical_cast&) {
        // Digits already collected are dropped, so callers never see a partial vector. An empty
        // text also gives an empty vector.
        return {};
    }
    return digits;
}

uint32_t luhnDoubledDigitSum(uint32_t d) {
    const uint32_t doppelt = 2 * d;
    return doppelt / 10 + doppelt % 10;
}

bool isUpperAsciiLetter(char c) { return c >= 'A' && c <= 'Z'; }

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

int32_t digitStringModulo(const std::string& digits, int32_t m) {
    int64_t v = 0;
    for (char c : digits) {
        // Reducing at each step keeps v below m, so a text far longer than any integer type can be
        // handled.
        v = (v * 10 + (c - '0')) % m;
    }
    return static_cast<int32_t>(v);
}

namespace ustid {

int32_t leseZahl(const std::string& text, std::size_t pos, std::size_t len) {
    return boost::lexical_cast<int32_t>(text.substr(pos, len));
}

int64_t leseZahl64(const std::string& text, std::size_t pos, std::size_t len) {
    return boost::lexical_cast<int64_t>(text.substr(pos, len));
}

uint32_t leseZahlOhneVorzeichen(const std::string& text, std::size_t pos, std::size_t len) {
    return boost::lexical_cast<uint32_t>(text.substr(pos, len));
}

uint32_t gewichteteSumme(const std::vector<uint32_t>& digits, std::initializer_list<uint32_t> gewichte,
                         std::size_t start) {
    uint32_t summe = 0;
    std::size_t i = start;
    for (uint32_t g : gewichte) {
        // at() throws std::out_of_range when there are more weights than digits left from start.
        summe += digits.at(i++) * g;
    }
    return summe;
}

namespace {
// doppelteParitaet names the doubled positions, counted from start: 0 for the even ones, 1 for the
// odd ones.
uint32_t luhnSummeAb(const std::vector<uint32_t>& digits, std::size_t anzahl, std::size_t start,
                     std::size_t doppelteParitaet) {
    uint32_t summe = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const uint32_t d = digits.at(start + i);
        summe += (i % 2 == doppelteParitaet) ? luhnDoubledDigitSum(d) : d;
    }
    return summe;
}
} // namespace

uint32_t luhnSumme(const std::vector<uint32_t>& digits, std::size_t anzahl, std::size_t start) {
    return luhnSummeAb(digits, anzahl, start, 1);
}

uint32_t luhnSummeDoppeltZuerst(const std::vector<uint32_t>& digits, std::size_t anzahl,
                                std::size_t start) {
    return luhnSummeAb(digits, anzahl, start, 0);
}

// The outer modulo maps a sum ending in 0 to 0 instead of 10.
uint32_t komplementZuZehn(uint32_t summe) { return (10 - summe % 10) % 10; }

uint32_t iso7064Mod11_10(const std::vector<uint32_t>& digits, std::size_t anzahl) {
    uint32_t p = 10;
    for (std::size_t i = 0; i < anzahl; ++i) {
        uint32_t s = (digits.at(i) + p) % 10;
        // A zero must count as 10; otherwise p would become 0 and stay outside the range 1 to 10
        // that the last line relies on.
        if (s == 0) {
            s = 10;
        }
        p = (2 * s) % 11;
    }
    // p = 1 would give 10, which is no digit, so it becomes 0; p = 3 gives 8.
    return p == 1 ? 0 : 11 - p;
}

} // namespace ustid
} // namespace sorvikrules_52_0
