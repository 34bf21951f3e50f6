#pragma once

#include "rules-runtime/core/values/ValidType.h"
#include "rules-runtime/core/values/YUQRationalNumber.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

// The key of one repetition for the uniqueness test: one entry per key operand, in
// operand order; number fields compare by value, other fields by text. mitWert false
// marks an empty key field.
struct Schluesseltupel {
    struct Text {
        std::string text;
        bool mitWert;
    };
    struct Zahl {
        YUQRationalNumber zahl;
        bool mitWert;
    };
    std::vector<Text> texte;
    std::vector<Zahl> zahlen;

    bool istLeer() const { return texte.empty() && zahlen.empty(); }
    void leeren()
    {
        texte.clear();
        zahlen.clear();
    }
};

// ERFUELLT when both tuples agree with values everywhere, UNSICHER_ERFUELLT when they
// agree and share empty positions, else (also for an empty tuple) NICHT_ERFUELLT.
ValidType vergleicheSchluesselTupel(const Schluesseltupel& a, const Schluesseltupel& b);

// A text that two tuples share exactly when vergleicheSchluesselTupel finds them equal
// (ERFUELLT or UNSICHER_ERFUELLT); none for a tuple that equals no other (an empty one,
// or one holding an invalid number).
std::optional<std::string> kanonischerSchluessel(const Schluesseltupel& tupel);

} // namespace sorvikrules_52_0
