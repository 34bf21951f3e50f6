/*
 * Tests what the rule API answers about group instances, row sequences, key uniqueness and the
 * index values of sub-areas. The first fixture declares four fields in group G; its tests place
 * values with wert, mark errors with fehlerhaft and then ask ctl(). Calling starte() again drops
 * the values but keeps the declared fields, so a test can run several cases. Answers come in three
 * grades, and UNSICHER_ERFUELLT stands between the firm yes and no. The second fixture fills the
 * metadata directly and enters its sub-areas through the context's UsbMapping.
 */
#include "RegelApiUmgebung.h"

#include "rules-runtime/core/facades/RepetitionNotUniqueErrorCache.h"
#include "rules-runtime/core/identifiers/UsbMapping.h"

namespace sorvikrules_52_0::regelapi_test {
namespace {

// Group G with fields K (text key), N (number key), M (second key) and the row field E.
class Container : public RegelApiUmgebung {
protected:
    void SetUp() override
    {
        feld("K", "/G/K");
        feld("N", "/G/N", gruppen_test::zahlFormat(false));
        feld("M", "/G/M");
        feld("E", "/G/E");
        starte();
    }
    // The bounds -1 take instance and row from the iteration state: at the state {-2, 3, 1} the
    // operand means instance 3, row 1.
    static OperandSpec aktuell(const char* name) { return op(name, {{-1, -1}, {-1, -1}}); }
    // ERFUELLT means that the key of this instance occurs more than once, the reverse of what the
    // helper's name suggests. The caller owns the cache, so it decides which queries share one.
    ValidType eindeutig(const OperandListe& schluessel, int32_t instanz, RepetitionNotUniqueErrorCache& cache)
    {
        return ctl().istNichtEindeutig(zustand({-2, instanz, 1}), schluessel, {1}, cache, -1);
    }
};

TEST_F(Container, GruppeUndInstanzen)
{
    EXPECT_EQ(ctl().istGruppeVorhanden("G", 0, 0), NICHT_ERFUELLT);
    // Instances 1 and 3 get a value and 2 stays out. With 0 as the number the group counts as
    // present, while asking for 2 by number fails and asking for 3 succeeds.
    wert("E", {1, 1}, "x");
    wert("E", {3, 1}, "y");
    EXPECT_EQ(ctl().istGruppeVorhanden("G", 0, 0), ERFUELLT);
    EXPECT_EQ(ctl().istGruppeVorhanden("G", 2, 0), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().istGruppeVorhanden("G", 3, 0), ERFUELLT);
    EXPECT_EQ(ctl().istGruppeVorhanden("G", 0, -2), ERFUELLT);
    EXPECT_EQ(ctl().istContainerVorhanden("G", 1, 5, IterationState(), OperandSpec()), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().istContainerVorhanden("G", 1, -2, IterationState(), OperandSpec()), ERFUELLT);
    // A linked index at an empty state resolves to nothing.
    EXPECT_EQ(ctl().istContainerVorhanden("G", -6, -2, IterationState(), OperandSpec()), NICHT_ERFUELLT);
    // The linked index stays unresolved even when the state carries the index -6 and a key, here
    // "99".
    EXPECT_EQ(ctl().istContainerVorhanden("G", -6, -2, IterationState({-2, -6}, "99"), OperandSpec()),
              NICHT_ERFUELLT);

    EXPECT_EQ(ctl().hatInstanzLuecken("G", -2), UNSICHER_ERFUELLT);  // 1 and 3
    const YUQRationalNumber anzahl = ctl().getAnzahlInstanzen("G", -2);
    EXPECT_TRUE(anzahl.getWert() == 2);
    EXPECT_TRUE(anzahl.getKannGroesserSein());
    EXPECT_TRUE(ctl().getAnzahlInstanzen("G", 7).getWert() == 0);
    // Filling instance 2 completes the sequence 1, 2, 3, so the uncertain gap reported above
    // disappears.
    wert("E", {2, 1}, "z");
    EXPECT_EQ(ctl().hatInstanzLuecken("G", -2), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().hatInstanzLuecken("G", 4), NICHT_ERFUELLT);
}

TEST_F(Container, NichtVorhandenOhneFehlerDarin)
{
    wert("E", {1, 1}, "x");
    // Instance 1 holds a value and is therefore not absent. Instance 2 has none, yet its absence
    // is reported only as uncertain.
    EXPECT_EQ(ctl().istContainerNichtVorhanden("G", 1, -2, OperandSpec()), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().istContainerNichtVorhanden("G", 2, -2, OperandSpec()), UNSICHER_ERFUELLT);
    // A formal error recorded inside the absent instance 2.
    fehlerhaft("E", {2, 1});
    // The same question as before the error: instance 2 still has no value, but a recorded error
    // is enough to stop it from counting as absent.
    EXPECT_EQ(ctl().istContainerNichtVorhanden("G", 2, -2, OperandSpec()), NICHT_ERFUELLT);
}

TEST_F(Container, Zeilenfolgen)
{
    const OperandListe e{op("E", {{1, 1}, {1, 99}})};
    const IterationState s = zustand({-2, 1, 1});
    // Without a single filled row the sequence does not count as complete, so an empty range gives
    // no positive answer.
    EXPECT_EQ(ctl().sindZeilenLueckenlos(s, e), NICHT_ERFUELLT);
    wert("E", {1, 1}, "a");
    wert("E", {1, 3}, "c");
    EXPECT_EQ(ctl().sindZeilenLueckenlos(s, e), NICHT_ERFUELLT);

    // The row comes from the state here, so changing its third index moves the question to another
    // row while the operand stays the same.
    const OperandListe inZeile{aktuell("E")};
    EXPECT_EQ(ctl().zeilenNichtAufsteigend(zustand({-2, 1, 1}), inZeile), NICHT_ERFUELLT);  // row 1
    // Row 3 is filled but row 2 before it is empty. Row 1 above has no predecessor and cannot
    // break the order.
    EXPECT_EQ(ctl().zeilenNichtAufsteigend(zustand({-2, 1, 3}), inZeile), UNSICHER_ERFUELLT);
    // Rows 1, 2 and 3 now follow each other. The empty rows 4 to 99 behind them are no gap, but
    // the positive answer stays uncertain.
    wert("E", {1, 2}, "b");
    EXPECT_EQ(ctl().zeilenNichtAufsteigend(zustand({-2, 1, 3}), inZeile), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().sindZeilenLueckenlos(s, e), UNSICHER_ERFUELLT);
}

TEST_F(Container, NichtEindeutigeSchluessel)
{
    struct Fall {
        const char* beschreibung;
        std::vector<std::vector<const char*>> zeilen;  // per instance: K, M (nullptr = empty)
        std::vector<ValidType> erwartet;
    };
    // Empty key parts take part in the comparison: (A, empty) equals (A, empty) but differs from
    // (A, X). A key whose parts are all empty is no duplicate, even if another instance is just as
    // empty.
    const Fall faelle[] = {
        {"A, B, A", {{"A", nullptr}, {"B", nullptr}, {"A", nullptr}}, {ERFUELLT, NICHT_ERFUELLT, ERFUELLT}},
        {"(A, leer) doppelt", {{"A", nullptr}, {"A", nullptr}}, {ERFUELLT, ERFUELLT}},
        {"(A, X) und (A, leer)", {{"A", "X"}, {"A", nullptr}}, {NICHT_ERFUELLT, NICHT_ERFUELLT}},
        {"alles leer", {{nullptr, nullptr}, {nullptr, "Y"}, {nullptr, nullptr}}, {NICHT_ERFUELLT, NICHT_ERFUELLT, NICHT_ERFUELLT}},
    };
    const OperandListe schluessel{aktuell("K"), aktuell("M")};
    for (const auto& f : faelle) {
        // Removes the instances of the previous case, which would otherwise add keys to this one.
        starte();
        for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
            const int32_t instanz = static_cast<int32_t>(i) + 1;
            // E is not part of the key. It makes an instance exist even if K and M are both empty,
            // as in the last case.
            wert("E", {instanz, 1}, "da");  // the instance exists
            if (f.zeilen[i][0] != nullptr) {
                wert("K", {instanz, 1}, f.zeilen[i][0]);
            }
            if (f.zeilen[i][1] != nullptr) {
                wert("M", {instanz, 1}, f.zeilen[i][1]);
            }
        }
        // The queries for all instances of one case share this cache, and the check after the loop
        // shows that they filled it. The next case has other data and starts with a new one.
        RepetitionNotUniqueErrorCache cache;
        for (std::size_t i = 0; i < f.erwartet.size(); ++i) {
            EXPECT_EQ(eindeutig(schluessel, static_cast<int32_t>(i) + 1, cache), f.erwartet[i])
                << f.beschreibung << " Instanz " << i + 1;
        }
        EXPECT_TRUE(cache.istGefuellt());
    }
}

TEST_F(Container, SchluesselNachFeldart)
{
    // N and K receive the same texts. The number format makes 1.50 and 1.5 one key, while as texts
    // they remain two.
    wert("N", {1, 1}, "1.50");
    wert("N", {2, 1}, "1.5");
    wert("K", {1, 1}, "1.50");
    wert("K", {2, 1}, "1.5");
    RepetitionNotUniqueErrorCache zahlen;
    EXPECT_EQ(eindeutig({aktuell("N")}, 1, zahlen), ERFUELLT);
    RepetitionNotUniqueErrorCache texte;
    EXPECT_EQ(eindeutig({aktuell("K")}, 1, texte), NICHT_ERFUELLT);

    // A key field that is not available never counts as a duplicate.
    fehlerhaft("N", {2, 1});
    // A new cache is needed because zahlen was filled while instance 2 still had a usable value.
    RepetitionNotUniqueErrorCache ohneFehlerhafte;
    EXPECT_EQ(eindeutig({aktuell("N")}, 1, ohneFehlerhafte), NICHT_ERFUELLT);
}

} // namespace
} // namespace sorvikrules_52_0::regelapi_test

namespace sorvikrules_52_0::regelapi_test {
namespace {

// Sub-areas /S identified by the index field E20 (up to five sub-areas).
class Teilbereiche : public RegelApiUmgebung {
protected:
    // These fields are entered in meta directly, with their paths below /S, and must be there
    // before starte().
    void SetUp() override
    {
        meta.container.insert("/S");
        meta.feld("E20", {"/S/E20", std::make_shared<gruppen_test::TextFormat>(), 5});
        meta.feld("E21", {"/S/E21", std::make_shared<gruppen_test::TextFormat>(), 5});
        meta.usbIndexFeldNamen = {"E20"};
        starte();
    }
    // A sub-area of the payload with its index value, registered as the formal check does.
    void teilbereich(uint32_t payloadUsb, const std::string& indexwert)
    {
        UsbMapping& mapping = kontext().getUsbMapping();
        const RtInternalIdentifier indexFeld("E20", {1}, payloadUsb);
        // The index value is registered under the payload's number first; only then is the
        // internal number asked for.
        mapping.registriereIndexfeldwert(indexFeld, indexwert);
        // The copy receives the internal number and the value is stored under it, while indexFeld
        // keeps the number from the payload.
        RtInternalIdentifier intern = indexFeld;
        intern.setUsb(mapping.interneNummer(indexFeld));
        kontext().registriereWert(intern, indexwert, indexwert);
    }
};

TEST_F(Teilbereiche, IndexwertLuecken)
{
    EXPECT_EQ(ctl().hatIndexwertLuecken("S"), NICHT_ERFUELLT);
    // Gaps are judged by the index values, not by the payload numbers: 4 and 6 carry the values 1
    // and 3, so 2 is missing. Payload 7 supplies it later, and the unused payload number 5 does
    // not matter.
    teilbereich(4, "1");
    teilbereich(6, "3");
    EXPECT_EQ(ctl().hatIndexwertLuecken("S"), UNSICHER_ERFUELLT);
    teilbereich(7, "2");
    EXPECT_EQ(ctl().hatIndexwertLuecken("S"), NICHT_ERFUELLT);
    EXPECT_TRUE(ctl().pruefeUsbIndexFelder());
}

TEST_F(Teilbereiche, MehrdeutigeIndexwerteVerhindernDieRegel)
{
    // Two sub-areas claim the index value 12, so the value no longer identifies one of them and
    // the check fails.
    teilbereich(4, "12");
    teilbereich(5, "12");
    // Trace output and the current rule are set before the check, because the expected message is
    // looked up in the logger and names the rule's path.
    logger.traceAn = true;
    ctl().setAktuelleRegel("/S/Regel", 0, false);
    EXPECT_FALSE(ctl().pruefeUsbIndexFelder());
    EXPECT_TRUE(logger.enthaelt("Regel </S/Regel> wird nicht ausgewertet. Regel wird nicht ausgewertet, da nicht alle "
                                "USB Index Felder korrekt angegeben sind."));
}

} // namespace
} // namespace sorvikrules_52_0::regelapi_test
