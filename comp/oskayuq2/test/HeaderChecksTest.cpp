// The block and declaration checks of the payload header and fields that run before the validation.

#include <gtest/gtest.h>

#include <stdexcept>

#include "comp/oskayuq2/steps/CheckAuthentification.h"
#include "comp/oskayuq2/steps/CheckEingefuegtKennzeichen.h"
#include "comp/oskayuq2/steps/CheckEmpfaenger.h"
#include "comp/oskayuq2/steps/CheckNdhZusatzInfo.h"
#include "comp/oskayuq2/test/FakeMeta.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"

using namespace oska::yuq2;
using oska::yuq2::testing::FakeMeta;
using oska::yuq2::testing::PipelineHost;
namespace rt = sorvikrules_52_0;
using Texte = std::vector<std::string>;

namespace {

struct HeaderChecks : ::testing::Test, PipelineHost {};

} // namespace

TEST_F(HeaderChecks, ZusatzInfoMustNotStartWithTheMappingMarker)
{
    struct Case {
        Texte infos;
        int32_t expected;
    };
    // Only a text that begins with both characters is refused: "#" is too short and "x#!" has them
    // in the wrong place. The last row shows that the texts after the first are looked at too.
    // AnreichernMappingInfos writes its own text with this marker.
    for (const Case& c : {Case{{}, 0}, Case{{"#"}, 0}, Case{{"x#!"}, 0}, Case{{"#!"}, 610301006},
                          Case{{"frei", "#!ZARU"}, 610301006}}) {
        PipelineHost h;
        YUQDaten& block = h.addBlock<YUQDaten>("T");
        for (const std::string& info : c.infos)
            block.addZusatzInfo(info);
        EXPECT_EQ(CheckNdhZusatzInfo().process(h.parameter(), block, h.context, h.sink), c.expected)
            << c.infos.size();
        // A refused block must leave exactly one line at level 4, an accepted one none.
        EXPECT_EQ(h.zeilen(4).size(), c.expected ? 1u : 0u);
    }
}

TEST_F(HeaderChecks, AuthenticationMustMatchTheFieldsPresence)
{
    struct Case {
        bool authentifiziert;
        std::string wert;
        int32_t expected;
        std::vector<int32_t> inhaltsfehler;
    };
    const YUQIdentifier feld("/ZARU/Allg/E6000021", {1, 1, 1});
    // A field of nothing but blanks, tabs and line ends counts as missing. Authenticated without
    // the field gives content error 10442, the field without authentication gives 10441. Both rows
    // share the status 610001002, so only the content error tells them apart.
    for (const Case& c : {Case{true, " \t\r\n", 610001002, {10442}}, Case{false, "x", 610001002, {10441}},
                          Case{true, "x", 0, {}}, Case{false, " ", 0, {}}}) {
        PipelineHost h;
        YUQDaten& block = h.addBlock<YUQDaten>("T");
        block.addWert(feld, c.wert);
        h.parameter().versanddaten.authentifiziert = c.authentifiziert;
        CheckAuthentification step(feld);
        EXPECT_EQ(step.process(h.parameter(), block, h.context, h.sink), c.expected) << c.wert;
        EXPECT_EQ(h.inhaltsfehler(), c.inhaltsfehler);
    }
}

namespace {

// Metadata whose field lookup fails like a metadata entity asked for a key it does not know.
class BrokenMeta : public FakeMeta {
public:
    boost::any getWertParams(const std::string& key, const rt::MetaParameterListe& p) const override
    {
        // Just this one path fails. Any other unknown path still goes to FakeMeta and gets a null
        // pointer, so the tests can tell a field that is not modelled from a lookup that breaks.
        if (key == "MetaFeld" && boost::any_cast<std::string>(p.at(0)) == "/A/kaputt")
            throw std::runtime_error("Schluessel unbekannt");
        return FakeMeta::getWertParams(key, p);
    }
};

// Covers the flag values J, P and N and a field without the flag, for which getWert answers an
// empty any. P occurs twice so that a walk stopping at the first hit would be noticed.
struct InsertedFlags : HeaderChecks {
    InsertedFlags()
    {
        meta.feld("/A/J").values["EingefuegtKennzeichen"] = std::string("J");
        meta.feld("/A/P").values["EingefuegtKennzeichen"] = std::string("P");
        meta.feld("/A/P2").values["EingefuegtKennzeichen"] = std::string("P");
        meta.feld("/A/N").values["EingefuegtKennzeichen"] = std::string("N");
        meta.feld("/A/ohne");
        meta.feld("/A/x").values["EingefuegtKennzeichen"] = std::string("J");
    }
    // Puts the fields into a fresh block and runs the check on that block alone. The step is built
    // anew from meta on each call, so a test may change a flag between two calls; the log lines,
    // however, add up.
    int32_t run(const Texte& felder)
    {
        YUQDaten& block = addBlock<YUQDaten>("T");
        for (const std::string& f : felder)
            block.addWert(YUQIdentifier(f, {1, 1}), "1");
        return CheckEingefuegtKennzeichen(meta).process(parameter(), block, context, sink);
    }
    BrokenMeta meta;
};

} // namespace

TEST_F(InsertedFlags, EveryInsertedFieldIsLoggedAndFailsTheBlock)
{
    // The walk goes on after a hit, so both P fields are logged. The unknown field only leaves a
    // line at level 3, and the walk does not end there. The status comes from the flagged fields.
    EXPECT_EQ(run({"/A/P", "/A/N", "/A/P2", "/A/unbekannt"}), 610301106);
    EXPECT_EQ(zeilen(4), (Texte{"Nutzdaten enthalten das Feld \"/A/P\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"",
                                "Nutzdaten enthalten das Feld \"/A/P2\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\""}));
    EXPECT_EQ(zeilen(3), (Texte{"Unbekanntes Feld \"/A/unbekannt\" - Meta-Informationen nicht gefunden, evtl. ist der "
                                "XML-Datensatz nicht korrekt aufgebaut."}));
}

TEST_F(InsertedFlags, PlainFieldsPassAndAMetadataFailureIsInternal)
{
    EXPECT_EQ(run({"/A/N", "/A/ohne"}), 0);
    // Looks at the lines of all levels: a field without the flag must not even cause a warning.
    EXPECT_TRUE(env.logger.lines.empty());

    PipelineHost h;
    YUQDaten& block = h.addBlock<YUQDaten>("T");
    block.addWert(YUQIdentifier("/A/kaputt", {1, 1}), "1");
    block.addWert(YUQIdentifier("/A/x", {1, 1}), "1");
    // The exception from the lookup is turned into the internal status 610001032 and a logged
    // line. "/A/x" carries the flag J and would have added a second line if the walk had gone on.
    EXPECT_EQ(CheckEingefuegtKennzeichen(meta).process(h.parameter(), block, h.context, h.sink), 610001032);
    EXPECT_EQ(h.zeilen(4), (Texte{"Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/A/kaputt\" : "
                                  "Schluessel unbekannt"}))
        << "the failure ends the walk before the flagged field after it";

    // The assignment replaces the string in the any by an int. Unlike the failing lookup above,
    // the resulting cast error is not turned into a status but leaves process as an exception.
    meta.feld("/A/N").values["EingefuegtKennzeichen"] = 1;
    EXPECT_THROW(run({"/A/N"}), boost::bad_any_cast) << "a flag of the wrong type is the metadata's type error";
}

TEST_F(HeaderChecks, DeclarationRecipientIsGivenAndFitsTheTaxNumber)
{
    struct Case {
        std::string empfaenger, art, ordNrArt, stnr;
        int32_t expected;
        std::vector<int32_t> inhaltsfehler;
    };
    // The tax number has to begin with the four digits of the recipient: 2801 against 9101 gives
    // 10010, and so does "280", which is too short to compare. Recipient, kind and tax number are
    // trimmed first, as the fourth row shows. An empty recipient gives 10422, and if a tax number
    // is there as well 10010 follows, so one finding does not hide the other.
    const Case cases[] = {
        {"2801", "F", "S", "2801012345678", 0, {}},
        {"2801", "F", "S", "9101012345678", 610001002, {10010}},
        {"2801", "F", "S", "280", 610001002, {10010}},
        {" 2801\t", "F ", "S", " 2801012345678 ", 0, {}},
        {"", "F", "", "", 610001002, {10422}},
        {"BY", "L", "", "", 610001002, {10422}},
        {"", "F", "S", "2801012345678", 610001002, {10422, 10010}},
        // Only without a content error the recipient check of the data type runs.
        {"28A1", "F", "", "", 610001038, {}},
        {"9999", "F", "", "", 610001038, {}},
        {"2801", "X", "", "", 610001869, {}},
    };
    for (const Case& c : cases) {
        PipelineHost h;
        YUQEErklDaten& erkl = h.addBlock("T");
        erkl.setEmpfaenger(c.empfaenger);
        erkl.setEmpfaengerId(c.art);
        erkl.setOrdNrArt(c.ordNrArt);
        erkl.setStNr(c.stnr);
        CheckErklEmpfaenger step(DataProcessingInfo({}));
        EXPECT_EQ(step.process(h.parameter(), erkl, h.context, h.sink), c.expected) << c.empfaenger << c.art;
        // The order of the errors is compared too: 10422 has to come before 10010. For the last
        // three table rows the list must be empty, since there only the status reports the
        // refusal.
        EXPECT_EQ(h.inhaltsfehler(), c.inhaltsfehler) << c.empfaenger << c.art;
        for (const auto& e : h.sink.contentErrors)
            EXPECT_EQ(e.nutzdatenTicket, "T");
    }
}

TEST_F(HeaderChecks, RecipientCheckFollowsTheConfiguredKind)
{
    // level names the log level at which meldung is expected. For the accepted recipients it is 4
    // with an empty meldung, which asserts that no error line was written.
    struct Case {
        std::string konfiguriert, empfaenger, art;
        int32_t expected;
        std::string meldung;
        uint32_t level;
    };
    const std::string artL = "Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben";
    // C and O allow one fixed recipient, CS or OP, and want the kind L. F wants a known office
    // number with kind F, and L a known state code with kind L. Nothing is trimmed at this point,
    // so "2801 " fails. X turns the check off, and the unknown Q only leaves a line at level 3;
    // both answer 0.
    const Case cases[] = {
        {"C", "CS", "L", 0, "", 4},
        {"C", "CS", "F", 610001869, artL, 4},
        {"C", "OP", "L", 610001869, "Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben", 4},
        {"O", "OP", "L", 0, "", 4},
        {"O", "CS", "L", 610001869, "Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben", 4},
        {"F", "2801", "F", 0, "", 4},
        {"F", "2801", "L", 610001869,
         "Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben", 4},
        {"F", "2801 ", "F", 610001038, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer", 4},
        {"L", "BY", "L", 0, "", 4},
        {"L", "BY", "F", 610001869, artL, 4},
        {"L", "XX", "L", 610001528, "Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel", 4},
        {"X", "", "", 0, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert", 1},
        {"Q", "", "", 0, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet", 3},
    };
    for (const Case& c : cases) {
        PipelineHost h;
        CheckEmpfaenger step(DataProcessingInfo({{"validReceiver", c.konfiguriert}}));
        // The method is called directly with recipient and kind, so no block is needed and the
        // configured kind alone selects the branch.
        EXPECT_EQ(step.pruefeEmpfaenger(c.empfaenger, c.art, &h.definitionen), c.expected)
            << c.konfiguriert << " " << c.empfaenger << " " << c.art;
        EXPECT_EQ(h.zeilen(c.level), c.meldung.empty() ? Texte{} : Texte{c.meldung}) << c.konfiguriert;
    }
}
