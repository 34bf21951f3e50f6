// The checks over all payload blocks of a request, and the PDF file name they rely on.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "comp/oskayuq2/steps/CheckMaxNumSammeldaten.h"
#include "comp/oskayuq2/steps/CheckNutzdatenTickets.h"
#include "comp/oskayuq2/steps/CheckPrintWriteAccess.h"
#include "comp/oskayuq2/steps/PdfFileName.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"

using namespace oska::yuq2;
namespace fs = std::filesystem;
using oska::yuq2::testing::PipelineHost;

namespace {

// Being a PipelineHost itself, the fixture lets tests use request, context and sink directly. A
// further PipelineHost inside a test takes over the environment and gives it back when it is
// destroyed.
struct RequestChecks : ::testing::Test, PipelineHost {
    void bloecke(const std::vector<std::string>& tickets)
    {
        for (const std::string& t : tickets)
            addBlock<YUQDaten>(t);
    }
};

} // namespace

TEST_F(RequestChecks, BlockCountIsLimitedByTheDataType)
{
    // fehlernummer is the number for a content error reported to the sink. With 0 nothing goes to
    // the sink, and the step answers with a failure code instead.
    struct Case {
        PropertyList properties;
        int32_t fehlernummer;
        std::size_t bloecke;
        int32_t expected;
        std::vector<int32_t> inhaltsfehler;
    };
    // Without the property the limit is 1, so two blocks give 610301110. With a limit of 3, four
    // blocks give 610001002 and content error 10100 if that number is set, and 610301115 if it is
    // 0.
    const Case cases[] = {
        {{}, 0, 1, 0, {}},
        {{}, 0, 2, 610301110, {}},
        {{{"allowMultipleData", "3"}}, 10100, 3, 0, {}},
        {{{"allowMultipleData", "3"}}, 10100, 4, 610001002, {10100}},
        {{{"allowMultipleData", "3"}}, 0, 4, 610301115, {}},
        {{}, 0, 0, 610001032, {}},
    };
    for (const Case& c : cases) {
        // A fresh host for each row, so blocks, log lines and content errors of the row before do
        // not count.
        PipelineHost host;
        for (std::size_t i = 0; i < c.bloecke; ++i)
            host.addBlock<YUQDaten>("T" + std::to_string(i + 1));
        // Creates the list even when the row adds no block. The last row thus tests an empty list,
        // 610001032, and not a missing one, which would give 610001017.
        host.liste();
        CheckMaxNumSammeldaten step(DataProcessingInfo(c.properties), c.fehlernummer);
        EXPECT_EQ(step.process(host.request, host.context, host.sink), c.expected) << c.bloecke;
        EXPECT_EQ(host.inhaltsfehler(), c.inhaltsfehler);
        if (!c.inhaltsfehler.empty()) {
            EXPECT_EQ(host.sink.contentErrors[0].nutzdatenTicket, "T4") << "the first block beyond the limit";
        }
        if (c.expected == 610301110) {
            EXPECT_TRUE(host.env.logger.lines.empty());
        }
    }
}

TEST_F(RequestChecks, EveryBlockCheckRejectsARequestWithoutThePluginsList)
{
    CheckMaxNumSammeldaten maxNum(DataProcessingInfo({}), 0);
    CheckNutzdatenTickets tickets;
    // liste() was not called on the fixture, so the request holds no list.
    EXPECT_EQ(maxNum.process(request, context, sink), 610001017);
    EXPECT_EQ(tickets.process(request, context, sink), 610001017);
    EXPECT_EQ(env.logger.matching("Nutzdaten liegen nicht im erwarteten Format vor").size(), 2u);
}

TEST_F(RequestChecks, TicketsAreUniqueAndFitForFileNamesWithSeveralBlocks)
{
    struct Case {
        std::vector<std::string> tickets;
        int32_t expected;
        std::string meldung;
    };
    const std::string zeichen = "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in "
                                "Dateinamen nicht zulaessig sind. Unzulaessig: <>?\":|\\/*";
    // A single ticket such as a/b passes, since the character check applies from two blocks on.
    // The string with a zero byte needs its length of 3; built from the literal alone it would end
    // as a harmless B.
    const Case cases[] = {
        {{"A", "B", "C"}, 0, ""},
        {{"A", "B", "A"}, 610001865, "Nutzdatenticket A kommt mehrfach vor"},
        {{"a/b"}, 0, ""},
        {{"A", "B*"}, 610301107, zeichen},
        {{"A", "x\\y"}, 610301107, zeichen},
        // A ticket that names a directory step would move a file built from it elsewhere.
        {{"A", ".."}, 610301107, zeichen},
        {{"A", std::string("B\0C", 3)}, 610301107, zeichen},
        {{}, 610001032, "Interner Fehler: Es liegen keine Nutzdaten vor"},
    };
    for (const Case& c : cases) {
        PipelineHost host;
        for (const std::string& t : c.tickets)
            host.addBlock<YUQDaten>(t);
        host.liste();
        CheckNutzdatenTickets step;
        EXPECT_EQ(step.process(host.request, host.context, host.sink), c.expected) << c.tickets.size();
        const auto fehler = host.zeilen(4);
        if (c.meldung.empty()) {
            EXPECT_TRUE(fehler.empty());
        } else {
            // Comparing the whole list demands exactly one error line, so a check that reported
            // the same problem for several blocks would fail.
            EXPECT_EQ(fehler, std::vector<std::string>{c.meldung});
        }
    }
}

TEST(PdfFileName, FromThePathTheTicketAndTheBlockCount)
{
    struct Case {
        std::string pfad, ticket;
        bool ausgabeobjekt, mehrere;
        std::string expected;
    };
    // Slashes become backslashes. With several blocks each %t is replaced by the ticket; without a
    // %t the ticket is put before the extension, or at the end if there is none, so print.pdf
    // becomes print_T2.pdf. With an output object the name is the ticket alone, or a fixed word if
    // the ticket is empty. An empty result means that no name could be formed, and callers must
    // treat it as a failure.
    const Case cases[] = {
        {"X:/out/print.pdf", "T1", false, false, "X:\\out\\print.pdf"},
        {"X:\\out\\print.pdf", "T2", false, true, "X:\\out\\print_T2.pdf"},
        {"X:\\out\\%t.pdf", "T3", false, true, "X:\\out\\T3.pdf"},
        {"X:\\out\\a%tb%t.pdf", "T1", false, true, "X:\\out\\aT1bT1.pdf"},
        {"/tmp/out/print", "T1", false, true, "\\tmp\\out\\print_T1"},
        {"X:\\out\\print.pdf", "T1", true, true, "T1"},
        {"X:\\out\\print.pdf", "", true, false, "Uebertragungsprotokoll"},
        // With one block and no output object the ticket is no part of the name, so it is not checked.
        {"X:\\out\\print.pdf", "..\\..\\evil", false, false, "X:\\out\\print.pdf"},
        {"X:\\out\\print.pdf", "A/B", false, false, "X:\\out\\print.pdf"},
        {"X:\\out\\%t.pdf", "A/B", false, false, "X:\\out\\%t.pdf"},
        // Where the ticket enters the name, one that would steer the file elsewhere gives no name at all.
        {"X:\\out\\%t\\print.pdf", "..", false, true, ""},
        {"X:\\out\\print.pdf", "..\\..\\evil", false, true, ""},
        {"X:\\out\\%t.pdf", "../evil", false, true, ""},
        {"X:\\out\\%t.pdf", std::string("a\0b", 3), false, true, ""},
        {"X:\\out\\print.pdf", "a:b", true, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildPdfFileName(c.pfad, c.ticket, c.ausgabeobjekt, c.mehrere), c.expected)
            << c.pfad << " " << c.ticket;
}

namespace {

struct PrintAccess : RequestChecks {
    PrintAccess()
    {
        // mkdtemp replaces the six X in place and returns a pointer into this array, so it must be
        // writable; the assignment copies the result before the array goes out of scope.
        char muster[] = "/tmp/pipeline-pdf-XXXXXX";
        verzeichnis = ::mkdtemp(muster);
        parameter().druck = true;
        parameter().pdfPfad = verzeichnis + "/druck.pdf";
    }
    // Also removes the files the checks created, as the step leaves them in place.
    ~PrintAccess() override { fs::remove_all(verzeichnis); }
    int32_t run()
    {
        CheckPrintWriteAccess step;
        return step.process(request, context, sink);
    }
    std::string verzeichnis;
};

} // namespace

TEST_F(PrintAccess, DoesNothingUnlessAPdfFileIsRequested)
{
    bloecke({"A"});
    // With the file system factory withdrawn, a run can give 0 only if it returns before asking
    // for it. The third run gets that far and fails.
    env.offer(oska::plugin2::iface::FACTORY_FILESYSTEM, false);
    parameter().druck = false;
    EXPECT_EQ(run(), 0);
    parameter().druck = true;
    parameter().druckziel = "Drucker";
    EXPECT_EQ(run(), 0) << "a print target skips the check";
    EXPECT_TRUE(env.logger.lines.empty());
    parameter().druckziel.clear();
    EXPECT_EQ(run(), 610001032);
    EXPECT_EQ(zeilen(4), std::vector<std::string>{"Factory fuer Dateisystemobjekt kann nicht instanziiert werden"});
}

TEST_F(PrintAccess, CreatesAMissingFileForEveryBlock)
{
    bloecke({"A"});
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(fs::exists(verzeichnis + "/druck.pdf"));
    EXPECT_EQ(run(), 0) << "an existing writable file passes";

    PipelineHost mehrere;
    mehrere.addBlock<YUQDaten>("T1");
    mehrere.addBlock<YUQDaten>("T2");
    mehrere.parameter().druck = true;
    mehrere.parameter().pdfPfad = verzeichnis + "/%t.pdf";
    // The %t in the path gives each block a file of its own, and the step has to visit all blocks,
    // not just the first.
    EXPECT_EQ(CheckPrintWriteAccess().process(mehrere.request, mehrere.context, mehrere.sink), 0);
    EXPECT_TRUE(fs::exists(verzeichnis + "/T1.pdf"));
    EXPECT_TRUE(fs::exists(verzeichnis + "/T2.pdf"));
}

TEST_F(PrintAccess, AFileThatCannotBeCreatedOrIsHeldElsewhereFails)
{
    bloecke({"A"});
    // The step creates a missing file but not a missing directory.
    parameter().pdfPfad = verzeichnis + "/fehlt/druck.pdf";
    EXPECT_EQ(run(), 610501004);
    EXPECT_EQ(zeilen(4), std::vector<std::string>{"PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + verzeichnis +
                                                  "/fehlt/druck.pdf"});

    // Another holder of an exclusive lock stands for a program that has the file open without sharing.
    const std::string pfad = verzeichnis + "/druck.pdf";
    parameter().pdfPfad = pfad;
    // O_CREAT makes the file exist beforehand, so the step meets an existing file it may not write
    // and logs the other message, with the same status.
    const int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // A flock belongs to the open file description, not to the process, so it also blocks a
    // separate open of the file within this test. LOCK_NB makes a conflict fail at once instead of
    // hanging.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(run(), 610501004);
    // The log still holds the line of the first failed run, so only the last one is compared.
    EXPECT_EQ(zeilen(4).back(), "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + pfad);
    ::close(fd);
    EXPECT_EQ(run(), 0) << "the file is free again";
}

TEST_F(PrintAccess, ATicketThatWouldSteerTheFileGivesNoName)
{
    // The directory for ticket A exists, so the failure cannot come from a missing one. Put into
    // the path, the second ticket would give sub/../druck.pdf, which is the file in the outer
    // directory that the last check expects to be absent.
    fs::create_directories(verzeichnis + "/sub/A");
    bloecke({"A", ".."});
    parameter().pdfPfad = verzeichnis + "/sub/%t/druck.pdf";
    EXPECT_EQ(run(), 610001032);
    EXPECT_EQ(zeilen(4), std::vector<std::string>{"Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"});
    EXPECT_FALSE(fs::exists(verzeichnis + "/druck.pdf"));
}

TEST_F(PrintAccess, AOneBlockTicketIsNoPartOfTheName)
{
    // The slash would be refused with several blocks. With one block the path is used as given, so
    // the ticket must not matter.
    bloecke({"A/B"});
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(zeilen(4).empty());
    EXPECT_TRUE(fs::exists(verzeichnis + "/druck.pdf"));
}
