/*
 * Fills a recording data target, has QXMLWriter turn it into payload text and compares the text
 * byte for byte, so attribute order, element order and escaping count. schreibe() serves writes
 * that succeed, verweigerung() those refused with std::invalid_argument. Which elements appear,
 * and in what order, follows from metadata built from testDatenartRecord(), which several tests
 * alter first. Values add up in daten within a test, so an unrelated scenario starts with a clear.
 * One test feeds the reader's result back to the writer, and the last checks the sort order on its
 * own.
 */
#include "rules-runtime/core/test/AufzeichnenderLogger.h"
#include "rules-runtime/meta/test/XmlTestZiele.h"
#include "rules-runtime/meta/xml/QXMLReader.h"
#include "rules-runtime/meta/xml/QXMLWriter.h"
#include "rules-runtime/meta/xml/QXMLWriterInternal.h"

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

const std::string KOPF = "<T01 xmlns=\"http://example.org/t01\" version=\"2021\">";
const std::string FUSS = "</T01>";

class QXMLWriterTest : public test::MitXerces {
protected:
    std::string schreibe(const MetaDatenartVZApp& meta, const test::TestKuvo* kuvoDaten = nullptr,
                         bool escape = true) {
        XMLWriterModus modus;
        modus.escape = escape;
        // Old content on purpose: a write must replace it, not append to it. verweigerung() uses
        // the same text to show that a refused write leaves it alone.
        std::string ausgabe = "alt";
        QXMLWriter(meta).write(ausgabe, daten, {}, kuvoDaten, modus, logger);
        return ausgabe;
    }
    std::string schreibe(bool escape = true) { return schreibe(*meta, nullptr, escape); }
    // The refusal text of a write that must fail; the output stays untouched.
    std::string verweigerung() {
        std::string ausgabe = "alt";
        try {
            XMLWriterModus modus;
            QXMLWriter(*meta).write(ausgabe, daten, {}, nullptr, modus, logger);
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(ausgabe, "alt");
            return e.what();
        }
        return "no exception";
    }

    std::unique_ptr<MetaDatenartVZApp> meta = test::baueTestDatenart(test::testDatenartRecord());
    test::TestDaten daten;
    test::AufzeichnenderLogger logger;
};

// The values go in out of order. Fields come out before groups, C before B as the metadata lists
// them, and the whole first A, with its two B, before the second A.
TEST_F(QXMLWriterTest, FelderVorGruppenInMetadatenreihenfolge) {
    daten.setze("/A/B/F", {1, 1, 1}, "b");
    daten.setze("/A/C/H", {1, 1, 1}, "c");
    daten.setze("/A/G", {1, 1}, "g");
    daten.setze("/A/F", {1, 1}, "f");
    daten.setze("/A/F", {2, 1}, "f2");
    daten.setze("/A/B/F", {1, 2, 1}, "b2");
    EXPECT_EQ(schreibe(), KOPF + "<A><F>f</F><G>g</G><C><H>c</H></C><B><F>b</F></B><B><F>b2</F></B></A>"
                                 "<A><F>f2</F></A>" + FUSS);
}

// A group instance left for another and taken up again gets the later values too.
TEST_F(QXMLWriterTest, WiederaufgenommeneGruppeBleibtEineGruppe) {
    daten.setze("/A/B/F", {1, 1, 1}, "b1");
    daten.setze("/A/F", {1, 1}, "f");
    daten.setze("/A/C/H", {1, 1, 1}, "c");
    daten.setze("/A/B/F", {1, 1, 2}, "b2");
    EXPECT_EQ(schreibe(), KOPF + "<A><F>f</F><C><H>c</H></C><B><F>b1</F><F>b2</F></B></A>" + FUSS);
}

TEST_F(QXMLWriterTest, LueckenInDenIndizes) {
    // F 1 and F 3 without F 2 is a gap in /A/F. A missing first instance is a gap as well,
    // reported at the level where the number is missing: {2, 1} names /A, {1, 2, 1} names /A/B.
    daten.setze("/A/F", {1, 1}, "a");
    daten.setze("/A/F", {1, 3}, "c");
    EXPECT_EQ(verweigerung(), "The given data contains gaps (see /A/F).");
    daten.eintraege.clear();
    daten.setze("/A/F", {2, 1}, "a");
    EXPECT_EQ(verweigerung(), "The given data contains gaps (see /A).");
    daten.eintraege.clear();
    daten.setze("/A/B/F", {1, 2, 1}, "a");
    daten.setze("/A/F", {1, 1}, "f");
    EXPECT_EQ(verweigerung(), "The given data contains gaps (see /A/B).");
    // Of two gaps among siblings the one of the smaller name is reported, whatever the
    // metadata order (C before B).
    daten.eintraege.clear();
    daten.setze("/A/C/H", {1, 2, 1}, "c");
    daten.setze("/A/B/F", {1, 2, 1}, "b");
    EXPECT_EQ(verweigerung(), "The given data contains gaps (see /A/B).");
}

// A value for the group /A or for the transient T is skipped without an error, but an unknown
// field such as Q stops the whole write.
TEST_F(QXMLWriterTest, ContainerUndTransienteFelderUnbekannteFelderVerweigert) {
    daten.setze("/A", {1}, "container");
    daten.setze("/A/T", {1, 1}, "transient");
    daten.setze("/A/F", {1, 1}, "f");
    EXPECT_EQ(schreibe(), KOPF + "<A><F>f</F></A>" + FUSS);
    daten.setze("/A/Q", {1, 1}, "q");
    EXPECT_EQ(verweigerung(), "The field identifier '/A/Q' is not modelled in the meta data.");
}

TEST_F(QXMLWriterTest, EscapingNurMitFlag) {
    daten.setze("/A/F", {1, 1}, "a<b&c'd\">\xc3\xa4");
    EXPECT_EQ(schreibe(true), KOPF + "<A><F>a&lt;b&amp;c&apos;d&quot;&gt;\xc3\xa4</F></A>" + FUSS);
    EXPECT_EQ(schreibe(false), KOPF + "<A><F>a<b&c'd\">\xc3\xa4</F></A>" + FUSS);
    EXPECT_EQ(QXMLWriter::escape(""), "");
    EXPECT_EQ(QXMLWriter::escape("&&x<"), "&amp;&amp;x&lt;");
    // A carriage return (read from "&#13;") must survive a write and a second read.
    EXPECT_EQ(QXMLWriter::escape("a\rb\r\nc\t"), "a&#13;b&#13;\nc\t");
}

// A value written into an XML 1.1 envelope: the characters 1.1 allows only as references (the C0
// controls, U+007F to U+009F) and its line ends NEL and LS are written as references; in 1.0 only
// the C0 controls, which it has no place for at all.
TEST_F(QXMLWriterTest, EscapingNachDerVersionDesDokuments) {
    // The literal is split because a hex escape takes in the hex digits that follow it: \x80c
    // would be read as one escape.
    const std::string wert = "a\x01" "b\xc2\x80" "c\xc2\x85" "d\xe2\x80\xa8" "e\xc3\xa4";
    std::string v11;
    QXMLWriter::escapeAn(wert, v11, oska::util::xml::XmlVersion::V1_1);
    // C2 80 is U+0080 or 128, C2 85 is U+0085 or 133, and E2 80 A8 is U+2028 or 8232. The letter
    // C3 A4 needs no reference and stays as UTF-8.
    EXPECT_EQ(v11, "a&#1;b&#128;c&#133;d&#8232;e\xc3\xa4");
    EXPECT_EQ(QXMLWriter::escape(wert), "a&#1;b\xc2\x80" "c\xc2\x85" "d\xe2\x80\xa8" "e\xc3\xa4");
}

TEST_F(QXMLWriterTest, OhneWerteNurDieWurzel) {
    EXPECT_EQ(schreibe(), KOPF + FUSS);
}

TEST_F(QXMLWriterTest, WurzelgruppeTraegtDieWurzelattribute) {
    MetaDatenartRecord r = test::testDatenartRecord();
    // With this flag the root element takes the place of group A, so F stands directly in it.
    // Without values the root is still written.
    r.rootGroupLevelAsRoot = true;
    const auto wurzelMeta = test::baueTestDatenart(r);
    daten.setze("/A/F", {1, 1}, "f");
    EXPECT_EQ(schreibe(*wurzelMeta), "<T01 xmlns=\"http://example.org/t01\" version=\"2021\"><F>f</F></T01>");
    daten.eintraege.clear();
    EXPECT_EQ(schreibe(*wurzelMeta), KOPF + FUSS);
}

// Under the unchanged test record the path with the doubled Anhaenge is written, less its inner
// level, as a second root after the main one, and the value at /Anhaenge/X/Y is left out. With
// version "1.8" or an empty one both values are written as they are nested, in the main namespace.
TEST_F(QXMLWriterTest, AnhaengeJeSchemaversion) {
    daten.setze("/A/F", {1, 1}, "f");
    daten.setze("/Anhaenge/Anhaenge/X/Y", {1, 1, 1, 1}, "neu");
    daten.setze("/Anhaenge/X/Y", {1, 1, 1}, "alt");
    EXPECT_EQ(schreibe(), KOPF + "<A><F>f</F></A>" + FUSS +
                              "<Anhaenge xmlns=\"http://example.org/anhaenge\" version=\"2\"><X><Y>neu</Y></X></Anhaenge>");
    for (const char* version : {"1.8", ""}) {
        MetaDatenartRecord r = test::testDatenartRecord();
        r.schemaSpecificationVersion = version;
        const auto alteMeta = test::baueTestDatenart(r);
        EXPECT_EQ(schreibe(*alteMeta), KOPF + "<A><F>f</F></A>" + FUSS +
                                           "<Anhaenge xmlns=\"http://example.org/t01\" version=\"2\"><Anhaenge><X><Y>neu</Y></X>"
                                           "</Anhaenge><X><Y>alt</Y></X></Anhaenge>")
            << version;
    }
}

TEST_F(QXMLWriterTest, KuvoAttributeNurMitAnnotation) {
    test::TestKuvo kuvo;
    kuvo.kuvoId = "K1";
    kuvo.verifikationsId = "V1";
    kuvo.setWert(QXMLIdentifierImpl("/A/F", {1, 1}), "r1");
    daten.setze("/A/F", {1, 1}, "f");
    daten.setze("/A/G", {1, 1}, "g");
    // The ids and references need both the annotation in the metadata and the data passed in; if
    // one of them is missing, the output is the plain one.
    EXPECT_EQ(schreibe(*meta, &kuvo), KOPF + "<A><F>f</F><G>g</G></A>" + FUSS);
    MetaDatenartRecord r = test::testDatenartRecord();
    r.annotations = test::TEST_KUVO_ANNOTATION;
    const auto kuvoMeta = test::baueTestDatenart(r);
    EXPECT_EQ(schreibe(*kuvoMeta, &kuvo),
              "<T01 xmlns=\"http://example.org/t01\" version=\"2021\" kuvoId=\"K1\" verifikationsId=\"V1\">"
              "<A><F referenzId=\"r1\">f</F><G>g</G></A></T01>");
    EXPECT_EQ(schreibe(*kuvoMeta, nullptr), KOPF + "<A><F>f</F><G>g</G></A>" + FUSS);
    // Read from the input, the references are written so that they read back as they were.
    kuvo.kuvoId = "K\"&<1";
    // In attributes tab and line feed need references too, since a parser would turn them into
    // spaces when it normalises the value.
    kuvo.verifikationsId = "V\t\n\r1";
    kuvo.setWert(QXMLIdentifierImpl("/A/G", {1, 1}), "r>1");
    EXPECT_EQ(schreibe(*kuvoMeta, &kuvo),
              "<T01 xmlns=\"http://example.org/t01\" version=\"2021\" kuvoId=\"K&quot;&amp;&lt;1\" "
              "verifikationsId=\"V&#9;&#10;&#13;1\"><A><F referenzId=\"r1\">f</F><G referenzId=\"r&gt;1\">g</G></A></T01>");
}

TEST_F(QXMLWriterTest, ParameterPruefungen) {
    XMLWriterModus modus;
    std::string ausgabe;
    EXPECT_THROW(QXMLWriter(*meta).write(ausgabe, daten, {{"a", "b"}}, nullptr, modus, logger), std::invalid_argument);
    modus.vorsatz = "v";
    try {
        QXMLWriter(*meta).write(ausgabe, daten, {}, nullptr, modus, logger);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
    }
    MetaDatenartRecord r = test::testDatenartRecord();
    r.w58dv = false;
    const auto hModell = test::baueTestDatenart(r);
    // Braces are needed: with parentheses the statement would declare a pointer named hModell. The
    // refusal comes from the constructor, before any write.
    EXPECT_THROW(QXMLWriter{*hModell}, std::invalid_argument);
}

TEST_F(QXMLWriterTest, LesenUndSchreibenGebenDieselbenNutzdaten) {
    // The text is already in the form the writer gives: C before B, quotes escaped, and an empty H
    // as a pair of tags, not a self-closing one. The reader fills the same daten that schreibe()
    // then writes.
    const std::string nutzdaten =
        KOPF + "<A><F>1</F><G>a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos; \xc3\xa4</G><C><H></H></C>"
               "<B><F>x</F></B><B><F>y</F></B></A><A><F>2</F></A>" + FUSS +
        "<Anhaenge xmlns=\"http://example.org/anhaenge\" version=\"2\"><X><Y>q</Y></X><X><Y>r</Y></X></Anhaenge>";
    test::TestSteuerung steuerung;
    XMLReaderDaten ziele{&steuerung, &daten, nullptr, nullptr};
    XMLReaderWarnungen warnungen;
    // The plug-in hands the content of the "Nutzdaten" element: the main root
    // followed by the attachments, read inside the wrapper.
    QXMLReader("T01", "", false, "", true, false).read(nutzdaten, ziele, logger, warnungen);
    EXPECT_TRUE(warnungen.empty());
    EXPECT_EQ(schreibe(), nutzdaten);
}

TEST(EntityComparator, FelderVorGruppenNichtGelisteteZuerstDannIndizes) {
    // Takes the order of the groups, then that of the fields. The rank of an entity comes from
    // position() and is stored with setPosition() before anything is compared.
    const EntityComparator vergleich({"/A/C", "/A/B"}, {"/A/G", "/A/F"});
    const std::vector<int32_t> eins{1, 1};
    const std::vector<int32_t> zwei{1, 2};
    const auto gruppe = [&](std::string_view name, const std::vector<int32_t>& indizes) {
        // Cuts off "/A/", so "/A/B" gets the element name "B".
        Entity e(name, indizes, name.substr(3));
        e.setPosition(vergleich.position(name, false));
        return e;
    };
    const QXMLIdentifierImpl f("/A/F", {1, 1});
    const QXMLIdentifierImpl g("/A/G", {1, 1});
    const QXMLIdentifierImpl z("/A/Z", {1, 1});
    const auto feld = [&](const IIdentifier& id) {
        Entity e(id);
        e.setPosition(vergleich.position(id.getName(), true));
        return e;
    };
    const Entity gruppeB = gruppe("/A/B", eins);
    const Entity gruppeC = gruppe("/A/C", eins);
    const Entity gruppeX = gruppe("/A/X", eins);
    const Entity gruppeB2 = gruppe("/A/B", zwei);
    const Entity feldF = feld(f);
    const Entity feldG = feld(g);
    const Entity feldZ = feld(z);
    EXPECT_TRUE(vergleich(feldF, gruppeX));
    EXPECT_FALSE(vergleich(gruppeX, feldF));
    EXPECT_TRUE(vergleich(gruppeC, gruppeB));
    EXPECT_TRUE(vergleich(gruppeX, gruppeC)); // not listed: first
    EXPECT_TRUE(vergleich(feldG, feldF));
    EXPECT_TRUE(vergleich(feldZ, feldG));
    // Same name, so the indices decide: {1, 1} before {1, 2}. An entity is not before itself, as a
    // strict sort order requires.
    EXPECT_TRUE(vergleich(gruppeB, gruppeB2));
    EXPECT_FALSE(vergleich(gruppeB, gruppeB));
    EXPECT_EQ(feldF.getElementName(), "F");
}

} // namespace
} // namespace sorvikrules_52_0
