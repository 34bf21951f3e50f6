/*
 * Decides whether a text consists of permitted characters and sequences, in one pass from left to
 * right. At each position istGueltig tries the table of simple ASCII bytes that the constructor
 * filled, then the longest walk in the sequence tree, then the ranges for a single character. With
 * neither ranges nor sequences defined, the switch-off flag decides what is accepted.
 */
#include "rules-runtime/meta/LegalCharTester.h"

#include "rules-runtime/core/support/RuntimeUtf8.h"

#include <limits>

namespace sorvikrules_52_0 {

namespace {
constexpr uint32_t ERSTER_CODEPOINT_AUSSERHALB_BMP = 0x10000;
}

LegalCharTester::LegalCharTester(const ZeichenBereichMenge& bereiche, const TrieNode& folgen,
                                 bool pruefungAbgeschaltet)
    : m_bereiche(bereiche), m_folgen(folgen), m_pruefungAbgeschaltet(pruefungAbgeschaltet) {
    for (uint32_t c = 0; c < m_einfach.size(); ++c) {
        // A character that begins a sequence stays out of the table even if a range permits it, so
        // that the sequence is tried first.
        m_einfach[c] = m_folgen.getKind(c) == nullptr && imBereich(c);
    }
}

bool LegalCharTester::imBereich(uint32_t codepoint) const {
    // Ranges are ordered by their lower bound: only those starting at or before the
    // code point can hold it, the nearest first.
    auto it = m_bereiche.upper_bound(ZeichenBereich(codepoint, std::numeric_limits<uint32_t>::max()));
    // Ranges may overlap, so a miss in the nearest one does not end the search: with 10-50 and
    // 20-30, code point 40 misses the second and is found in the first.
    while (it != m_bereiche.begin()) {
        --it;
        if (codepoint <= it->second) {
            return true;
        }
    }
    return false;
}

bool LegalCharTester::istGueltig(const std::string& wert) const {
    if (m_bereiche.empty() && !m_folgen.hatKinder()) {
        if (m_pruefungAbgeschaltet) {
            return true;
        }
        // The decoder moves pos on; the loop has no step of its own.
        for (std::size_t pos = 0; pos < wert.size();) {
            const Utf8Zeichen z = naechstesUtf8Zeichen(wert, pos);
            if (!z.ok || z.codepoint >= ERSTER_CODEPOINT_AUSSERHALB_BMP) {
                return false;
            }
        }
        return true;
    }
    for (std::size_t start = 0; start < wert.size();) {
        const auto byte = static_cast<unsigned char>(wert[start]);
        if (byte < m_einfach.size() && m_einfach[byte]) {
            ++start;
            continue;
        }
        // Longest walk along the sequence tree from this position.
        const TrieNode* knoten = &m_folgen;
        std::size_t pos = start;
        while (knoten->hatKinder() && pos < wert.size()) {
            // A trial position, so that pos stays behind the last matching character when no child
            // fits.
            std::size_t weiter = pos;
            const Utf8Zeichen z = naechstesUtf8Zeichen(wert, weiter);
            const TrieNode* kind = z.ok ? knoten->getKind(z.codepoint) : nullptr;
            if (kind == nullptr) {
                break;
            }
            knoten = kind;
            pos = weiter;
        }
        // If the walk stops on a node that ends no sequence, start stays put and the character
        // there is tested alone.
        if (pos != start && knoten->istEnde()) {
            start = pos;
            continue;
        }
        const Utf8Zeichen z = naechstesUtf8Zeichen(wert, start);
        if (!z.ok || !imBereich(z.codepoint)) {
            return false;
        }
    }
    return true;
}

} // namespace sorvikrules_52_0
