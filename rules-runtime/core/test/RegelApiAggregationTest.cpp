#include "RegelApiUmgebung.h"

#include "rules-runtime/core/values/Combiner.h"

namespace sorvikrules_52_0::regelapi_test {
namespace {

struct Flags {
    bool nichtVerfuegbar, groesser, kleiner, keinWert;
};

void erwarte(const YUQRationalNumber& z, const char* wert, Flags f)
{
    EXPECT_TRUE(z.getWert() == RationalNumber(wert)) << z.getWert().toString() << " statt " << wert;
    EXPECT_EQ(z.istNichtVerfuegbar(), f.nichtVerfuegbar) << wert;
    EXPECT_EQ(z.getKannGroesserSein(), f.groesser) << wert;
    EXPECT_EQ(z.getKannKleinerSein(), f.kleiner) << wert;
    EXPECT_EQ(z.hatWert(), !f.keinWert) << wert;
}

// U: unsigned amount, S: signed amount, T: a text field, Z: amount rows 1 to 99.
class Aggregation : public RegelApiUmgebung {
protected:
    void SetUp() override
    {
        feld("U", "/G/U", gruppen_test::zahlFormat(false));
        feld("U2", "/G/U2", gruppen_test::zahlFormat(false));
        feld("S", "/G/S", gruppen_test::zahlFormat(true));
        feld("Z", "/G/Z", gruppen_test::zahlFormat(false));
        feld("T", "/G/T");
        starte();
    }
    const IterationState s = zustand({-2, 1, 1});
    const OperandSpec u = op("U", {{1, 1}, {1, 1}});
    const OperandSpec u2 = op("U2", {{1, 1}, {1, 1}});
    const OperandSpec sig = op("S", {{1, 1}, {1, 1}});
    const OperandSpec z = op("Z", {{1, 1}, {1, 99}});
    const OperandSpec t = op("T", {{1, 1}, {1, 99}});
};

TEST_F(Aggregation, SummeMarkiertLueckenNachFormat)
{
    wert("U", {1, 1}, "100");
    erwarte(ctl().summe(s, {u}), "100", {false, false, false, false});
    // An empty unsigned amount: the sum may be greater only.
    erwarte(ctl().summe(s, {u, u2}), "100", {false, true, false, false});
    // An empty signed amount: greater or smaller.
    erwarte(ctl().summe(s, {u, sig}), "100", {false, true, true, false});
    // No value at all: 0 that may be greater and smaller.
    erwarte(ctl().summe(s, {u2}), "0", {false, true, true, false});
    erwarte(ctl().summe(s, {}), "0", {false, false, false, false});
}

TEST_F(Aggregation, SummeUeberZeilenbereichUndNichtVerfuegbar)
{
    wert("Z", {1, 1}, "1.5");
    wert("Z", {1, 2}, "2");
    wert("Z", {1, 3}, "3");
    // Rows 4 to 99 are cut away: fewer values than combinations.
    erwarte(ctl().summe(s, {z}), "6.5", {false, true, false, false});

    fehlerhaft("Z", {1, 2});
    EXPECT_TRUE(ctl().summe(s, {u, z}).istNichtVerfuegbar());
    EXPECT_TRUE(ctl().maxWert(s, {z}).istNichtVerfuegbar());
}

TEST_F(Aggregation, ExtremeUeberOperanden)
{
    erwarte(ctl().maxWert(s, {}), "0", {false, false, false, false});
    // One empty unsigned amount: skipped while nothing was combined yet.
    const YUQRationalNumber leer = ctl().maxWert(s, {u});
    EXPECT_TRUE(leer.getWert() == 0);
    EXPECT_TRUE(leer.getKannGroesserSein());

    wert("U", {1, 1}, "3");
    wert("S", {1, 1}, "-7");
    erwarte(ctl().maxWert(s, {u, sig}), "3", {false, false, false, false});
    erwarte(ctl().minWert(s, {u, sig}), "-7", {false, false, false, false});
    // The empty U2 leaves a gap: the maximum may be greater, the minimum smaller.
    erwarte(ctl().maxWert(s, {u, u2, sig}), "3", {false, true, false, false});
    erwarte(ctl().minWert(s, {u, u2, sig}), "-7", {false, false, true, false});
}

TEST_F(Aggregation, ExtremeGegebenerWerte)
{
    const YUQRationalNumber drei("3"), sieben("7"), fuenf("5");
    erwarte(ctl().maxWert({drei, sieben, fuenf}), "7", {false, false, false, false});
    erwarte(ctl().minWert({drei, sieben, fuenf}), "3", {false, false, false, false});
    erwarte(ctl().maxWert(ZahlenFolge{}), "0", {false, false, false, false});

    // Equal values count once: the first keeps its flags.
    const YUQRationalNumber leereNull = YUQRationalNumber::LEER;
    const YUQRationalNumber echteNull("0");
    erwarte(ctl().minWert({echteNull, leereNull}), "0", {false, false, false, false});
    erwarte(ctl().minWert({leereNull, echteNull}), "0", {false, true, true, true});

    // An invalid value makes the extreme invalid, wherever it stands.
    EXPECT_TRUE(ctl().maxWert({drei, YUQRationalNumber::UNGUELTIG, sieben}).istUngueltig());
    EXPECT_TRUE(ctl().minWert({YUQRationalNumber::UNGUELTIG, YUQRationalNumber::UNGUELTIG}).istUngueltig());
}

TEST_F(Aggregation, ErsterWertUndVerschiedeneWerte)
{
    const OperandSpec t1 = op("T", {{1, 1}, {1, 1}});
    const OperandSpec t2 = op("T", {{1, 1}, {2, 2}});
    const OperandSpec t3 = op("T", {{1, 1}, {3, 3}});
    EXPECT_EQ(ctl().ersterWertString(s, {t1, t2, t3}).getWert(), "");
    EXPECT_TRUE(ctl().ersterWertString(s, {t1, t2, t3}).istLeer());
    wert("T", {1, 2}, "zweiter");
    EXPECT_EQ(ctl().ersterWertString(s, {t1, t2, t3}).getWert(), "zweiter");

    wert("T", {1, 1}, "A");
    wert("T", {1, 3}, "A");
    wert("T", {1, 4}, "B");
    const OperandSpec t5 = op("T", {{1, 1}, {5, 5}});
    // A, zweiter, A, B and the empty row 5.
    const YUQRationalNumber anzahl = ctl().anzahlVerschiedenerStrings(s, {t, t5});
    erwarte(anzahl, "3", {false, true, false, false});
}

TEST_F(Aggregation, ZaehlungenUndHoechsterIndex)
{
    wert("Z", {1, 1}, "5");
    wert("Z", {1, 3}, "5.0");
    wert("Z", {1, 4}, "6");
    erwarte(ctl().anzahlWerte(s, {z}), "3", {false, true, false, false});
    erwarte(ctl().zaehleGleicheZahlen(YUQRationalNumber("5"), s, {z}), "2", {false, true, false, false});
    erwarte(ctl().zaehleGleicheTexte("5.0", s, {z}), "1", {false, true, false, false});
    erwarte(ctl().hoechsterIndex(s, {z}), "4", {false, true, false, false});
    erwarte(ctl().zaehleGleicheTexte("x", s, {}), "0", {false, false, false, false});
}

TEST_F(Aggregation, SummeDerProdukte)
{
    const OperandSpec menge = op("Z", {{1, 1}, {1, 99}});
    const OperandSpec preis = op("S", {{1, 1}, {1, 99}});
    wert("Z", {1, 1}, "2");
    wert("S", {1, 1}, "1.5");
    wert("Z", {1, 2}, "3");
    wert("S", {1, 2}, "-1");
    // Rows are walked in step; both operands are cut to the data, so the result is uncertain.
    erwarte(ctl().summeProdukte(s, {menge, preis}), "0", {false, true, true, false});
    // An empty amount enters as 0 that may be greater, and so does the product.
    erwarte(ctl().summeProdukte(s, {u, u}), "0", {false, true, false, false});
    wert("U", {1, 1}, "4");
    erwarte(ctl().summeProdukte(s, {u, u}), "16", {false, false, false, false});
    fehlerhaft("S", {1, 2});
    EXPECT_TRUE(ctl().summeProdukte(s, {menge, preis}).istNichtVerfuegbar());
}

TEST_F(Aggregation, GruppenMitWert)
{
    // Common operand: the instances 1 to 3 of group G; listed: U and the rows of T.
    const OperandSpec gruppe = OperandSpecBuilder().setName("/G").setStart(-2).addRange(1, 3).build();
    const OperandSpec uJe = op("U", {{-1, -1}, {1, 1}});
    const OperandSpec tJe = op("T", {{-1, -1}, {1, 99}});
    wert("U", {1, 1}, "1");
    wert("T", {1, 2}, "a");  // instance 1 counts once although two fields hold values
    wert("T", {3, 1}, "b");
    wert("T", {3, 2}, "c");
    const std::map<OperandSpec, OperandListe> gruppen{{gruppe, {uJe, tJe}}};
    erwarte(ctl().anzahlGruppenMitWert(s, gruppen), "2", {false, true, false, false});
}

TEST(Combiner, DatumsExtremeUndErsterWert)
{
    using boost::gregorian::date;
    using boost::posix_time::ptime;
    const YUQDate frueh(ptime(date(2021, 1, 1)), false, false);
    const YUQDate spaet(ptime(date(2021, 6, 30)), false, false);
    const YUQDate leer = YUQDate::LEER;

    DateCombiner::MaxValueCombiner max;
    for (const auto& d : {frueh, leer, spaet}) {
        max.add(d, nullptr, true);
    }
    EXPECT_EQ(max.getErgebnis(false).getZeitpunkt(), spaet.getZeitpunkt());
    EXPECT_TRUE(max.getErgebnis(false).istLeer());  // an empty date took part

    DateCombiner::MinValueCombiner min;
    min.add(frueh, nullptr, true);
    min.markiereUnvollstaendig(nullptr);
    EXPECT_EQ(min.getErgebnis(false).getZeitpunkt(), frueh.getZeitpunkt());
    EXPECT_TRUE(min.getErgebnis(false).istLeer());

    FirstValueCombinerDate erster;
    erster.add(leer, nullptr, true);
    erster.add(spaet, nullptr, true);
    erster.add(frueh, nullptr, true);
    EXPECT_EQ(erster.getErgebnis(false).getZeitpunkt(), spaet.getZeitpunkt());
    EXPECT_TRUE(erster.getErgebnis(false).istLeer());
    FirstValueCombinerDate nichtVerfuegbar;
    nichtVerfuegbar.add(YUQDate::NICHT_VERFUEGBAR, nullptr, true);
    nichtVerfuegbar.add(spaet, nullptr, true);
    EXPECT_TRUE(nichtVerfuegbar.getErgebnis(false).istNichtVerfuegbar());
}

TEST(Combiner, GefiltertMachtUnsicher)
{
    NumberCombiner::SummeCombiner summe;
    summe.add(YUQRationalNumber("4"), nullptr, true);
    const YUQRationalNumber r = summe.getErgebnis(true);
    EXPECT_TRUE(r.getWert() == 4);
    EXPECT_TRUE(r.getKannGroesserSein());
    EXPECT_TRUE(r.getKannKleinerSein());

    NumberOfDifferentValuesCombiner<YUQRationalNumber> verschiedene;
    for (const char* w : {"1.50", "1.5", "2"}) {
        verschiedene.add(YUQRationalNumber(w), nullptr, true);
    }
    verschiedene.add(YUQRationalNumber::UNGUELTIG, nullptr, true);
    verschiedene.add(YUQRationalNumber::UNGUELTIG, nullptr, true);
    // 1.50 and 1.5 are one value; invalid numbers form one class of their own.
    EXPECT_TRUE(verschiedene.getErgebnis(false).getWert() == 3);
}

} // namespace
} // namespace sorvikrules_52_0::regelapi_test
