// The three embedded schemas: they inflate to the texts that were embedded, and with Xerces they
// accept the payload that the form's reader and writer deal in and refuse what breaks the form.

#include <gtest/gtest.h>
#include <zlib.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>

#include <boost/any.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "comp/oskayuq2/base/EmbeddedSchemas.h"
#include "comp/oskayuq2/payload/YUQKuvoDaten.h"
#include "rules-q41-2021/frame/meta/FormRecords.h"
#include "rules-q41-2021/frame/meta/Meta_oska_q41_2021.h"
#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/meta/LoggerImpl.h"
#include "rules-runtime/meta/xml/IXMLReader.h"
#include "rules-runtime/meta/xml/IXMLWriter.h"
#include "rules-runtime/meta/xml/QXMLIdentifierImpl.h"
#include "util/PathLevels.h"

namespace embedded = oska::yuq2::embedded;
using namespace xercesc;

namespace {

// Serves as file name, as key in the resolver's map and as system id of the grammar source, so
// these have to stay the same text.
const char* const kEnvelopeName = "sorvik11_Q41_2021_extern.xsd";

// Binary mode keeps the line ends as they are, which the comparison of sizes and bytes relies on.
// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string readFixture(const std::string& name)
{
    return readFile(std::string(OSKA_SOURCE_DIR) + "/comp/oskayuq2/test/data/" + name);
}

// The whole stream must inflate to exactly `inflated` bytes.
std::string inflate(const unsigned char* stream, uint32_t compressed, uint32_t inflated)
{
    std::string text(inflated + 1, '\0');  // one spare byte shows a stream that is too long
    // uncompress() reads the buffer's capacity from this variable and writes back the number of
    // bytes produced. A stream one byte too long fills the spare byte and so differs from the
    // source in length; a still longer one ends with an error code.
    uLongf length = text.size();
    const int rc = uncompress(reinterpret_cast<Bytef*>(text.data()), &length, stream, compressed);
    // The failure is returned as text, so it turns up in the caller's comparison with the expected
    // schema.
    if (rc != Z_OK)
        return "inflate failed with " + std::to_string(rc);
    // Cuts off the spare byte and, if the stream was too short, the unused rest of the buffer.
    text.resize(length);
    return text;
}

// Pairs one embedded stream with its two recorded sizes and with the file it has to reproduce. The
// stream pointer refers to the embedded array and is not owned.
struct EmbeddedSchema {
    const char* name;
    const unsigned char* stream;
    uint32_t compressed;
    uint32_t inflated;
    std::string source;  // the file that the build embedded
};

// The envelope and Nutzdaten schemas are compared with files in the source tree, Q41-2021.xsd with
// the one in the build tree. The names double as the keys under which the resolver finds the
// texts.
std::vector<EmbeddedSchema> embeddedSchemas()
{
    const std::string checkedIn = std::string(OSKA_SOURCE_DIR) + "/comp/oskayuq2/schemas/";
    return {
        {kEnvelopeName, embedded::schemaEnvelope, embedded::schemaEnvelope_compressed,
         embedded::schemaEnvelope_inflated, checkedIn + kEnvelopeName},
        {"Q41-2021-Nutzdaten.xsd", embedded::schemaNutzdaten, embedded::schemaNutzdaten_compressed,
         embedded::schemaNutzdaten_inflated, checkedIn + "Q41-2021-Nutzdaten.xsd"},
        {"Q41-2021.xsd", embedded::schemaQ41, embedded::schemaQ41_compressed, embedded::schemaQ41_inflated,
         std::string(OSKA_BINARY_DIR) + "/comp/Q41-2021.xsd"},
    };
}

std::string toUtf8(const XMLCh* text)
{
    // A std::string must not be built from a null pointer, and an exception or an identifier may
    // come without a system id.
    if (text == nullptr)
        return "";
    // Xerces allocates this buffer; it has to go back through XMLString::release() once the copy
    // is made.
    char* bytes = XMLString::transcode(text);
    std::string result(bytes);
    XMLString::release(&bytes);
    return result;
}

// Hands out the inflated embedded schemas by file name; everything else stays unresolved, so
// the parser never reads a file or the network.
class EmbeddedSchemaResolver : public XMLEntityResolver {
public:
    // Inflates everything once up front. A stream that fails to inflate leaves its error text in
    // the map, which then shows up as a grammar error.
    EmbeddedSchemaResolver()
    {
        for (const EmbeddedSchema& s : embeddedSchemas())
            texts[s.name] = inflate(s.stream, s.compressed, s.inflated);
    }

    InputSource* resolveEntity(XMLResourceIdentifier* id) override
    {
        std::string location = toUtf8(id->getSystemId());
        // Keeps only what follows the last slash, so "a/b/Q41-2021.xsd" is looked up as
        // "Q41-2021.xsd". Without a slash, npos + 1 wraps around to 0 and the whole name stays.
        location = location.substr(location.find_last_of('/') + 1);
        const auto it = texts.find(location);
        if (it == texts.end())
            return nullptr;
        // The parser takes ownership of the source it is given, but the source only points at the
        // bytes in the map. The texts must therefore stay unchanged while a parser uses them. The
        // name passed last becomes the system id seen in error messages.
        return new MemBufInputSource(reinterpret_cast<const XMLByte*>(it->second.data()), it->second.size(),
                                     it->first.c_str());
    }

    std::map<std::string, std::string> texts;
};

// Gathers errors instead of throwing, so parsing can go on after a validation error and the report
// can hold several. Warnings are dropped and do not make a document invalid.
class ErrorCollector : public ErrorHandler {
public:
    void warning(const SAXParseException&) override {}
    void error(const SAXParseException& e) override { add(e); }
    void fatalError(const SAXParseException& e) override { add(e); }
    void resetErrors() override { errors.clear(); }

    std::string text() const
    {
        std::string all;
        for (const std::string& e : errors)
            all += e + "\n";
        return all;
    }

    std::vector<std::string> errors;

private:
    void add(const SAXParseException& e)
    {
        // One entry reads like "payload.xml:12: message", which tells an error in the document
        // from one in a schema.
        errors.push_back(toUtf8(e.getSystemId()) + ":" + std::to_string(e.getLineNumber()) + ": " +
                         toUtf8(e.getMessage()));
    }
};

// A validating parser whose grammar is the envelope schema with the two schemas it includes and
// imports, all taken from the embedded streams.
class EnvelopeValidator {
public:
    // The order matters: the resolver and the error handler have to be in place before
    // loadGrammar(), because the included and imported schemas are requested while it runs.
    // Problems found there are kept in grammarErrors and do not stop the constructor.
    EnvelopeValidator()
    {
        parser.setDoNamespaces(true);
        parser.setDoSchema(true);
        parser.setValidationScheme(XercesDOMParser::Val_Always);
        parser.setValidationSchemaFullChecking(true);
        parser.setLoadExternalDTD(false);
        // Together with the resolver's null result this keeps the parser from opening an unknown
        // location by itself.
        parser.setDisableDefaultEntityResolution(true);
        parser.setXMLEntityResolver(&resolver);
        parser.setErrorHandler(&collector);
        const std::string& envelope = resolver.texts.at(kEnvelopeName);
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(envelope.data()), envelope.size(), kEnvelopeName);
        // The last argument puts the grammar into the parser's cache; without it the later parses
        // would have nothing to reuse.
        grammarLoaded = parser.loadGrammar(source, Grammar::SchemaGrammarType, true) != nullptr;
        // Copied now, because the first validate() call empties the collector.
        grammarErrors = collector.text();
        // Lets the documents be checked against the cached grammar, so they need no schema
        // location of their own.
        parser.useCachedGrammarInParse(true);
    }

    // The validation errors of a document, one per line; empty when it is valid.
    std::string validate(const std::string& document)
    {
        // Without the reset, the errors of the previous document, or of loading the grammar, would
        // count against this one.
        collector.resetErrors();
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "payload.xml");
        parser.parse(source);
        return collector.text();
    }

    bool grammarLoaded = false;
    std::string grammarErrors;

private:
    // The parser keeps plain pointers to the resolver and the collector. Members are destroyed in
    // reverse order, so declaring the parser last makes it go first, while both still exist.
    EmbeddedSchemaResolver resolver;
    ErrorCollector collector;
    XercesDOMParser parser;
};

// All tests of the suite share one validator and one sample text, both static. The tests only read
// the sample and work on copies.
class SchemaValidation : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Xerces has to be initialised before the first of its objects is built. That is why the
        // validator is a pointer filled here and not a static object.
        XMLPlatformUtils::Initialize();
        validator = new EnvelopeValidator;
        sample = readFixture("envelope_schema_sample.xml");
    }
    static void TearDownTestSuite()
    {
        // The parser inside the validator must be gone before Terminate() shuts the library down.
        delete validator;
        validator = nullptr;
        XMLPlatformUtils::Terminate();
    }

    // The sample with one piece of text replaced; the piece must occur in it.
    static std::string sampleWith(const std::string& from, const std::string& to)
    {
        std::string text = sample;
        const size_t at = text.find(from);
        // An ASSERT macro cannot be used in a function that returns a value, so the miss is
        // reported here and the replacement is guarded separately. Only the first occurrence is
        // replaced.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    }

    // The sample's envelope around another payload (the content of its Nutzdaten element).
    static std::string sampleAround(const std::string& payload)
    {
        // The blank after "<Q41" ties the search to the opening tag with its attributes. The 6 is
        // the length of "</Q41>", so the old payload is cut out including both its tags.
        const size_t begin = sample.find("<Q41 ");
        const size_t end = sample.find("</Q41>") + 6;
        return sample.substr(0, begin) + payload + sample.substr(end);
    }

    // The part that sampleAround() cuts out, taken with the same limits, so putting it back would
    // give the sample again.
    static std::string samplePayload()
    {
        const size_t begin = sample.find("<Q41 ");
        return sample.substr(begin, sample.find("</Q41>") + 6 - begin);
    }

    // The values as the form's writer writes them for the plug-in.
    static std::string writeWithTheFormsWriter(const sorvikrules_52_0::IDaten& werte)
    {
        // any_cast needs exactly the stored type, a pointer to a const IXMLWriter; with another
        // type it throws.
        const auto* writer =
            boost::any_cast<const sorvikrules_52_0::IXMLWriter*>(oska_q41_2021::getMetaInstance()->getWert("XMLWriter"));
        std::string written;
        sorvikrules_52_0::XMLWriterModus modus;
        // A raw "&" in a value, as in the sample's company name, would make the written payload
        // ill-formed XML.
        modus.escape = true;
        sorvikrules_52_0::LoggerImpl logger;
        writer->write(written, werte, {}, nullptr, modus, logger);
        return written;
    }

    static EnvelopeValidator* validator;
    static std::string sample;
};

EnvelopeValidator* SchemaValidation::validator = nullptr;
std::string SchemaValidation::sample;

TEST(EmbeddedSchemas, InflateToTheTextsThatWereEmbedded)
{
    for (const EmbeddedSchema& s : embeddedSchemas()) {
        const std::string source = readFile(s.source);
        // readFile() returns an empty text for a missing file, so this separates a wrong path from
        // a wrong stream.
        ASSERT_FALSE(source.empty()) << s.source;
        EXPECT_EQ(s.inflated, source.size()) << s.name;
        EXPECT_LT(s.compressed, s.inflated) << s.name;
        EXPECT_EQ(inflate(s.stream, s.compressed, s.inflated), source) << s.name;
    }
}

// The set-up of the suite does not check whether the grammar loaded. A broken or unresolved schema
// is named here, while in the other tests it only shows through its effects.
TEST_F(SchemaValidation, GrammarLoadsFromTheEmbeddedSchemas)
{
    EXPECT_TRUE(validator->grammarLoaded);
    EXPECT_EQ(validator->grammarErrors, "");
}

// The mutation tests build on this: if the sample itself were invalid, each case that expects an
// error would pass without proving anything.
TEST_F(SchemaValidation, SamplePayloadIsValid) { EXPECT_EQ(validator->validate(sample), ""); }

// Each case changes one spot of the valid sample; valid cases mark the edges of what is allowed.
struct Mutation {
    const char* what;
    // Must occur in the sample, and its first occurrence is the one replaced. Including the tag
    // and the next "<" pins the whole value: "<Beteiligter>1<" does not match a key 12.
    std::string from;
    std::string to;
    bool valid;
};

// Many cases sit on both sides of a limit: twelve integer digits pass and thirteen fail, 999
// characters pass and 1000 fail, 0,10 passes and 0,11 fails. For 29 February, 2000 is a leap year
// because 400 divides it, while 1900 is divisible by 100 only.
const Mutation kValueCases[] = {
    // numbers: the data type's decimal comma, exactly two decimals, no plus sign, no zero with a sign
    {"amount without sign", "<E6000103>-12,50<", "<E6000103>12,50<", true},
    {"negative zero", "<E6000103>-12,50<", "<E6000103>-0,00<", false},
    {"zero", "<E6000103>-12,50<", "<E6000103>0,00<", true},
    {"plus sign", "<E6000103>-12,50<", "<E6000103>+12,50<", false},
    {"decimal point", "<E6000103>-12,50<", "<E6000103>-12.50<", false},
    {"one decimal", "<E6000103>-12,50<", "<E6000103>-12,5<", false},
    {"no decimals", "<E6000103>-12,50<", "<E6000103>-12<", false},
    {"leading zero", "<E6000103>-12,50<", "<E6000103>012,50<", false},
    {"twelve integer digits", "<E6000103>-12,50<", "<E6000103>-123456789012,00<", true},
    {"thirteen integer digits", "<E6000103>-12,50<", "<E6000103>-1234567890123,00<", false},
    {"negative where not allowed", "<E6700703>0,10<", "<E6700703>-0,05<", false},
    // a maximum value of 0.10 with zero not allowed
    {"below the maximum", "<E6700703>0,10<", "<E6700703>0,01<", true},
    {"above the maximum", "<E6700703>0,10<", "<E6700703>0,11<", false},
    {"zero where not allowed", "<E6700703>0,10<", "<E6700703>0,00<", false},
    // partner key: a number without zero, leading zeros allowed, at most five characters
    {"partner key with leading zeros", "<Beteiligter>1<", "<Beteiligter>007<", true},
    {"partner key zero", "<Beteiligter>1<", "<Beteiligter>000<", false},
    {"partner key too long", "<Beteiligter>1<", "<Beteiligter>123456<", false},
    // texts: permitted characters, no blank at either end, not empty, length, patterns
    {"euro sign", "<E6000016>Müller &amp; Söhne GbR<", "<E6000016>100 €<", true},
    {"currency sign outside the permitted characters", "<E6000016>Müller &amp; Söhne GbR<", "<E6000016>100 ¤<", false},
    {"no-break space", "<E6000016>Müller &amp; Söhne GbR<", "<E6000016>100\u00A0Euro<", false},
    {"leading blank", "<E6000016>Müller &amp; Söhne GbR<", "<E6000016> Müller<", false},
    {"trailing blank", "<E6000016>Müller &amp; Söhne GbR<", "<E6000016>Müller <", false},
    {"line break", "<E6000016>Müller &amp; Söhne GbR<", "<E6000016>Müller&#10;Söhne<", false},
    {"empty value", "<E6000016>Müller &amp; Söhne GbR<", "<E6000016><", false},
    {"999 characters", "<E6000016>Müller &amp; Söhne GbR<", "<E6000016>" + std::string(999, 'x') + "<", true},
    {"1000 characters", "<E6000016>Müller &amp; Söhne GbR<", "<E6000016>" + std::string(1000, 'x') + "<", false},
    {"postcode with a letter", "<E6000024>12345<", "<E6000024>1234a<", false},
    {"sender postcode of four digits", "<AbsPlz>10115<", "<AbsPlz>1011<", false},
    {"case kind other than 77", "<Unterfallart>77<", "<Unterfallart>78<", false},
    {"tax year with a letter", "<Zeitraum>2021<", "<Zeitraum>202a<", false},
    // predefined types and enumerations
    {"tax number without the 0 at position 5", "<StNr>2801012345678<", "<StNr>2801112345678<", false},
    {"tax number of 12 digits", "<StNr>2801012345678<", "<StNr>280101234567<", false},
    {"legal form in the list", "<E6000602>834<", "<E6000602>110<", true},
    {"legal form outside the list", "<E6000602>834<", "<E6000602>100<", false},
    {"yes/no: no", "<E6000019>1<", "<E6000019>2<", true},
    {"yes/no: other", "<E6000019>1<", "<E6000019>0<", false},
    {"tick other than 1", "<E6700401>1<", "<E6700401>2<", false},
    // dates: days of the month, leap years, the year limit of the extra check
    {"date without year, 28 February", "<E6000302>01.07.<", "<E6000302>28.02.<", true},
    {"date without year, 29 February 2021", "<E6000302>01.07.<", "<E6000302>29.02.<", false},
    {"date without year, no trailing dot", "<E6000302>01.07.<", "<E6000302>01.07<", false},
    {"31 April", "<E6000303>30.06.2021<", "<E6000303>31.04.2021<", false},
    {"29 February 2000", "<E6000303>30.06.2021<", "<E6000303>29.02.2000<", true},
    {"29 February 1900", "<E6000303>30.06.2021<", "<E6000303>29.02.1900<", false},
    {"29 February 2024", "<E6000303>30.06.2021<", "<E6000303>29.02.2024<", true},
    {"year 1899", "<E6000303>30.06.2021<", "<E6000303>31.12.1899<", false},
    {"one-digit day", "<E6000303>30.06.2021<", "<E6000303>1.02.2021<", false},
};

// Some search texts span several lines and contain the sample's indentation, so reformatting the
// sample breaks them. The case with the partner key twice changes the second key from 2 to 1, so
// that two instances share one key; the case after it removes the second key altogether.
const Mutation kStructureCases[] = {
    {"unknown field", "<E6000024>12345</E6000024>", "<E6000024>12345</E6000024><E9999999>1</E9999999>", false},
    {"unknown group", "<SE>", "<XY/><SE>", false},
    {"fields out of the metadata's order", "<E6000024>12345</E6000024>\n              <E6000026>2801012345678</E6000026>",
     "<E6000026>2801012345678</E6000026><E6000024>12345</E6000024>", false},
    {"a field after a sub-group", "<Beteiligter>1</Beteiligter>\n            <Bet>\n              <E6300001>Erika Muster</E6300001>\n            </Bet>",
     "<Bet><E6300001>Erika Muster</E6300001></Bet><Beteiligter>1</Beteiligter>", false},
    {"submission header first", "<ZARU>", "<Vorsatz><Unterfallart>77</Unterfallart></Vorsatz><ZARU>", false},
    {"a group that occurs once, twice", "<LuF>", "<LuF><Allg><E6700401>1</E6700401></Allg></LuF><LuF>", false},
    {"a field twice", "<E6000024>12345</E6000024>", "<E6000024>12345</E6000024><E6000024>12345</E6000024>", false},
    {"partner key twice", "<Beteiligter>2<", "<Beteiligter>1<", false},
    {"partner instance without its key", "<Beteiligter>2</Beteiligter>", "", false},
    {"root without version", "version=\"2021\">", ">", false},
    {"root with an unknown attribute", "version=\"2021\">", "version=\"2021\" sprache=\"de\">", false},
    {"root with data type and schema location", "version=\"2021\">",
     "version=\"2021\" art=\"Q41\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
     "xsi:schemaLocation=\"http://www.oska.example/sorvik/sorvikerklaerung/zaru/q41/v2021 Q41-2021.xsd\">",
     true},
    {"field with alias and reference", "<E6000024>", "<E6000024 alias=\"PLZ\" referenzId=\"r1\">", true},
    {"field with an unknown attribute", "<E6000024>", "<E6000024 art=\"x\">", false},
    {"payload element without namespace", "<Q41 xmlns=\"http://www.oska.example/sorvik/sorvikerklaerung/zaru/q41/v2021\"",
     "<Q41", false},
    {"text inside a group", "<Abw_Zeitraum>", "<Abw_Zeitraum>Text", false},
};

// Each case starts again from the untouched sample, so changes do not add up. For an invalid case
// it is enough that some error is reported; which one is not checked.
void expectMutations(EnvelopeValidator& validator, const std::string& sample, const Mutation* begin,
                     const Mutation* end)
{
    for (const Mutation* m = begin; m != end; ++m) {
        std::string text = sample;
        const size_t at = text.find(m->from);
        // Without this, a text that is not found would leave the sample unchanged, and a case
        // marked valid would pass untested. The assertion leaves the function, so the remaining
        // cases of the table are skipped.
        ASSERT_NE(at, std::string::npos) << m->what;
        text.replace(at, m->from.size(), m->to);
        const std::string errors = validator.validate(text);
        if (m->valid)
            EXPECT_EQ(errors, "") << m->what;
        else
            EXPECT_NE(errors, "") << m->what;
    }
}

TEST_F(SchemaValidation, FieldValuesFollowTheirFormats)
{
    expectMutations(*validator, sample, std::begin(kValueCases), std::end(kValueCases));
}

TEST_F(SchemaValidation, StructureFollowsTheContainersAndFields)
{
    expectMutations(*validator, sample, std::begin(kStructureCases), std::end(kStructureCases));
}

TEST_F(SchemaValidation, RepetitionsStopAtTheMaximumIndex)
{
    // An item list has at most 99 rows; the sample has two.
    const std::string row = "<Einz><E6000102>Zeile</E6000102><E6000103>1,00</E6000103></Einz>";
    std::string rows;
    // 97 new rows and the two of the sample make 99; adding one more row below makes 100.
    for (int i = 0; i < 97; ++i)
        rows += row;
    // The searched tag is put back after the new rows, so the sample's second row is kept and they
    // land in front of it.
    EXPECT_EQ(validator->validate(sampleWith("<Einz alias=\"Zeile 2\">", rows + "<Einz alias=\"Zeile 2\">")), "")
        << "99 rows";
    EXPECT_NE(validator->validate(sampleWith("<Einz alias=\"Zeile 2\">", rows + row + "<Einz alias=\"Zeile 2\">")),
              "")
        << "100 rows";
}

// The form's writer orders the values it is given by the metadata; its output must be what the
// schema describes. The values go through the form's reader first, so they arrive in the order of
// their identifiers, not of the document.
TEST_F(SchemaValidation, PayloadWrittenByTheFormsWriterIsValid)
{
    const auto* reader =
        boost::any_cast<const sorvikrules_52_0::IXMLReader*>(oska_q41_2021::getMetaInstance()->getWert("XMLReader"));
    sorvikrules_52_0::DatenImpl werte;
    oska::yuq2::YuqSteuerungsInformation steuerung;
    sorvikrules_52_0::XMLReaderDaten ziele;
    // The targets are plain pointers to the local objects, which have to outlive the read() call.
    ziele.steuerungsInformation = &steuerung;
    ziele.daten = &werte;
    sorvikrules_52_0::LoggerImpl logger;
    sorvikrules_52_0::XMLReaderWarnungen warnungen;
    reader->read(samplePayload(), ziele, logger, warnungen);
    // The sample is meant to be read without complaint; a warning would put in doubt that the
    // values written below stand for the whole sample.
    EXPECT_TRUE(warnungen.empty());

    const std::string written = writeWithTheFormsWriter(werte);
    // Makes sure the writer produced content from inside the form before the result is validated.
    ASSERT_NE(written.find("<SE>"), std::string::npos);
    EXPECT_EQ(validator->validate(sampleAround(written)), "") << written;
}

// Every field of the form, each with a value that the field's own formal check accepts, written
// by the form's writer: the schema knows every field at its place and accepts what the formal
// check accepts.
TEST_F(SchemaValidation, EveryFieldWithAFormallyValidValueIsValid)
{
    using sorvikrules_52_0::MetaFeld;
    const auto* meta = oska_q41_2021::getMetaInstance();
    // Tried in this order, and the first accepted value is taken, so a field that accepts "1"
    // never gets to "12345". A new format that none of these fits needs another entry here, or its
    // field ends up in the unchecked list.
    const char* const candidates[] = {"1",      "2",          "01",          "77",           "S",
                                      "2021",   "12345",      "1,00",        "0,10",         "2801012345678",
                                      "01.07.", "01.07.2021", "86095742719", "a@example.de", "834"};

    sorvikrules_52_0::DatenImpl werte;
    std::vector<std::string> unchecked;
    // The outer table ends with a null pointer, each inner one with a record whose pfadName is
    // null.
    for (const auto* const* table = oska_q41_2021::kFeldRecordTable; *table != nullptr; ++table) {
        for (const auto* f = *table; f->pfadName != nullptr; ++f) {
            const MetaFeld* feld = meta->getDatenart().getMetaFeldZuPfad(f->pfadName);
            ASSERT_NE(feld, nullptr) << f->pfadName;
            const char* chosen = nullptr;
            for (const char* candidate : candidates) {
                try {
                    const boost::any ok = feld->getWertParams(MetaFeld::KEY_Validierung, {std::string(candidate)});
                    // Only a result that really holds a bool and is true counts as accepted.
                    // Looking at the type first keeps any_cast from throwing on another result.
                    if (ok.type() == typeid(bool) && boost::any_cast<bool>(ok)) {
                        chosen = candidate;
                        break;
                    }
                } catch (const std::runtime_error&) {
                    // formally invalid for this field
                }
            }
            if (chosen == nullptr) {
                // The field type comes first in the entry, so the check after the loop can
                // recognise the permitted types by their prefix. The path behind it names the
                // field in a failure message.
                unchecked.push_back(boost::any_cast<std::string>(feld->getWert(MetaFeld::KEY_Feldtyp)) + " " +
                                    f->pfadName);
                continue;
            }
            const std::string path = f->pfadName;
            const auto levels = oska::util::pathLevels(path);
            // Gives index 1 at each level of the path, so all values belong to the first instance
            // of their groups and form one payload.
            werte.addWert(sorvikrules_52_0::QXMLIdentifierImpl(path, std::vector<int32_t>(levels, 1)), chosen);
        }
    }
    // Without the host's definitions the formal check does not look at tax and office numbers.
    for (const std::string& field : unchecked)
        EXPECT_TRUE(field.rfind("Steuernummer ", 0) == 0 || field.rfind("Bundesfinanzamtsnummer ", 0) == 0) << field;

    // The written values replace the sample's payload inside its envelope, since the grammar
    // describes the complete document.
    EXPECT_EQ(validator->validate(sampleAround(writeWithTheFormsWriter(werte))), "");
}

}  // namespace
