// The interest supplement's rule table as a whole, and the case runner shared by the part tests:
// each case runs through the validator, and its rule reports once or not at all.
#include <set>

#include "rules-q41-2021/schuldzinsen/InterestSupplementRules.h"
#include "rules-q41-2021/schuldzinsen/test/SupplementTestSupport.h"

namespace oska_q41_2021::schuldzinsen::test {
namespace {

TEST_P(SzRegelFall, MeldetWieErwartet) {
    const Fall& fall = GetParam();
    Payload p = payloadAus(fall.werte);
    int gefunden = 0;
    bool formal = false;
    for (const Finding& f : Lauf{}.alle(p)) {
        if (f.regel == "formalePruefung") formal = true;
        if (f.regelName() == fall.regel) ++gefunden;
    }
    EXPECT_EQ(formal, fall.formalerFehler) << "formal check of the fixture";
    EXPECT_EQ(gefunden, fall.meldet ? 1 : 0);
}

TEST(SzInterestSupplementTable, EveryBodyHasItsErrorDescription) {
    std::vector<std::string> koerper;
#define OSKA_INTEREST_SUPPLEMENT_RULE(name) koerper.push_back(#name);
#include "rules-q41-2021/schuldzinsen/InterestSupplementRules.def"
#undef OSKA_INTEREST_SUPPLEMENT_RULE
    const engine::RegelTabelle& tabelle = interestSupplementRules();
    EXPECT_EQ(koerper.size(), 72u);
    EXPECT_EQ(tabelle.alle().size(), koerper.size());
    EXPECT_EQ(std::set<std::string>(koerper.begin(), koerper.end()).size(), koerper.size());
    for (const std::string& name : koerper) {
        SCOPED_TRACE(name);
        const engine::RegelBeschreibung& r = tabelle.regel(name);
        EXPECT_EQ(r.pfad.rfind("/SZ/", 0), 0u);
        EXPECT_EQ(r.pfad.substr(r.pfad.rfind('/') + 1), name);
        EXPECT_EQ("Zaru_" + r.nummer, name);
        EXPECT_EQ(r.art, engine::Meldungsart::Fehler);
        EXPECT_FALSE(r.nummerBeibehalten);
        EXPECT_FALSE(r.meldung.empty());
        EXPECT_EQ(r.meldung.find('$'), std::string::npos) << "no placeholder";
    }
}

}  // namespace
}  // namespace oska_q41_2021::schuldzinsen::test
