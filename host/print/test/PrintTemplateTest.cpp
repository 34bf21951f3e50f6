// Reading a print template: the conditional layouts of an external template, which
// need not have every child the generated one has.

#include <gtest/gtest.h>

#include "host/print/standin/PrintTemplate.h"

namespace oska::print2 {
namespace {

// Layouts without alternatives must still be listed under their id, with an empty list: one has no
// child at all, the other only text. The third layout shows that the normal case is read beside
// them.
TEST(PrintTemplate, AConditionalLayoutWithoutAlternativesHasNone)
{
    const PrintTemplate t = PrintTemplate::parse(
        "<?xml version=\"1.0\"?><oskaprint><formatvorlagen typ=\"PDF\">"
        "<bedingtevorlage id=\"leer\"/>"
        "<bedingtevorlage id=\"nurText\">ohne Alternativen</bedingtevorlage>"
        "<bedingtevorlage id=\"zwei\"><alternativen>"
        "<alternative vorlageRef=\"a\"><bedingung auswerten=\"Bedingung_istGesetzt\" varname=\"x\"/></alternative>"
        "<alternative vorlageRef=\"b\"><bedingung auswerten=\"Bedingung_istWahr\"/></alternative>"
        "</alternativen></bedingtevorlage>"
        "</formatvorlagen></oskaprint>");
    ASSERT_EQ(t.bedingteVorlagen.size(), 3u);
    EXPECT_TRUE(t.bedingteVorlagen.at("leer").empty());
    EXPECT_TRUE(t.bedingteVorlagen.at("nurText").empty());
    const auto& zwei = t.bedingteVorlagen.at("zwei");
    ASSERT_EQ(zwei.size(), 2u);
    // The alternatives keep the order of the template, so positions can be checked directly.
    EXPECT_EQ(zwei[0].vorlage, "a");
    EXPECT_EQ(zwei[0].bedingung, "Bedingung_istGesetzt");
    // The attribute auswerten becomes the name of the condition and is not repeated here; the
    // remaining attributes are its parameters, in this case varname alone.
    EXPECT_EQ(zwei[0].parameter, (TemplateAttributes{{"varname", "x"}}));
    EXPECT_EQ(zwei[1].bedingung, "Bedingung_istWahr");
}

} // namespace
} // namespace oska::print2
