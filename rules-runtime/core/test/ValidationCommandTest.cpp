/*
 * Runs whole validations over small payloads and compares messages, stored values, rule calls and
 * log lines. The fixture owns the partners of a run: lauf() puts the entries into daten, builds a
 * command and executes it, which leaves messages in ergebnis and converted values in the command's
 * data context. The formal check comes first, and the mode then decides whether group keys and
 * rules follow. Payload and messages pile up over several runs, so tests reset them in between
 * where old content would disturb.
 */
#include "rules-runtime/core/run/ValidationCommand.h"

#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/facades/ErgebnisFacade.h"
#include "rules-runtime/core/interfaces/IValidatorIntern.h"
#include "rules-runtime/core/api/MainValidatorController.h"
#include "rules-runtime/core/test/AufzeichnenderLogger.h"
#include "rules-runtime/core/test/TestMetadaten.h"
#include "rules-runtime/meta/FormatDefinitionString.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

using test::AufzeichnenderLogger;
using test::TestFormat;
using test::TestMetadaten;
using Vektor = std::vector<int32_t>;
// The unsigned form of -2, meaning that an identifier names no sub-area.
constexpr uint32_t OHNE_USB = static_cast<uint32_t>(-2);

// Stands in for a form's rule set: records its calls and, like the rule module, refuses an unknown rule kind.
class TestRegelmenge : public IValidatorIntern {
public:
    // Holds the calls in order, so a test can compare both which checks ran and their sequence.
    std::vector<std::string> aufrufe;

    void checkGroupKeys(MainValidatorController&) override { aufrufe.push_back("checkGroupKeys"); }
    void checkRules(MainValidatorController&, const ValidierungsModus& modus) override
    {
        // Recorded before the range test below, so a refused rule kind still shows up in the list.
        aufrufe.push_back("checkRules " + std::to_string(modus.getRegelart()));
        if (modus.getRegelart() < 0 || modus.getRegelart() > 3) {
            throw std::runtime_error("Regelart " + std::to_string(modus.getRegelart()) + " wird nicht unterstuetzt.");
        }
    }
};

// One payload entry. The name may be a unique name, a field path or a container path; tests mix
// them on purpose.
struct Eintrag {
    std::string name;
    Vektor indizes;
    uint32_t usb;
    std::string wert;
};

class ValidationCommandTest : public ::testing::Test {
protected:
    ValidationCommandTest()
    {
        // Each container level adds one index, so "/A/B" needs two bounds and a field below it a
        // third.
        meta.container["/A"] = {9};
        meta.container["/A/B"] = {9, 9};
        meta.container["/C"] = {1};
        meta.container["/T"] = {1};
        meta.container["/U"] = {1};
        meta.feld("E1", {"/A/B/E1", {9, 9, 9}});
        meta.feld("E2", {"/A/E2", {1, 5, 10}});
        meta.feld("E3", {"/C/E3", {1, 5}});
        // U0 has no sub-areas, so giving one is an error; U2 allows 1 to 2 and requires one.
        meta.feld("U0", {"/U/U0", {1}});
        meta.feld("U2", {"/U/U2", {1}, 2});
        auto pruefend = std::make_shared<TestFormat>();
        // The two values lead to different keys because mode 1 treats them differently: "schlecht"
        // is an ordinary formal error, while testIDNummer alone does not stop the rules.
        pruefend->ungueltig = {{"schlecht", "stringZuLang"}, {"id", "testIDNummer"}};
        meta.feld("T", {"/T/T", {1}, -2, pruefend});
        meta.feld("ENUM", {"/T/ENUM", {1}, -2, std::make_shared<TestFormat>("Enumeration")});
        meta.feld("XF", {"/T/XF", {1}, -2, std::make_shared<FormatDefinitionString>(xRecord)});
    }

    // Runs one validation over the entries.
    void lauf(const std::vector<Eintrag>& eintraege, int32_t modusWert = 2, int32_t regelart = 3,
              DarstellungsParameter parameter = DarstellungsParameter())
    {
        // Entries are added to what daten already holds, which lets a test put values in
        // beforehand but also keeps those of an earlier run.
        for (const auto& e : eintraege) {
            daten.addWert(RtExternalIdentifier(e.name, e.indizes, e.usb), e.wert);
        }
        // With the defaults, mode 2 and rule kind 3, the rules run even after formal errors and
        // those errors are reported. The check time passed here is not a valid date.
        const ValidierungsModus modus(nullptr, std::move(parameter), modusWert, regelart,
                                      boost::posix_time::ptime());
        kommando = std::make_unique<ValidationCommand>(&regelmenge, modus, &meta, &sink);
        kommando->execute(&daten, bedingungen, &ergebnis);
    }

    // Returns the message keys in the order of reporting. It also expects every message to come
    // from the formal check, so it does not suit tests that add messages of their own.
    std::vector<std::string> schluessel() const
    {
        std::vector<std::string> s;
        for (const auto& m : ergebnis.getMeldungen()) {
            EXPECT_EQ("formalePruefung", m.regel);
            s.push_back(m.regelNummer);
        }
        return s;
    }

    // Usable only after lauf(), since kommando is null before. A further run destroys the old
    // command, so do not keep the reference across runs.
    const DatenKontext& kontext() const { return kommando->getDatenKontext(); }

    // Declared ahead of meta and therefore destroyed after it, so the record outlives the format
    // that meta holds for XF.
    const StringFormatRecord xRecord{0, 10, 0, 10, "", "", false, true};
    TestMetadaten meta;
    TestRegelmenge regelmenge;
    AufzeichnenderLogger sink;
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    ApplikationsBedingungen bedingungen;
    // Declared last and so destroyed first, while the data, metadata and sink it was given still
    // exist.
    std::unique_ptr<ValidationCommand> kommando;
};

TEST_F(ValidationCommandTest, IndexUndUsbFehler)
{
    struct Fall {
        Eintrag eintrag;
        std::vector<std::string> erwartet;
    };
    // The position of the bad index picks the key. For E1 a 0 in first place gives
    // zuKleineLfdNummer, in the middle zuKleineKontextnummer and at the end zuKleineZeile. A wrong
    // number of indices has its own key.
    const Fall faelle[] = {
        {{"/A/B/E1", {1, 2, 3}, OHNE_USB, "v"}, {}},
        {{"/A/B/E1", {2, 0, 1}, OHNE_USB, "v"}, {"zuKleineKontextnummer"}},
        {{"/A/B/E1", {0, 1, 1}, OHNE_USB, "v"}, {"zuKleineLfdNummer"}},
        {{"/A/B/E1", {1, 1, 0}, OHNE_USB, "v"}, {"zuKleineZeile"}},
        {{"/A/B/E1", {1, 10, 1}, OHNE_USB, "v"}, {"zuGrosseKontextnummer"}},
        {{"/A/B/E1", {1, 1}, OHNE_USB, "v"}, {"falscheAnzahlIndices"}},
        {{"E2", {1, 1, 12}, OHNE_USB, "v"}, {"zuGrosseZeile"}},
        {{"E3", {2, 1}, OHNE_USB, "v"}, {"zuGrosseLfdNummer"}},
        {{"U0", {1}, 3, "v"}, {"usbAngegebenBeiMaxUsbNull"}},
        {{"U2", {1}, 3, "v"}, {"zuGrosserUsb"}},
        {{"U2", {1}, 0, "v"}, {"zuKleinerUsb"}},
        {{"U2", {1}, OHNE_USB, "v"}, {"keinUsbAngegeben"}},
        {{"U2", {1}, 2, "v"}, {}},
    };
    for (const auto& f : faelle) {
        // Without this reset the entries and messages of earlier cases would be counted again.
        daten = DatenImpl();
        ergebnis = ErgebnisFacade();
        lauf({f.eintrag});
        const std::string fall = f.eintrag.name + " " + ::testing::PrintToString(f.eintrag.indizes);
        EXPECT_EQ(f.erwartet, schluessel()) << fall;
        // an entry with an index or sub-area error gets no further test and is not
        // registered; a registered sub-area gets the run's first internal number
        const uint32_t internerUsb = f.eintrag.usb == OHNE_USB ? OHNE_USB : 1;
        // The context knows fields by unique name, so the entry "/A/B/E1" has to be looked up as
        // E1.
        const RtInternalIdentifier intern(meta.getUniqueName(f.eintrag.name), f.eintrag.indizes, internerUsb);
        EXPECT_EQ(f.erwartet.empty(), kontext().istWertVorhanden(intern)) << fall;
    }
}

TEST_F(ValidationCommandTest, PlatzhalterDerIndexfehler)
{
    lauf({{"/A/B/E1", {2, 0, 1}, OHNE_USB, "v"}, {"/A/B/E1", {1, 10, 1}, OHNE_USB, "v"},
          {"/A/B/E1", {1, 1}, OHNE_USB, "v"}});
    const auto meldungen = ergebnis.getMeldungen();
    ASSERT_EQ(3u, meldungen.size());
    for (const auto& m : meldungen) {
        // A remaining "<" would mean that a placeholder of the message text was not filled in.
        EXPECT_EQ(std::string::npos, m.text.find('<')) << m.text;
    }
    // in map order of the payload: [1,1], [1,10,1], [2,0,1]
    EXPECT_NE(std::string::npos, meldungen[0].text.find("/A/B/E1"));
    // The entry has 2 indices where E1 needs 3, and the text has to name both numbers.
    EXPECT_NE(std::string::npos, meldungen[0].text.find('2'));
    EXPECT_NE(std::string::npos, meldungen[0].text.find('3'));
    EXPECT_NE(std::string::npos, meldungen[1].text.find("/A/B"));
    // Index 10 exceeds the bound 9 of "/A/B"; the text names both and the container rather than
    // the field.
    EXPECT_NE(std::string::npos, meldungen[1].text.find("10"));
    EXPECT_NE(std::string::npos, meldungen[1].text.find('9'));
    EXPECT_NE(std::string::npos, meldungen[2].text.find("/A/B"));
}

TEST_F(ValidationCommandTest, MeldungMitUndOhneLogzeile)
{
    // The info level has to be on, otherwise neither error would leave a line to count.
    sink.infoAn = true;
    lauf({{"E2", {1, 1, 12}, OHNE_USB, "v"}, {"/A/B/E1", {2, 0, 1}, OHNE_USB, "v"}});
    EXPECT_EQ(2u, ergebnis.getAnzahlFehler());
    std::size_t formalzeilen = 0;
    for (const auto& z : sink.zeilen) {
        // The comparison adds 1 for a matching line and 0 for any other.
        formalzeilen += z.text.find("hat formalen Fehler") != std::string::npos;
    }
    // 71 is reported with its info line, 83 silently
    EXPECT_EQ(1u, formalzeilen);
    EXPECT_TRUE(sink.enthaelt("Feld </[]/E2[1]> hat formalen Fehler zuGrosseZeile: " + CheckCommand::getFehlertext(71)));
}

TEST_F(ValidationCommandTest, Wertpruefungen)
{
    struct Fall {
        std::string wert;
        std::vector<std::string> erwartet;
    };
    // Each value breaks at most one rule, so one key is expected at most. The length limit lies
    // between 99999 characters, accepted, and 100000, refused. "schlecht" passes the general
    // checks and is refused by the field's format.
    const Fall faelle[] = {
        {"", {"feldLeer"}},
        {" a", {"fuehrendesBlank"}},
        {"\ta", {"fuehrendesBlank"}},
        {"a\t", {"nachfolgendesBlank"}},
        {"schlecht", {"stringZuLang"}},
        {std::string(99999, 'a'), {}},
        {std::string(100000, 'a'), {"wertZuLang"}},
        {std::string(99999, '\xC3') , {}},  // not UTF-8: counted in bytes
    };
    for (const auto& f : faelle) {
        daten = DatenImpl();
        ergebnis = ErgebnisFacade();
        lauf({{"T", {1}, OHNE_USB, f.wert}});
        EXPECT_EQ(f.erwartet, schluessel()) << f.wert.size();
        const RtInternalIdentifier intern("T", {1}, OHNE_USB);
        // A value is either stored or marked as faulty: a refused value must not reach the rules
        // as if it were present.
        EXPECT_EQ(f.erwartet.empty(), kontext().istWertVorhanden(intern)) << f.wert.size();
        EXPECT_EQ(!f.erwartet.empty(), kontext().istFehlerhaft(intern, false)) << f.wert.size();
    }
}

TEST_F(ValidationCommandTest, ZeilenumbruchWirdNormalisiertUndKonvertiert)
{
    lauf({{"T", {1}, OHNE_USB, "a\r\nb"}});
    EXPECT_TRUE(schluessel().empty());
    const RtInternalIdentifier intern("T", {1}, OHNE_USB);
    // The input value is already normalised, with CR LF reduced to LF; the internal value is then
    // converted from it, which the prefix "i:" shows.
    EXPECT_EQ("a\nb", kontext().getEingabewert(intern));
    EXPECT_EQ("i:a\nb", kontext().getWert(intern));
}

TEST_F(ValidationCommandTest, ZeichenpruefungUndEnumerationen)
{
    meta.zeichenpruefungAus = false;
    // Only 0x20 to 0x7E are allowed, so the byte 0x01 in both values is refused.
    meta.zeichenbereiche = {{0x20, 0x7E}};
    lauf({{"T", {1}, OHNE_USB, "a\x01"}, {"ENUM", {1}, OHNE_USB, "b\x01"}});
    EXPECT_EQ((std::vector<std::string>{"ZeichenNichtImZeichensatz", "ZeichenNichtImZeichensatz"}), schluessel());

    daten = DatenImpl();
    ergebnis = ErgebnisFacade();
    DarstellungsParameter parameter;
    // With this parameter the character check leaves out the enumeration field. Its value is
    // stored, and the only message left is the one for T.
    parameter.set("KonvertiereEnumerationen", "j");
    lauf({{"T", {1}, OHNE_USB, "a\x01"}, {"ENUM", {1}, OHNE_USB, "b\x01"}}, 2, 3, parameter);
    EXPECT_EQ((std::vector<std::string>{"ZeichenNichtImZeichensatz"}), schluessel());
    EXPECT_TRUE(kontext().istWertVorhanden(RtInternalIdentifier("ENUM", {1}, OHNE_USB)));
}

TEST_F(ValidationCommandTest, WertDurchXErsetzt)
{
    // An empty value is normally reported as feldLeer, as for T. The format of XF accepts it, and
    // the context then holds "X".
    lauf({{"XF", {1}, OHNE_USB, ""}});
    EXPECT_TRUE(schluessel().empty());
    EXPECT_EQ("X", kontext().getWert(RtInternalIdentifier("XF", {1}, OHNE_USB)));
}

TEST_F(ValidationCommandTest, UnbekannteNamenEinmalNachDemDurchlauf)
{
    lauf({{"ZZ", {2}, 5, "a"}, {"ZZ", {1}, 5, "b"}, {"T", {1}, OHNE_USB, ""}, {"YY", {1}, OHNE_USB, "c"}});
    const auto meldungen = ergebnis.getMeldungen();
    // Four entries give three messages, because both ZZ entries share one. Unknown names follow
    // after the walk, sorted by name, so YY comes before ZZ although it was added later.
    ASSERT_EQ(3u, meldungen.size());
    EXPECT_EQ("feldLeer", meldungen[0].regelNummer);  // reported during the walk
    EXPECT_EQ("feldUnbekannt", meldungen[1].regelNummer);
    EXPECT_EQ("YY", meldungen[1].identifier.getName());
    EXPECT_EQ(OHNE_USB, meldungen[1].identifier.getUsb());
    EXPECT_EQ("feldUnbekannt", meldungen[2].regelNummer);
    EXPECT_EQ("ZZ", meldungen[2].identifier.getName());
    // The payload said sub-area 5, but the message for an unknown name carries 0; YY had no
    // sub-area and keeps that mark.
    EXPECT_EQ(0u, meldungen[2].identifier.getUsb());
    EXPECT_EQ((Vektor{1}), meldungen[2].identifier.getIndizes());  // the first occurrence in payload order
}

TEST_F(ValidationCommandTest, ErsterWertUndUebergeordneteContainer)
{
    // "/A/B/E1" sorts before "E1": the payload's first entry for the identifier wins
    lauf({{"/A/B/E1", {1, 2, 3}, OHNE_USB, "pfad"}, {"E1", {1, 2, 3}, OHNE_USB, "unique"},
          {"/A", {1}, OHNE_USB, "eigen"}});
    // The second value for the same identifier is dropped without a message.
    EXPECT_TRUE(schluessel().empty());
    EXPECT_EQ("i:pfad", kontext().getWert(RtInternalIdentifier("E1", {1, 2, 3}, OHNE_USB)));
    // Containers above a field are added with the value "X" and the leading indices of the field:
    // E1 [1,2,3] gives "/A/B" [1,2]. "/A" has an entry of its own and keeps "eigen".
    EXPECT_EQ("X", kontext().getWert(RtInternalIdentifier("/A/B", {1, 2}, OHNE_USB)));
    EXPECT_EQ("eigen", kontext().getWert(RtInternalIdentifier("/A", {1}, OHNE_USB)));

    // an H model adds no containers and takes container entries for unknown names
    daten = DatenImpl();
    meta.hModell = true;
    lauf({{"/A/B/E1", {1, 2, 3}, OHNE_USB, "pfad"}, {"/A", {1}, OHNE_USB, "eigen"}});
    // The messages were not reset, but the first run left none, so this one belongs to the H model
    // run and concerns "/A".
    EXPECT_EQ((std::vector<std::string>{"feldUnbekannt"}), schluessel());
    EXPECT_FALSE(kontext().istWertVorhanden(RtInternalIdentifier("/A/B", {1, 2}, OHNE_USB)));
    EXPECT_FALSE(kontext().istWertVorhanden(RtInternalIdentifier("/A", {1}, OHNE_USB)));
}

TEST_F(ValidationCommandTest, JedeInstanzBekommtIhrenContainer)
{
    // Neighbours in the payload share a parent or lie in another instance of it.
    lauf({{"E1", {1, 1, 1}, OHNE_USB, "a"}, {"E1", {1, 1, 2}, OHNE_USB, "b"}, {"E1", {1, 2, 1}, OHNE_USB, "c"},
          {"E1", {2, 2, 1}, OHNE_USB, "d"}, {"E1", {1, 1, 3}, OHNE_USB, "e"}});
    EXPECT_TRUE(schluessel().empty());
    // Five entries lead to five containers: the three with indices [1,1,x] share "/A/B" [1,1], and
    // "/A" appears once for each first index, 1 and 2.
    for (const RtInternalIdentifier& container :
         {RtInternalIdentifier("/A/B", {1, 1}, OHNE_USB), RtInternalIdentifier("/A/B", {1, 2}, OHNE_USB),
          RtInternalIdentifier("/A/B", {2, 2}, OHNE_USB), RtInternalIdentifier("/A", {1}, OHNE_USB),
          RtInternalIdentifier("/A", {2}, OHNE_USB)}) {
        EXPECT_EQ("X", kontext().getWert(container)) << container.getName() << container.getIndizes().size();
    }
    // Only combinations that occur are added. First index 2 and second index 1 both appear, but
    // not together.
    EXPECT_FALSE(kontext().istWertVorhanden(RtInternalIdentifier("/A/B", {2, 1}, OHNE_USB)));
    EXPECT_FALSE(kontext().istWertVorhanden(RtInternalIdentifier("/A", {3}, OHNE_USB)));
}

TEST_F(ValidationCommandTest, ContainerEintraege)
{
    // Three outcomes: "/A" keeps its value, "/A/B" lacks its second index and is reported, and the
    // empty "/C" is neither reported nor stored.
    lauf({{"/A", {1}, OHNE_USB, "wert"}, {"/A/B", {1}, OHNE_USB, "falsch"}, {"/C", {1}, OHNE_USB, ""}});
    EXPECT_EQ((std::vector<std::string>{"falscheAnzahlIndices"}), schluessel());
    EXPECT_EQ("wert", kontext().getWert(RtInternalIdentifier("/A", {1}, OHNE_USB)));
    EXPECT_FALSE(kontext().istWertVorhanden(RtInternalIdentifier("/C", {1}, OHNE_USB)));
}

// One row of the decision after the formal check: the input and the errors held before, then the
// expected rule calls, message count and closing log line.
struct ModusFall {
    const char* name;
    int32_t modus;
    int32_t regelart;
    std::vector<Eintrag> eintraege;
    uint32_t vorherigeFehler;
    std::vector<std::string> aufrufe;
    std::size_t meldungen;
    const char* endzeile;  // nullptr: none
};

class ModusTest : public ValidationCommandTest, public ::testing::WithParamInterface<ModusFall> {};

const Eintrag gut{"T", {1}, OHNE_USB, "gut"};
const Eintrag leer{"T", {1}, OHNE_USB, ""};
const Eintrag testId{"T", {1}, OHNE_USB, "id"};
const char* const nurFormal = "Ende der Plausibilitaetspruefung, da nur formale Pruefung.";
const char* const formaleFehler = "Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung";

// Objects in one source file are initialised from top to bottom, so the entries copied here have
// to stay above the table. Mode 0 stops after the formal check, mode 1 stops if there are errors,
// and modes 2 and 7 go on regardless. A single testIDNummer does not stop mode 1.
const ModusFall modusFaelle[] = {
    {"NurFormal", 0, 3, {leer}, 0, {}, 1, nurFormal},
    {"EndeOhneFehler", 1, 3, {gut}, 0, {"checkGroupKeys", "checkRules 3"}, 0, nullptr},
    {"EndeNurTestId", 1, 3, {testId}, 0, {"checkGroupKeys", "checkRules 3"}, 1, nullptr},
    {"EndeMitFehler", 1, 3, {leer}, 0, {}, 1, formaleFehler},
    {"Voll", 2, 3, {leer}, 0, {"checkGroupKeys", "checkRules 3"}, 1, nullptr},
    {"Modus7", 7, 0, {leer}, 0, {"checkGroupKeys", "checkRules 0"}, 1, nullptr},
    // hint rules: formal errors are not reported, so mode 1 goes on
    {"HinweiseMeldenNichts", 1, 1, {leer}, 0, {"checkGroupKeys", "checkRules 1"}, 0, nullptr},
    {"KeineRegeln", 2, 2, {leer}, 0, {"checkGroupKeys", "checkRules 2"}, 0, nullptr},
    // errors the receiver held before the run count as well
    {"VorherigeFehler", 1, 1, {gut}, 1, {}, 1, formaleFehler},
};

TEST_P(ModusTest, Entscheidung)
{
    const ModusFall& f = GetParam();
    sink.infoAn = true;
    // These errors have to be in the receiver before the run starts, because mode 1 looks at its
    // total and not only at errors of this run.
    for (uint32_t i = 0; i < f.vorherigeFehler; ++i) {
        ergebnis.addFehler("vorher", "1", RtExternalIdentifier("V", {1}, OHNE_USB), "alt");
    }
    lauf(f.eintraege, f.modus, f.regelart);
    EXPECT_EQ(f.aufrufe, regelmenge.aufrufe);
    EXPECT_EQ(f.meldungen, ergebnis.getAnzahlMeldungen());
    // The start line has to appear exactly when rule calls are expected.
    EXPECT_EQ(!f.aufrufe.empty(), sink.enthaelt("Starte alleRegeln"));
    // The null test comes first in the second operand, so enthaelt is not called without a text.
    EXPECT_EQ(f.endzeile != nullptr, f.endzeile != nullptr && sink.enthaelt(f.endzeile));
    // Comparing pointers works because the table uses these very constants; an equal literal
    // written into a row could have another address.
    EXPECT_FALSE(sink.enthaelt(nurFormal) && f.endzeile != nurFormal);
    EXPECT_FALSE(sink.enthaelt(formaleFehler) && f.endzeile != formaleFehler);
}

// GoogleTest needs unique, non-empty names of ASCII letters and digits, which the name column
// therefore has to supply.
INSTANTIATE_TEST_SUITE_P(Modi, ModusTest, ::testing::ValuesIn(modusFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValidationCommandTest, EndzeileNurMitInfo)
{
    lauf({gut}, 0, 3);
    // Mode 0 normally ends with a closing line, but with the info level off nothing may be
    // written.
    EXPECT_TRUE(sink.zeilen.empty());
}

TEST_F(ValidationCommandTest, UnbekannteRegelartNachGruppenschluesseln)
{
    try {
        // 4 lies just outside the range 0 to 3 that the rule set accepts.
        lauf({gut}, 2, 4);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Regelart 4 wird nicht unterstuetzt.", e.what());
    }
    // The group keys were checked before the refusal, so a run that ends this way has already done
    // part of its work.
    EXPECT_EQ((std::vector<std::string>{"checkGroupKeys", "checkRules 4"}), regelmenge.aufrufe);
}

TEST_F(ValidationCommandTest, TraceUndDebugZeilen)
{
    sink.alleAn();
    lauf({gut});
    ASSERT_FALSE(sink.zeilen.empty());
    EXPECT_EQ("Starte die formale Pruefung", sink.zeilen.front().text);
    const std::string& letzte = sink.zeilen.back().text;
    const std::string anfang = "Die Validierung der neuen Schnittstelle benoetigt : ";
    // rfind with start position 0 tests only the beginning of the text. The measured time varies,
    // so just the text around it is compared.
    EXPECT_EQ(0u, letzte.rfind(anfang, 0)) << letzte;
    // " microsec" has 9 characters including the blank; a shorter line would make substr throw.
    EXPECT_EQ(" microsec", letzte.substr(letzte.size() - 9));
    bool formaleDauer = false;
    for (const auto& z : sink.zeilen) {
        // Once found, the result stays true for the remaining lines.
        formaleDauer = formaleDauer || z.text.rfind("Die formale Pruefung benoetigt : ", 0) == 0;
    }
    EXPECT_TRUE(formaleDauer);
}

TEST_F(ValidationCommandTest, FeldOhneFormatdefinitionEndetDenLauf)
{
    // a defined field without format definition is a metadata fault that leaves the run
    meta.felder["T"].format.reset();
    // The exception leaves lauf() instead of becoming a message, and the rules are not reached.
    EXPECT_THROW(lauf({gut}), std::runtime_error);
    EXPECT_TRUE(regelmenge.aufrufe.empty());
}

TEST_F(ValidationCommandTest, StandardeinstellungenDerFormalenPruefung)
{
    daten.addWert(RtExternalIdentifier("T", {1}, OHNE_USB), "");
    // The check command also works alone, without a mode. It then uses the full mode, all rule
    // kinds and a valid check time. No lauf() takes place here, so kontext() must not be used in
    // this test.
    CheckCommand pruefung(&regelmenge, &meta, &sink, &daten);
    EXPECT_EQ(ValidierungsModus::VOLLSTAENDIG, pruefung.getModus().getModus());
    EXPECT_EQ(ValidierungsModus::ALLE, pruefung.getModus().getRegelart());
    EXPECT_EQ(nullptr, pruefung.getModus().getSteuernummerDefinitionen());
    EXPECT_FALSE(pruefung.getModus().getPruefzeitpunkt().is_not_a_date_time());
    EXPECT_TRUE(pruefung.istFormaleFehlerMelden());
    pruefung.pruefeFormal(&ergebnis);
    EXPECT_EQ((std::vector<std::string>{"feldLeer"}), schluessel());
}

TEST_F(ValidationCommandTest, FehlenderPartnerDesLaufsIstFehlerhafterAufruf)
{
    const ValidierungsModus modus;
    // The sink and the metadata are already required by the constructor.
    EXPECT_THROW(ValidationCommand(&regelmenge, modus, &meta, nullptr), std::invalid_argument);
    EXPECT_THROW(ValidationCommand(&regelmenge, modus, nullptr, &sink), std::invalid_argument);
    ValidationCommand ohneDaten(&regelmenge, modus, &meta, &sink);
    // Data, result receiver and rule set are required only by execute, so these commands can be
    // built and fail when run.
    EXPECT_THROW(ohneDaten.execute(nullptr, bedingungen, &ergebnis), std::invalid_argument);
    ValidationCommand ohneErgebnis(&regelmenge, modus, &meta, &sink);
    EXPECT_THROW(ohneErgebnis.execute(&daten, bedingungen, nullptr), std::invalid_argument);
    ValidationCommand ohneRegeln(nullptr, modus, &meta, &sink);
    EXPECT_THROW(ohneRegeln.execute(&daten, bedingungen, &ergebnis), std::invalid_argument);
    // None of the refused calls may have reached the rule set.
    EXPECT_TRUE(regelmenge.aufrufe.empty());
}

} // namespace
} // namespace sorvikrules_52_0
