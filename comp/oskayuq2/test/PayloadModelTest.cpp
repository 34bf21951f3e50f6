#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "comp/oskayuq2/payload/YUQErklDaten.h"
#include "host/standin/StandInEnvironment.h"

using namespace oska::yuq2;
using Ids = std::vector<int32_t>;

// Identifiers are compared through the rules runtime's interface, as the runtime compares them.
static const sorvikrules_52_0::IIdentifier& asIdentifier(const YUQIdentifier& id) { return id; }

TEST(YUQIdentifier, OrdersByNameThenUsbThenIndices)
{
    struct Case {
        YUQIdentifier a, b;
    };
    // In each pair a comes first, and each pair isolates one rule. The Usb number is signed, so -2
    // precedes 0. The name outranks larger Usb and index values. A list that is the beginning of a
    // longer one comes first, and otherwise the first differing index decides, so (1, 1, 9)
    // precedes (1, 2). Indices are signed as well. Names compare by unsigned bytes: Z is 0x5A and
    // precedes 0xC3, the first byte of the umlaut.
    for (const Case& c : {
             Case{YUQIdentifier("/A", Ids{1}, -2), YUQIdentifier("/A", Ids{1}, 0)},
             Case{YUQIdentifier("/A", Ids{9}, 5), YUQIdentifier("/AB", Ids{1}, 0)},
             Case{YUQIdentifier("/A", Ids{1, 2}), YUQIdentifier("/A", Ids{1, 2, 0})},
             Case{YUQIdentifier("/A", Ids{1, 1, 9}), YUQIdentifier("/A", Ids{1, 2})},
             Case{YUQIdentifier("/A", Ids{-1}), YUQIdentifier("/A", Ids{0})},
             Case{YUQIdentifier("/Z", Ids{1}), YUQIdentifier("/\xc3\xa4", Ids{1})},
         }) {
        EXPECT_TRUE(c.a < c.b) << c.a.getName() << " before " << c.b.getName();
        EXPECT_FALSE(c.b < c.a);
    }
    YUQIdentifier x("/A", Ids{1, 2}, 3);
    // Neither of two equal identifiers may come before the other, or a sorted map would hold both
    // as separate keys.
    EXPECT_FALSE(x < YUQIdentifier("/A", Ids{1, 2}, 3));
    EXPECT_TRUE(x == asIdentifier(YUQIdentifier("/A", Ids{1, 2}, 3)));
    EXPECT_FALSE(x == asIdentifier(YUQIdentifier("/A", Ids{1, 2}, 4)));
}

TEST(YUQIdentifier, ConstructionChecksIndicesWhereItMust)
{
    EXPECT_THROW(YUQIdentifier("/A", Ids{}), std::invalid_argument);
    try {
        YUQIdentifier("/A", Ids{}, 1);
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Es muss immer mindestens ein Index angegeben werden");
    }
    YUQIdentifier def;
    EXPECT_EQ(def.getIndizes(), (Ids{1, 1}));
    EXPECT_EQ(def.getUsbSigned(), -2);
    // The cast selects the constructor that takes an interface pointer. A null source gives an
    // empty name and the same indices and Usb number as default construction.
    YUQIdentifier fromNull(static_cast<const sorvikrules_52_0::IIdentifier*>(nullptr));
    EXPECT_EQ(fromNull.getName(), "");
    EXPECT_EQ(fromNull.getIndizes(), (Ids{1, 1}));
    EXPECT_EQ(fromNull.getUsbSigned(), -2);

    // With true, the path gets an index 1 for each of its elements, so three elements give (1, 1,
    // 1); with false, the same path gets (1, 1). A name without a slash has no elements to count
    // and ends up with no index at all.
    EXPECT_EQ(YUQIdentifier("/Vorsatz/AbsName", true).getIndizes(), (Ids{1, 1}));
    EXPECT_EQ(YUQIdentifier("/A/B/C", true).getIndizes(), (Ids{1, 1, 1}));
    EXPECT_EQ(YUQIdentifier("/A/B/C", false).getIndizes(), (Ids{1, 1}));
    EXPECT_TRUE(YUQIdentifier("ohne", true).getIndizes().empty()) << "the path constructor does not check";
    EXPECT_EQ(YUQIdentifier("/A", Ids{1}).getIndexLieferung(), "DEFAULT");

    // clone hands over a new object that the caller has to delete.
    std::unique_ptr<YUQIdentifier> copy(YUQIdentifier("/A", Ids{3}, 7).clone());
    EXPECT_TRUE(*copy == asIdentifier(YUQIdentifier("/A", Ids{3}, 7)));
}

TEST(YUQIdentifier, TextForms)
{
    struct Case {
        const char* name;
        Ids indizes;
        const char* indexPfad;
        const char* letztes;
        const char* erstes;
    };
    // The last index belongs to the last element and the others are dealt out from the front. With
    // (2, 4) on three elements, A gets 2, D gets 4 and B is left with a star; with (1, 2, 3) on
    // two elements, the middle 2 is dropped. A negative index prints as 0. Text before the first
    // slash is left out of the index path, and the first element is empty unless a second slash
    // ends it.
    for (const Case& c : {
             Case{"/A/B/D", {2, 3, 4}, "/A[2]/B[3]/D[4]", "D", "A"},
             Case{"/A/B/D", {2, 4}, "/A[2]/B[*]/D[4]", "D", "A"},
             Case{"/A/B/D", {7}, "/A[*]/B[*]/D[7]", "D", "A"},
             Case{"/A/B", {-5, 1}, "/A[0]/B[1]", "B", "A"},
             Case{"/A/B", {1, 2, 3}, "/A[1]/B[3]", "B", "A"},
             Case{"/ZARU", {1}, "/ZARU[1]", "ZARU", ""},
             Case{"ohne", {1}, "", "ohne", ""},
             Case{"x/A", {4}, "/A[4]", "A", ""},
         }) {
        YUQIdentifier id(c.name, c.indizes);
        EXPECT_EQ(bildeIndexPfad(id), c.indexPfad) << c.name;
        EXPECT_EQ(letztesPfadelement(id), c.letztes) << c.name;
        EXPECT_EQ(ersterPfadelement(id), c.erstes) << c.name;
    }
    // The text is the last path element, a slash and the indices joined by dots. An identifier
    // built without a Usb number gets no suffix, 3 is appended as @3, and INT32_MIN is printed as
    // @-2.
    EXPECT_EQ(YUQErklDaten::bildeAnzeigetext(YUQIdentifier("/Vorsatzdat/Vorsatzdaten/StNr", Ids{1, 1})), "StNr/1.1");
    EXPECT_EQ(YUQErklDaten::bildeAnzeigetext(YUQIdentifier("/A/B", Ids{2, 5}, 3)), "B/2.5@3");
    EXPECT_EQ(YUQErklDaten::bildeAnzeigetext(YUQIdentifier("/A/B", Ids{2, 5}, INT32_MIN)), "B/2.5@-2");
}

TEST(YUQDaten, ValuesAreKeyedByTheWholeIdentifier)
{
    YUQDaten block("/Sorvik[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
    YUQIdentifier ab("/A/B", Ids{2, 1});
    EXPECT_EQ(block.getWert(nullptr), "");
    EXPECT_EQ(block.getAnzeigetext(nullptr), "");
    // The block's own path is put in front of the index path. No value has to be stored under the
    // identifier for this.
    EXPECT_EQ(block.getAnzeigetext(&ab), "/Sorvik[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/A[2]/B[1]");

    // addWert overwrites what is there, while insertWert leaves an existing value alone and
    // reports false.
    block.addWert(ab, "eins");
    block.addWert(ab, "zwei");
    EXPECT_EQ(block.getWert(&ab), "zwei");
    EXPECT_FALSE(block.insertWert(ab, "drei"));
    EXPECT_EQ(block.getWert(&ab), "zwei");
    // Same path and indices but another Usb number make a key of their own, so the block now
    // counts two values.
    YUQIdentifier otherUsb("/A/B", Ids{2, 1}, 4);
    EXPECT_TRUE(block.insertWert(otherUsb, "usb"));
    EXPECT_EQ(block.getAnzahlWerte(), 2u);
    // Only the first path element counts as a context, so B, the last element of the same path, is
    // not found.
    EXPECT_TRUE(block.hatKontext("A"));
    EXPECT_FALSE(block.hatKontext("B"));
    // An identifier without indices is refused even for a lookup, unlike a null pointer, which
    // gives an empty text.
    EXPECT_THROW(block.getWert(std::make_unique<YUQIdentifier>("ohne", true).get()), std::invalid_argument);

    std::unique_ptr<sorvikrules_52_0::IDatenIterator> it(block.createIterator());
    std::vector<std::string> seen;
    for (; it->hasNext(); it->next())
        seen.push_back(it->getWert());
    // Both keys share path and indices, so the Usb number sets the order: -2 comes before 4.
    EXPECT_EQ(seen, (std::vector<std::string>{"zwei", "usb"}));

    YUQDaten copy = block;
    EXPECT_TRUE(copy == block);
    copy.setNutzdatenTicket("t");
    EXPECT_FALSE(copy == block);
}

TEST(YUQDaten, DumpListsKeysInOrderAndNeverValues)
{
    oska::host::StandInEnvironment env;
    env.install();
    YUQNutzdatenListe list;
    auto* block = new YUQDaten;
    // Added as B before A, so the expected lines below show key order and not insertion order.
    // Both values are the same word, which makes a leak into any logged line easy to find.
    block->addWert(YUQIdentifier("/B", Ids{1}), "geheim");
    block->addWert(YUQIdentifier("/A", Ids{1, 2}, 3), "geheim");
    list.add(block);
    list.logInhalt();
    std::vector<std::string> texts;
    for (const auto& l : env.logger.lines) {
        texts.push_back(l.text);
        EXPECT_EQ(l.text.find("geheim"), std::string::npos);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "YUQNutzdatenListe  Nutzdatenliste mit 1 Nutzdatensaetzen",
                         "YUQNutzdatenListe  - 1. Nutzdatensatz:",
                         "YUQDaten  Nutzdaten mit 2 Feldern.",
                         "YUQDaten  /A (1, 2), Usb: 3, Index Lieferung: DEFAULT",
                         "YUQDaten  /B (1), Usb: -2, Index Lieferung: DEFAULT",
                     }));
    // at counts from 0 while the log numbers the blocks from 1, so with one block the index 1 is
    // already out of range.
    EXPECT_THROW(list.at(1), std::out_of_range);

    env.logger.lines.clear();
    env.logger.minLevel = 2;
    list.logInhalt();
    ASSERT_EQ(env.logger.lines.size(), 1u) << "without level 1 only the heading line is written";
}

TEST(YUQEErklDaten, StNrFollowsOrdNrArt)
{
    // Only the exact text S makes getStNr return the number that was set. Lower case, a doubled
    // letter and an empty text all lead to the value stored under the Ordnungsbegriff path.
    for (const char* art : {"S", "s", "SS", ""}) {
        YUQEErklDaten d;
        d.setOrdNrArt(art);
        d.setStNr("1234567890123");
        d.addWert(YUQIdentifier("/Vorsatz/Ordnungsbegriff", false), "ordnung");
        EXPECT_EQ(d.getStNr(), std::string(art) == "S" ? "1234567890123" : "ordnung") << art;
    }
    YUQErklDaten plain;
    plain.addWert(YUQIdentifier("/Vorsatzdat/Vorsatzdaten/Unterfallart", false), "gross");
    EXPECT_EQ(plain.getUnterfallart(), "") << "the path begins with a lower-case letter";
    plain.setUnterfallart("klein");
    // The setter writes into the same map that addWert fills, under the lower-case path with
    // indices (1, 1), so the value can also be read by identifier.
    EXPECT_EQ(plain.getWert(std::make_unique<YUQIdentifier>("/Vorsatzdat/Vorsatzdaten/unterfallart",
                                                             Ids{1, 1}).get()),
              "klein");
}

TEST(YUQEErklDaten, PrivateKennnummerOncePerOccurrence)
{
    YUQEErklDaten d;
    YUQIdentifier id("/ZARU/X", Ids{1, 1});
    d.addPrivateKennnummer(id, "k1");
    // The whole identifier is the key, so the same path and indices with Usb 5 count as another
    // occurrence and are accepted.
    d.addPrivateKennnummer(YUQIdentifier("/ZARU/X", Ids{1, 1}, 5), "k2");
    try {
        d.addPrivateKennnummer(id, "k3");
        // FAIL records the failure and returns instead of throwing, so the handler below cannot
        // swallow it.
        FAIL() << "a second Kennnummer must be refused";
    } catch (const PrivateKennnummerFehler& e) {
        EXPECT_STREQ(e.what(), "Unter /ZARU/X ist bereits eine private Kennnummer hinterlegt worden");
    }
    // The refused third call has left the first number in place.
    EXPECT_EQ(d.getFeldZusatzwert(id), "k1");
    EXPECT_EQ(d.getFeldZusatzwert(YUQIdentifier("/ZARU/Y", Ids{1})), "");
    EXPECT_EQ(d.getAnzeigetext(&id), "/ZARU[1]/X[1]");
}

TEST(YUQKuvoDaten, EmptinessCountsIdsAndEntries)
{
    YUQKuvoDaten k;
    EXPECT_TRUE(k.istLeer());
    k.setVerifikationsId("v");
    EXPECT_FALSE(k.istLeer());
    k.setWert(YUQIdentifier("/A", Ids{1}), "r");
    k.clearWerte();
    // clearWerte drops the entries but keeps the ids, and one id is enough for the object not to
    // be empty.
    EXPECT_FALSE(k.istLeer());
    EXPECT_EQ(k.getWert(nullptr), "");

    YUQDaten block;
    YUQKuvoDaten other;
    other.setKuvoId("kid");
    block.getKuvoDaten().setWert(YUQIdentifier("/A", Ids{1}), "alt");
    block.setKuvoDaten(other);
    EXPECT_EQ(block.getKuvoDaten().getAnzahlWerte(), 0u) << "assignment replaces ids and entries";
    EXPECT_EQ(block.getKuvoDaten().getKuvoId(), "kid");
}

TEST(YUQDaten, KeysShareTheirPathsAndIndexListsButKeepTheirOrder)
{
    YUQDaten block;
    // Each source identifier holds its own texts; the block's keys share theirs.
    block.addWert(YUQIdentifier("/A/B", Ids{2, 1}), "b2");
    block.addWert(YUQIdentifier("/C", Ids{2, 1}), "c");
    block.addWert(YUQIdentifier("/A/B", Ids{1, 1}), "b1");
    block.addWert(YUQIdentifier("/A/B", Ids{1, 1}, 3), "b1@3");
    // A key without indices is refused before anything is stored; the four values expected below
    // confirm that it left no entry.
    EXPECT_THROW(block.addWert(YUQIdentifier("ohne", true), "x"), std::invalid_argument);

    std::vector<const YUQIdentifier*> keys;
    std::vector<std::string> werte;
    for (const auto& [id, wert] : block.getWerte()) {
        // These pointers lead into the block's own map, so the block must not be changed while
        // they are in use.
        keys.push_back(&id);
        werte.push_back(wert);
    }
    // By path, then sub-area number, then indices; equal paths compare as shared texts.
    ASSERT_EQ(werte, (std::vector<std::string>{"b1", "b2", "b1@3", "c"}));
    // Comparing addresses shows that the text itself is shared; equal contents alone would not
    // prove it. The order is b1, b2, b1@3, c, so the first three keys hold the path /A/B and the
    // last holds /C.
    EXPECT_EQ(&keys[0]->getName(), &keys[1]->getName());
    EXPECT_EQ(&keys[0]->getName(), &keys[2]->getName());
    EXPECT_NE(&keys[0]->getName(), &keys[3]->getName());
    EXPECT_EQ(&keys[1]->getIndizes(), &keys[3]->getIndizes()) << "(2, 1) is held once";
    EXPECT_EQ(&keys[0]->getIndizes(), &keys[2]->getIndizes());

    // A copy of a key shares the parts; the copy of the block reads the same.
    const YUQIdentifier kopie(*keys[1]);
    EXPECT_EQ(&kopie.getName(), &keys[1]->getName());
    const YUQDaten zweiter = block;
    EXPECT_EQ(zweiter.getWert(&kopie), "b2");
    EXPECT_TRUE(zweiter == block);
}

TEST(YUQDaten, AWalkAsksForTheKeysItStandsOn)
{
    YUQDaten block;
    for (int i = 1; i <= 4; ++i)
        block.addWert(YUQIdentifier("/A/F", Ids{i, 1}), "f" + std::to_string(i));
    block.addWert(YUQIdentifier("/A/G", Ids{1, 1}), "g");
    // Asks for each value with the very identifier the iterator stands on, as a caller walking the
    // block would. The answers must match those of a lookup with an equal identifier from
    // elsewhere.
    const auto werteBeimGehen = [](const YUQDaten& b) {
        std::vector<std::string> werte;
        std::unique_ptr<sorvikrules_52_0::IDatenIterator> it(b.createIterator());
        for (; it->hasNext(); it->next())
            werte.push_back(b.getWert(it->getIdentifier()));
        return werte;
    };
    const std::vector<std::string> alle{"f1", "f2", "f3", "f4", "g"};
    EXPECT_EQ(werteBeimGehen(block), alle);
    // Out of order, by equal identifiers that are not the block's own, and absent ones.
    const YUQIdentifier f3("/A/F", Ids{3, 1});
    const YUQIdentifier fehlt("/A/F", Ids{9, 1});
    EXPECT_EQ(block.getWert(&f3), "f3");
    EXPECT_EQ(block.getWert(&fehlt), "");
    EXPECT_EQ(block.getWert(&block.getWerte().begin()->first), "f1");
    // The new key sorts before the existing ones and moves their positions, and the lookup of f3
    // must still find its value.
    block.addWert(YUQIdentifier("/A/E", Ids{1, 1}), "e");
    EXPECT_EQ(block.getWert(&f3), "f3");

    // A copy and a replaced map answer from their own values, also when asked by a key
    // of the block they were copied from.
    const YUQIdentifier* eigenerF3 = &block.getWerte().find(f3)->first;
    EXPECT_EQ(block.getWert(eigenerF3), "f3");
    YUQDaten kopie = block;
    kopie.addWert(f3, "neu");
    // The key belongs to block but the question goes to kopie, so kopie has to answer with its own
    // changed value.
    EXPECT_EQ(kopie.getWert(eigenerF3), "neu");
    EXPECT_EQ(block.getWert(eigenerF3), "f3");
    YUQDaten zugewiesen;
    zugewiesen = kopie;
    zugewiesen.addWert(f3, "zugewiesen");
    EXPECT_EQ(zugewiesen.getWert(&kopie.getWerte().find(f3)->first), "zugewiesen");
    YUQWertMap ersatz;
    ersatz.emplace(YUQIdentifier("/A/F", Ids{3, 1}), "ersetzt");
    // This replaces the map that eigenerF3 points into, so from here on only the separate
    // identifier f3 is used for block.
    block.setWerte(std::move(ersatz));
    EXPECT_EQ(block.getWert(&f3), "ersetzt");
    // kopie keeps its six values after the block it came from was given a new map.
    EXPECT_EQ(werteBeimGehen(kopie), (std::vector<std::string>{"e", "f1", "f2", "neu", "f4", "g"}));
}
