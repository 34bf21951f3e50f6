/*
 * Checks when istVerfuegbar reports a field as available, using a context with one registered
 * partner and error marks set test by test. A plain identifier depends on its own mark, while one
 * with a semantic index is first resolved through the key field, whose marks then count as well.
 */
#include "rules-runtime/core/iteration/Verfuegbarkeit.h"

#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/test/GruppenMetadaten.h"

#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

using gruppen_test::GruppenMetadaten;
using gruppen_test::TextFormat;

const uint32_t KEIN = static_cast<uint32_t>(-2);

RtInternalIdentifier id(const char* name, std::vector<int32_t> indizes)
{
    return RtInternalIdentifier(name, std::move(indizes), KEIN);
}

RtInternalIdentifier perSchluessel(const char* name, const char* schluessel)
{
    return RtInternalIdentifier(name, {-4, 1}, KEIN, "", SemanticIndexSpec(std::string(schluessel)));
}

// Partners /P keyed by E1; partner 3 has the key 7 and the value field E3.
class VerfuegbarkeitTest : public ::testing::Test {
protected:
    // initialisiert fills meta and returns the same object, so the context is built on finished
    // metadata. This relies on meta being declared before kontext, since members are constructed
    // in declaration order.
    VerfuegbarkeitTest() : kontext(&initialisiert(meta), nullptr, nullptr)
    {
        kontext.registriereWert(id("E1", {3, 1}), "7", "7");
        kontext.registriereWert(id("E3", {3, 1}), "x", "x");
    }

    static GruppenMetadaten& initialisiert(GruppenMetadaten& m)
    {
        m.container = {"/P"};
        m.indexFeld("/P", "E1", {"/P/E1", gruppen_test::zahlFormat(false)});
        m.feld("E3", {"/P/E3", std::make_shared<TextFormat>()});
        return m;
    }

    GruppenMetadaten meta;
    DatenKontext kontext;
};

TEST_F(VerfuegbarkeitTest, PlainIdentifierFollowsItsErrorMark)
{
    EXPECT_TRUE(istVerfuegbar(id("E3", {3, 1}), kontext, false));
    kontext.markiereFehlerhaft(id("E3", {3, 1}));
    EXPECT_FALSE(istVerfuegbar(id("E3", {3, 1}), kontext, false));
    // The mark holds for instance 3 only; instance 4 has no registered value and still counts as
    // available.
    EXPECT_TRUE(istVerfuegbar(id("E3", {4, 1}), kontext, false));
}

TEST_F(VerfuegbarkeitTest, SemanticIndexIsResolvedBeforeTheTest)
{
    // "007" finds the partner registered with "7", so leading zeros do not matter for this numeric
    // key field.
    EXPECT_TRUE(istVerfuegbar(perSchluessel("E3", "007"), kontext, false));
    kontext.markiereFehlerhaft(id("E3", {3, 1}));
    EXPECT_FALSE(istVerfuegbar(perSchluessel("E3", "7"), kontext, false));
}

TEST_F(VerfuegbarkeitTest, ErroneousKeyFieldOfTheInstanceMakesItUnavailable)
{
    // E3 itself carries no mark; the faulty key is enough, whether the key is given as text or
    // through a field.
    kontext.markiereFehlerhaft(id("E1", {3, 1}));
    EXPECT_FALSE(istVerfuegbar(perSchluessel("E3", "7"), kontext, false));

    const RtInternalIdentifier ueberFeld("E3", {-4, 1}, KEIN, "", SemanticIndexSpec(id("E1", {3, 1})));
    EXPECT_FALSE(istVerfuegbar(ueberFeld, kontext, false));
}

TEST_F(VerfuegbarkeitTest, UnknownKeyIsUnavailableOnlyWhenTheIndexFieldIsErroneous)
{
    EXPECT_TRUE(hatUnbekanntenIndex(kontext.normalisiere(perSchluessel("E3", "9"))));
    EXPECT_TRUE(istVerfuegbar(perSchluessel("E3", "9"), kontext, false));
    // The error sits on the key of instance 2, not on the registered partner 3. Any faulty E1
    // leaves open whether key 9 exists, so the answer changes.
    kontext.markiereFehler(id("E1", {2, 1}));
    EXPECT_FALSE(istVerfuegbar(perSchluessel("E3", "9"), kontext, false));
}

} // namespace
} // namespace sorvikrules_52_0
