// The print formatters: every field format's printed text and Kennzahl text.

#include <gtest/gtest.h>

#include "comp/oskayuq2/print/fixations/PrintVariablen.h"
#include "comp/oskayuq2/print/formatter/Formatter.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"

namespace oska::print2::businesslogic::formatter {
namespace {

// Formats single fields and compares the printed text and the text for the Kennzahl with fixed
// expectations. A Case supplies the field's data and, in the table test, the two expected texts.
// formatiere turns it into a DataField, looks the formatter up by the name of its format and runs
// it for the assessment year 2021. Besides the field, variables in state steer the outcome: jaWert
// in the local scope and the yes texts in the global one.
struct Case {
    std::string feldformat;
    std::string wert;
    std::string format;  // number format, or the date layout for dates
    int32_t nachkommastellen;
    std::string gedruckt;
    std::string kennzahl;
};

class Formatters : public ::testing::Test {
protected:
    // lokal needs an open scope to return, and jaWert is set there.
    Formatters() { state.openLocalScope(); }

    std::pair<std::string, std::string> formatiere(const Case& c, const std::string& id = "/ZARU/Allg/E1")
    {
        DataFieldInfo info;
        info.id = id;
        info.wert = c.wert;
        info.format = c.format;
        // The same text goes into both members, so a case needs just one column for either kind of
        // format.
        info.datumsformat = c.format;
        info.nachkommastellen = c.nachkommastellen;
        info.vordefinierterTyp = c.feldformat;
        DataField feld(info);
        FieldContext context(&feld, &state, "2021", nullptr);
        // A marker: if it comes back, the formatter left the text alone, as Zahl does with JJJJ.
        // That differs from setting it to empty, as Datum does with TTMM.
        std::string kennzahl = "(unberuehrt)";
        const std::string gedruckt =
            getFormatter(formatterRegistry(), c.feldformat).format(context, &kennzahl);
        return {gedruckt, kennzahl};
    }

    FormatStateVariables& lokal()
    {
        BaseIntrusivePtr<FormatStateVariables> store;
        state.getScopeVariables(store, FormatState::SCOPE_LOCAL);
        return *store;
    }

    yuq2::testing::PipelineHost host;
    FormatState state;
};

TEST_F(Formatters, PrintTheTableOfTheirFormats)
{
    // A whole number with 2 decimals is read as hundredths, so 5 prints as 0,05 and an empty value
    // as 0,00; 1234.5 has its own point and is not shifted. For ha/a/m the last two digits are m,
    // the two before them a and the rest ha, so 123 becomes 0/01/23. A date without a year may
    // gain 2021, as 03 does with MM, but 3112 with TTMM stays 31.12. without one.
    const Case cases[] = {
        {"GeldBetragMitCent", "123456", "", 2, "1.234,56", "1.234,56"},
        {"Zahl", "5", "", 2, "0,05", "0,05"},
        {"Zahl", "", "", 2, "0,00", "0,00"},
        {"Zahl", "1234.5", "", 2, "1.234,5", "1.234,5"},
        {"Zahl", "-1234567", "", 0, "-1.234.567", "-1.234.567"},
        {"Zahl", "-123", "", 0, "-123", "-123"},
        {"Zahl", "123", "ha/a/m", 0, "0/01/23", "0/01/23"},
        {"Zahl", "12345", "ha/a/m", 0, "1/23/45", "1/23/45"},
        {"Zahl", "2021", "JJJJ", 0, "2021", "(unberuehrt)"},
        {"Datum", "20210704", "JJJJMMTT", 0, "04.07.2021", ""},
        {"Datum", "03", "MM", 0, "03.2021", "03.2021"},
        {"Datum", "3112", "TTMM", 0, "31.12.", ""},
        {"Datum", "31.12.", "TT.MM.", 0, "31.12.2021", "3112"},
        {"Datum", "31.12.2021", "TT.MM.JJJJ", 0, "31.12.2021", "31122021"},
        {"String", "Holzwerk", "", 0, "Holzwerk", "Holzwerk"},
        {"DATUM_MMJJ", "03/21", "", 0, "03/21", "0321"},
        {"Steuernummer", "2801012345675", "", 0, "2801012345675", "2801012345675"},
        {"Enumeration", "02", "", 0, "02", "02"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatiere(c), std::make_pair(c.gedruckt, c.kennzahl)) << c.feldformat << " " << c.wert;
}

TEST_F(Formatters, YesNoTextsComeFromTheTemplateAndTheFieldsYesValue)
{
    // No jaWert is set yet, so even the value true counts as no.
    EXPECT_EQ(formatiere({"JaNein", "true", "", 0, "", ""}).first, "Nein");
    lokal().setStringVariable("jaWert", "true");
    EXPECT_EQ(formatiere({"JaNein", "true", "", 0, "", ""}).first, "Ja");

    // The placeholder is replaced by the field's value, hence [1]. The format Ja prints this text
    // although jaWert is still true and the value is 1; JaNein does compare the two, which is why
    // jaWert changes below.
    state.globals()->setStringVariable(K_TRUE_DRUCKTEXT, "[${wert}]");
    state.globals()->setStringVariable(K_TRUE_KENNZAHLTEXT, "X");
    EXPECT_EQ(formatiere({"Ja", "1", "", 0, "", ""}), std::make_pair(std::string("[1]"), std::string("X")));
    lokal().setStringVariable("jaWert", "1");
    EXPECT_EQ(formatiere({"JaNein", "1", "", 0, "", ""}).first, "[1]");
}

TEST_F(Formatters, DateRangesGiveTheKennzahlTextOfTheAssessmentYear)
{
    const Case vorjahr{"DatumBereich", "01.01.2020-31.12.2020", "", 0, "", ""};
    // The range ends before 2021. For one field id that gives the word keinWert, for the other
    // both dates as plain digits, so the id takes part in the decision.
    EXPECT_EQ(formatiere(vorjahr, "/ZARU/Abw/0500703").second, "keinWert");
    EXPECT_EQ(formatiere(vorjahr, "/ZARU/Abw/0500704").second, "0101202031122020");
    const Case uebergreifend{"DatumBereich", "01.04.2020-30.06.2021", "", 0, "", ""};
    // The start lies before 2021 and is moved to 1 January, 0101, while the end gives 3006. The
    // printed text below keeps the range as entered.
    EXPECT_EQ(formatiere(uebergreifend, "/ZARU/Abw/0501903").second, "01013006");
    EXPECT_EQ(formatiere(uebergreifend, "/ZARU/Abw/0501903").first, "01.04.2020-30.06.2021");
}

TEST_F(Formatters, UnknownFormatsPrintTheRawValueWithAnError)
{
    EXPECT_EQ(formatiere({"Unbekannt", "x", "", 0, "", ""}).first, "x");
    EXPECT_EQ(host.zeilen(4),
              std::vector<std::string>{"Unbekanntes Feldformat: Unbekannt. Es wird das Feldformat 'String' verwendet."});
}

TEST_F(Formatters, TooShortDatesRaise)
{
    // One character is too few for day and month, and five are too few for a full date; the
    // exception reaches the caller and no shortened date is printed.
    EXPECT_THROW(formatiere({"Datum", "3", "TTMM", 0, "", ""}), std::out_of_range);
    EXPECT_THROW(formatiere({"Datum", "20210", "JJJJMMTT", 0, "", ""}), std::out_of_range);
}

} // namespace
} // namespace oska::print2::businesslogic::formatter
