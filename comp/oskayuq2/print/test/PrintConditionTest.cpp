// The print conditions: what kind of printout this is, and what the printed field carries.

#include <gtest/gtest.h>

#include "comp/oskayuq2/print/expressions/Bedingungen.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"
#include "host/print/iface/PrintException.h"
#include "host/print/iface/VariableNames.h"

namespace oska::print2 {
namespace {

// Builds a print state by hand, asks single conditions about it and checks the yes or no, in
// places together with the lines they log. The global variables of state describe the printout,
// while the service registered there under its own name holds the current field. A test fills
// either side through printout or feld and then calls frage, which evaluates a new condition
// against that same state. What one step sets stays in force for the next steps of the same test.
class Conditions : public ::testing::Test {
protected:
    Conditions() : service(new DataSetServiceOSKaDataImpl(nullptr))
    {
        // Conditions reach the field through the state, so feld has an effect only because the
        // service is registered here.
        state.registerService(DataSetServiceOSKaDataImpl::getDataSetServiceName(), service);
    }

    // A later call overwrites the values of an earlier one, which lets the cases of a table share
    // one state. A null typ writes nothing, so a type set before would stay.
    void printout(const char* modus, const char* typ, int32_t druckmodus, const char* signiert)
    {
        FormatStateVariables& g = *state.globals();
        g.setStringVariable("export.oskaprint.betriebsmodus", modus);
        if (typ)
            g.setStringVariable("export.dokument.typ", typ);
        g.setIntVariable(getOSKAPRINT2_CONTEXT_PRINT_MODE(), druckmodus);
        g.setStringVariable("export.steuerfall.istSigniert", signiert);
    }

    // An argument left at nullopt means that the field lacks the attribute, which is not the same
    // as a value that fails the condition.
    void feld(std::optional<std::string> sachbereich, std::optional<uint32_t> mzi = std::nullopt,
              std::optional<int32_t> usb = std::nullopt, std::optional<std::string> kennzahl = std::nullopt)
    {
        DataFieldInfo info;
        info.id = "/ZARU/BEin/E1";
        info.sachbereich = std::move(sachbereich);
        info.mzi = mzi;
        info.untersachbereich = usb;
        info.kennzahl = std::move(kennzahl);
        // The factory builds the data item kind of field; with a plain DataField the sub-area
        // conditions throw.
        service->setCurrentDataField(DataItemDataFieldFactory().createDataField(info));
    }

    // Starts from a new condition object on each call, so parameters of an earlier question cannot
    // carry over; only state does.
    template <class Bedingung>
    bool frage(Basic_Bedingung::Parameters parameter = {})
    {
        Bedingung b;
        b.setParameters(parameter);
        return b.evaluate(&state);
    }

    yuq2::testing::PipelineHost host;
    FormatState state;
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
};

TEST_F(Conditions, KindOfPrintout)
{
    struct Case {
        const char* modus;
        const char* typ;
        int32_t druckmodus;
        const char* signiert;
        bool nichtFuerFA, vorschau, fuerFA;
    };
    // Some rows isolate one input. Rows one and four differ in the type alone, and KE turns
    // nichtFuerFA off but leaves fuerFA on. Rows one and three differ in the mode alone, and
    // server turns both off. So the two are not opposites: they can both hold or both fail.
    const Case cases[] = {
        {"client", "FZD", 2, "ja", true, false, true},
        {"unbekannt", "FZD", 1, "nein", false, true, true},
        {"server", "FZD", 2, "ja", false, false, false},
        {"client", "KE", 2, "ja", false, false, true},
        {"client", "FZD ", 1, "ja", false, false, false},
        {"client", "FZD", 1, "nein", false, true, false},
    };
    for (const Case& c : cases) {
        printout(c.modus, c.typ, c.druckmodus, c.signiert);
        EXPECT_EQ(frage<Bedingung_nichtFuerFABestimmt>(), c.nichtFuerFA) << c.modus << " " << c.typ;
        EXPECT_EQ(frage<Bedingung_istVorschau>(), c.vorschau) << c.modus << " " << c.typ;
        EXPECT_EQ(frage<Bedingung_fuerFABestimmt>(), c.fuerFA) << c.modus << " " << c.typ;
    }
}

TEST_F(Conditions, ForTheTaxOfficeWithoutOperatingModeLogsAndHolds)
{
    // Neither the operating mode nor the signature flag is set, only the print mode, and the
    // answer is still yes.
    state.globals()->setIntVariable(getOSKAPRINT2_CONTEXT_PRINT_MODE(), 1);
    EXPECT_TRUE(frage<Bedingung_fuerFABestimmt>());
    // rfind with position 0 is a prefix test; the rest of the message is left open.
    EXPECT_EQ(host.zeilen(4).front().rfind("Es liegt keine Information ueber den Betriebsmodus vor", 0), 0u);
    EXPECT_EQ(host.zeilen(4).back(), ">oskaprint2.druckmodus< oder >export.steuerfall.istSigniert< ist nicht gesetzt");
}

TEST_F(Conditions, DocumentTypeGroupAndItsNegation)
{
    struct Case {
        const char* typ;
        const char* negiert;
        bool antwort;
    };
    // Membership is exact: FZD with a trailing blank is outside the group, as is an unset type.
    // The negation value is compared without regard to case, so jA turns the yes for FZD into a
    // no, while nein changes nothing.
    const Case cases[] = {
        {"FZD", nullptr, true}, {"FZDoMStB", nullptr, true}, {"KEeU", nullptr, true}, {"KE", nullptr, false},
        {"FZD ", nullptr, false}, {nullptr, nullptr, false}, {"FZD", "jA", false}, {"KE", "JA", true},
        {"KE", "nein", false},
    };
    for (const Case& c : cases) {
        // A state of its own per case, because a null typ must mean that the variable was never
        // set.
        FormatState leer;
        if (c.typ)
            leer.globals()->setStringVariable("export.dokument.typ", c.typ);
        Bedingung_istFZDoderKEeU b;
        if (c.negiert)
            b.setParameters({{"negiert", c.negiert}});
        EXPECT_EQ(b.evaluate(&leer), c.antwort) << (c.typ ? c.typ : "-") << " " << (c.negiert ? c.negiert : "-");
    }
}

TEST_F(Conditions, FieldCarriesKennzahlMziSubAreaAndChangeOfSubjectArea)
{
    feld(std::string("10"), 1u, 3, std::string("42"));
    EXPECT_TRUE(frage<Bedingung_hatMZI_1_istSachbereichswechsel>());  // nothing recorded before: a change
    // The same area as the field's 10, so there is no change any more; the 11 further down brings
    // it back.
    state.globals()->setStringVariable(getContext_KEY_LETZTER_SB(), "10");
    EXPECT_FALSE(frage<Bedingung_hatKennzahl_istSachbereichswechsel>());
    EXPECT_TRUE(frage<Bedingung_hatKennzahl_keinSachbereichswechsel>());
    EXPECT_TRUE(frage<Bedingung_hatUSB>());
    EXPECT_TRUE(frage<Bedingung_hatUSB_hatKennzahl>());
    state.globals()->setStringVariable(getContext_KEY_LETZTER_SB(), "11");
    EXPECT_TRUE(frage<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>());
    // The field still carries sub-area 3; the document type alone now makes the answer no.
    state.globals()->setStringVariable("export.dokument.typ", "FZD");
    EXPECT_FALSE(frage<Bedingung_hatUSB>());

    feld(std::nullopt, 2u);
    EXPECT_FALSE(frage<Bedingung_hatMZI_1>());
    EXPECT_FALSE(frage<Bedingung_hatKennzahl_istSachbereichswechsel>());
    const auto zeilen = host.zeilen(1);
    // An Mzi of 2 and an absent Mzi both answer no, but only the absent one is logged, hence the
    // count of zero here and the line expected below.
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "kein Mzi"), 0);
    feld(std::nullopt);
    EXPECT_FALSE(frage<Bedingung_hatMZI_1>());
    EXPECT_EQ(host.zeilen(1).back(), "kein Mzi");
}

TEST_F(Conditions, SubAreaConditionsNeedADataItemField)
{
    EXPECT_THROW(frage<Bedingung_hatUSB_hatKennzahl>(), IllegalStateException);
    // A plain DataField is not enough for the sub-area conditions either, whereas hatMZI_1 accepts
    // it and just answers no.
    service->setCurrentDataField(BaseIntrusivePtr<DataField>(new DataField(DataFieldInfo{})));
    EXPECT_THROW(frage<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(), IllegalStateException);
    EXPECT_FALSE(frage<Bedingung_hatMZI_1>());
}

TEST_F(Conditions, MissingStoresAndServices)
{
    // Without a global store two of the conditions throw, but mitSendAuthVersendet answers no
    // instead.
    FormatState ohneGlobale(false);
    EXPECT_THROW(Bedingung_istVorschau().evaluate(&ohneGlobale), PrintException);
    EXPECT_THROW(Bedingung_nichtFuerFABestimmt().evaluate(&ohneGlobale), PrintException);
    EXPECT_FALSE(Bedingung_mitSendAuthVersendet().evaluate(&ohneGlobale));
    // This state has its globals but no registered service: the condition answers no and leaves an
    // error line.
    FormatState ohneService;
    EXPECT_FALSE(Bedingung_hatMZI_1().evaluate(&ohneService));
    EXPECT_EQ(host.zeilen(4).back(),
              "Kann Service DataSetServiceOSKaData zum Zugriff auf OSKaData nicht auffinden - Bedingung wird ignoriert");
}

TEST_F(Conditions, SentWithAuthentication)
{
    printout("client", "KE", 2, "ja");
    EXPECT_FALSE(frage<Bedingung_mitSendAuthVersendet>());
    // Everything else stays as it was, so the transmission date alone turns the no into a yes.
    state.globals()->setStringVariable("export.meta.datenuebermittlung.datum", "15.06.2021");
    EXPECT_TRUE(frage<Bedingung_mitSendAuthVersendet>());
}

} // namespace
} // namespace oska::print2
