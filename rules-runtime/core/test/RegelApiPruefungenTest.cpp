/*
 * Tests the rule API's questions about presence and emptiness, from single fields up to ranges and
 * whole containers. Each test fills fields of instance 1 or marks them as faulty, then compares
 * the answers of several related questions. Two tests also cover the shortcuts keineWerteZu and
 * sindAlleLeerOhneFehler and check that the full questions keep their answers whether or not a
 * shortcut applies. The case tables call starte() before each case where the data differ.
 */
#include "RegelApiUmgebung.h"

#include "rules-runtime/core/iteration/IterationsFilter.h"

#include <stdexcept>

namespace sorvikrules_52_0::regelapi_test {
namespace {

// Group G with the row field E1 (/G/E1, indices: instance, row) and two single fields.
class Praesenz : public RegelApiUmgebung {
protected:
    void SetUp() override
    {
        feld("E1", "/G/E1");
        feld("A", "/G/A");
        feld("B", "/G/B");
        feld("C", "/G/C");
        starte();
    }
    const IterationState s = zustand({-2, 1, 1});
    // The range spans 99 rows, so it is partly empty as soon as a test fills just a few of them.
    const OperandSpec zeilen = op("E1", {{1, 1}, {1, 99}});
    const OperandSpec a = op("A", {{1, 1}, {1, 1}});
    const OperandSpec b = op("B", {{1, 1}, {1, 1}});
    const OperandSpec c = op("C", {{1, 1}, {1, 1}});
};

TEST_F(Praesenz, LeereListe)
{
    // With no operands nothing contradicts "all present", so it holds firmly, while "all empty"
    // holds only uncertainly. The other three need at least one operand to be true and fail.
    EXPECT_EQ(ctl().sindAlleVorhanden(s, {}), ERFUELLT);
    EXPECT_EQ(ctl().sindAlleLeer(s, {}), UNSICHER_ERFUELLT);
    EXPECT_EQ(ctl().istVorhanden(s, {}), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().istEinerLeer(s, {}), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().mehrAlsEinerVorhanden(s, {}), NICHT_ERFUELLT);
}

TEST_F(Praesenz, ZeilenEinsBisDreiVonNeunundneunzig)
{
    for (int32_t zeile = 1; zeile <= 3; ++zeile) {
        wert("E1", {1, zeile}, "10");
    }
    EXPECT_EQ(ctl().istVorhanden(s, {zeilen}), ERFUELLT);
    EXPECT_EQ(ctl().sindAlleVorhanden(s, {zeilen}), NICHT_ERFUELLT);  // row 4 is empty
    // Rows 4 to 99 are empty, but the answer is only uncertain, while the filled rows 1 to 3 give
    // firm answers for presence.
    EXPECT_EQ(ctl().istEinerLeer(s, {zeilen}), UNSICHER_ERFUELLT);
    EXPECT_EQ(ctl().sindAlleLeer(s, {zeilen}), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().mehrAlsEinerVorhanden(s, {zeilen}), ERFUELLT);
    EXPECT_FALSE(ctl().keinerHatWert(s, {zeilen}));
}

TEST_F(Praesenz, NichtVerfuegbaresFeldLaesstKeinenTestGelten)
{
    wert("A", {1, 1}, "x");
    // The error outweighs the value entered just before: A is now neither present nor empty, so
    // all four questions fail.
    fehlerhaft("A", {1, 1});
    EXPECT_EQ(ctl().sindAlleVorhanden(s, {a}), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().istVorhanden(s, {a}), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().sindAlleLeer(s, {a}), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().istEinerLeer(s, {a}), NICHT_ERFUELLT);
    // With B given, the unavailable A counts as neither given nor empty.
    wert("B", {1, 1}, "y");
    // If A were merely empty, one given field out of two would make this uncertain, as the case
    // with only A shows in the next test.
    EXPECT_EQ(ctl().teilweiseVorhanden(s, {a, b}), NICHT_ERFUELLT);
}

TEST_F(Praesenz, TeilweiseUndKeinerOderMehrere)
{
    struct Fall {
        std::vector<const char*> gefuellt;
        ValidType teilweise;
        ValidType keinerOderMehrere;
    };
    // Partly present needs at least one field and fewer than all: 1 and 2 of 3 qualify, 0 and 3 do
    // not. None or several fails for exactly one field; zero fields give an uncertain yes, two or
    // more a firm one.
    const Fall faelle[] = {
        {{}, NICHT_ERFUELLT, UNSICHER_ERFUELLT},
        {{"A"}, UNSICHER_ERFUELLT, NICHT_ERFUELLT},
        {{"A", "B"}, UNSICHER_ERFUELLT, ERFUELLT},
        {{"A", "B", "C"}, NICHT_ERFUELLT, ERFUELLT},
    };
    for (const auto& f : faelle) {
        starte();  // a fresh data context per case
        for (const char* name : f.gefuellt) {
            wert(name, {1, 1}, "v");
        }
        EXPECT_EQ(ctl().teilweiseVorhanden(s, {a, b, c}), f.teilweise) << f.gefuellt.size();
        EXPECT_EQ(ctl().keinerOderMehrereVorhanden(s, {a, b, c}), f.keinerOderMehrere) << f.gefuellt.size();
    }
}

TEST_F(Praesenz, OhneWerteZumNamenWirdNichtsAufgeloest)
{
    // Operands that take the instance from the state; B has a value in another instance only.
    struct AlleNehmen : IterationsFilter {
        // Accepts every state, so the filter removes nothing. The case with it shows that its mere
        // presence rules out the shortcut.
        bool nimmt(const IterationState&) const override { return true; }
    } filter;
    // Returns a new builder on each call, so the variants below differ from the plain operand in
    // one setting only.
    const auto ausZustandBau = [] {
        OperandSpecBuilder bau;
        bau.setName("A").setFlag(true).setStart(-2).addRange(-1, -1).addRange(1, 1);
        return bau;
    };
    const OperandSpec ausZustand = ausZustandBau().build();
    const OperandSpec mitWertAnderswo = op("B", {{-1, -1}, {1, 1}});
    const OperandSpec gefiltert = ausZustandBau().setFilter(&filter).build();
    const OperandSpec mitSchluessel = ausZustandBau().setIndexTemplate("7").build();
    // The state s points to instance 1, this value lies in instance 2. The shortcut looks for
    // values by name and must therefore decline for B, although B is empty in instance 1.
    wert("B", {2, 1}, "y");
    struct Fall {
        const char* name;
        const OperandSpec& operand;
        std::vector<int32_t> indizes;
        bool keine;
    };
    // True means that nothing need be resolved. False only means that the shortcut can't decide: A
    // has no value in the last three cases either, but a short state, a filter or a key calls for
    // the full resolution.
    const Fall faelle[] = {
        {"ohne Wert", ausZustand, {-2, 1, 1}, true},
        {"ohne Wert, Bereich", zeilen, {-2, 1, 1}, true},
        {"Wert in anderer Instanz", mitWertAnderswo, {-2, 1, 1}, false},
        {"Zustand zu kurz", ausZustand, {-2}, false},
        {"mit Filter", gefiltert, {-2, 1, 1}, false},
        {"mit Schluessel", mitSchluessel, {-2, 1, 1}, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.keine, ctl().keineWerteZu(zustand(f.indizes), f.operand)) << f.name;
    }
    // The answers stay those of a full resolution, the fault of a too short state included.
    EXPECT_EQ(ctl().istVorhanden(s, {ausZustand, mitWertAnderswo}), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().sindAlleVorhanden(s, {ausZustand}), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().sindAlleVorhanden(s, {zeilen}), NICHT_ERFUELLT);
    // At instance 2 the operand finds B's value, which the same list did not find at instance 1.
    EXPECT_EQ(ctl().istVorhanden(zustand({-2, 2, 1}), {ausZustand, mitWertAnderswo}), ERFUELLT);
    // The state lacks the instance index. A has no values, so a shortcut that answered first would
    // hide the exception.
    EXPECT_THROW(ctl().istVorhanden(zustand({-2}), {ausZustand}), std::out_of_range);
}

TEST_F(Praesenz, LeerOhneWerteNurSolangeNichtsFehlerhaftIst)
{
    // The container /G of the state's instance, and a field without values in it.
    OperandSpecBuilder bau;
    // Names the container itself rather than a field, with the instance taken from the state.
    const OperandSpec gruppe = bau.setName("/G").setFlag(false).setStart(-2).addRange(-1, -1).build();
    const OperandSpec ohneWert = op("A", {{-1, -1}, {1, 1}});
    struct Fall {
        const char* name;
        bool fehlerhaft;
        const OperandSpec& operand;
        // Tells whether the shortcut may confirm emptiness alone. False is not a denial: with B
        // faulty the field A is still reported as empty by the full check.
        bool abkuerzung;
        ValidType alleLeer;
        ValidType einerLeer;
    };
    const Fall faelle[] = {
        {"Feld", false, ohneWert, true, UNSICHER_ERFUELLT, UNSICHER_ERFUELLT},
        {"Feld, Bereich", false, zeilen, true, UNSICHER_ERFUELLT, UNSICHER_ERFUELLT},
        {"Container", false, gruppe, true, UNSICHER_ERFUELLT, UNSICHER_ERFUELLT},
        {"Feld, B fehlerhaft", true, ohneWert, false, UNSICHER_ERFUELLT, UNSICHER_ERFUELLT},
        // B's error marks its container: strictly asked, it is not available, hence not empty.
        {"Container, B fehlerhaft", true, gruppe, false, NICHT_ERFUELLT, NICHT_ERFUELLT},
    };
    for (const auto& f : faelle) {
        // Clears the error of an earlier case, which would otherwise switch off the shortcut here
        // as well.
        starte();
        if (f.fehlerhaft) {
            fehlerhaft("B", {1, 1});
        }
        EXPECT_EQ(f.abkuerzung, ctl().sindAlleLeerOhneFehler(s, f.operand)) << f.name;
        EXPECT_EQ(f.alleLeer, ctl().sindAlleLeer(s, {f.operand})) << f.name;
        EXPECT_EQ(f.einerLeer, ctl().istEinerLeer(s, {f.operand})) << f.name;
    }
}

TEST_F(Praesenz, StrengeNurOhneHModell)
{
    // A formal error inside the instance marks its container: the strict status of an
    // empty field in it is "not available", unless the data type is an H model.
    wert("A", {1, 1}, "x");
    fehlerhaft("A", {1, 1});
    const RtInternalIdentifier container("/G", {1}, OHNE_USB);
    // The second argument asks strictly. Without it the error inside is ignored and the container
    // counts as empty.
    EXPECT_EQ(ctl().getWertstatus(container, false), Wertstatus::LEER);
    EXPECT_EQ(ctl().getWertstatus(container, true), Wertstatus::NICHT_VERFUEGBAR);
    // Set after starte(), and it takes effect on the next query: the strict status falls back to
    // LEER.
    meta.hModell = true;
    EXPECT_EQ(ctl().getWertstatus(container, true), Wertstatus::LEER);
}

TEST_F(Praesenz, GefuelltUndOhneWert)
{
    struct Fall {
        YUQString wert;
        ValidType gefuellt;
        ValidType ohneWert;
    };
    // The two questions are not complements: an unavailable value meets neither, and LEER is
    // without value only uncertainly.
    const Fall faelle[] = {
        {YUQString("x", false, false), ERFUELLT, NICHT_ERFUELLT},
        {YUQString::LEER, NICHT_ERFUELLT, UNSICHER_ERFUELLT},
        {YUQString::NICHT_VERFUEGBAR, NICHT_ERFUELLT, NICHT_ERFUELLT},
        {YUQString("", false, false), NICHT_ERFUELLT, ERFUELLT},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ctl().istGefuellt(f.wert), f.gefuellt) << f.wert.getWert();
        EXPECT_EQ(ctl().istOhneWert(f.wert), f.ohneWert) << f.wert.getWert();
    }
}

} // namespace
} // namespace sorvikrules_52_0::regelapi_test
