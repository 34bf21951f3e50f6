/*
 * Pins down the value semantics of the internal and external identifiers: equality, order, hash,
 * copying and the matching of patterns. An identifier joins a name, an index list and a sub-area
 * number; the internal one adds a second name and a semantic index spec. Order, equality and hash
 * have to agree, because identifiers serve as keys in sorted and hashed containers. Matching
 * treats 0 as a wildcard, and a variant consults the metadata for the maximum index of a position.
 */
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <unordered_set>

namespace sorvikrules_52_0 {
namespace {

// Stored unsigned as 4294967294 but ordered as the signed value -2, which puts it before sub-area
// 1.
const uint32_t KEIN = static_cast<uint32_t>(-2);

RtInternalIdentifier id(const char* name, std::vector<int32_t> indizes, uint32_t usb = KEIN)
{
    return RtInternalIdentifier(name, std::move(indizes), usb);
}

// One ordered pair; warum names the criterion that decides it and is printed when the check fails.
struct OrdnungsFall {
    RtInternalIdentifier kleiner;
    RtInternalIdentifier groesser;
    const char* warum;
};

TEST(RtInternalIdentifierTest, OrderComparesLengthsBeforeContents)
{
    // The cases follow the order in which criteria apply: name length, number of indices,
    // sub-area, indices, name text, spec. In the first pair "E600001" has 7 characters and
    // "E6000017" has 8, so the four indices of the smaller one no longer matter.
    const OrdnungsFall faelle[] = {
        {id("E600001", {1, 1, 1, 1}), id("E6000017", {1}), "shorter name first"},
        {id("B", {1}), id("A", {1, 1}), "fewer indices first with names of equal length"},
        {id("A", {1}, KEIN), id("A", {1}, 1), "sub-area numbers compare signed"},
        {id("A", {1, 2}), id("A", {2, 1}), "indices position by position"},
        {id("A", {-5}), id("A", {1}), "indices compare signed"},
        {id("A", {1}), id("B", {1}), "names byte-wise last"},
        {id("A", {1}), RtInternalIdentifier("A", {1}, KEIN, "", SemanticIndexSpec(std::string("7"))),
         "spec kind decides at the end"},
    };
    // Checks both directions and inequality, since a sorted container treats two keys as equal
    // when neither is less than the other.
    for (const auto& f : faelle) {
        EXPECT_TRUE(f.kleiner < f.groesser) << f.warum;
        EXPECT_FALSE(f.groesser < f.kleiner) << f.warum;
        EXPECT_FALSE(f.kleiner == f.groesser) << f.warum;
    }
}

// The identifiers differ only in the second name. They act as one key, so whichever was inserted
// first keeps its second name in the set.
TEST(RtInternalIdentifierTest, SecondNameTakesNoPartInEqualityOrderOrHash)
{
    const SemanticIndexSpec spec(std::string("12"));
    const RtInternalIdentifier a("E1", {1, -4}, 3, "Spalte", spec);
    const RtInternalIdentifier b("E1", {1, -4}, 3, "", spec);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_EQ(a.hashWert(), b.hashWert());
    std::unordered_set<RtInternalIdentifier> menge{a};
    EXPECT_EQ(menge.count(b), 1u);
    EXPECT_EQ(a.getZweitname(), "Spalte");
}

TEST(RtInternalIdentifierTest, HashSeparatesDifferentIdentifiers)
{
    const RtInternalIdentifier schluessel("E9", {1}, KEIN);
    // Each entry varies one part of the first. The last two carry a spec, once as text and once as
    // key field, so the kind of spec has to influence the hash as well.
    const RtInternalIdentifier ids[] = {
        id("E1", {1}),
        id("E1", {2}),
        id("E1", {1, 1}),
        id("E1", {1}, 1),
        id("E2", {1}),
        RtInternalIdentifier("E1", {1}, KEIN, "", SemanticIndexSpec(std::string("1"))),
        RtInternalIdentifier("E1", {1}, KEIN, "", SemanticIndexSpec(schluessel)),
    };
    std::set<uint64_t> hashes;
    for (const auto& i : ids) {
        hashes.insert(i.hashWert());
    }
    // The set merges equal hashes, so its size reaches the number of identifiers only if no two
    // collide.
    EXPECT_EQ(hashes.size(), std::size(ids));
}

TEST(RtInternalIdentifierTest, HashFollowsTheCombineRuleOverFnv)
{
    // The empty identifier: combine(0, fnv("")), combine(s, 0), combine(s, fnv(usb)), combine(s, fnv(0)).
    auto combine = [](uint64_t s, uint64_t h) { return s ^ (h + 0x9e3779b9ULL + (s << 6) + (s >> 2)); };
    // The FNV offset basis is also the hash of an empty byte sequence, as no step has changed it.
    const uint64_t fnvLeer = 14695981039346656037ULL;
    auto fnvBytes = [](std::initializer_list<unsigned char> bytes) {
        uint64_t h = 14695981039346656037ULL;
        for (unsigned char b : bytes) {
            h = (h ^ b) * 1099511628211ULL;
        }
        return h;
    };
    uint64_t s = combine(0, fnvLeer);
    // An empty index list contributes 0, but the combine step still changes the sum and must not
    // be left out.
    s = combine(s, 0);
    // The four bytes of -2, lowest byte first.
    s = combine(s, fnvBytes({0xFE, 0xFF, 0xFF, 0xFF}));
    // The missing spec enters as a zero of eight bytes, not four; a different width would change
    // the hash.
    s = combine(s, fnvBytes({0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(RtInternalIdentifier("", {}, KEIN).hashWert(), s);
}

TEST(RtInternalIdentifierTest, SharedNameActsLikeItsText)
{
    // Identifiers made from an operand share its name object; they must meet identifiers
    // made from the payload's text as equals, with the same hash and order.
    const FeldName::Zeiger geteilt = FeldName::aus("/SE/Einz/E6000402");
    const RtInternalIdentifier ausText = id("/SE/Einz/E6000402", {1, 2}, 3);
    const RtInternalIdentifier ausGeteiltem(geteilt, {1, 2}, 3);
    EXPECT_EQ(ausGeteiltem, ausText);
    EXPECT_EQ(ausGeteiltem.hashWert(), ausText.hashWert());
    EXPECT_FALSE(ausGeteiltem < ausText);
    EXPECT_FALSE(ausText < ausGeteiltem);
    // Compares the pointers, not the texts: constructing or copying an identifier keeps the same
    // name object.
    EXPECT_EQ(ausGeteiltem.getFeldName(), geteilt) << "shared, not copied";
    EXPECT_EQ(RtInternalIdentifier(ausGeteiltem).getFeldName(), geteilt);

    const RtInternalIdentifier anderer(FeldName::aus("/SE/Einz/E6000403"), {1, 2}, 3);
    EXPECT_NE(anderer, ausText);
    EXPECT_TRUE(ausText < anderer) << "same length: the text decides";

    RtInternalIdentifier verschoben(geteilt, {1}, 3);
    const RtInternalIdentifier ziel(std::move(verschoben));
    EXPECT_EQ(ziel.getName(), "/SE/Einz/E6000402");
}

TEST(RtInternalIdentifierTest, CombinedVectorRoundTrip)
{
    const RtInternalIdentifier a("E1", {4, 5, 6}, 3);
    // The sub-area number goes in front of the indices, and the constructor used below takes it
    // off again.
    EXPECT_EQ(a.alsVektor(), (std::vector<int32_t>{3, 4, 5, 6}));
    const RtInternalIdentifier b("E1", a.alsVektor(), "", SemanticIndexSpec());
    EXPECT_TRUE(a == b);
    std::vector<int32_t> schluessel{9};
    a.haengeSchluesselAn(schluessel);
    // Appends to the existing content and leaves out the last index: 9 stays, then come sub-area 3
    // and indices 4 and 5, without 6.
    EXPECT_EQ(schluessel, (std::vector<int32_t>{9, 3, 4, 5}));
    EXPECT_EQ(a.getLetzterIndex(), 6);
    EXPECT_FALSE(a.istContainerName());
    EXPECT_TRUE(id("/AVSE", {1}).istContainerName());
}

TEST(RtInternalIdentifierTest, MitIndexReplacesOneIndexAndClearsSpec)
{
    const RtInternalIdentifier a("E1", {1, -4, 1}, KEIN, "Z", SemanticIndexSpec(std::string("7")));
    // Position 1 counts from 0, so -4 is replaced. The call returns a new identifier and leaves
    // the original as it was, as the check on a below confirms.
    const RtInternalIdentifier b = a.mitIndex(1, 3);
    EXPECT_EQ(b.getIndizes(), (std::vector<int32_t>{1, 3, 1}));
    EXPECT_TRUE(b.getSemanticIndexSpec().istOhne());
    EXPECT_EQ(b.getZweitname(), "Z");
    EXPECT_EQ(a.getIndizes()[1], -4);
    // With three indices the last valid position is 2.
    EXPECT_THROW((void)a.mitIndex(3, 1), std::out_of_range);
}

TEST(RtInternalIdentifierTest, ParentContainer)
{
    // The parent's name comes from the path argument, not from the identifier: "/X/Y/Z" loses its
    // last element and {2, 3, 4} its last index.
    auto eltern = id("E1", {2, 3, 4}).getElternContainer("/X/Y/Z");
    ASSERT_TRUE(eltern.has_value());
    EXPECT_EQ(eltern->getName(), "/X/Y");
    EXPECT_EQ(eltern->getIndizes(), (std::vector<int32_t>{2, 3}));
    // A path with a single element has no parent, so the result is empty.
    EXPECT_FALSE(id("E1", {5}).getElternContainer("/X").has_value());
    // A path without a slash is a case of its own: name, indices and sub-area come back unchanged.
    auto ohnePfad = id("Z", {7}, 4).getElternContainer("Z");
    ASSERT_TRUE(ohnePfad.has_value());
    EXPECT_EQ(ohnePfad->getName(), "Z");
    EXPECT_EQ(ohnePfad->getIndizes(), (std::vector<int32_t>{7}));
    EXPECT_EQ(ohnePfad->getUsb(), 4u);
}

TEST(RtInternalIdentifierTest, PatternMatchingAndConcretisation)
{
    // A 0 in the pattern accepts any index, and sub-area 0 any sub-area. The number of indices
    // must still agree.
    const RtInternalIdentifier muster = id("F", {0, 2}, 0);
    EXPECT_TRUE(passtZu(muster, id("F", {5, 2}, 3)));
    EXPECT_FALSE(passtZu(muster, id("F", {5, 3}, 3)));
    EXPECT_FALSE(passtZu(muster, id("F", {5, 2, 1}, 3)));
    EXPECT_FALSE(passtZu(id("F", {0, 2}, 4), id("F", {5, 2}, 3)));

    // Zeros are filled from the second identifier: {0, 2} with {5, 2, 9} becomes {5, 2}. Unlike
    // passtZu this allows surplus indices and drops them, but too few give no result.
    auto konkret = konkretisiere(muster, id("F", {5, 2, 9}, 3));
    ASSERT_TRUE(konkret.has_value());
    EXPECT_EQ(konkret->getIndizes(), (std::vector<int32_t>{5, 2}));
    EXPECT_EQ(konkret->getUsb(), 3u);
    EXPECT_FALSE(konkretisiere(muster, id("F", {5, 4}, 3)).has_value());
    EXPECT_FALSE(konkretisiere(muster, id("F", {5}, 3)).has_value());
    EXPECT_FALSE(konkretisiere(id("F", {0}, 2), id("F", {5}, 3)).has_value());
    // Zeros in the second identifier do not conflict with fixed values, so a pattern without zeros
    // is returned unchanged.
    auto unveraendert = konkretisiere(id("F", {1, 2}, 2), id("F", {0, 0}, 0));
    ASSERT_TRUE(unveraendert.has_value());
    EXPECT_TRUE(*unveraendert == id("F", {1, 2}, 2));
}

TEST(SemanticIndexSpecTest, KindsAndDeepCopies)
{
    const RtInternalIdentifier schluessel("E9", {1, 1}, KEIN);
    auto original = std::make_unique<SemanticIndexSpec>(schluessel);
    {
        // The copy owns a key field of its own. Its destruction at the end of the block must leave
        // the original's key field intact, which is checked afterwards.
        SemanticIndexSpec kopie(*original);
        EXPECT_TRUE(kopie == *original);
        EXPECT_NE(kopie.getSchluesselfeld(), original->getSchluesselfeld());
    }
    ASSERT_NE(original->getSchluesselfeld(), nullptr);
    EXPECT_TRUE(*original->getSchluesselfeld() == schluessel);

    SemanticIndexSpec zugewiesen;
    zugewiesen = *original;
    // Destroying the source shows that assignment, too, made a deep copy.
    original.reset();
    ASSERT_TRUE(zugewiesen.istSchluesselfeld());
    EXPECT_EQ(zugewiesen.getSchluesselfeld()->getName(), "E9");

    // The text is kept as written, including leading zeros.
    const SemanticIndexSpec text(std::string("007"));
    EXPECT_TRUE(text.istWert());
    EXPECT_EQ(text.getWert(), "007");
    EXPECT_TRUE(SemanticIndexSpec().istOhne());
    EXPECT_EQ(SemanticIndexSpec().getSchluesselfeld(), nullptr);

    // Order: kind, then key fields, then texts.
    EXPECT_TRUE(SemanticIndexSpec() < zugewiesen);
    EXPECT_TRUE(zugewiesen < text);
    EXPECT_TRUE(SemanticIndexSpec(std::string("1")) < SemanticIndexSpec(std::string("2")));
    EXPECT_TRUE(SemanticIndexSpec(RtInternalIdentifier("E1", {1}, KEIN)) < zugewiesen);
}

TEST(RtExternalIdentifierTest, OrderEqualityAndCopies)
{
    const RtExternalIdentifier a("/A/F", {1, 2}, 3);
    // Here the name text decides first, then the signed sub-area, then the indices. That differs
    // from the internal identifier, which compares name lengths first.
    EXPECT_TRUE(RtExternalIdentifier("/A/E", {9}, 9) < a);
    EXPECT_TRUE(RtExternalIdentifier("/A/F", {9}, static_cast<uint32_t>(-2)) < a);
    EXPECT_TRUE(RtExternalIdentifier("/A/F", {1}, 3) < a);
    EXPECT_FALSE(a < RtExternalIdentifier("/A/F", {1}, 3));
    // This constructor takes the indices one by one and the sub-area last: indices 1 and 2,
    // sub-area 3.
    EXPECT_TRUE(RtExternalIdentifier("/A/F", 1, 2, 3) == a);
    EXPECT_FALSE(RtExternalIdentifier("/A/F", 1, 2, 4) == a);

    const IIdentifier& schnittstelle = a;
    // clone() returns an owning raw pointer, so the unique_ptr takes charge of deleting it.
    std::unique_ptr<IIdentifier> klon(schnittstelle.clone());
    const RtExternalIdentifier ausSchnittstelle(*klon);
    EXPECT_TRUE(ausSchnittstelle == a);

    RtExternalIdentifier b = a;
    b.setNummer(7);
    b.setIndizes({4});
    EXPECT_EQ(b.getUsb(), 7u);
    EXPECT_EQ(b.getIndizes(), (std::vector<int32_t>{4}));
    EXPECT_EQ(a.getUsb(), 3u);
}

} // namespace
} // namespace sorvikrules_52_0

#include "rules-runtime/core/test/GruppenMetadaten.h"

namespace sorvikrules_52_0 {
namespace {

TEST(RtInternalIdentifierTest, PatternMatchingWithMaximumIndices)
{
    gruppen_test::GruppenMetadaten meta;
    gruppen_test::GruppenMetadaten::FeldDef def("/A/F", std::make_shared<gruppen_test::TextFormat>());
    // The first position can hold at most 1, the second up to 9. This difference decides the cases
    // below.
    def.maxIndizes = {1, 9};
    meta.feld("F", def);
    const RtInternalIdentifier muster("F", {1, 1}, 0);
    // Where the maximum is 1, an index 0 in the candidate counts as 1. At the second position 0
    // would be ambiguous, so the next case fails.
    EXPECT_TRUE(passtZuMitMaxIndizes(muster, RtInternalIdentifier("F", {0, 1}, 3), meta));
    EXPECT_FALSE(passtZuMitMaxIndizes(muster, RtInternalIdentifier("F", {1, 0}, 3), meta));
    EXPECT_FALSE(passtZu(muster, RtInternalIdentifier("F", {0, 1}, 3)));
    EXPECT_FALSE(passtZuMitMaxIndizes(muster, RtInternalIdentifier("F", {2, 1}, 3), meta));
    EXPECT_TRUE(passtZuMitMaxIndizes(RtInternalIdentifier("F", {0, 0}, 0), RtInternalIdentifier("F", {4, 4}, 3), meta));
}

} // namespace
} // namespace sorvikrules_52_0
