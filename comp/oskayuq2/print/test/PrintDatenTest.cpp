// The print data of a block: renumbered repetitions and index defaults on a copy,
// field metadata with their fallbacks.

#include <gtest/gtest.h>

#include "comp/oskayuq2/print/data/AbortPrintException.h"
#include "comp/oskayuq2/print/data/PrintDaten.h"
#include "comp/oskayuq2/test/FakeMeta.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"

namespace oska::yuq2 {
namespace {

namespace rt = sorvikrules_52_0;

// Checks what PrintDaten makes of a block: repetitions of a container are renumbered by their
// index field, an absent index field gets a default, and metadata queries have fixed answers when
// an entry is lacking. MetaValidator serves only to hand the fixture's FakeMeta to PrintDaten; its
// checkAll does nothing. Each test first completes the metadata and fills block, then calls drucke
// and compares the print block through schluessel or queries the result directly.
class MetaValidator : public rt::IYUValidator {
public:
    explicit MetaValidator(const rt::IMetaDatenartVZApp& meta) : meta_(meta) {}
    void checkAll(rt::IDaten*, const rt::ApplikationsBedingungen&, rt::IErgebnis*, const rt::ValidierungsModus&,
                  rt::ILogger*) const override
    {
    }
    const rt::IMetaDatenartVZApp* getMeta() const override { return &meta_; }
    boost::any getProperty(const std::string&) const override { return {}; }

private:
    // Held by reference: changes a test makes to the metadata later are seen, and the metadata
    // must outlive the validator.
    const rt::IMetaDatenartVZApp& meta_;
};

// A form with one repeated container /P whose first index field is /P/Nr.
class PrintDatenTest : public ::testing::Test {
protected:
    PrintDatenTest()
    {
        meta.values["W58DV"] = true;
        auto& p = meta.container("/P");
        auto& nr = meta.feld("/P/Nr");
        meta.setIndexFelder(p, {&nr});
        meta.feld("/P/Wert").values["Nachkommastellen"] = int32_t(2);
        meta.feld("/P/Wert").values["Feldtyp"] = std::string("Zahl");
    }

    void setze(const std::string& pfad, std::vector<int32_t> indizes, const std::string& wert)
    {
        block.addWert(YUQIdentifier(pfad, std::move(indizes)), wert);
    }

    // The fixture owns block and validator, so both outlive the result that a test holds in a
    // local variable.
    std::unique_ptr<PrintDaten> drucke()
    {
        return std::make_unique<PrintDaten>(block, 0, 1, &validator, nullptr, "p.pdf", nullptr);
    }

    // Flattens the block to name=value plus indices in the order of getWerte, so one comparison
    // covers names, values, numbering and order.
    static std::vector<std::pair<std::string, std::vector<int32_t>>> schluessel(const YUQDaten& b)
    {
        std::vector<std::pair<std::string, std::vector<int32_t>>> out;
        for (const auto& [id, wert] : b.getWerte())
            out.emplace_back(id.getName() + "=" + wert, id.getIndizes());
        return out;
    }

    testing::PipelineHost host;
    // Stands before validator, whose initialiser takes this object: members are built in
    // declaration order and destroyed in reverse.
    testing::FakeMeta meta;
    MetaValidator validator{meta};
    YUQEErklDaten block;
};

TEST_F(PrintDatenTest, EnumerationIndexRenumbersByItsListPosition)
{
    meta.feld("/P/Nr").values["Feldtyp"] = std::string("Enumeration");
    // A is second in this list, so repetition 1 becomes 2: the indices {1, 1} turn into {2, 1}.
    // /P/Wert moves along, although only /P/Nr decides.
    meta.feld("/P/Nr").values["EnumerationWerte"] = std::vector<std::string>{"B", "A"};
    setze("/P/Nr", {1, 1}, "A");
    setze("/P/Wert", {1, 1}, "5");
    const auto daten = drucke();
    using S = std::vector<std::pair<std::string, std::vector<int32_t>>>;
    EXPECT_EQ(schluessel(daten->getBlock()), (S{{"/P/Nr=A", {2, 1}}, {"/P/Wert=5", {2, 1}}}));
}

TEST_F(PrintDatenTest, NumberIndexRenumbersBySortedValuesAndDropsTwins)
{
    meta.feld("/P/Nr").values["Feldtyp"] = std::string("Zahl");
    setze("/P/Nr", {1, 1}, "10");
    setze("/P/Wert", {1, 1}, "a");
    setze("/P/Nr", {2, 1}, "9");
    setze("/P/Wert", {2, 1}, "b");
    setze("/P/Nr", {3, 1}, "9");
    setze("/P/Wert", {3, 1}, "c");
    const auto daten = drucke();
    using S = std::vector<std::pair<std::string, std::vector<int32_t>>>;
    // Sorted as numbers the values are 9, 9, 10; as text, 10 would come first. Repetition 2 is the
    // first 9 and becomes 1. Repetition 3 is its twin and goes, together with its value c. The 10
    // takes place 3, so number 2 stays unused.
    EXPECT_EQ(schluessel(daten->getBlock()),
              (S{{"/P/Nr=9", {1, 1}}, {"/P/Nr=10", {3, 1}}, {"/P/Wert=b", {1, 1}}, {"/P/Wert=a", {3, 1}}}));
}

TEST_F(PrintDatenTest, MissingIndexFieldGetsItsDefault)
{
    meta.feld("/P/Nr").values["SValue"] = std::string("7");
    // Only /P/Wert is given, so repetition 1 exists without its index field; SValue supplies the
    // 7.
    setze("/P/Wert", {1, 1}, "x");
    const auto daten = drucke();
    const YUQIdentifier nr("/P/Nr", std::vector<int32_t>{1, 1});
    EXPECT_EQ(daten->getWert(&nr), "7");
}

TEST_F(PrintDatenTest, ThePayloadBlockStaysAsItWasRead)
{
    meta.feld("/P/Nr").values["Feldtyp"] = std::string("Zahl");
    meta.feld("/P/Nr").values["SValue"] = std::string("1");
    setze("/P/Nr", {1, 1}, "5");
    // Repetition 2 has no /P/Nr, so the default comes into play here as well as the renumbering.
    setze("/P/Wert", {2, 1}, "y");
    const YUQEErklDaten vorher = block;
    const auto daten = drucke();
    // Were the print block equal to the payload, the next check would prove nothing.
    EXPECT_NE(schluessel(daten->getBlock()), schluessel(block));
    EXPECT_TRUE(block == vorher);
}

TEST_F(PrintDatenTest, FieldMetadataAndTheirFallbacks)
{
    setze("/P/Nr", {1, 1}, "1");
    const auto daten = drucke();
    const YUQIdentifier wert("/P/Wert", std::vector<int32_t>{1, 1});
    const YUQIdentifier nr("/P/Nr", std::vector<int32_t>{1, 1});
    const YUQIdentifier fehlt("/P/Fehlt", std::vector<int32_t>{1, 1});
    const YUQIdentifier intern("/_P/Fehlt", std::vector<int32_t>{1, 1});
    EXPECT_EQ(daten->getNachkommastellen(&wert), 2);
    // A field known to the metadata but without an entry for decimals gives -1; a field with no
    // metadata at all gives 0 and a line at level 3.
    EXPECT_EQ(daten->getNachkommastellen(&nr), -1);
    EXPECT_EQ(daten->getNachkommastellen(&fehlt), 0);
    EXPECT_EQ(host.zeilen(3), std::vector<std::string>{"Meta-Informationen zum Feld /P/Fehlt nicht gefunden"});
    EXPECT_EQ(daten->getFeldtyp(&intern), "");
    // The path with the underscore has no metadata either, yet the count stays at 1: it is not
    // logged.
    EXPECT_EQ(host.zeilen(3).size(), 1u);
    EXPECT_TRUE(daten->hatFeld("/P/Nr"));
    // The metadata know this field, but the block has no value for it, and the value is what
    // counts.
    EXPECT_FALSE(daten->hatFeld("/P/Wert"));
    EXPECT_EQ(daten->getSbKzText(&nr), "");
    daten->setSbKzUnterdrueckt(true);
    EXPECT_EQ(daten->getSbKzEintrag(&nr), "");
    EXPECT_THROW(daten->getEindeutigenWert("Unbekannt"), print2::AbortPrintException);
}

} // namespace
} // namespace oska::yuq2
