// The attendants: property publishing, the main attendant's field output, block text variables.

#include <gtest/gtest.h>

#include "comp/oskayuq2/print/attendants/BlockVariableAttendant.h"
#include "comp/oskayuq2/print/attendants/ErklIteratorAttendant.h"
#include "comp/oskayuq2/print/attendants/PropertyPublisherAttendant.h"
#include "comp/oskayuq2/print/data/PrintDaten.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"
#include "host/print/iface/VariableNames.h"

namespace oska::print2 {
namespace {

using P = DataItemSetOSKaData2;

// Gives each test a format state with an open local scope and a small data block, so that
// attendants can be called directly, without a print run.
class Attendants : public ::testing::Test {
protected:
    Attendants()
    {
        // The number "7" sits at index 2 of /SE, and the name is stored under that number in
        // /_Beteiligter_/7. Tests that want the partner resolved therefore set feld.index.0 to 2.
        block.addWert(yuq2::YUQIdentifier("/SE/Beteiligter", std::vector<int32_t>{2, 1}), "7");
        block.addWert(yuq2::YUQIdentifier("/_Beteiligter_/7", std::vector<int32_t>{1, 1}), "Petersen");
        daten = std::make_unique<yuq2::PrintDaten>(block, 0, 1, nullptr, nullptr, "p.pdf", nullptr);
        state.registerService(DataSetServiceOSKaDataImpl::getDataSetServiceName(),
                              new DataSetServiceOSKaDataImpl(daten.get()));
        state.openLocalScope();
    }

    // The reference outlives the local smart pointer and relies on the state keeping its scope
    // alive.
    FormatStateVariables& lokal()
    {
        BaseIntrusivePtr<FormatStateVariables> store;
        state.getScopeVariables(store, FormatState::SCOPE_LOCAL);
        return *store;
    }
    // The marker text keeps a variable that was not set apart from one set to an empty value; the
    // publisher test needs both cases.
    std::string text(const std::string& name)
    {
        std::string wert;
        return lokal().getStringVariable(name, wert) ? wert : "(nicht gesetzt)";
    }
    BaseIntrusivePtr<DataField> feld(DataFieldInfo info) { return DataItemDataFieldFactory().createDataField(info); }

    // The text of a block context after the next data field.
    std::string fuelle(const std::string& blockText, const char* kontext = "/SE")
    {
        BlockVariableAttendant attendant;
        BaseIntrusivePtr<FormatContext> context(new FormatContext());
        context->setStringVariable("block.text", blockText);
        if (kontext)
            context->setStringVariable("kontext", kontext);
        // The attendant gets the context first and fills it when the next data field begins. It
        // changes the context in place, which is why the result is read from the same object. The
        // field passed is empty, so the indexes have to be in the local variables beforehand.
        attendant.processContext(nullptr, context);
        attendant.beginDataField(&state, nullptr, {});
        std::string ergebnis;
        context->getStringVariable("block.text", ergebnis);
        return ergebnis;
    }

    // Members are destroyed in reverse order: the state goes before daten, whose raw pointer was
    // given to the service registered in it.
    yuq2::testing::PipelineHost host;
    yuq2::YUQEErklDaten block;
    std::unique_ptr<yuq2::PrintDaten> daten;
    FormatState state;
};

TEST_F(Attendants, PropertyMappingTableHasItsFifteenRows)
{
    const auto& t = propertyMappingTable();
    EXPECT_EQ(t.size(), 15u);
    EXPECT_EQ(t.at(P::getPropertyFeldkennung()), "feld.kennung");
    EXPECT_EQ(t.at(P::getPropertyWertlaenge()), "feld.wert.laenge");
    // The name ends in a dot because the position is appended to it, giving feld.index.0 for the
    // first index.
    EXPECT_EQ(t.at(P::getPropertyIndex()), "feld.index.");
    EXPECT_EQ(t.at(P::getPropertyFeldformat()), "wird.nicht.exportiert");
    EXPECT_EQ(t.at(P::getPropertyReferenzId()), "wird.nicht.exportiert");
}

TEST_F(Attendants, PublisherModeFollowsTheComponentVariable)
{
    struct Case {
        const char* modus;
        int32_t erwartet;
    };
    // The word is recognised in upper and lower case; an unknown word and a missing variable both
    // lead to mode 1.
    for (const Case& c : {Case{"MAPPING", 2}, Case{"mapping", 2}, Case{"DURCHREICHEN", 1}, Case{"x", 1},
                          Case{nullptr, 1}}) {
        PropertyPublisherAttendant a;
        BaseIntrusivePtr<SimplyTypedMap> variablen(new SimplyTypedMap());
        if (c.modus)
            variablen->setStringVariable("exportModus", c.modus);
        a.setVariables(variablen);
        // The mode is checked only after the document has begun, with the variables set before
        // that.
        a.beginDokument(&state);
        EXPECT_EQ(a.getExportModus(), c.erwartet) << (c.modus ? c.modus : "-");
    }
}

TEST_F(Attendants, PublisherWritesMappedNamesOrThePropertysOwn)
{
    DataFieldInfo info;
    info.id = "/SE/Allg/E1";
    info.indizes = {2, 1, 1};
    info.wert = "abc";
    info.referenzId = "R1";
    PropertyPublisherAttendant a;
    // Mapping has to run first: both passes write to the same local scope, and the second one sets
    // the referenzId variable that this pass must leave unset.
    a.setExportModus(PropertyPublisherAttendant::MODUS_MAPPING);
    a.beginDataField(&state, nullptr, feld(info));
    EXPECT_EQ(text("feld.kennung"), "/SE/Allg/E1");
    EXPECT_EQ(text("feld.wert.laenge"), "3");
    EXPECT_EQ(text("feld.index.0"), "2");
    EXPECT_EQ(text(P::getPropertyReferenzId()), "(nicht gesetzt)");
    EXPECT_EQ(text("feld.referenzId"), "(nicht gesetzt)");

    a.setExportModus(PropertyPublisherAttendant::MODUS_DURCHREICHEN);
    a.beginDataField(&state, nullptr, feld(info));
    EXPECT_EQ(text(P::getPropertyReferenzId()), "R1");
    // No feldformat was given, yet the variable exists with an empty value instead of being
    // absent.
    EXPECT_EQ(text(P::getPropertyFeldformat()), "");

    // A property that is not in the mapping table is refused in mapping mode.
    DataItemProperty fremd;
    fremd.name = "Fremd";
    std::string variable;
    a.setExportModus(PropertyPublisherAttendant::MODUS_MAPPING);
    EXPECT_FALSE(a.publishProperty(fremd, variable));
}

TEST_F(Attendants, MainAttendantSetsTheFieldOutputAndTheFirstFieldSpacing)
{
    ErklIteratorAttendant a;
    state.globals()->setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    a.beginBlock(&state);
    DataFieldInfo info;
    info.id = "/ZARU/BEin/E1";
    // The value has no decimal separator; with two decimal places "123456" is printed as
    // "1.234,56".
    info.wert = "123456";
    info.feldformat = "GeldBetragMitCent";
    info.nachkommastellen = 2;
    info.sachbereich = "10";
    info.kennzahl = "42";
    a.beginDataField(&state, nullptr, feld(info));
    EXPECT_EQ(text(getPrintOutput_VAR_FIELD_VALUE()), "1.234,56");
    EXPECT_EQ(text(getPrintOutput_VAR_FIELD_KZVALUE()), "1.234,56");
    EXPECT_EQ(text(getPrintOutput_VAR_FIELD_KZ()), "42");
    EXPECT_EQ(text(getPrintOutput_VAR_FIELD_SBKEY()), "99");
    EXPECT_EQ(text("haru.platzDavor"), "2");
    EXPECT_EQ(text("setzeAbstandVorErstemFeld"), "0");

    // A marker value shows that the second field of the block does not write the spacing again, as
    // the first one has already reset the flag to "0".
    lokal().setStringVariable("haru.platzDavor", "unberuehrt");
    info.kennzahl.reset();
    info.wert = "7";
    a.beginDataField(&state, nullptr, feld(info));
    EXPECT_EQ(text("haru.platzDavor"), "unberuehrt");
    EXPECT_EQ(text(getPrintOutput_VAR_FIELD_KZ()), "42");  // a field without Kennzahl leaves it

    // An Untersachbereich leaves the flag at "0", whereas a new MZI area sets it to "1" again for
    // its first field.
    a.beginUntersachbereich(&state, nullptr, 3);
    EXPECT_EQ(text("setzeAbstandVorErstemFeld"), "0");
    a.beginMziBereich(&state, nullptr, 12);
    EXPECT_EQ(text("mzibereich.aktuellerMZI"), "12");
    EXPECT_EQ(text("setzeAbstandVorErstemFeld"), "1");

    a.endDataField(&state, nullptr, feld(info));
    std::string letzter;
    // Read from the global variables, not from the local scope that the other results are in.
    EXPECT_TRUE(state.globals()->getStringVariable(getContext_KEY_LETZTER_SB(), letzter));
    EXPECT_EQ(letzter, "10");
    EXPECT_EQ(host.zeilen(1).back(), "Setze >kontext.letzterSachbereich< auf >10<");
}

TEST_F(Attendants, BlockTextVariables)
{
    lokal().setIntVariable("feld.index.0", 2);
    lokal().setStringVariable("feld.kennung", "/SE/Allg/E1");
    struct Case {
        std::string text;
        std::string erwartet;
    };
    // With context /SE and index 2, $Beteiligter.Wert$ becomes "7" and the name found for it is
    // appended at the end of the text. $#/SE$ becomes the index, at each place it occurs. Markers
    // that cannot be resolved stay in the text as they are.
    const Case cases[] = {
        {"Anlage SE (Beteiligter Nummer $Beteiligter.Wert$)", "Anlage SE (Beteiligter Nummer 7) (Petersen)"},
        {"Nummer $#/SE$ von $#/SE$", "Nummer 2 von 2"},
        {"$abcXWert$ bleibt", "$abcXWert$ bleibt"},
        {"$Fehlt.Wert$ bleibt", "$Fehlt.Wert$ bleibt"},
        {"$#/ER$ bleibt", "$#/ER$ bleibt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fuelle(c.text), c.erwartet) << c.text;
    // Compares the whole list, so $abcXWert$, which lacks the dot and is no marker, must not add a
    // message.
    EXPECT_EQ(host.zeilen(4), (std::vector<std::string>{
                                  "Kein Wert für Variablenersetzung im Blocktext vorhanden! (/SE/Fehlt)",
                                  "Indexkontext im Feld passt nicht zum Blockkontext (/ER)"}));
}

TEST_F(Attendants, AReplacementHoldingItsOwnMarkerIsNotSearchedAgain)
{
    // The value equals its own marker. A search that began again at the replaced text would find
    // it each time and not end; the second check puts two markers side by side to show that the
    // search goes on right behind the first.
    block.addWert(yuq2::YUQIdentifier("/SE/Schleife", std::vector<int32_t>{2, 1}), "$Schleife.Wert$");
    // Assigning destroys the PrintDaten that the registered service points to, so a service for
    // the new one is registered under the same name before a field is processed.
    daten = std::make_unique<yuq2::PrintDaten>(block, 0, 1, nullptr, nullptr, "p.pdf", nullptr);
    state.registerService(DataSetServiceOSKaDataImpl::getDataSetServiceName(),
                          new DataSetServiceOSKaDataImpl(daten.get()));
    lokal().setIntVariable("feld.index.0", 2);
    EXPECT_EQ(fuelle("a $Schleife.Wert$ b"), "a $Schleife.Wert$ b");
    EXPECT_EQ(fuelle("$Schleife.Wert$$Schleife.Wert$"), "$Schleife.Wert$$Schleife.Wert$");
}

} // namespace
} // namespace oska::print2
