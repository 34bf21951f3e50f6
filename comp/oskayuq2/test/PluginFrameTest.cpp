/*
 * Checks the small classes around the plug-in's processing directly, without loading the library:
 * the property list, the information and resolver services and the trace logger. The property list
 * feeds DataProcessingInfo, which turns its text values into typed ones and supplies defaults.
 * Lookups and registrations share one rule, that the first entry for a key wins and later ones are
 * ignored. What a failed lookup does to its out parameters differs between the classes, so the
 * tests preset them with marker values. Only the logger test needs an installed host environment.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/oskayuq2/services/BaseResolverService.h"
#include "comp/oskayuq2/base/DataProcessingInfo.h"
#include "comp/oskayuq2/base/EmbeddedSchemas.h"
#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/services/ProcessingInfoService.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"

using namespace oska::yuq2;

TEST(PluginProperties, ListHasTheNinePairsInOrder)
{
    const PropertyList expected = {
        {"isBetaVersion", "false"},
        {"verfahren", "SorvikErklaerung"},
        {"datenArt", "ZARU"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowPrinting", "true"},
        {"transformNutzdaten", "true"},
        {"allowTransportSchluessel", "false"},
        {"validateXmlFull", "true"},
    };
    EXPECT_EQ(pluginProperties(), expected);
    // A given isBetaVersion of "true" comes out as "false", while the other pair passes through
    // unchanged and in place.
    EXPECT_EQ(makePluginProperties({{"isBetaVersion", "true"}, {"a", "b"}}),
              (PropertyList{{"isBetaVersion", "false"}, {"a", "b"}}));
}

TEST(DataProcessingInfo, AllowMultipleDataIsAStrictUnsignedNumber)
{
    // The plug-in's own list has no such key, and the default is one block.
    EXPECT_EQ(DataProcessingInfo(pluginProperties()).getAllowMultipleData(), 1u);
    struct Case {
        const char* value;
        bool ok;
        uint32_t expected;
    };
    // 4294967295 is the largest 32-bit value, and one more must throw. A plain boost::lexical_cast
    // would accept "-1" for an unsigned type and wrap it to 4294967295, which would lift the
    // limit; a minus sign has to be refused before that.
    for (const Case& c : {Case{"3", true, 3}, Case{"+3", true, 3}, Case{"4294967295", true, 4294967295u},
                          Case{"-1", false, 0}, Case{" -1", false, 0}, Case{" 7", false, 0}, Case{"x", false, 0},
                          Case{"", false, 0}, Case{"4294967296", false, 0}, Case{"+", false, 0}}) {
        // Constructed outside EXPECT_THROW: a bad value must not disturb the constructor, only the
        // getter that reads it.
        DataProcessingInfo info(PropertyList{{"allowMultipleData", c.value}});
        if (c.ok)
            EXPECT_EQ(info.getAllowMultipleData(), c.expected) << c.value;
        else
            EXPECT_THROW(info.getAllowMultipleData(), boost::bad_lexical_cast) << c.value;
    }
}

TEST(DataProcessingInfo, LookupsTakeTheFirstPair)
{
    EXPECT_EQ(DataProcessingInfo(pluginProperties()).getValidReceiver(), 'F');
    EXPECT_EQ(DataProcessingInfo(PropertyList{{"validReceiver", "L"}, {"validReceiver", "X"}}).getValidReceiver(), 'L');
    // An empty value has no first character to return, so it is treated like a missing key and
    // gives the default F.
    EXPECT_EQ(DataProcessingInfo(PropertyList{{"validReceiver", ""}}).getValidReceiver(), 'F');

    bool found = true;
    DataProcessingInfo info(PropertyList{{"n", "12"}, {"n", "13"}, {"bad", "1x"}});
    EXPECT_EQ(info.getIntProperty("n", found), 12);
    EXPECT_TRUE(found);
    // "1x" is refused as a whole, not read as 1. As a bad and a missing value both return 0,
    // callers must look at found to tell them from a real 0.
    EXPECT_EQ(info.getIntProperty("bad", found), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(info.getIntProperty("missing", found), 0);
    EXPECT_FALSE(found);
}

namespace {
// Counts its own destruction, so the service's ownership of it shows.
struct CountedContext : oska::plugin2::iface::IHostContext {
    explicit CountedContext(int& deletions) : deletions(deletions) {}
    ~CountedContext() override { ++deletions; }
    int& deletions;
};
} // namespace

TEST(ProcessingInfoService, KeepsTheFirstValueAndOwnsTheContext)
{
    int deletions = 0;
    {
        // The inner scope destroys the service before the counter is read. A count of 1 then shows
        // that the context was deleted, and only once.
        auto* context = new CountedContext(deletions);
        ProcessingInfoService service(context);
        EXPECT_EQ(service.getHostContext(), context);
        EXPECT_EQ(service.getHostContext2(), context);
        service.setProperty("k", "first");
        service.setProperty("k", "second");
        std::string v = "untouched";
        EXPECT_TRUE(service.getProperty("k", v));
        EXPECT_EQ(v, "first");
        v = "untouched";
        EXPECT_FALSE(service.getProperty("allowMultipleData", v));
        EXPECT_EQ(v, "untouched");
    }
    EXPECT_EQ(deletions, 1);
}

namespace {
// Unpacks a zlib stream whose inflated size must be known beforehand, because uncompress does not
// grow the buffer. len goes in as the capacity and comes back as the number of bytes written, so
// the second check proves the recorded size exact. The checks are EXPECTs because ASSERT cannot be
// used in a function that returns a value.
std::string inflate(const unsigned char* stream, uint32_t compressed, uint32_t inflated)
{
    std::string out(inflated, '\0');
    uLongf len = inflated;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &len, stream, compressed), Z_OK);
    EXPECT_EQ(len, inflated);
    return out;
}
} // namespace

TEST(BaseResolverService, ResolvesRegisteredSchemasByExactName)
{
    BaseResolverService service(nullptr, "main.xsd", nullptr, nullptr);
    // The null pointer ends the registration, as no count is passed. The names and sizes run
    // parallel to the streams and need no end mark.
    const unsigned char* streams[] = {embedded::schemaQ41, embedded::schemaEnvelope, nullptr};
    const char* names[] = {"Q41-2021.xsd", "main.xsd"};
    const uint32_t compressed[] = {embedded::schemaQ41_compressed, embedded::schemaEnvelope_compressed};
    const uint32_t inflated[] = {embedded::schemaQ41_inflated, embedded::schemaEnvelope_inflated};
    registerEmbeddedSchemas(service, streams, names, compressed, inflated);
    // Registers the same names again with wrong sizes. Had they replaced the first ones, the size
    // check and the unpacking below would fail.
    const uint32_t bogus[] = {1, 1};
    registerEmbeddedSchemas(service, streams, names, bogus, bogus);

    const unsigned char* stream = nullptr;
    uint32_t in = 99, comp = 99;
    ASSERT_TRUE(service.resolve("Q41-2021.xsd", stream, in, comp));
    EXPECT_EQ(stream, embedded::schemaQ41);
    EXPECT_EQ(comp, embedded::schemaQ41_compressed) << "the first registration stays";
    EXPECT_NE(inflate(stream, comp, in).find("<xs:schema"), std::string::npos);

    stream = nullptr;
    comp = 7;
    // On a miss only the inflated size is set to 0; the compressed size and the stream keep what
    // the caller had in them. Callers should go by the return value.
    EXPECT_FALSE(service.resolve("q41-2021.xsd", stream, in, comp));
    EXPECT_EQ(in, 0u);
    EXPECT_EQ(comp, 7u);
    EXPECT_EQ(stream, nullptr);

    std::string name;
    EXPECT_TRUE(service.getSchemaName(name));
    EXPECT_EQ(name, "main.xsd");
    EXPECT_FALSE(service.getSchemaName2(name));
    // The constructor was given nothing but the main schema name, so there is no second name and
    // the description reads NN.
    EXPECT_EQ(service.getDescription(), "NN");
    EXPECT_EQ(service.getEmptyText(), "");
}

TEST(HostLogger, TracerWritesEntryAndExitAlsoOnException)
{
    oska::host::StandInEnvironment env;
    env.install();
    try {
        // The exit line is written by the destructor while the exception unwinds the try block, so
        // it is already logged when the lines are counted.
        MethodTrace trace(2, "f");
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    ASSERT_EQ(env.logger.lines.size(), 2u);
    EXPECT_EQ(env.logger.lines[0].text, "{{ Einstieg >>f<<");
    EXPECT_EQ(env.logger.lines[1].text, "}} Ausstieg >>f<<");
    EXPECT_EQ(env.logger.lines[1].level, 2u);
    env.uninstall();
    // env.logger still exists after the uninstall, so its unchanged line count shows that the text
    // did not reach it.
    logText(1, "dropped ", 1);
    EXPECT_EQ(env.logger.lines.size(), 2u) << "without a host logger nothing is written and nothing fails";
}
