// The enrichments of the payload and the transfer header, and the name key.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "comp/oskayuq2/steps/AnreichernContent.h"
#include "comp/oskayuq2/steps/AnreichernEmpfaenger.h"
#include "comp/oskayuq2/steps/AnreichernErklOrdnungsbegriff.h"
#include "comp/oskayuq2/steps/AnreichernMappingInfos.h"
#include "comp/oskayuq2/steps/AnreichernTeleNummer.h"
#include "util/RandomGenerator.h"
#include "comp/oskayuq2/steps/Namenskuerzel.h"
#include "comp/oskayuq2/test/FakeMeta.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"

using namespace oska::yuq2;
using oska::yuq2::testing::FakeMeta;
using oska::yuq2::testing::PipelineHost;
using Texte = std::vector<std::string>;

namespace {
// Google Test builds a new fixture for each test, so request, context, sink and log start empty.
// The tests that loop over a table still create their own PipelineHost per row, because within one
// test the log lines and sink entries would pile up from row to row.
struct Enrichments : ::testing::Test, PipelineHost {};
} // namespace

TEST_F(Enrichments, ContentCopiesTheTrimmedRecipientIntoTheField)
{
    const YUQIdentifier ziel("/Vorsatz/Bundesfinanzamtsnummer", {1, 1});
    // The step is given a getter and a target field, so the lambda alone decides which value of
    // the block is copied. The getter hands over the raw text; the blanks, tab and line ends
    // around 2801 have to be gone in the field.
    AnreichernContent step([](const YUQDaten& b) { return b.getEmpfaenger(); }, ziel);
    YUQEErklDaten& erkl = addBlock("T");
    erkl.setEmpfaenger(" \t2801\r\n");
    EXPECT_EQ(step.process(parameter(), erkl, context, sink), 0);
    EXPECT_EQ(erkl.getWert(&ziel), "2801");

    YUQEErklDaten& leer = addBlock("U");
    leer.setEmpfaenger("  ");
    EXPECT_EQ(step.process(parameter(), leer, context, sink), 0);
    // hatWert is asked instead of getWert, because an empty text could not tell a field that was
    // never written from one written with nothing.
    EXPECT_FALSE(leer.hatWert(ziel)) << "a blank recipient writes nothing";
}

TEST(MappingInfos, BuiltOnceFromTheMetadata)
{
    // The expected text is "#!", the data type, a year and the version, joined by underscores. The
    // year is VZ (2021) when VZbasiert is true and AppVersion (2020) otherwise. A branch adds the
    // fixed suffix "_branch": the branch name "b" itself does not show up in the result.
    struct Case {
        boost::any vzBasiert;
        std::string branch, expected;
    };
    const Case cases[] = {
        {true, "", "#!ZARU_2021_1"},
        {true, "b", "#!ZARU_2021_1_branch"},
        {false, "", "#!ZARU_2020_1"},
        {boost::any(), "", "#!ZARU_2020_1"},
    };
    for (const Case& c : cases) {
        FakeMeta meta;
        meta.values = {{"Datenart", std::string("ZARU")}, {"VZ", std::string("2021")},
                       {"AppVersion", std::string("2020")}, {"Version", std::string("1")},
                       {"BranchUrsprung", c.branch}, {"qXMLSchemaSpecificationVersion", std::string("2.0")}};
        // The last row leaves the key out altogether. FakeEntity::getWert answers an absent key
        // with an empty any, and the step has to treat that like false and take AppVersion, not
        // fail on the cast.
        if (!c.vzBasiert.empty())
            meta.values["VZbasiert"] = c.vzBasiert;
        EXPECT_EQ(AnreichernMappingInfos(meta).getMappingInfo(), c.expected);
    }
}

TEST(MappingInfos, OnlyForQXmlDataTypesWithTypedValues)
{
    FakeMeta meta;
    meta.values = {{"Datenart", std::string("ZARU")}, {"VZ", std::string("2021")}, {"VZbasiert", true},
                   {"Version", std::string("1")}, {"BranchUrsprung", std::string()}};
    // Three ways of having no usable schema version: no entry, an empty string and an int where a
    // string belongs. They must end in the same runtime_error, so the wrong type may not surface
    // as a cast error here.
    for (const boost::any& version : {boost::any(), boost::any(std::string()), boost::any(2)}) {
        if (version.empty())
            meta.values.erase("qXMLSchemaSpecificationVersion");
        else
            meta.values["qXMLSchemaSpecificationVersion"] = version;
        // The message is compared, which EXPECT_THROW cannot do. boost::bad_any_cast derives from
        // std::bad_cast and not from std::runtime_error, so a cast error would slip past this
        // handler and fail the test.
        try {
            AnreichernMappingInfos step(meta);
            ADD_FAILURE() << "accepted metadata without a schema version";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Interner Fehler: Mapping-Infos sollen nur fuer qXML-Datenarten angereichert werden");
        }
    }
    // Once the schema version is accepted, the other values are cast strictly: a string in
    // VZbasiert throws, and so does a missing Version. Only a missing VZbasiert is tolerated, as
    // the table in BuiltOnceFromTheMetadata shows.
    meta.values["qXMLSchemaSpecificationVersion"] = std::string("2.0");
    meta.values["VZbasiert"] = std::string("ja");
    EXPECT_THROW(AnreichernMappingInfos{meta}, boost::bad_any_cast);
    // VZbasiert is put right again first, so that the second exception can come only from the
    // erased Version.
    meta.values["VZbasiert"] = true;
    meta.values.erase("Version");
    EXPECT_THROW(AnreichernMappingInfos{meta}, boost::bad_any_cast);
}

TEST_F(Enrichments, MappingInfoBecomesTheLastOfAtMostTenTexts)
{
    FakeMeta meta;
    meta.values = {{"Datenart", std::string("ZARU")}, {"VZ", std::string("2021")}, {"VZbasiert", true},
                   {"Version", std::string("1")}, {"BranchUrsprung", std::string()},
                   {"qXMLSchemaSpecificationVersion", std::string("2.0")}};
    AnreichernMappingInfos step(meta);
    YUQDaten& block = addBlock<YUQDaten>("T");
    // Nine texts are the most a block may bring, because the mapping info takes the tenth place.
    // That is why the message below speaks of 9 elements although the list may hold 10.
    for (int i = 0; i < 9; ++i)
        block.addZusatzInfo("info" + std::to_string(i));
    EXPECT_EQ(step.process(parameter(), block, context, sink), 0);
    ASSERT_EQ(block.getZusatzInfos().size(), 10u);
    EXPECT_EQ(block.getZusatzInfos().back(), "#!ZARU_2021_1");

    // The second run finds ten texts, of which the last is the mapping info of the first run. It
    // is refused and the list keeps its size, so the step must not be run twice on a block that is
    // already full.
    EXPECT_EQ(step.process(parameter(), block, context, sink), 610301200);
    EXPECT_EQ(block.getZusatzInfos().size(), 10u);
    EXPECT_EQ(zeilen(4), Texte{"Fuer diese Datenartversion sind hoechstens 9 Elemente im Zusatz-Info-Element erlaubt"});
}

TEST(TeleNummer, ThreeCharactersAvoidingTheForbiddenSubstrings)
{
    // The class leaves out the digit 0 and the letter O. The numbers are random, hence 200 draws;
    // a single one would say little about the forbidden pairs.
    const std::regex muster("[1-9A-NP-Z]{3}");
    for (int i = 0; i < 200; ++i) {
        const std::string tele = generateTeleNummer({"SS", "SA", "KZ"});
        ASSERT_TRUE(std::regex_match(tele, muster)) << tele;
        for (const char* verboten : {"SS", "SA", "KZ"})
            ASSERT_EQ(tele.find(verboten), std::string::npos) << tele;
    }
    // Forbidding every character but 1 and 2, and the pair "12", leaves four answers.
    std::vector<std::string> verboten{"12"};
    // With only 1 and 2 left there are eight strings of length three. 112, 121, 122 and 212
    // contain "12", which leaves 111, 211, 221 and 222.
    for (char c : std::string("3456789ABCDEFGHIJKLMNPQRSTUVWXYZ"))
        verboten.emplace_back(1, c);
    std::set<std::string> gesehen;
    // The comparison with the full set fails on a fifth answer as well as on a missing one. The
    // many draws are there so that each of the four has practically no chance of staying away.
    for (int i = 0; i < 400; ++i)
        gesehen.insert(generateTeleNummer(verboten));
    EXPECT_EQ(gesehen, (std::set<std::string>{"111", "211", "221", "222"}));
}

TEST_F(Enrichments, TeleNummerIsStoredReportedAndWritten)
{
    YUQEErklDaten& erkl = addBlock("T-7");
    const YUQIdentifier feld("/Vorsatz/TeleNummer", {1, 1});
    // The same number must arrive in three places: in the declaration, in the payload field and,
    // together with the ticket of the block, in the result sink.
    EXPECT_EQ(AnreichernTeleNummer(true).process(parameter(), erkl, context, sink), 0);
    const std::string tele = erkl.getTeleNummer();
    EXPECT_EQ(tele.size(), 3u);
    EXPECT_EQ(erkl.getWert(&feld), tele);
    ASSERT_EQ(sink.teleNummern.size(), 1u);
    EXPECT_EQ(sink.teleNummern[0].value, tele);
    EXPECT_EQ(sink.teleNummern[0].nutzdatenTicket, "T-7");
    EXPECT_EQ(zeilen(1), Texte{"Telenummer wird generiert"});

    YUQEErklDaten& ohne = addBlock("T-8");
    // The flag governs only the payload field. With false the number is still generated and stored
    // in the declaration, but the field is not created.
    EXPECT_EQ(AnreichernTeleNummer(false).process(parameter(), ohne, context, sink), 0);
    EXPECT_FALSE(ohne.hatWert(feld));
    EXPECT_EQ(ohne.getTeleNummer().size(), 3u);
}

TEST_F(Enrichments, ForbiddenSubstringsThatRuleOutEveryCharacterFailTheTeleNummer)
{
    // Every character of the alphabet is listed as a forbidden string of its own, so no string of
    // any length can be built. The comma is left out before '1' alone, which yields valid JSON
    // only as long as '1' is the first character of the alphabet.
    std::string json = "{\"laender\": [], \"finanzaemter\": [], \"verboteneTeilstrings\": [";
    for (char c : oska::util::RandomGenerator::kDefaultAlphabet)
        json += std::string(c == '1' ? "" : ", ") + "\"" + c + "\"";
    auto alles = oska::host::JsonSteuernummerDefinitionen::fromText(json + "]}");
    // The context keeps the address of alles, so the definitions have to outlive it. Everything
    // else still comes from the fixture, including the log that zeilen reads.
    const ProcessingContext verbietend{&hostContext, &alles};
    YUQEErklDaten& erkl = addBlock("T-9");
    // The step must give up with a status and not search forever. After the failure neither the
    // declaration nor the sink holds a number, so no half-finished result goes on.
    EXPECT_EQ(AnreichernTeleNummer(true).process(parameter(), erkl, verbietend, sink), 610001032);
    EXPECT_EQ(zeilen(4), Texte{"Telenummer konnte nicht generiert werden: Keine Zufallszeichenkette der Laenge 3 "
                               "ohne die verbotenen Teilzeichenketten gefunden"});
    EXPECT_TRUE(erkl.getTeleNummer().empty());
    EXPECT_TRUE(sink.teleNummern.empty());
}

namespace {

// Returns the key it was built with and ignores parameters, declaration and context. This lets the
// test below choose the length of the key, which the step checks itself.
class FesterOrdnungsbegriff : public IErklOrdnungsbegriff {
public:
    explicit FesterOrdnungsbegriff(std::string key) : key_(std::move(key)) {}
    std::string bildeOrdnungsbegriff(oska::plugin2::iface::IProcessingParameters&, const YUQErklDaten&,
                                     const ProcessingContext&) const override
    {
        return key_;
    }

private:
    std::string key_;
};

} // namespace

TEST_F(Enrichments, OrderKeyOnlyForNewRegistrationsThatTheHostWantsChecked)
{
    // gemeldet is the value the sink should have received: an empty text means that an empty key
    // was reported, while "-" means that nothing was reported at all. The two field columns hold
    // the expected payload texts, empty where the step must not write.
    struct Case {
        std::string ordNrArt;
        bool pruefeFehler, hostKennt, schreibe;
        std::string key;
        int32_t expected;
        std::string gemeldet, ordnungsbegriffFeld, stnrFeld;
    };
    const std::string k = "2801MLLR21ABC";
    // A key is built only if the kind is "O", fehler is set and orderKeyKnown is false; rows three
    // to five break one of these each. schreibe picks the target field, Ordnungsbegriff for true
    // and StNr for false. The key has 13 characters, 2801 + MLLR + 21 + ABC, and the last row is
    // refused because it has only 12.
    const Case cases[] = {
        {"O", true, false, true, k, 0, k, k, ""},
        {"O", true, false, false, k, 0, k, "", k},
        {"S", true, false, true, k, 0, "", "", ""},
        {"O", false, false, true, k, 0, "", "", ""},
        {"O", true, true, true, k, 0, "", "", ""},
        {"O", true, false, true, "2801MLLR21AB", 610001032, "-", "", ""},
    };
    for (const Case& c : cases) {
        PipelineHost h;
        YUQEErklDaten& erkl = h.addBlock("T");
        erkl.setOrdNrArt(c.ordNrArt);
        h.parameter().fehler = c.pruefeFehler;
        h.sink.orderKeyKnown = c.hostKennt;
        AnreichernErklOrdnungsbegriff step(std::make_unique<FesterOrdnungsbegriff>(c.key), c.schreibe);
        EXPECT_EQ(step.process(h.parameter(), erkl, h.context, h.sink), c.expected) << c.ordNrArt;
        if (c.gemeldet == "-") {
            EXPECT_TRUE(h.sink.ordnungsbegriffe.empty()) << "a wrong key is not reported";
            EXPECT_EQ(h.zeilen(4), Texte{"Ordnungsmerkmal wurde nicht generiert"});
        } else {
            // One entry is expected even in the rows without a key. The sink then gets an empty
            // value with the ticket, so the caller hears about each block that did not fail.
            ASSERT_EQ(h.sink.ordnungsbegriffe.size(), 1u);
            EXPECT_EQ(h.sink.ordnungsbegriffe[0].value, c.gemeldet);
            EXPECT_EQ(h.sink.ordnungsbegriffe[0].nutzdatenTicket, "T");
        }
        const YUQIdentifier ordnungsbegriff("/Vorsatz/Ordnungsbegriff", {1, 1});
        const YUQIdentifier stnr("/Vorsatz/StNr", {1, 1});
        EXPECT_EQ(erkl.getWert(&ordnungsbegriff), c.ordnungsbegriffFeld);
        EXPECT_EQ(erkl.getWert(&stnr), c.stnrFeld);
        // This line depends on the kind alone. It is also logged when no key is wanted or the key
        // turns out wrong, so it has to be written before those decisions.
        EXPECT_EQ(h.zeilen(2), c.ordNrArt == "O" ? Texte{"Neuaufnahme einer Erklaerungssteuer"} : Texte{});
    }
}

TEST_F(Enrichments, RecipientOfTheFirstBlockGoesOnTheTransferHeaderAsStateCode)
{
    struct Case {
        std::string empfaenger, art, expected;
    };
    // 9101 is translated to its state BY, and a state code passes through as it is. The kind is
    // compared without trimming, so " F" is not taken for a tax office and 2801 stays
    // untranslated. For 5501 no state is found: the recipient becomes empty, yet the step still
    // answers 0.
    for (const Case& c : {Case{"9101", "F", "BY"}, Case{"BY", "L", "BY"}, Case{"2801", " F", "2801"},
                          Case{"5501", "F", ""}, Case{"", "F", ""}}) {
        PipelineHost h;
        YUQEErklDaten& erkl = h.addBlock("T");
        erkl.setEmpfaenger(c.empfaenger);
        erkl.setEmpfaengerId(c.art);
        // The second block has a different recipient, whose state would be BW. It must have no
        // influence on the header.
        h.addBlock("U").setEmpfaenger("2801");
        EXPECT_EQ(AnreichernEmpfaenger().process(h.request, h.context, h.sink), 0);
        EXPECT_EQ(h.parameter().transferHeader.empfaenger, c.expected) << c.empfaenger << c.art;
        EXPECT_EQ(h.parameter().transferHeader.empfaengerId, "L");
    }

    EXPECT_EQ(AnreichernEmpfaenger().process(request, context, sink), 610001032) << "no payload list";
    // Calling liste creates the payload list without a block in it, which separates the missing
    // list above from the empty list below. Both end in the same status and message.
    liste();
    EXPECT_EQ(AnreichernEmpfaenger().process(request, context, sink), 610001032) << "no block";
    EXPECT_EQ(zeilen(4), (Texte{"Es liegen keine Nutzdaten vor", "Es liegen keine Nutzdaten vor"}));
    EXPECT_EQ(parameter().transferHeader.empfaengerId, "") << "the header stays unchanged";
}

TEST_F(Enrichments, SetRecipientRefusesATaxOfficeWithoutState)
{
    // Called directly, the function reports a tax office without a state as an error and leaves
    // the header alone. AnreichernEmpfaenger, in contrast, answers 0 for the same 5501 and sets an
    // empty recipient. The failing call comes first here, while the header is still empty.
    EXPECT_EQ(setzeEmpfaenger(request, "5501", "F", &definitionen), 610001038);
    EXPECT_EQ(parameter().transferHeader.empfaengerId, "");
    EXPECT_EQ(setzeEmpfaenger(request, "2801", "F", &definitionen), 0);
    EXPECT_EQ(parameter().transferHeader.empfaenger, "BW");
    EXPECT_EQ(setzeEmpfaenger(request, "NI", "L", &definitionen), 0);
    EXPECT_EQ(parameter().transferHeader.empfaenger, "NI");
    EXPECT_EQ(parameter().transferHeader.empfaengerId, "L");
}

// The text is upper-cased, stop words are removed, then consonants are taken from the front,
// vowels from the end, and X fills up to n characters. "Aue" has no consonant, so its vowels read
// backwards give EUA and one X follows.
TEST(Namenskuerzel, ConsonantsThenVowelsFromTheEndThenX)
{
    struct Case {
        std::string text;
        std::size_t n;
        std::string expected;
    };
    const Case cases[] = {
        {"Müller GmbH", 4, "MLLR"},
        {"Schmidt", 4, "YMDT"},
        {"Aue", 4, "EUAX"},
        {"Hagen", 4, "HNEX"},
        {"Schmidt", 2, "YM"},
        {"", 3, "XXX"},
        // The long legal form goes before "GMBH" and "KG" could split it.
        {"Meier GmbH & Co KG", 4, "MREI"},
        // Lower-case umlauts are upper-cased before the stop words are matched.
        {"Gebrüder Grimm", 4, "GRMM"},
        {"Dr. Bäcker-Söhne", 6, "BCKRSH"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bildeNamenskuerzel(c.text, c.n), c.expected) << c.text;
}
