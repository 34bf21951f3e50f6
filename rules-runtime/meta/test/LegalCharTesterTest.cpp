/*
 * Checks which UTF-8 texts a character tester accepts, depending on a set of code point ranges, a
 * trie of permitted sequences and a flag that switches checking off. The tests cover ranges alone,
 * neither ranges nor sequences, and both together.
 */
#include "rules-runtime/meta/LegalCharTester.h"

#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

// The permitted characters of the statement's data type.
const ZeichenBereichMenge FORMULAR_BEREICHE = {{10, 10},   {13, 13},   {32, 126},  {161, 163}, {165, 165}, {167, 167},
                                               {170, 172}, {174, 179}, {181, 181}, {185, 187}, {191, 255}, {338, 339},
                                               {352, 353}, {376, 376}, {381, 382}, {8364, 8364}};

// A UTF-8 input and whether the tester must accept it.
struct ZeichenFall {
    const char* wert;
    bool gueltig;
};

TEST(LegalCharTester, RangesOfTheStatement) {
    const TrieNode leer;
    const LegalCharTester tester(FORMULAR_BEREICHE, leer, false);
    // The rows sit at the edges of the ranges: U+00A4 is 164, in the gap between 163 and 165;
    // U+00A0 is 160, just below 161; a tab is 9, just below 10. "\xFF" is not valid UTF-8, and the
    // empty text passes.
    const ZeichenFall faelle[] = {
        {"M\xC3\xBCller", true},  {"5 \xE2\x82\xAC", true}, {"\xC2\xA4", false}, {"a\tb", false},
        {"a\r\nb", true},         {"", true},               {"\xC2\xA0", false}, {"\xFF", false},
        {"\xC5\xA0koda", true},   {"\xF0\x9F\x98\x80", false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(tester.istGueltig(f.wert), f.gueltig) << f.wert;
    }
}

TEST(LegalCharTester, WithoutDefinitionsTheBasicPlaneOrEverything) {
    const ZeichenBereichMenge keine;
    const TrieNode leer;
    // With nothing defined and the flag false, characters up to U+FFFF pass, while U+1F600 and the
    // cut-off sequence after "a" fail.
    const LegalCharTester pruefend(keine, leer, false);
    EXPECT_FALSE(pruefend.istGueltig("\xF0\x9F\x98\x80"));
    EXPECT_TRUE(pruefend.istGueltig("\xC3\xA4"));
    EXPECT_FALSE(pruefend.istGueltig("a\xC3"));
    EXPECT_TRUE(pruefend.istGueltig(""));
    // With the flag true and nothing defined, even malformed bytes are accepted.
    const LegalCharTester abgeschaltet(keine, leer, true);
    EXPECT_TRUE(abgeschaltet.istGueltig("\xF0\x9F\x98\x80"));
    EXPECT_TRUE(abgeschaltet.istGueltig("\xFF\xFE"));
}

TEST(LegalCharTester, PermittedSequencesBeforeSingleCharacters) {
    // "A" followed by a combining diaeresis (U+0308) is permitted as a pair only.
    TrieNode::Kinder nachA;
    // The end mark is true here, so the path 'A', U+0308 is a complete sequence. The node for 'A'
    // below is not an end.
    nachA.emplace(0x308, TrieNode({}, true));
    TrieNode::Kinder wurzel;
    wurzel.emplace('A', TrieNode(nachA, false));
    const TrieNode folgen(wurzel, false);
    const ZeichenBereichMenge bereiche = {{32, 126}};
    // The flag is true again, but since ranges and sequences are defined the check still takes
    // place, as the lone U+0308 shows.
    const LegalCharTester tester(bereiche, folgen, true);
    EXPECT_TRUE(tester.istGueltig("A\xCC\x88"));
    EXPECT_TRUE(tester.istGueltig("xA\xCC\x88y"));
    EXPECT_FALSE(tester.istGueltig("\xCC\x88"));
    // 'A' starts a sequence that 'B' does not continue, so the tester has to fall back to the
    // ranges, where both letters are permitted.
    EXPECT_TRUE(tester.istGueltig("AB"));
    EXPECT_TRUE(tester.istGueltig(""));
    EXPECT_EQ(TrieNode().getKind(0x41), nullptr);
}

} // namespace
} // namespace sorvikrules_52_0
