// The print run over the payload blocks: PDF names, the engine's answers, failures.

#include <gtest/gtest.h>
#include <zlib.h>

#include "comp/oskayuq2/adapters/CodePage.h"
#include "comp/oskayuq2/print/PrintKlassen.h"
#include "comp/oskayuq2/print/run/PrintRun.h"
#include "comp/oskayuq2/print/run/PrintUtils.h"
#include "comp/oskayuq2/steps/PdfFileName.h"
#include "comp/oskayuq2/test/FakeMeta.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"

namespace oska::yuq2 {
namespace {

namespace iface = plugin2::iface;

// Drives printNutzdatenBlocks over the blocks of a PipelineHost and checks the returned status,
// the names given to the generator and the log; further tests cover the code page conversion, the
// registered print classes and the unpacking of a template. The validator checks nothing and only
// supplies metadata, and the generator just records names and answers as told, so the tests see
// the run itself and not a PDF. Blocks are taken in order, and the first failure ends the run with
// its status, while blocks before it stay printed.
class LeerValidator : public sorvikrules_52_0::IYUValidator {
public:
    void checkAll(sorvikrules_52_0::IDaten*, const sorvikrules_52_0::ApplikationsBedingungen&,
                  sorvikrules_52_0::IErgebnis*, const sorvikrules_52_0::ValidierungsModus&,
                  sorvikrules_52_0::ILogger*) const override
    {
    }
    const sorvikrules_52_0::IMetaDatenartVZApp* getMeta() const override { return &meta; }
    boost::any getProperty(const std::string&) const override { return {}; }
    testing::FakeMeta meta;
};

// Answers a code per block (0 when none is set), or throws at one block.
class AntwortendeErstellung : public iface::IPdfGenerator {
public:
    int32_t generatePdf(iface::IProcessingRequest&, iface::IPrintDaten& daten, print2::ObjectFactory&,
                        const iface::PrintPropertyList&, const std::string&, bool, void*, bool) override
    {
        // Recorded before anything can fail, so namen also lists the block at which the engine
        // fails.
        namen.push_back(daten.getDateiname());
        if (daten.getNutzdatenblockIndex() == wirftBei)
            throw std::runtime_error("Seite zu lang");
        // An index without an entry answers 0, which the run takes as success.
        const auto it = antworten.find(daten.getNutzdatenblockIndex());
        return it == antworten.end() ? 0 : it->second;
    }
    std::map<uint32_t, int32_t> antworten;
    // Above any block index used in these tests, so nothing is thrown unless a test sets it.
    uint32_t wirftBei = 99;
    std::vector<std::string> namen;
};

class PrintRun : public ::testing::Test {
protected:
    uint32_t drucke()
    {
        // A new factory for each run, filled before the run gets it.
        print2::ObjectFactory factory;
        registerPrintClasses(factory);
        return printNutzdatenBlocks(host.request, erstellung, factory, nullptr, {}, "<oskaprint/>", validator);
    }

    testing::PipelineHost host;
    LeerValidator validator;
    AntwortendeErstellung erstellung;
};

TEST_F(PrintRun, EveryBlockGetsItsOwnPdfName)
{
    for (const char* t : {"T1", "T2", "T3"})
        host.addBlock(t);
    // With several blocks the ticket enters the name before the extension, so print.pdf and T1
    // give print_T1.pdf.
    host.parameter().pdfPfad = "X:\\out\\print.pdf";
    EXPECT_EQ(drucke(), 0u);
    EXPECT_EQ(erstellung.namen,
              (std::vector<std::string>{"X:\\out\\print_T1.pdf", "X:\\out\\print_T2.pdf", "X:\\out\\print_T3.pdf"}));
    EXPECT_EQ(host.zeilen(2), (std::vector<std::string>{"Beginne PDF-Erstellung von 3 Nutzdatenbloecken",
                                                        "Beende PDF-Erstellung: Keine Fehler"}));
    // Block numbers in the log count from 0.
    EXPECT_EQ(host.zeilen(1).front(), "Beginn PDF-Erstellung des 0-ten Nutzdatenblocks");
}

TEST_F(PrintRun, AnEmptyListPrintsNothing)
{
    // The list exists but has no block, which is no error; a host without a list, as in
    // FailuresInsideABlockBecomeTheRunsStatus, fails the print.
    host.liste();
    EXPECT_EQ(drucke(), 0u);
    EXPECT_TRUE(erstellung.namen.empty());
    EXPECT_EQ(host.zeilen(2), (std::vector<std::string>{"Beginne PDF-Erstellung von 0 Nutzdatenbloecken",
                                                        "Beende PDF-Erstellung: Keine Fehler"}));
}

TEST_F(PrintRun, TheEnginesCodeEndsTheRun)
{
    for (const char* t : {"T1", "T2", "T3"})
        host.addBlock(t);
    // %t marks the place of the ticket, so the name becomes T1.pdf with nothing appended.
    host.parameter().pdfPfad = "X:\\out\\%t.pdf";
    // Index 1 is the second block. Its code becomes the status unchanged, and T3 is never handed
    // to the engine, so two names are recorded.
    erstellung.antworten[1] = 5;
    EXPECT_EQ(drucke(), 5u);
    EXPECT_EQ(erstellung.namen.size(), 2u);
    EXPECT_EQ(host.zeilen(4), std::vector<std::string>{"Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 5"});
    EXPECT_EQ(host.zeilen(2).back(), "Beende PDF-Erstellung: Fehler sind aufgetreten");
}

TEST_F(PrintRun, FailuresInsideABlockBecomeTheRunsStatus)
{
    host.addBlock("T1");
    host.parameter().pdfPfad = "X:\\out\\print.pdf";
    // Block 0 is the only one here. The exception does not leave the run: its text goes into the
    // log, and a fixed code becomes the status.
    erstellung.wirftBei = 0;
    EXPECT_EQ(drucke(), 610001001u);
    EXPECT_EQ(host.zeilen(4),
              std::vector<std::string>{"Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Seite zu lang"});

    testing::PipelineHost ohneListe;
    print2::ObjectFactory factory;
    EXPECT_EQ(printNutzdatenBlocks(ohneListe.request, erstellung, factory, nullptr, {}, "", validator), 610001001u);
    EXPECT_EQ(ohneListe.zeilen(4), std::vector<std::string>{"Keine Nutzdaten vorhanden"});
}

TEST_F(PrintRun, OneBlockPrintsUnderThePathWhateverItsTicket)
{
    // The slash would matter only in a name built from the ticket; a single block is printed under
    // pdfPfad as it stands.
    host.addBlock("A/B");
    host.parameter().pdfPfad = "X:\\out\\print.pdf";
    EXPECT_EQ(drucke(), 0u);
    EXPECT_EQ(erstellung.namen, std::vector<std::string>{"X:\\out\\print.pdf"});
    EXPECT_TRUE(host.zeilen(4).empty());
}

TEST_F(PrintRun, TicketsThatNameAnotherPlaceAreRefusedWhereTheyEnterTheName)
{
    host.addBlock("T1");
    // This ticket is refused only when its turn comes: T1 has been printed by then, so its name is
    // still expected.
    host.addBlock("..\\..\\evil");
    host.parameter().pdfPfad = "X:\\out\\print.pdf";
    EXPECT_EQ(drucke(), 610001001u);
    EXPECT_EQ(erstellung.namen, std::vector<std::string>{"X:\\out\\print_T1.pdf"});
    EXPECT_EQ(host.zeilen(4), std::vector<std::string>{"Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"});
}

// A second block under a name already given in this print call would overwrite the first one's PDF.
TEST(PrintRunNames, ANameGivenTwiceStopsThePrintBeforeTheSecondBlock)
{
    struct Case {
        std::vector<std::string> tickets;
        std::string pfad;
        std::vector<std::string> gedruckt;
        // The ticket as the log quotes it, in UTF-8, while gedruckt holds the names in the ANSI
        // code page.
        std::string ticket;
    };
    // gedruckt lists the names before the clash. In the first umlaut row the ticket's Ü becomes
    // byte DC; the second ticket would give FC, the same letter in lower case, so only the first
    // name is printed. The literals are split because a hex escape takes in all hex digits that
    // follow, and a 1 or an a right after it would be read as part of it.
    const Case cases[] = {
        {{"T1", "T1"}, "X:\\out\\print.pdf", {"X:\\out\\print_T1.pdf"}, "T1"},
        {{"T1", "T2", "T1"}, "X:\\out\\print.pdf", {"X:\\out\\print_T1.pdf", "X:\\out\\print_T2.pdf"}, "T1"},
        {{"T1", "T2", "T2"}, "X:\\out\\%t.pdf", {"X:\\out\\T1.pdf", "X:\\out\\T2.pdf"}, "T2"},
        // Names that differ in case only name the same file there, for every letter of the code page.
        {{"t1", "T1"}, "X:\\out\\%t.pdf", {"X:\\out\\t1.pdf"}, "T1"},
        {{"\xC3\x9C" "1", "\xC3\xBC" "1"}, "X:\\out\\%t.pdf", {"X:\\out\\\xDC" "1.pdf"}, "\xC3\xBC" "1"},
        {{"\xC3\xA9" "a", "\xC3\x89" "a"}, "X:\\out\\print.pdf", {"X:\\out\\print_\xE9" "a.pdf"}, "\xC3\x89" "a"},
        {{"\xC5\xA0", "\xC5\xA1"}, "X:\\out\\%t.pdf", {"X:\\out\\\x8A.pdf"}, "\xC5\xA1"},
        {{"\xC5\xB8", "\xC3\xBF"}, "X:\\out\\%t.pdf", {"X:\\out\\\x9F.pdf"}, "\xC3\xBF"},
        {{"\xC5\x93", "\xC5\x92"}, "X:\\out\\%t.pdf", {"X:\\out\\\x9C.pdf"}, "\xC5\x92"},
        {{"\xC5\xBD", "\xC5\xBE"}, "X:\\out\\%t.pdf", {"X:\\out\\\x8E.pdf"}, "\xC5\xBE"},
        {{"\xC3\x80\xC3\x9E", "\xC3\xA0\xC3\xBE"}, "X:\\out\\%t.pdf", {"X:\\out\\\xC0\xDE.pdf"}, "\xC3\xA0\xC3\xBE"},
    };
    for (const Case& c : cases) {
        // A host for each case, since the log is compared as a whole and must hold nothing from
        // the case before.
        testing::PipelineHost host;
        for (const std::string& t : c.tickets)
            host.addBlock(t);
        host.parameter().pdfPfad = c.pfad;
        LeerValidator validator;
        AntwortendeErstellung erstellung;
        print2::ObjectFactory factory;
        const uint32_t status = printNutzdatenBlocks(host.request, erstellung, factory, nullptr, {}, "", validator);
        EXPECT_EQ(status, 610001001u) << c.pfad;
        // In the second row T1 and T2 are printed and the third block stops the run, so a new name
        // is held against all earlier ones, not just the previous one.
        EXPECT_EQ(erstellung.namen, c.gedruckt) << c.pfad;
        EXPECT_EQ(host.zeilen(4), std::vector<std::string>{"PDF-Dateiname des Nutzdatenblocks mit Ticket " + c.ticket +
                                                           " ist schon an einen frueheren Nutzdatenblock vergeben"});
        EXPECT_EQ(host.zeilen(2).back(), "Beende PDF-Erstellung: Fehler sind aufgetreten");
    }
}

// Signs, and letters without a partner in the code page, are not letters of another case.
TEST_F(PrintRun, NamesThatDifferOutsideLetterCaseAreDistinct)
{
    // ×/÷, ß/ss, µ/M, ƒ/F, ª/A
    for (const char* t : {"\xC3\x97", "\xC3\xB7", "\xC3\x9F", "ss", "\xC2\xB5", "M", "\xC6\x92", "F", "\xC2\xAA", "A"})
        host.addBlock(t);
    // The ticket is the whole name here, so two tickets taken for equal would stop the run. × and
    // ÷ are 0x20 apart in the code page, just like À and à, so folding case by a fixed distance
    // would merge them.
    host.parameter().pdfPfad = "X:\\out\\%t.pdf";
    EXPECT_EQ(drucke(), 0u);
    EXPECT_EQ(erstellung.namen.size(), 10u);
    EXPECT_TRUE(host.zeilen(4).empty());
}

TEST_F(PrintRun, AnOutputObjectTakesTheTicketAsName)
{
    // An empty ticket cannot serve as a name and is replaced by Uebertragungsprotokoll. pdfPfad is
    // not set here, and the names bear no folder or extension.
    host.addBlock("");
    host.addBlock("T2");
    host.parameter().druckziel = "Drucker";
    EXPECT_EQ(drucke(), 0u);
    EXPECT_EQ(erstellung.namen, (std::vector<std::string>{"Uebertragungsprotokoll", "T2"}));
}

TEST(PdfCodePage, TicketsAreConvertedIntoTheAnsiCodePage)
{
    testing::PipelineHost host;
    EXPECT_TRUE(isAscii(""));
    EXPECT_FALSE(isAscii("T\xC3\xA4"));
    EXPECT_EQ(convertUtf8ToAnsi("T1"), "T1");
    EXPECT_EQ(convertUtf8ToAnsi("T\xC3\xA4"), "T\xE4");
    // Up to here each input had an exact counterpart, so no warning may have been logged.
    EXPECT_TRUE(host.zeilen(3).empty());
    // The check mark takes three bytes but yields a single underscore. The four-byte sign below
    // does likewise, and the ä after it is still converted.
    EXPECT_EQ(convertUtf8ToAnsi("T\xE2\x9C\x93x"), "T_x");
    EXPECT_EQ(convertUtf8ToAnsi("\xF0\x9F\x98\x80\xC3\xA4"), "_\xE4");
    EXPECT_EQ(host.zeilen(3).back().rfind("Problem bei der Konvertierung von UTF-8 in die aktuelle ANSI-Codepage", 0),
              0u);
    // The byte FF cannot occur in UTF-8, so the input as a whole comes back unchanged, with a
    // message of its own.
    EXPECT_EQ(convertUtf8ToAnsi("T\xFF"), "T\xFF");
    EXPECT_EQ(host.zeilen(3).back(), "Konvertierung von UTF-8 in die aktuelle ANSI-Codepage fehlgeschlagen: Es wird "
                                     "der Originalstring beibehalten");
    // The file name goes through the same conversion, so the sign in the ticket turns into an
    // underscore there too.
    EXPECT_EQ(buildPdfFileName("X:\\out\\%t.pdf", "T\xE2\x9C\x93", false, true), "X:\\out\\T_.pdf");
}

TEST(PrintClasses, SixteenUniqueNamesInRegistrationOrder)
{
    const auto& namen = printClassNames();
    // Fatal, since front and the index access below need a filled list.
    ASSERT_EQ(namen.size(), 16u);
    EXPECT_EQ(namen.front(), "PropertyPublisherAttendant");
    EXPECT_EQ(namen[2], "ZARUVorbereitung");
    EXPECT_EQ(namen.back(), "BlockVariableAttendant");
    print2::ObjectFactory factory;
    registerPrintClasses(factory);
    // Registration keeps the order of the list; the loop below then shows that each name can
    // really be created.
    EXPECT_EQ(factory.getClassNames(), namen);
    for (const std::string& n : namen)
        EXPECT_TRUE(factory.create(n)) << n;
}

} // namespace
} // namespace oska::yuq2

namespace oska::yuq2 {
namespace {

TEST(PrintTemplateSource, ACarriedTemplateThatDoesNotInflateIsAnError)
{
    testing::PipelineHost host;
    const unsigned char kaputt[] = {0x78, 0x9c, 0x01, 0x02, 0x03};
    // Starts with old content to show that a failure empties the output as well as returning
    // false.
    std::string vorlage = "alt";
    EXPECT_FALSE(PrintUtils::getPageDescription(nullptr, kaputt, sizeof kaputt, 100, vorlage));
    EXPECT_TRUE(vorlage.empty());
    EXPECT_EQ(host.zeilen(4).back().rfind("Die eingebettete Druckvorlage konnte nicht entpackt werden", 0), 0u);

    const std::string text = "<?xml version=\"1.0\"?><oskaprint/>";
    // compressBound gives the largest size the packed text can take.
    std::vector<unsigned char> gepackt(compressBound(text.size()));
    // Goes in as the capacity of the buffer and comes back from compress as the real packed
    // length. That length is passed on below, not the size of the vector, which may be larger.
    uLongf laenge = gepackt.size();
    ASSERT_EQ(compress(gepackt.data(), &laenge, reinterpret_cast<const Bytef*>(text.data()), text.size()), Z_OK);
    // The fourth argument is the size of the unpacked text, not that of the packed bytes.
    EXPECT_TRUE(PrintUtils::getPageDescription(nullptr, gepackt.data(), static_cast<uint32_t>(laenge),
                                               static_cast<uint32_t>(text.size()), vorlage));
    EXPECT_EQ(vorlage, text);
}

} // namespace
} // namespace oska::yuq2
