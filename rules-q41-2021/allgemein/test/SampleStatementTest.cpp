// The shipped sample statement, read with the form's tax-XML reader and validated with all rules:
// it is clean, and one changed amount in it gives exactly the finding of the rule it breaks.
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/frame/meta/Meta_oska_q41_2021.h"
#include "rules-runtime/core/interfaces/ISteuerungsInformation.h"
#include "rules-runtime/meta/xml/IXMLReader.h"

namespace oska_q41_2021 {
namespace {

class Steuerung : public sorvikrules_52_0::ISteuerungsInformation {
public:
    std::string getText1() const override { return text1; }
    std::string getText2() const override { return text2; }
    void setText1(const std::string& t) override { text1 = t; }
    void setText2(const std::string& t) override { text2 = t; }
    std::string getDritterWert() const override { return dritter; }
    void setDritterWert(const std::string& w) override { dritter = w; }
    std::string text1, text2, dritter;
};

class SampleStatement : public ::testing::Test {
protected:
    static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() { xercesc::XMLPlatformUtils::Terminate(); }

    // The content of the sample's Nutzdaten element.
    static std::string nutzdaten() {
        std::ifstream in(std::string(OSKA_SOURCE_DIR) + "/examples/zaru_2021_partnership.xml", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        const std::string text = s.str();
        const std::size_t von = text.find("<Q41");
        const std::size_t bis = text.find("</Q41>");
        EXPECT_NE(von, std::string::npos);
        EXPECT_NE(bis, std::string::npos);
        return text.substr(von, bis + 6 - von);
    }

    static std::vector<test::Finding> validiere(const std::string& inhalt) {
        const auto* reader = boost::any_cast<const sorvikrules_52_0::IXMLReader*>(getMetaInstance()->getWert("XMLReader"));
        test::Payload p;
        Steuerung steuerung;
        sorvikrules_52_0::XMLReaderDaten ziele;
        ziele.steuerungsInformation = &steuerung;
        ziele.daten = &p.daten;
        test::RecordingLogger logger;
        sorvikrules_52_0::XMLReaderWarnungen warnungen;
        reader->read(inhalt, ziele, logger, warnungen);
        EXPECT_TRUE(warnungen.empty());
        // Before the validation the processing chain fills the header's federal tax office number
        // from the block's recipient (2801 in the sample); the payload itself must not carry it.
        p.add("Bundesfinanzamtsnummer", {1, 1}, "2801");
        test::Lauf lauf;
        lauf.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
        return lauf.alle(p);
    }
};

TEST_F(SampleStatement, IsClean) {
    for (const test::Finding& f : validiere(nutzdaten()))
        ADD_FAILURE() << f.regelName() << " " << f.feld << " " << f.text;
}

TEST_F(SampleStatement, AChangedTotalBreaksItsSumRuleAndTheTotalOfIncome) {
    std::string inhalt = nutzdaten();
    const std::string alt = "<E6000401>3000,00</E6000401>";
    const std::size_t pos = inhalt.find(alt);
    ASSERT_NE(pos, std::string::npos);
    inhalt.replace(pos, alt.size(), "<E6000401>3000,01</E6000401>");
    std::vector<std::string> nummern;
    for (const test::Finding& f : validiere(inhalt)) nummern.push_back(f.regelName());
    // List order: the categories first, the total of operating income last.
    EXPECT_EQ(nummern, (std::vector<std::string>{"Zaru_600311", "Zaru_600271"}));
}

}  // namespace
}  // namespace oska_q41_2021
