/*
 * Checks a metadata cache against a source that counts its questions. The cache must give the
 * source's answers, ask for each kind and name once, and repeat a question whose first attempt
 * threw. Setters are refused, so the metadata cannot be altered through the cache.
 */
#include "rules-runtime/core/model/GemerkteMetadaten.h"

#include "rules-runtime/core/test/TestMetadaten.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace sorvikrules_52_0::test {
namespace {

// Counts how often each name-keyed question reaches the source.
class ZaehlendeMetadaten : public TestMetadaten {
public:
    // Keyed by kind and name, as in "pfad:E1", so different questions about one name are counted
    // apart. Mutable because the getters are const.
    mutable std::map<std::string, int> fragen;

    std::string getPfadName(const std::string& name) const override
    {
        // Counted before delegating, so a question that ends in an exception is counted as well.
        ++fragen["pfad:" + name];
        return TestMetadaten::getPfadName(name);
    }
    std::string getUniqueName(const std::string& name) const override
    {
        ++fragen["unique:" + name];
        return TestMetadaten::getUniqueName(name);
    }
    int32_t getMaxUsb(const std::string& name) const override
    {
        ++fragen["usb:" + name];
        return TestMetadaten::getMaxUsb(name);
    }
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override
    {
        ++fragen["format:" + name];
        return TestMetadaten::getFormatDefinition(name);
    }
};

class GemerkteMetadatenTest : public ::testing::Test {
protected:
    GemerkteMetadatenTest()
    {
        // The source is filled after the cache has been constructed around it, so answers have to
        // be fetched when asked for and not at construction.
        quelle.feld("E1", {"/A/B/E1", {9, 3}, 5});
        quelle.feld("E2", {"/A/E2", {9}});
        quelle.container["/A/B"] = {9, 3};
    }
    ZaehlendeMetadaten quelle;
    // Works on the source above, which is declared first and therefore outlives it.
    GemerkteMetadaten gemerkt{quelle};
};

TEST_F(GemerkteMetadatenTest, AnswersAsTheSourceAndAsksEachNameOnce)
{
    struct Fall {
        const char* frage;
        std::function<std::string(const IMetaDataValidierung&)> stelle;
    };
    // Each label must match the key under which the source counts that question; a mistyped one
    // would read as 0 and fail the case.
    const Fall faelle[] = {
        {"pfad:E1", [](const IMetaDataValidierung& m) { return m.getPfadName("E1"); }},
        {"pfad:/A/B", [](const IMetaDataValidierung& m) { return m.getPfadName("/A/B"); }},
        {"unique:/A/E2", [](const IMetaDataValidierung& m) { return m.getUniqueName("/A/E2"); }},
        {"usb:E1", [](const IMetaDataValidierung& m) { return std::to_string(m.getMaxUsb("E1")); }},
        {"usb:E2", [](const IMetaDataValidierung& m) { return std::to_string(m.getMaxUsb("E2")); }},
        {"format:E2", [](const IMetaDataValidierung& m) {
             // The pointer is turned into a number to fit the common string result. Equal numbers
             // mean the very same format object.
             return std::to_string(reinterpret_cast<std::uintptr_t>(m.getFormatDefinition("E2")));
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.frage);
        const std::string erwartet = fall.stelle(quelle);
        // The expected answer was taken from the source itself, which counted that question too.
        // Clearing here means that the 1 below stems from the two cache calls alone.
        quelle.fragen.clear();
        EXPECT_EQ(fall.stelle(gemerkt), erwartet);
        EXPECT_EQ(fall.stelle(gemerkt), erwartet);
        EXPECT_EQ(quelle.fragen[fall.frage], 1);
    }
    // These two are compared by result only, as the counting source does not override them.
    EXPECT_EQ(gemerkt.maxIndicesZuFeld("E1"), (std::vector<int32_t>{9, 3}));
    EXPECT_EQ(gemerkt.maxIndicesZuContainer("/A/B"), (std::vector<int32_t>{9, 3}));
}

TEST_F(GemerkteMetadatenTest, AQuestionThatFailedIsAskedAgain)
{
    EXPECT_THROW(gemerkt.getPfadName("/X"), std::invalid_argument);
    EXPECT_THROW(gemerkt.getPfadName("/X"), std::invalid_argument);
    // Both attempts reached the source, so a failure is not remembered as an answer.
    EXPECT_EQ(quelle.fragen["pfad:/X"], 2);
}

TEST_F(GemerkteMetadatenTest, IsReadOnly)
{
    // Refused with logic_error, in contrast to the invalid_argument that reports an unknown name.
    EXPECT_THROW(gemerkt.setErlaubteZeichenbereiche({}), std::logic_error);
    EXPECT_THROW(gemerkt.setErlaubteZeichenfolgen(TrieNode()), std::logic_error);
}

} // namespace
} // namespace sorvikrules_52_0::test
