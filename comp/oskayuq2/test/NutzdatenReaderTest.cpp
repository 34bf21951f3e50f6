// Reading the envelope: the payload read while the envelope is parsed must leave
// everything as a read of each block's text on its own does: status, every log
// line in order and the blocks.

#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <memory>
#include <string>
#include <vector>

#include "comp/oskayuq2/adapters/YuqLoggerAdapter.h"
#include "comp/oskayuq2/payload/NutzdatenIO.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"
#include "rules-q41-2021/frame/meta/Meta_oska_q41_2021.h"

namespace oska::yuq2 {
namespace {
namespace rt = sorvikrules_52_0;

// The form's reader, counting the blocks it parses from their text; without its
// event-fed read, every block's text is parsed on its own.
class ZaehlenderReader : public rt::IXMLReader {
public:
    ZaehlenderReader(const rt::IXMLReader& reader, bool mitEreignissen) : reader_(reader), mitEreignissen_(mitEreignissen) {}
    void read(std::string_view nutzdaten, rt::XMLReaderDaten& ziele, rt::ILogger& logger,
              rt::XMLReaderWarnungen& warnungen) const override
    {
        // The interface makes read const, so the counter has to be mutable.
        ++texte;
        reader_.read(nutzdaten, ziele, logger, warnungen);
    }
    std::unique_ptr<rt::IXMLLesung> beginne(rt::XMLReaderDaten& ziele, rt::ILogger& logger,
                                            rt::XMLReaderWarnungen& warnungen) const override
    {
        // A null result tells readNutzdaten that there is no event-fed read, and it passes each
        // block's text to read instead. That run is the reference for the other.
        return mitEreignissen_ ? reader_.beginne(ziele, logger, warnungen) : nullptr;
    }
    mutable std::size_t texte = 0;

private:
    // Held by reference, so the wrapped reader must outlive this one.
    const rt::IXMLReader& reader_;
    bool mitEreignissen_;
};

// What one read left behind. The block pointers lead into the list reached through the host's
// request, so they may be used only while that host lives and its request keeps the list.
struct Ergebnis {
    int32_t status;
    std::vector<std::pair<uint32_t, std::string>> zeilen;
    std::vector<YUQDaten*> bloecke;
};

class NutzdatenReader : public ::testing::Test {
protected:
    static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() { xercesc::XMLPlatformUtils::Terminate(); }

    // Runs one envelope through readNutzdaten on the given host and gathers what it left there.
    // Hosts may be reused, but the blocks of an earlier result should not be touched after the
    // next read on the same host.
    Ergebnis lies(testing::PipelineHost& host, const std::string& text, const rt::IXMLReader& reader)
    {
        host.request.payload = text;
        // Lines the host logged before this read must not count towards its result.
        host.env.logger.lines.clear();
        const rt::IMetaDatenartVZApp& meta = *oska_q41_2021::getMetaInstance();
        Ergebnis e{readNutzdaten(&host.hostContext, host.request, &reader, erlaubteTiefen(meta)), {}, {}};
        for (const auto& l : host.env.logger.lines)
            e.zeilen.emplace_back(l.level, l.text);
        // If the request holds no list of this type the cast gives null and bloecke stays empty,
        // so failed reads can be compared in the same way as good ones.
        if (auto* liste = dynamic_cast<YUQNutzdatenListe*>(host.request.getNutzdaten()))
            for (std::size_t i = 0; i < liste->size(); ++i)
                e.bloecke.push_back(&liste->at(i));
        return e;
    }
};

const std::string NS = "xmlns=\"http://www.oska.example/sorvikxml/schema/v11\"";
const std::string Q41_NS = "xmlns=\"http://www.oska.example/sorvik/sorvikerklaerung/zaru/q41/v2021\"";

// Ticket and payload are inserted unescaped. A caller can therefore pass markup, an unclosed
// element or even a closing payload tag, and so change the structure of the envelope itself.
std::string block(const std::string& ticket, const std::string& nutzdaten)
{
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket +
           "</NutzdatenTicket><Empfaenger id=\"F\">2801</Empfaenger></NutzdatenHeader><Nutzdaten>" + nutzdaten +
           "</Nutzdaten></Nutzdatenblock>";
}

// wurzelAttribute replaces the default namespace declaration instead of adding to it; a caller
// that wants both passes NS followed by its own attributes.
std::string umschlag(const std::string& bloecke, const std::string& wurzelAttribute = NS,
                     const std::string& deklaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
{
    return deklaration + "<Sorvik " + wurzelAttribute + "><DatenTeil>" + bloecke + "</DatenTeil></Sorvik>";
}

TEST_F(NutzdatenReader, PayloadReadDuringTheEnvelopeParseAnswersAsTheTextReadAlone)
{
    // The first value joins an entity, a two-byte UTF-8 letter and a CDATA section whose angle
    // brackets are text; the second has CR LF and blanks at its edges. A parser may hand such text
    // over in several pieces, and the pieces must add up to the same value as in the read from
    // text.
    const std::string allg = "<ZARU><Allg><E6000016>Holz &amp; Lund \xc3\xa4<![CDATA[<x>]]></E6000016>"
                             "<E6000025>\r\n Hamburg </E6000025></Allg></ZARU>";
    const std::string q41 = "<Q41 " + Q41_NS + " version=\"2021\">" + allg + "</Q41>";
    struct Fall {
        const char* was;
        std::string text;
        std::size_t texte;   // blocks parsed from their text although the envelope's parse held them
    };
    // A count of 1 is expected where the payload uses a prefix from the envelope or a
    // schema-instance attribute, or where the document is XML 1.1: there the block is parsed once
    // more from its text. The other cases must manage without that, even the malformed one. The
    // last entry closes the payload element and opens a second one within the same block.
    const Fall faelle[] = {
        {"two blocks", umschlag(block("T1", "\n  " + q41 + "\n") + block("T2", q41)), 0},
        {"no version", umschlag(block("T1", "<Q41 " + Q41_NS + ">" + allg + "</Q41>")), 0},
        {"an attribute too many", umschlag(block("T1", "<Q41 version=\"2021\" x=\"1\">" + allg + "</Q41>")), 0},
        {"an empty payload element", umschlag(block("T1", "")), 0},
        {"a prefix bound in the envelope",
         umschlag(block("T1", "<q:Q41 version=\"2021\">" + allg + "</q:Q41>"), NS + " xmlns:q=\"urn:q\""), 1},
        {"a schema-instance attribute bound in the envelope",
         umschlag(block("T1", "<Q41 version=\"2021\" xsi:schemaLocation=\"a b\">" + allg + "</Q41>"),
                  NS + " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""), 1},
        {"a schema-instance attribute bound in the payload",
         umschlag(block("T1", "<Q41 version=\"2021\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                              "xsi:schemaLocation=\"a b\">" + allg + "</Q41>")), 1},
        {"XML 1.1", umschlag(block("T1", q41), NS, "<?xml version=\"1.1\" encoding=\"UTF-8\"?>"), 1},
        {"a broken second block", umschlag(block("T1", q41) + block("T2", "<Q41 version=\"2021\"><ZARU>")), 0},
        {"two payload elements", umschlag(block("T1", q41 + "</Nutzdaten><Nutzdaten>" + q41)), 0},
    };
    const rt::IXMLReader& formReader = *getXmlReader(*oska_q41_2021::getMetaInstance());
    // Debug logging is covered too, since the two ways of reading must also agree on the
    // additional lines it may bring.
    for (const bool debug : {false, true}) {
        for (const Fall& fall : faelle) {
            // The second host is installed only once the first read is done: each logs into its own.
            auto liesMit = [&](bool mitEreignissen, std::unique_ptr<testing::PipelineHost>& host) {
                host = std::make_unique<testing::PipelineHost>();
                if (debug)
                    host->env.settings[SETTING_LOGGER_DEBUG] = "true";
                const ZaehlenderReader reader(formReader, mitEreignissen);
                Ergebnis e = lies(*host, fall.text, reader);
                // Without events the blocks are read from their texts anyway, so the count is only
                // telling for the event-fed run.
                if (mitEreignissen) {
                    EXPECT_EQ(reader.texte, fall.texte) << fall.was;
                }
                return e;
            };
            // The hosts live outside the lambda because the blocks in a and b are reached through
            // their requests and are compared after both reads.
            std::unique_ptr<testing::PipelineHost> eingelesen, fuerSich;
            const Ergebnis a = liesMit(true, eingelesen);
            const Ergebnis b = liesMit(false, fuerSich);
            EXPECT_EQ(a.status, b.status) << fall.was;
            EXPECT_EQ(a.zeilen, b.zeilen) << fall.was << (debug ? " (debug)" : "");
            // Fatal, because the loop below uses the size of a to index b as well.
            ASSERT_EQ(a.bloecke.size(), b.bloecke.size()) << fall.was;
            for (std::size_t i = 0; i < a.bloecke.size(); ++i)
                EXPECT_TRUE(*a.bloecke[i] == *b.bloecke[i]) << fall.was << ", block " << i + 1;
        }
    }
    // The cases read as intended: the clean one gives its values, the others fail.
    testing::PipelineHost host;
    // Two failed reads would also agree with each other, so the plain case is read once more and
    // checked for real content: two blocks, the first with the values of E6000016 and E6000025.
    const Ergebnis sauber = lies(host, faelle[0].text, formReader);
    ASSERT_EQ(sauber.status, 0);
    ASSERT_EQ(sauber.bloecke.size(), 2u);
    EXPECT_EQ(sauber.bloecke[0]->getAnzahlWerte(), 2u);
}

// In XML 1.1 NEL and LS are white space: an envelope that separates names and attributes
// with them reads as its twin with blanks, header values and payload alike.
TEST_F(NutzdatenReader, Xml11LineEndsInTagsReadAsBlanks)
{
    const std::string deklaration = "<?xml version=\"1.1\" encoding=\"UTF-8\"?>";
    // Puts s between names and attributes and also before the closing bracket of the ZARU tag. The
    // XML declaration keeps its ordinary blanks, so the parser knows the version before it meets
    // the first separator.
    const auto umschlagMit = [&](const std::string& s) {
        return deklaration + "<Sorvik" + s + NS + "><DatenTeil><Nutzdatenblock><NutzdatenHeader" + s +
               "version=\"11\"" + s + "xml:lang=\"de\"><NutzdatenTicket>T1</NutzdatenTicket><Empfaenger" + s +
               "id=\"F\">2801</Empfaenger></NutzdatenHeader><Nutzdaten><Q41" + s + Q41_NS + s +
               "version=\"2021\"><ZARU" + s + "><Allg><E6000016>Holz</E6000016></Allg></ZARU></Q41></Nutzdaten>"
               "</Nutzdatenblock></DatenTeil></Sorvik>";
    };
    const rt::IXMLReader& formReader = *getXmlReader(*oska_q41_2021::getMetaInstance());
    testing::PipelineHost zwillingsHost;
    const Ergebnis zwilling = lies(zwillingsHost, umschlagMit(" "), formReader);
    ASSERT_EQ(zwilling.status, 0);
    ASSERT_EQ(zwilling.bloecke.size(), 1u);
    // The separators are the UTF-8 bytes of U+0085, of U+2028, and of CR followed by U+0085. XML
    // 1.1 turns each of the three into a single line feed when it normalises line ends, which is
    // why the tags must read as they do with a blank.
    for (const char* trenner : {"\xC2\x85", "\xE2\x80\xA8", "\r\xC2\x85"}) {
        testing::PipelineHost host;
        const Ergebnis e = lies(host, umschlagMit(trenner), formReader);
        EXPECT_EQ(e.status, 0) << ::testing::PrintToString(e.zeilen);
        ASSERT_EQ(e.bloecke.size(), 1u);
        EXPECT_EQ(e.bloecke[0]->getVersion(), "11");
        EXPECT_EQ(e.bloecke[0]->getEmpfaengerId(), "F");
        EXPECT_EQ(e.bloecke[0]->getAnzahlWerte(), 1u);
        // Equality with the twin covers the whole block; the checks before it name the parts that
        // depend on the separated attributes, so a failure shows where to look.
        EXPECT_TRUE(*e.bloecke[0] == *zwilling.bloecke[0]);
    }
}

// The prefix of an element's name, declared on an ancestor of the payload element.
std::string mitPrefix(const std::string& text, const std::string& prefix, const std::vector<std::string>& namen)
{
    std::string ergebnis = text;
    for (const std::string& name : namen)
        for (const std::string& tag : {"<" + name, "</" + name}) {
            // Keeps the opening bracket, with its slash if there is one, and puts the prefix
            // before the name: with q, the start tag of Q41 becomes q:Q41, and the end tag
            // likewise.
            const std::string neu = tag.substr(0, tag.size() - name.size()) + prefix + ":" + name;
            // The character after the match must end the name. Otherwise Nutzdaten would also
            // match the beginning of Nutzdatenblock and NutzdatenHeader and the prefix would be
            // set for the wrong element. Searching resumes behind the length of the new tag, so a
            // replaced one is not looked at again.
            for (std::size_t at = ergebnis.find(tag); at != std::string::npos; at = ergebnis.find(tag, at + neu.size()))
                if (ergebnis[at + tag.size()] == '>' || ergebnis[at + tag.size()] == ' ')
                    ergebnis.replace(at, tag.size(), neu);
        }
    return ergebnis;
}

// Envelopes that bind a prefix above the payload element read as their unprefixed twins:
// same status, same log lines, same blocks.
TEST_F(NutzdatenReader, PrefixesBoundAboveThePayloadReadAsTheUnprefixedTwin)
{
    const std::string v11 = "http://www.oska.example/sorvikxml/schema/v11";
    const std::string q41 = "http://www.oska.example/sorvik/sorvikerklaerung/zaru/q41/v2021";
    const std::string xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    const std::string felder = "<Vorsatz><Zeitraum>2021</Zeitraum></Vorsatz><ZARU><Allg><E6000016>Holz &amp; Lund"
                               "</E6000016><E6000025>Hamburg</E6000025></Allg></ZARU>";
    const std::vector<std::string> umschlagNamen = {"Sorvik", "DatenTeil", "Nutzdatenblock", "NutzdatenHeader",
                                                    "NutzdatenTicket", "Empfaenger", "Nutzdaten"};
    const std::vector<std::string> nutzdatenNamen = {"Q41", "Vorsatz", "Zeitraum", "ZARU", "Allg", "E6000016",
                                                     "E6000025"};
    const std::string zwilling = umschlag(block("T1", "<Q41 " + Q41_NS + " version=\"2021\">" + felder + "</Q41>"));
    // Here Q41 has no namespace declaration of its own and inherits the envelope's default one.
    const std::string nurNutzdaten = umschlag(block("T1", "<Q41 version=\"2021\">" + felder + "</Q41>"));
    // Built from the inside out: the envelope names get e, then the payload names get q. On the
    // root, q is bound to urn:other, which is not the payload's namespace.
    std::string beide = mitPrefix(
        mitPrefix(umschlag(block("T1", "<Q41 version=\"2021\" xsi:schemaLocation=\"a b\">" + felder + "</Q41>"),
                           "xmlns:e=\"" + v11 + "\" xmlns:q=\"urn:other\" " + xsi),
                  "e", umschlagNamen),
        "q", nutzdatenNamen);
    // Binds q again on the block, this time to the payload's namespace. The nearer declaration has
    // to win; a reader that took the one on the root would see the payload in a foreign namespace.
    // 18 is the length of the tag being replaced, brackets included.
    beide.replace(beide.find("<e:Nutzdatenblock>"), 18, "<e:Nutzdatenblock xmlns:q=\"" + q41 + "\">");
    struct Fall {
        const char* was;
        std::string text;
        std::string unprefixed;
    };
    const Fall faelle[] = {
        {"the envelope's prefix, declared on its root",
         mitPrefix(umschlag(block("T1", "<Q41 " + Q41_NS + " version=\"2021\">" + felder + "</Q41>"),
                            "xmlns:e=\"" + v11 + "\""),
                   "e", umschlagNamen),
         zwilling},
        {"the payload's prefix, declared on the envelope's root",
         mitPrefix(umschlag(block("T1", "<Q41 version=\"2021\">" + felder + "</Q41>"), NS + " xmlns:q=\"" + q41 + "\""),
                   "q", nutzdatenNamen),
         nurNutzdaten},
        {"both, the payload's declared nearer than another binding of its prefix", beide,
         umschlag(block("T1", "<Q41 version=\"2021\" " + xsi + " xsi:schemaLocation=\"a b\">" + felder + "</Q41>"))},
    };
    const rt::IXMLReader& formReader = *getXmlReader(*oska_q41_2021::getMetaInstance());
    for (const Fall& fall : faelle) {
        // The two positions can only be equal when both are npos, so this stops a case whose text
        // has no Q41 tag in either form.
        ASSERT_NE(fall.text.find(":Q41"), fall.text.find("<Q41")) << fall.was;
        // Each host logs into its own once the other's read is done.
        auto mitPrefixen = std::make_unique<testing::PipelineHost>();
        const Ergebnis a = lies(*mitPrefixen, fall.text, formReader);
        auto ohne = std::make_unique<testing::PipelineHost>();
        const Ergebnis b = lies(*ohne, fall.unprefixed, formReader);
        // Shows the last log line when the read fails; the test for empty keeps back() from being
        // called on an empty vector.
        EXPECT_EQ(a.status, 0) << fall.was << ": " << (a.zeilen.empty() ? "" : a.zeilen.back().second);
        EXPECT_EQ(b.status, 0) << fall.was;
        EXPECT_EQ(a.zeilen, b.zeilen) << fall.was;
        ASSERT_EQ(a.bloecke.size(), 1u) << fall.was;
        ASSERT_EQ(b.bloecke.size(), 1u) << fall.was;
        EXPECT_TRUE(*a.bloecke[0] == *b.bloecke[0]) << fall.was;
        // Zeitraum, E6000016 and E6000025 each give one value. Without this check, two equally
        // empty blocks would pass as equal.
        EXPECT_EQ(a.bloecke[0]->getAnzahlWerte(), 3u) << fall.was;
        EXPECT_EQ(a.bloecke[0]->getNutzdatenTicket(), "T1") << fall.was;
    }
}

} // namespace
} // namespace oska::yuq2
