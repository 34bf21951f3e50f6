/*
 * Runs payload text through the qXML reader and compares the values, control data, aliases,
 * references and warnings that come out. The fixture keeps one set of recording targets, and
 * lies() reads into them without clearing, so a test that reads several payloads either expects
 * the sum or clears in between. Values are checked as path, index list and text, in sequence.
 * Further tests cover refusals (malformed text, bad UTF-8, excessive nesting, a target that
 * throws) and, through an observer placed in front of the reader's own handler, how much text is
 * held during a parse.
 */
#include "rules-runtime/core/test/AufzeichnenderLogger.h"
#include "rules-runtime/meta/test/XmlTestZiele.h"
#include "rules-runtime/meta/xml/QXMLNutzdatenHandler.h"
#include "rules-runtime/meta/xml/QXMLReader.h"
#include "rules-runtime/meta/xml/SorvikRulesException.h"

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include <algorithm>

namespace sorvikrules_52_0 {
namespace {

using Werte = std::vector<std::tuple<std::string, std::vector<int32_t>, std::string>>;

class QXMLReaderTest : public test::MitXerces {
protected:
    // Targets are not reset here, so a second call adds to the first; WurzelAlsPfadelement counts
    // on that. The default reader is a temporary that lives until the call ends.
    void lies(const std::string& nutzdaten, const QXMLReader& reader = QXMLReader("Q41", "", false, "", false, false)) {
        reader.read(nutzdaten, ziele, logger, warnungen);
    }
    Werte werte() const {
        Werte w;
        for (const auto& [id, wert] : daten.eintraege) {
            w.emplace_back(id.getName(), id.getIndizes(), wert);
        }
        return w;
    }
    std::vector<std::string> warnSchluessel() const {
        std::vector<std::string> s;
        for (const auto& [schluessel, text] : warnungen) {
            s.push_back(schluessel);
        }
        return s;
    }

    test::TestSteuerung steuerung;
    test::TestDaten daten;
    test::TestDaten alias;
    test::TestKuvo kuvo;
    // Takes the addresses of the four members above, which is why tests reset these by clearing or
    // assigning them in place.
    XMLReaderDaten ziele{&steuerung, &daten, &alias, &kuvo};
    test::AufzeichnenderLogger logger;
    XMLReaderWarnungen warnungen;
};

// An index list has one number per path level, and a count starts again in a new parent instance.
// The second B of the first A gives {1, 2, 1}, the first B of the second A gives {2, 1, 1}.
TEST_F(QXMLReaderTest, IndizesZaehlenJeElternInstanz) {
    lies("<R version=\"1\"><A><B><F>1</F></B><B><F>2</F></B></A><A><B><F>3</F></B><B><F>4</F></B></A></R>");
    EXPECT_EQ(werte(), (Werte{{"/A/B/F", {1, 1, 1}, "1"},
                              {"/A/B/F", {1, 2, 1}, "2"},
                              {"/A/B/F", {2, 1, 1}, "3"},
                              {"/A/B/F", {2, 2, 1}, "4"}}));
    EXPECT_TRUE(warnungen.empty());
}

// The envelope hands over the block's bytes in place: the reader stops at the end of the
// view, and the text behind it (the rest of the envelope) is never parsed.
TEST_F(QXMLReaderTest, LiestNurDenUebergebenenBereich) {
    const std::string umschlag = "<Nutzdaten><R version=\"1\"><F>1</F></R></Nutzdaten><F>2</F>";
    // "<Nutzdaten>" has 11 characters, so the view covers the 27 bytes from offset 11 up to 38. It
    // has no terminator; reading past it would meet the closing tag or add a second /F.
    const std::size_t anfang = umschlag.find("<R");
    const std::size_t ende = umschlag.find("</Nutzdaten>");
    QXMLReader("Q41", "", false, "", false, false)
        .read(std::string_view(umschlag).substr(anfang, ende - anfang), ziele, logger, warnungen);
    EXPECT_EQ(werte(), (Werte{{"/F", {1}, "1"}}));
    EXPECT_TRUE(warnungen.empty());
}

// Text directly in A is dropped because A has child elements, while F and E, which hold nothing,
// still yield an empty value. Spaces are kept, entities are resolved and CDATA content is taken
// literally.
TEST_F(QXMLReaderTest, LeereFelderGruppentextUndUnbeschnittenerText) {
    lies("<R version=\"1\"><A>verworfen<F/><G>  a &amp; \xc3\xa4 </G><H><![CDATA[<x>]]></H></A><E></E></R>");
    EXPECT_EQ(werte(), (Werte{{"/A/F", {1, 1}, ""},
                              {"/A/G", {1, 1}, "  a & \xc3\xa4 "},
                              {"/A/H", {1, 1}, "<x>"},
                              {"/E", {1}, ""}}));
}

TEST_F(QXMLReaderTest, WurzelattributeUndWarnungen) {
    struct Fall {
        const char* nutzdaten;
        std::vector<std::string> warnungen;
        const char* datenart;
        const char* version;
    };
    // An empty version counts as a missing one. The data type comes from the "art" attribute and,
    // without it, from the root's name, even though the reader was built with "Q41". Namespace
    // declarations, xsi:schemaLocation, kuvoId and verifikationsId are not counted as surplus
    // attributes; x is.
    const Fall faelle[] = {
        {"<R><F>1</F></R>", {"VersionNotSet"}, "R", ""},
        {"<R version=\"\"><F>1</F></R>", {"VersionNotSet"}, "R", ""},
        {"<R version=\"3\" art=\"Q41\"><F>1</F></R>", {}, "Q41", "3"},
        {"<R version=\"3\" x=\"1\"><F>1</F></R>", {"InvalidAttributesPresent"}, "R", "3"},
        {"<R xmlns=\"urn:a\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" version=\"3\" "
         "xsi:schemaLocation=\"urn:a a.xsd\"><F>1</F></R>",
         {}, "R", "3"},
        {"<R version=\"3\" kuvoId=\"k\" verifikationsId=\"v\"><F>1</F></R>", {}, "R", "3"},
    };
    for (const auto& fall : faelle) {
        test::TestSteuerung s;
        XMLReaderDaten z{&s, &daten, nullptr, nullptr};
        XMLReaderWarnungen w;
        QXMLReader("Q41", "", false, "", false, false).read(fall.nutzdaten, z, logger, w);
        std::vector<std::string> schluessel;
        for (const auto& [k, t] : w) {
            schluessel.push_back(k);
        }
        EXPECT_EQ(schluessel, fall.warnungen) << fall.nutzdaten;
        EXPECT_EQ(s.text1, fall.datenart) << fall.nutzdaten;
        EXPECT_EQ(s.text2, fall.version) << fall.nutzdaten;
    }
}

TEST_F(QXMLReaderTest, DatenartAusDemReaderBeiMarkierungOderWurzelflag) {
    // With a non-empty second argument the reader's own data type wins over the root name. If that
    // data type is empty, the root name "R" is used after all.
    lies("<R version=\"1\"><F>1</F></R>", QXMLReader("Q41", "m", false, "", false, false));
    EXPECT_EQ(steuerung.text1, "Q41");
    lies("<R version=\"1\"><F>1</F></R>", QXMLReader("", "m", false, "", false, false));
    EXPECT_EQ(steuerung.text1, "R");
}

TEST_F(QXMLReaderTest, WarnungstexteStehenFest) {
    lies("<R><Anhaenge/></R>");
    ASSERT_EQ(warnungen.size(), 2u);
    EXPECT_EQ(warnungen[0].second, "The version information for the model is not set.");
    EXPECT_EQ(warnungen[1].second, "The version for the root group 'Anhaenge' is not set.");
    warnungen.clear();
    lies("<R version=\"1\"><A x=\"1\"><F y=\"2\">v</F></A></R>");
    ASSERT_EQ(warnungen.size(), 2u); // once per element
    EXPECT_EQ(warnungen[0].second, "There are XML elements with additional invalid attributes.");
}

// The alias and referenzId of F are stored and not treated as surplus; x alone causes the one
// warning. The empty attributes of G leave no entry, though G's value is still read. The reference
// is filed under the identifier of its field.
TEST_F(QXMLReaderTest, AliasReferenzIdUndUeberzaehligeAttribute) {
    lies("<R version=\"1\" kuvoId=\"K1\" verifikationsId=\"V1\"><A><F alias=\"al\" referenzId=\"r1\" x=\"3\">v</F>"
         "<G alias=\"\" referenzId=\"\">w</G></A></R>",
         QXMLReader("Q41", "", false, "", false, true));
    EXPECT_EQ(warnSchluessel(), std::vector<std::string>{"InvalidAttributesPresent"});
    EXPECT_EQ(werte(), (Werte{{"/A/F", {1, 1}, "v"}, {"/A/G", {1, 1}, "w"}}));
    ASSERT_EQ(alias.eintraege.size(), 1u);
    EXPECT_EQ(alias.eintraege[0].second, "al");
    ASSERT_EQ(kuvo.referenzen.eintraege.size(), 1u);
    EXPECT_EQ(kuvo.referenzen.eintraege[0].first.getName(), "/A/F");
    EXPECT_EQ(kuvo.referenzen.eintraege[0].second, "r1");
    EXPECT_EQ(kuvo.kuvoId, "K1");
    EXPECT_EQ(kuvo.verifikationsId, "V1");
}

TEST_F(QXMLReaderTest, KuvoAttributeNurMitKuvoFlag) {
    lies("<R version=\"1\" kuvoId=\"K1\"><A><F referenzId=\"r1\">v</F></A></R>");
    EXPECT_TRUE(kuvo.referenzen.eintraege.empty());
    EXPECT_EQ(kuvo.kuvoId, "");
    EXPECT_TRUE(warnungen.empty());
}

// Version 2 inserts a second Anhaenge level, so X moves from /Anhaenge/X to /Anhaenge/Anhaenge/X
// and the index list grows from three numbers to four. Version 1 or none keeps the short path. A
// further attribute such as alias also keeps it, despite version 2, and is reported.
TEST_F(QXMLReaderTest, AnhaengeNeuererVersionBekommenEineEbeneMehr) {
    struct Fall {
        const char* anhaenge;
        Werte erwartet;
        std::vector<std::string> warnungen;
    };
    const Fall faelle[] = {
        {"<Anhaenge version=\"2\"><X><F>a</F></X></Anhaenge>",
         {{"/Anhaenge/Anhaenge/X/F", {1, 1, 1, 1}, "a"}},
         {}},
        {"<Anhaenge version=\"1\"><X><F>a</F></X></Anhaenge>", {{"/Anhaenge/X/F", {1, 1, 1}, "a"}}, {}},
        {"<Anhaenge><X><F>a</F></X></Anhaenge>", {{"/Anhaenge/X/F", {1, 1, 1}, "a"}}, {"AnhaengeVersionNotSet"}},
        {"<Anhaenge version=\"2\" alias=\"x\"><X><F>a</F></X></Anhaenge>",
         {{"/Anhaenge/X/F", {1, 1, 1}, "a"}},
         {"InvalidAttributesPresent"}},
    };
    for (const auto& fall : faelle) {
        daten.eintraege.clear();
        warnungen.clear();
        steuerung = test::TestSteuerung();
        lies(std::string("<R version=\"1\">") + fall.anhaenge + "</R>");
        EXPECT_EQ(werte(), fall.erwartet) << fall.anhaenge;
        EXPECT_EQ(warnSchluessel(), fall.warnungen) << fall.anhaenge;
    }
}

TEST_F(QXMLReaderTest, WurzelAlsPfadelement) {
    // QXMLReader(true) puts the root's own name in front of the path; the second reader puts the
    // given "Wurzel" there instead. Both add a leading index 1, and both results pile up in daten.
    lies("<R version=\"1\"><F>x</F></R>", QXMLReader(true));
    lies("<R version=\"1\"><F>y</F></R>", QXMLReader("", "", true, "Wurzel", false, false));
    EXPECT_EQ(werte(), (Werte{{"/R/F", {1, 1}, "x"}, {"/Wurzel/F", {1, 1}, "y"}}));
}

TEST_F(QXMLReaderTest, NutzdatenElementIstTransparentAuchMitHuelle) {
    const std::string payload = "<R version=\"1\"><A><F>1</F></A><A><F>2</F></A></R>";
    // Here the reader supplies the wrapper itself (fifth argument), further down the text contains
    // it. The paths must agree, so neither kind of wrapper may show up as a level.
    lies(payload, QXMLReader("Q41", "", false, "", true, false));
    const Werte umhuellt = werte();
    daten.eintraege.clear();
    lies("<Nutzdaten>" + payload + "</Nutzdaten>");
    EXPECT_EQ(werte(), umhuellt);
    EXPECT_EQ(umhuellt, (Werte{{"/A/F", {1, 1}, "1"}, {"/A/F", {2, 1}, "2"}}));
}

TEST_F(QXMLReaderTest, DebugAusgabe) {
    // Has to be set before the read, since the messages arise while it runs. The last line repeats
    // the fields with the index beside its path part: /B/E/D with [1,2,1] becomes
    // /[]/B[1]/E[2]/D[1].
    logger.debugAn = true;
    lies("<R version=\"7\" art=\"Q41\"><B><E><D>1</D></E><E><D>2</D></E></B></R>");
    EXPECT_TRUE(logger.enthaelt("Fuege Element '/B/E/D' mit Indices [1,2,1] und Wert hinzu."));
    EXPECT_EQ(logger.zeilen.back().text,
              "Ergebnis des qXML-Readers (Q41_7): <Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"Datenartversion laut "
              "qXML-Reader: Q41-7\" methodName=\"checkAll\"><Daten><Feld name=\"/[]/B[1]/E[1]/D[1]\"/>"
              "<Feld name=\"/[]/B[1]/E[2]/D[1]\"/></Daten><Ergebnis></Ergebnis></Testfall>");
}

TEST_F(QXMLReaderTest, FehlerWerdenNieAlsErfolgGemeldet) {
    EXPECT_THROW(lies(""), std::runtime_error);
    const char* const kaputt[] = {
        "<R version=\"1\"><A><F>1</F></A>",   // unclosed element
        "<R><F>1</G></R>",                    // mismatched tags
        "nur Text",                           //
        "<R><F>&unbekannt;</F></R>",          // undeclared entity
        "<!DOCTYPE R [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><R><F>&b;</F></R>",
        "<!DOCTYPE R SYSTEM \"file:///etc/passwd\"><R><F>x</F></R>",
        "<R version=\"1\"><F>1</F></R><R/>",  // two roots
    };
    for (const char* nutzdaten : kaputt) {
        try {
            lies(nutzdaten);
            ADD_FAILURE() << "no exception: " << nutzdaten;
        } catch (const XMLException& e) {
            // rfind with position 0 matches at the start alone, so this tests for the prefix. The
            // size check after it demands that a reason follows.
            EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Parsen des qXMLs: ", 0), 0u) << e.what();
            EXPECT_GT(std::string(e.what()).size(), std::string("Fehler beim Parsen des qXMLs: ").size());
        }
    }
    for (const auto& [id, wert] : daten.eintraege) {
        EXPECT_NE(wert, "aaaaaaaaaa") << "an entity was expanded";
    }
}

// A value with bytes that are not UTF-8 is refused where they stand, also where the parser
// would drop them without a word (lead bytes of code points above U+10FFFF); no value is read.
TEST_F(QXMLReaderTest, UngueltigesUtf8WirdMitZeileUndSpalteVerweigert) {
    struct Fall { std::string nutzdaten; bool umhuellen; const char* meldung; };
    const Fall faelle[] = {
        {"<R version=\"1\">\n<F>Holz\xF5\x80\x80\x80werk</F></R>", false, "invalid UTF-8 byte \\xF5 at line 2, column 9"},
        {"<R version=\"1\">\n<F>Holz\xF6\x80\x80\x80werk</F></R>", false, "invalid UTF-8 byte \\xF6 at line 2, column 9"},
        {"<R version=\"1\">\n<F>Holz\xF7\xBF\xBF\xBFwerk</F></R>", true, "invalid UTF-8 byte \\xF7 at line 2, column 9"},
        {"\xEF\xBB\xBF<R version=\"1\"><F>\xED\xA0\x80</F></R>", false, "invalid UTF-8 byte \\xED at line 1, column 20"},
    };
    for (const Fall& fall : faelle) {
        daten.eintraege.clear();
        try {
            lies(fall.nutzdaten, QXMLReader("Q41", "", false, "", fall.umhuellen, false));
            ADD_FAILURE() << "no exception: " << fall.meldung;
        } catch (const XMLException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Fehler beim Parsen des qXMLs: ") + fall.meldung);
        }
        EXPECT_TRUE(daten.eintraege.empty()) << fall.meldung;
    }
    // Well-formed four-byte sequences, and a payload the parser decodes otherwise, read as they are.
    lies("<R version=\"1\"><F>Holz\xF0\x9F\x99\x82\xF4\x8F\xBF\xBDwerk</F></R>");
    // In ISO-8859-1 the byte F5 is a valid letter, U+00F5, and arrives as the UTF-8 pair C3 B5.
    // The UTF-8 check must therefore leave a payload with this declared encoding alone.
    lies("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R version=\"1\"><G>\xF5</G></R>");
    EXPECT_EQ(werte(), (Werte{{"/F", {1}, "Holz\xF0\x9F\x99\x82\xF4\x8F\xBF\xBDwerk"}, {"/G", {1}, "\xC3\xB5"}}));
}

// A foreign exception must not leave read() as it is: the logic_error becomes an XMLException with
// the usual prefix and a fixed text, and its own "voll" does not appear.
TEST_F(QXMLReaderTest, AusnahmeEinesZielsWirdZumParserfehler) {
    class WerfendeDaten : public test::TestDaten {
    public:
        void addWert(const IIdentifier&, const std::string&) override { throw std::logic_error("voll"); }
    } werfend;
    XMLReaderDaten z{&steuerung, &werfend, nullptr, nullptr};
    try {
        QXMLReader(false).read("<R version=\"1\"><F>1</F></R>", z, logger, warnungen);
        FAIL() << "no exception";
    } catch (const XMLException& e) {
        EXPECT_STREQ(e.what(), "Fehler beim Parsen des qXMLs: Unexpected Exception\n");
        EXPECT_EQ(e.getMeldung(), e.what());
    }
}

TEST_F(QXMLReaderTest, GleichnamigeVerschachtelungZaehltJeElternInstanz) {
    // Names alone can't tell the levels apart here, so the counts must hang on the parent
    // instance. The second inner A gives {1, 2, 1} for its first F and {1, 2, 2} for its second,
    // and the next outer A starts over with {2, 1, 1}.
    lies("<R version=\"1\"><A><A><F/></A><A><F>x</F><F/></A></A><A><A><F/></A></A></R>");
    EXPECT_EQ(werte(), (Werte{{"/A/A/F", {1, 1, 1}, ""},
                              {"/A/A/F", {1, 2, 1}, "x"},
                              {"/A/A/F", {1, 2, 2}, ""},
                              {"/A/A/F", {2, 1, 1}, ""}}));
}

// A name counted among the children of an open ancestor goes on counting there after
// a deeper element has used the same name for its own children; the top level counts
// over the whole payload.
TEST_F(QXMLReaderTest, ZaehlerGleichnamigerKinderUeberstehenTiefereVerwendung) {
    struct Fall {
        const char* nutzdaten;
        Werte erwartet;
    };
    // In the first case F is counted once in A, then as 1 and 2 in B, and the F after B must
    // continue A's count with {1, 2} instead of taking up B's. In the third case the second A
    // starts G again at 1.
    const Fall faelle[] = {
        {"<R version=\"1\"><A><F>1</F><B><F>2</F><F>3</F></B><F>4</F></A></R>",
         {{"/A/F", {1, 1}, "1"}, {"/A/B/F", {1, 1, 1}, "2"}, {"/A/B/F", {1, 1, 2}, "3"}, {"/A/F", {1, 2}, "4"}}},
        {"<R version=\"1\"><F>1</F><A><F>2</F><C><F>3</F></C><F>4</F></A><F>5</F></R>",
         {{"/F", {1}, "1"},
          {"/A/F", {1, 1}, "2"},
          {"/A/C/F", {1, 1, 1}, "3"},
          {"/A/F", {1, 2}, "4"},
          {"/F", {2}, "5"}}},
        {"<R version=\"1\"><A><G>1</G><H>2</H><G>3</G><B><H>4</H></B><H>5</H></A><A><G>6</G></A></R>",
         {{"/A/G", {1, 1}, "1"},
          {"/A/H", {1, 1}, "2"},
          {"/A/G", {1, 2}, "3"},
          {"/A/B/H", {1, 1, 1}, "4"},
          {"/A/H", {1, 2}, "5"},
          {"/A/G", {2, 1}, "6"}}},
    };
    for (const Fall& fall : faelle) {
        daten.eintraege.clear();
        lies(fall.nutzdaten);
        EXPECT_EQ(werte(), fall.erwartet) << fall.nutzdaten;
    }
}

// The root comes on top of tiefe, so verschachtelt(4, "A") is five levels deep. The one value sits
// in the innermost element.
std::string verschachtelt(std::size_t tiefe, const std::string& name) {
    std::string text = "<R version=\"1\">";
    for (std::size_t i = 0; i < tiefe; ++i) {
        text += "<" + name + ">";
    }
    text += "1";
    for (std::size_t i = 0; i < tiefe; ++i) {
        text += "</" + name + ">";
    }
    return text + "</R>";
}

TEST_F(QXMLReaderTest, VerschachtelungBisZurGrenzeWirdGelesen) {
    ziele.maxTiefe = 5; // the root and four path levels
    lies(verschachtelt(4, "A"));
    EXPECT_EQ(werte(), (Werte{{"/A/A/A/A", {1, 1, 1, 1}, "1"}}));
}

TEST_F(QXMLReaderTest, TiefereVerschachtelungWirdBeimOeffnenVerweigert) {
    struct Fall {
        std::size_t grenze;
        std::string nutzdaten;
        std::string meldung;
    };
    const std::string langerName(300, 'N');
    // The message names the path of the innermost element still allowed. In the second case two
    // Nutzdaten elements, the root and two A make up the 5 levels: transparent wrappers count
    // towards the depth but are absent from the path.
    const Fall faelle[] = {
        {5, verschachtelt(5, "A"), "tiefer verschachtelt als 5 Ebenen (bei /A/A/A/A)"},
        {5, "<Nutzdaten><Nutzdaten>" + verschachtelt(3, "A") + "</Nutzdaten></Nutzdaten>",
         "tiefer verschachtelt als 5 Ebenen (bei /A/A)"},
        // The standard limit, a nesting far beyond it and names too long to quote whole.
        {XMLReaderDaten::STANDARD_MAX_TIEFE, verschachtelt(10000, langerName),
         "tiefer verschachtelt als 64 Ebenen (bei /" + langerName.substr(0, 200) + ".../"},
    };
    for (const Fall& fall : faelle) {
        test::TestDaten d;
        XMLReaderDaten z{&steuerung, &d, nullptr, nullptr};
        z.maxTiefe = fall.grenze;
        try {
            QXMLReader(false).read(fall.nutzdaten, z, logger, warnungen);
            ADD_FAILURE() << "no exception at " << fall.grenze;
        } catch (const XMLException& e) {
            const std::string meldung = e.what();
            EXPECT_NE(meldung.find(fall.meldung), std::string::npos) << meldung.substr(0, 400);
            // The full path of 63 names with 300 letters would have about 19000 characters, so the
            // bound holds only if the quoted path is cut.
            EXPECT_LT(meldung.size(), 1500u);
        }
        EXPECT_TRUE(d.eintraege.empty());
    }
}

// Hands a parse's events to the reader's handler and notes the most text the handler held.
class GehaltenerText : public xercesc::DefaultHandler {
public:
    // Keeps a reference without owning it; the handler must outlive this object.
    explicit GehaltenerText(QXMLNutzdatenHandler& handler) : m_handler(handler) {}
    void startElement(const XMLCh* const uri, const XMLCh* const name, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override {
        m_handler.startElement(uri, name, qname, attrs);
    }
    void endElement(const XMLCh* const uri, const XMLCh* const name, const XMLCh* const qname) override {
        m_handler.endElement(uri, name, qname);
    }
    // Measured after forwarding, when the new piece has been taken in, so the peak is not missed.
    // Content events other than these three end in DefaultHandler's empty bodies.
    void characters(const XMLCh* const chars, const XMLSize_t length) override {
        m_handler.characters(chars, length);
        hoechstens = std::max(hoechstens, m_handler.gehalteneZeichen());
    }
    std::size_t hoechstens = 0;

private:
    QXMLNutzdatenHandler& m_handler;
};

// Padding in a container is never a value: it is not held, wherever it stands, and the
// text of the fields around it stays exact.
TEST_F(QXMLReaderTest, LeerraumInContainernWirdNichtGehalten) {
    const std::string viel(1000000, ' ');
    std::string eingerueckt;
    for (int i = 0; i < 100000; ++i) {
        eingerueckt += "\n    ";
    }
    struct Fall {
        const char* wo;
        std::string nutzdaten;
    };
    const Fall faelle[] = {
        {"between children", "<R version=\"1\"><A><F> x </F>" + viel + "<G>\n</G>" + eingerueckt + "</A></R>"},
        {"before the first child", "<R version=\"1\"><A>\n" + viel + "<F> x </F><G>\n</G></A></R>"},
        {"in the root", "<R version=\"1\">" + viel + "<A><F> x </F><G>\n</G></A>" + viel + "</R>"},
    };
    for (const Fall& fall : faelle) {
        daten.eintraege.clear();
        // beginne() hands out a reading with its handler instead of parsing, so the observer can
        // be put between parser and handler. The steps are to obtain the reading, parse, then call
        // beende(). lesung has to live through the parse because the observer refers to its
        // handler.
        const std::unique_ptr<IXMLLesung> lesung =
            QXMLReader("Q41", "", false, "", false, false).beginne(ziele, logger, warnungen);
        ASSERT_NE(lesung, nullptr);
        GehaltenerText beobachter(dynamic_cast<QXMLNutzdatenHandler&>(lesung->ereignisse()));
        const std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
        parser->setContentHandler(&beobachter);
        // Refers to the bytes of nutzdaten without copying them, so the string must last through
        // parse().
        xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(fall.nutzdaten.data()),
                                          fall.nutzdaten.size(), "padded");
        parser->parse(quelle);
        lesung->beende();
        // The limit lies far above the few characters of the fields and far below the paddings of
        // 500000 and more, so holding a whole padding would fail.
        EXPECT_LT(beobachter.hoechstens, 1024u) << fall.wo;
        EXPECT_EQ(werte(), (Werte{{"/A/F", {1, 1}, " x "}, {"/A/G", {1, 1}, "\n"}})) << fall.wo;
    }
}

// A field's own white space is its value, however long, and is kept whole.
TEST_F(QXMLReaderTest, LeerraumEinesFeldesIstSeinWert) {
    const std::string viel(100000, ' ');
    std::string wechselnd;
    for (int i = 0; i < 500; ++i) {
        wechselnd += " \t\n";
    }
    // Whether leading white space is padding shows only once a child element opens or the element
    // closes. So F holds nothing but spaces, G has them on both sides of a letter, and wechselnd
    // gives 1500 mixed characters, once alone and once before a "j".
    lies("<R version=\"1\"><A><F>" + viel + "</F><G>\n\t" + viel + "x" + viel + "</G><H>\t \t </H><I>" + wechselnd +
         "</I><J>" + wechselnd + "j</J></A></R>");
    EXPECT_EQ(werte(), (Werte{{"/A/F", {1, 1}, viel},
                              {"/A/G", {1, 1}, "\n\t" + viel + "x" + viel},
                              {"/A/H", {1, 1}, "\t \t "},
                              {"/A/I", {1, 1}, wechselnd},
                              {"/A/J", {1, 1}, wechselnd + "j"}}));
}

TEST(QXMLIdentifierImpl, GleichheitUndOrdnung) {
    // Order goes by name first and then by indices: /A/F {1, 2} is below /A/G {1, 1} although its
    // last index is greater, and below /A/F {1, 3}. With equal names the list {1, 2} is not below
    // the shorter {1}.
    const QXMLIdentifierImpl a("/A/F", {1, 2});
    EXPECT_EQ(a.getUsb(), static_cast<uint32_t>(-2));
    const std::unique_ptr<IIdentifier> kopie(a.clone());
    EXPECT_TRUE(a == *kopie);
    EXPECT_FALSE(a < *kopie);
    EXPECT_TRUE(a < QXMLIdentifierImpl("/A/G", {1, 1}));
    EXPECT_TRUE(a < QXMLIdentifierImpl("/A/F", {1, 3}));
    EXPECT_FALSE(a < QXMLIdentifierImpl("/A/F", {1}));
    const QXMLIdentifierImpl kuerzer("/A/F", {1});
    EXPECT_FALSE(a == static_cast<const IIdentifier&>(kuerzer));
}

} // namespace
} // namespace sorvikrules_52_0
