/*
 * Runs the select list service against a small hand-built metadata tree and compares the XML it
 * appends, its return codes and its log lines. The fixture fills a FakeMeta with two nested
 * containers and three fields, and a stub validator hands that metadata to the service. One field
 * has values, one has an empty list and one is a closed enumeration, so the tests can tell which
 * fields get a list. The environment is installed first, and its logger later shows why a request
 * had no answer.
 */
#include <gtest/gtest.h>

#include "comp/oskayuq2/services/SelectListService.h"
#include "comp/oskayuq2/test/FakeMeta.h"
#include "host/standin/StandInEnvironment.h"

using namespace oska::yuq2;
using oska::yuq2::testing::FakeMeta;
namespace rt = sorvikrules_52_0;

namespace {

// Only getMeta() gives a real answer; checking does nothing. It keeps a reference, so the metadata
// has to outlive it.
class MetaOnlyValidator : public rt::IYUValidator {
public:
    explicit MetaOnlyValidator(const FakeMeta& meta) : meta_(meta) {}
    void checkAll(rt::IDaten*, const rt::ApplikationsBedingungen&, rt::IErgebnis*, const rt::ValidierungsModus&,
                  rt::ILogger*) const override
    {
    }
    const rt::IMetaDatenartVZApp* getMeta() const override { return &meta_; }
    boost::any getProperty(const std::string&) const override { return {}; }

private:
    const FakeMeta& meta_;
};

struct SelectListFixture : ::testing::Test {
    oska::host::StandInEnvironment env;
    FakeMeta meta;
    // Declared after meta, because its initialiser binds to that member.
    MetaOnlyValidator validator{meta};

    SelectListFixture()
    {
        env.install();
        meta.values["W58DV"] = true;
        auto& zaru = meta.container("/ZARU");
        auto& sub = meta.container("/ZARU/Sub", &zaru);
        auto& offen = meta.feld("/ZARU/Sub/Offen");
        offen.values["Feldtyp"] = std::string("NichtAbgeschlosseneEnumeration");
        // The empty entry in the middle must come out as an empty element, neither dropped nor
        // moved.
        offen.values["EnumerationWerte"] = std::vector<std::string>{"a", "", "b"};
        auto& leer = meta.feld("/ZARU/Leer");
        leer.values["Feldtyp"] = std::string("NichtAbgeschlosseneEnumeration");
        leer.values["EnumerationWerte"] = std::vector<std::string>{};
        auto& zu = meta.feld("/ZARU/Zu");
        zu.values["Feldtyp"] = std::string("Enumeration");
        // Fields become part of a container through this list, which holds plain pointers to them.
        // The closed enumeration stands in it to show that it is left out of the answer.
        zaru.values["FelderListe"] = std::vector<const rt::IMetaFeld*>{&zu, &leer};
        sub.values["FelderListe"] = std::vector<const rt::IMetaFeld*>{&offen};
    }
};

const std::string NS = "http://www.oska.example/OskaXML/1.0/OskaGetAuswahlListen";

} // namespace

TEST_F(SelectListFixture, OneOpenEnumeration)
{
    SelectListService service(validator, nullptr);
    std::string out;
    EXPECT_EQ(service.getSelectList("/ZARU/Sub/Offen", &out), 0);
    EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                   "<OskaGetAuswahlListen xmlns=\"" + NS + "\">\r\n"
                   "\t<AuswahlListe>\r\n"
                   "\t\t<Feldkennung>/ZARU/Sub/Offen</Feldkennung>\r\n"
                   "\t\t<ListenElement>a</ListenElement>\r\n"
                   "\t\t<ListenElement/>\r\n"
                   "\t\t<ListenElement>b</ListenElement>\r\n"
                   "\t</AuswahlListe>\r\n"
                   "</OskaGetAuswahlListen>");
}

TEST_F(SelectListFixture, AllFieldsSortedByIdentifier)
{
    SelectListService service(validator, nullptr);
    // Text already in the output must survive, so the search below expects it directly before the
    // XML declaration.
    std::string out = "alt:";
    EXPECT_EQ(service.getSelectList("", &out), 0);
    EXPECT_EQ(out.rfind("alt:<?xml", 0), 0u) << "the document is appended";
    // This field has no values at all, yet it still gets its own entry.
    const auto leer = out.find("<Feldkennung>/ZARU/Leer</Feldkennung>");
    const auto offen = out.find("<Feldkennung>/ZARU/Sub/Offen</Feldkennung>");
    ASSERT_NE(leer, std::string::npos);
    ASSERT_NE(offen, std::string::npos);
    // "/ZARU/Leer" sorts before "/ZARU/Sub/Offen" because L comes before S.
    EXPECT_LT(leer, offen);
    EXPECT_EQ(out.find("/ZARU/Zu"), std::string::npos) << "closed enumerations have no select list";
}

TEST_F(SelectListFixture, NothingToAnswer)
{
    SelectListService service(validator, nullptr);
    std::string out;
    // A known field without a select list and an unknown field return the same code; the log line
    // tells them apart.
    EXPECT_EQ(service.getSelectList("/ZARU/Zu", &out), 610001008);
    EXPECT_EQ(out, "");
    EXPECT_FALSE(env.logger.matching("Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.")
                     .empty());
    EXPECT_EQ(service.getSelectList("/ZARU/Unbekannt", &out), 610001008);
    EXPECT_FALSE(env.logger.matching("Keine Informationen zu Feld /ZARU/Unbekannt gefunden.").empty());
}
