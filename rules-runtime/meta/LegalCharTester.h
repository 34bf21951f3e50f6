#pragma once

// Test of a field value against the data type's permitted characters: code-point
// ranges and a prefix tree of permitted multi-character sequences.

#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"

#include <array>
#include <string>

namespace sorvikrules_52_0 {

class LegalCharTester {
public:
    // Ranges and sequences are referenced, not copied; they must outlive the tester and
    // stay as they are.
    LegalCharTester(const ZeichenBereichMenge& bereiche, const TrieNode& folgen, bool pruefungAbgeschaltet);
    virtual ~LegalCharTester() = default;

    bool istGueltig(const std::string& wert) const;

private:
    bool imBereich(uint32_t codepoint) const;

    const ZeichenBereichMenge& m_bereiche;
    const TrieNode& m_folgen;
    bool m_pruefungAbgeschaltet;
    // Per ASCII byte: permitted on its own and beginning no permitted sequence, so that
    // it passes without a walk of the sequence tree or a search of the ranges.
    std::array<bool, 128> m_einfach{};
};

} // namespace sorvikrules_52_0
