#pragma once

// Test of a field value against the data type's permitted characters: code-point
// ranges and a prefix tree of permitted multi-character sequences.

#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"

#include <string>

namespace sorvikrules_52_0 {

class LegalCharTester {
public:
    // Ranges and sequences are referenced, not copied; they must outlive the tester.
    LegalCharTester(const ZeichenBereichMenge& bereiche, const TrieNode& folgen, bool pruefungAbgeschaltet);
    virtual ~LegalCharTester() = default;

    bool istGueltig(const std::string& wert) const;

private:
    bool imBereich(uint32_t codepoint) const;

    const ZeichenBereichMenge& m_bereiche;
    const TrieNode& m_folgen;
    bool m_pruefungAbgeschaltet;
};

} // namespace sorvikrules_52_0
