#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include <functional>

#include "comp/oskayuq2/validation/YuqValidator.h"
#include "comp/oskayuq2/test/FakeMeta.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInRequest.h"
#include "rules-runtime/core/interfaces/IErgebnis.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"
#include "rules-runtime/core/model/ValidatorException.h"

using namespace oska::yuq2;
using oska::yuq2::testing::FakeMeta;
namespace rt = sorvikrules_52_0;
using Ids = std::vector<int32_t>;

namespace {

// A validator whose run is a script over the result receiver.
class ScriptedValidator : public rt::IYUValidator {
public:
    // Keeps only a reference, so the FakeMeta must outlive the validator.
    explicit ScriptedValidator(FakeMeta& meta) : meta_(meta) {}
    void checkAll(rt::IDaten* daten, const rt::ApplikationsBedingungen& bedingungen, rt::IErgebnis* ergebnis,
                  const rt::ValidierungsModus& modus, rt::ILogger*) const override
    {
        // The arguments are recorded before the script runs, so they can be inspected even when
        // the script throws. checkAll() is const, which is why the recording fields are mutable.
        ++calls;
        lastModus = modus;
        lastDaten = daten;
        lastBedingungen = bedingungen;
        if (script)
            script(*ergebnis);
    }
    const rt::IMetaDatenartVZApp* getMeta() const override { return &meta_; }
    boost::any getProperty(const std::string&) const override { return {}; }

    // Left empty, the run reports nothing; otherwise it plays the rules' part by adding findings
    // or throwing.
    std::function<void(rt::IErgebnis&)> script;
    mutable int calls = 0;
    mutable rt::ValidierungsModus lastModus;
    mutable rt::IDaten* lastDaten = nullptr;
    mutable rt::ApplikationsBedingungen lastBedingungen;

private:
    FakeMeta& meta_;
};

struct ValidatorFixture : ::testing::Test {
    oska::host::StandInEnvironment env;
    FakeMeta meta;
    ScriptedValidator validator{meta};
    oska::host::StandInParameters params;
    oska::host::RecordingResultSink sink;
    // With both pointers null the step gets no host context and builds no
    // DefdatenSteuernummerImpl.
    ProcessingContext context{nullptr, nullptr};
    YUQEErklDaten block;

    ValidatorFixture()
    {
        env.install();
        // A version that does not start with "1." switches the empty-context check on for run().
        meta.values["qXMLSchemaSpecificationVersion"] = std::string("2.0");
        meta.values["W58DV"] = true;
        block.setNutzdatenTicket("T");
    }
    int32_t run()
    {
        // The constructor reads the schema version from the metadata, so the step is built here
        // and not once in the fixture.
        YuqValidator step(validator);
        return step.process(params, block, context, sink);
    }
};

} // namespace

TEST_F(ValidatorFixture, RuleKindFollowsTheTwoParameters)
{
    struct Case {
        bool hinweise, fehler;
        int32_t regelart;
    };
    // Without hints the kind is 0 whatever the error flag says, so switching both off still checks
    // errors. Both flags give 3, hints alone 1.
    for (const Case& c : {Case{false, true, 0}, Case{false, false, 0}, Case{true, true, 3}, Case{true, false, 1}}) {
        params.hinweise = c.hinweise;
        params.fehler = c.fehler;
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(validator.lastModus.getRegelart(), c.regelart);
        EXPECT_EQ(validator.lastModus.getModus(), 2);
    }
    EXPECT_EQ(validator.lastDaten, &block) << "the validator reads the block itself, never a wrapper";
    EXPECT_EQ(validator.lastBedingungen.count("OSKA_DV_Freigabedatum_pruefen"), 1u);
}

TEST_F(ValidatorFixture, TestDateSetsTheCheckTime)
{
    using boost::posix_time::time_from_string;
    struct Case {
        const char* text;
        int32_t code;
        const char* zeit;
    };
    // Must be true here, because a test date on a real case is refused before its text is parsed.
    params.testfall = true;
    // "2021061500" is split into 20210615 and 00, which is midnight. "20210615" and "2021061" are
    // too short to carry a time, and the last two fail in parsing: one has a letter in the month,
    // the other month 13.
    for (const Case& c : {Case{"20210615123456", 0, "2021-06-15 12:34:56"}, Case{"2021061500", 0, "2021-06-15 00:00:00"},
                          Case{"20210615", 610001861, nullptr}, Case{"2021061", 610001861, nullptr},
                          Case{"2021x615120000", 610001861, nullptr}, Case{"20211315120000", 610001861, nullptr}}) {
        env.settings[SETTING_TEST_DATUM] = c.text;
        // Cleared for each case, so that a matching line can only come from the run just made.
        env.logger.lines.clear();
        validator.calls = 0;
        EXPECT_EQ(run(), c.code) << c.text;
        // A null zeit marks a case that must fail, and then checkAll() must not have been reached.
        if (c.zeit) {
            EXPECT_EQ(validator.lastModus.getPruefzeitpunkt(), time_from_string(c.zeit)) << c.text;
        } else {
            EXPECT_EQ(validator.calls, 0) << c.text;
            EXPECT_FALSE(env.logger.matching(std::string("Fehler beim Auswerten des Test-Datums '") + c.text + "': ")
                             .empty())
                << c.text;
        }
    }
    params.testfall = false;
    // This text could not be parsed either; getting 610001019 and not 610001861 shows which check
    // comes first.
    env.settings[SETTING_TEST_DATUM] = "kein Datum";
    EXPECT_EQ(run(), 610001019) << "a test date on a real case fails before the date is read";
    env.settings[SETTING_TEST_DATUM] = "";
    EXPECT_EQ(run(), 0) << "an empty setting means no test date";
}

TEST_F(ValidatorFixture, EmptyContextCheckFollowsTheSchemaVersion)
{
    struct Case {
        const char* version;
        bool aktiv;
    };
    // "10.0" and "1" guard the prefix test: both begin with the digit 1, but not with "1.", so the
    // check stays on.
    for (const Case& c : {Case{"1.7", false}, Case{"10.0", true}, Case{"1", true}, Case{"2.0", true}}) {
        meta.values["qXMLSchemaSpecificationVersion"] = std::string(c.version);
        EXPECT_EQ(YuqValidator::checkEmptyContextsActive(meta), c.aktiv) << c.version;
    }
    // With no version at all the check is off, unlike with an unfamiliar one.
    meta.values.erase("qXMLSchemaSpecificationVersion");
    EXPECT_FALSE(YuqValidator::checkEmptyContextsActive(meta));
}

TEST_F(ValidatorFixture, EmptyContextsAreErrorsEvenWithoutFindings)
{
    meta.container("/SE");
    // /SE is entered in the block under its own name, and that entry is what gets reported.
    // /SE/Feld is a field and yields no finding, so exactly one is expected although no script is
    // set.
    block.addWert(YUQIdentifier("/SE", Ids{2}), "");
    block.addWert(YUQIdentifier("/SE/Feld", Ids{2, 1}), "w");
    meta.feld("/SE/Feld");
    EXPECT_EQ(run(), 610001002);
    ASSERT_EQ(sink.findings.size(), 1u);
    const auto& f = sink.findings[0];
    // Empty contexts reach the sink through addDirekt(), not as a result record from the adapter.
    EXPECT_EQ(f.kind, oska::host::Finding::Kind::Direkt);
    EXPECT_EQ(f.text, "Der Kontext '/SE[2]' ist leer.");
    EXPECT_EQ(f.regelNummer, "kontextLeer");
    EXPECT_EQ(f.regelPfad, "formalePruefung");
    EXPECT_EQ(f.ersterIndex, "2");
    EXPECT_FALSE(env.logger.matching("Es wurden 1 Plausibilisierungsfehler gefunden").empty());
}

TEST_F(ValidatorFixture, OutcomeByCounts)
{
    YUQIdentifier id("/ZARU/X", Ids{1, 1});
    validator.script = [&](rt::IErgebnis& e) { e.addHinweis("/ZARU/R", "600250", id, "Hinweis"); };
    EXPECT_EQ(run(), 610001003);
    EXPECT_FALSE(env.logger.matching("Es wurden 1 Hinweise gefunden").empty());

    // One hint and one error together give the error status: a single error outweighs the hints.
    validator.script = [&](rt::IErgebnis& e) {
        e.addHinweis("/ZARU/R", "600250", id, "Hinweis");
        e.addFehler("/ZARU/R", "600010", id, "Fehler");
    };
    EXPECT_EQ(run(), 610001002);

    validator.script = nullptr;
    env.logger.lines.clear();
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(env.logger.matching("Beende Validierung: Keine Fehler gefunden").empty());
}

// A validator exception ends the step with the internal-error status; any other exception is the caller's.
TEST_F(ValidatorFixture, ValidatorExceptionBecomesTheInternalStatus)
{
    validator.script = [](rt::IErgebnis&) { throw rt::ValidatorException("A", "1", "ZARU", "Regelwerk kaputt"); };
    EXPECT_EQ(run(), 610001032);
    // The log line must carry the exception's own text, since the status code alone does not tell
    // what failed.
    const auto zeilen = env.logger.matching("Aufruf des Validators scheiterte: ");
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_NE(zeilen.front().find("Regelwerk kaputt"), std::string::npos);

    // Tried with two unrelated standard exception types, so widening the catch clause in process()
    // would make this test fail.
    validator.script = [](rt::IErgebnis&) { throw std::runtime_error("anderer Fehler"); };
    EXPECT_THROW(run(), std::runtime_error);
    validator.script = [](rt::IErgebnis&) { throw std::logic_error("Logikfehler"); };
    EXPECT_THROW(run(), std::logic_error);
}

TEST(CheckFreigabedatumPruefen, AnswersByTheTwoFlagsAndTheProducerCodes)
{
    oska::host::StandInEnvironment env;
    env.install();
    CheckFreigabedatumPruefen c;
    std::set<const rt::IIdentifier*> gefunden;
    YUQIdentifier id("/A", Ids{1});
    // The null data and logger do no harm, because the condition ignores every argument of
    // pruefe() and works from its stored context.
    auto pruefe = [&] { return c.pruefe(nullptr, id, gefunden, {}, nullptr); };

    EXPECT_TRUE(pruefe());
    EXPECT_FALSE(env.logger.matching("Kontrolldaten nicht verfuegbar").empty());

    oska::host::StandInParameters params;
    ProcessingContext context{nullptr, nullptr};
    // The condition stores the pointer, so the later changes to params take effect without another
    // setKontext().
    c.setKontext(&params, nullptr, &context, nullptr);
    params.freigabedatumAktiv = false;
    EXPECT_TRUE(pruefe());
    params.freigabedatumAktiv = true;
    params.freigabedatumDeaktivierbar = false;
    EXPECT_FALSE(pruefe());
    params.freigabedatumDeaktivierbar = true;
    // No digits can be converted from "abc", so the id counts as not given and the answer is true.
    params.versanddaten.herstellerId = "abc";
    env.logger.lines.clear();
    EXPECT_TRUE(pruefe());
    EXPECT_FALSE(env.logger.matching("Die Hersteller-ID abc ist nicht numerisch").empty());
    EXPECT_FALSE(env.logger.matching("Pruefungen zum Freigabedatum werden nicht deaktiviert").empty());

    params.versanddaten.herstellerId = "4711";
    EXPECT_TRUE(pruefe()) << "without the setting no producer matches";
    // The blank after the comma is trimmed before the entry is compared.
    env.settings[SETTING_FREIGABE_HERSTELLER] = "1234, 4711";
    EXPECT_FALSE(pruefe());
    params.versanddaten.herstellerId = " 4711xyz";
    EXPECT_FALSE(pruefe()) << "leading blanks and trailing text are accepted as the C conversion does";
}

TEST(CheckBescheidE, NoticeWantedForJaOrOne)
{
    oska::host::StandInEnvironment env;
    env.install();
    CheckBescheidE c;
    std::set<const rt::IIdentifier*> gefunden;
    YUQIdentifier id("/A", Ids{1});
    YUQEErklDaten erkl;
    // The block is enough here; this condition reads none of the other three pointers.
    c.setKontext(nullptr, &erkl, nullptr, nullptr);
    struct Case {
        const char* bescheid;
        bool gewuenscht;
    };
    for (const Case& k : {Case{"1", true}, Case{"Ja", true}, Case{"2", false}, Case{"Nein", false}, Case{"", false}}) {
        erkl.setBescheid(k.bescheid);
        EXPECT_EQ(c.pruefe(nullptr, id, gefunden, {}, nullptr), k.gewuenscht) << k.bescheid;
    }
    // Of the five values only the empty one is neither yes nor no, hence exactly one line.
    EXPECT_EQ(env.logger.matching("weder gleich Ja(1) noch gleich Nein(2)").size(), 1u);
    // A plain YUQDaten has no notice attribute to read, so the cast in pruefe() fails and the
    // answer is false.
    YUQDaten plain;
    c.setKontext(nullptr, &plain, nullptr, nullptr);
    EXPECT_FALSE(c.pruefe(nullptr, id, gefunden, {}, nullptr));
}
