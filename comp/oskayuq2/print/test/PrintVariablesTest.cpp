// The general print variables and the form fixation's declaration variables.

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "comp/oskayuq2/print/data/PrintDaten.h"
#include "comp/oskayuq2/print/fixations/BaseFixation2.h"
#include "comp/oskayuq2/print/fixations/ErklVorbereitung.h"
#include "comp/oskayuq2/print/fixations/PrintVariablen.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"
#include "host/print/iface/VariableNames.h"

namespace oska::print2::businesslogic {
namespace {

// A data-set service whose fields carry a debug property naming an export variable.
class DebugFelder : public DataSetServiceOSKaDataImpl {
public:
    using DataSetServiceOSKaDataImpl::DataSetServiceOSKaDataImpl;
    // Ids listed in ziele get a field made up on the spot, and every other id goes to the base
    // class, so an empty map leaves the normal lookup untouched.
    bool getDataField(const std::string& id, BaseIntrusivePtr<DataField>& field) const override
    {
        const auto it = ziele.find(id);
        if (it == ziele.end())
            return DataSetServiceOSKaDataImpl::getDataField(id, field);
        DataFieldInfo info;
        // The value repeats the id, which lets a test tell from an export which field filled it.
        info.wert = "Wert von " + id;
        DataItemProperty p;
        p.name = DEBUG_VARIABLEN_PREFIX;
        p.text = it->second;
        field = new DataItemDataField(info, new AbstractDataItem({p}, id));
        return true;
    }
    // Field id to the name of the export variable that the field's debug property points at.
    std::map<std::string, std::string> ziele;
};

// GoogleTest builds a new fixture for each test, so changes to the members don't carry over
// between tests. Within one test they do: several calls of fixiere() share the state, its globals
// and the host's log.
class PrintVariables : public ::testing::Test {
protected:
    PrintVariables()
    {
        block.setZeitraum("2021");
        block.setOrdNrArt("S");
        block.setStNr("2801012345675");
        block.setUnterfallart("77");
        block.setVorgang("01");
        block.setEmpfaengerId("F");
        block.setEmpfaenger("2801");
        // Year to second without separators; the tests expect it back as 15.06.2021 and 12:30:00.
        fall().uebermittlungszeitpunkt = "20210615123000";
    }

    host::StandInSteuerfall& fall() { return host.parameter().printParameters.steuerfall; }

    // Runs the form fixation on the block as the engine does.
    std::map<std::string, std::string> fixiere(int32_t druckmodus = 2, FixationArguments argumente = {})
    {
        daten = std::make_unique<yuq2::PrintDaten>(block, 0, 1, nullptr, &host.parameter().printParameters, "x.pdf",
                                                   genutzterKonverter);
        service = new DebugFelder(daten.get());
        // Copied on each run, so a test has to fill debugZiele before it calls fixiere().
        service->ziele = debugZiele;
        // Registered under the base class's service name, so a lookup by that name finds the debug
        // variant.
        state.registerService(DataSetServiceOSKaDataImpl::getDataSetServiceName(), service);
        state.globals()->setIntVariable(getOSKAPRINT2_CONTEXT_PRINT_MODE(), druckmodus);
        // Shortened like the texts in VersionTextsAreShortened: the last part is dropped and the
        // rest joined by dots, which gives the "1.0" in the expected program version.
        state.globals()->setStringVariable("oska.print.oskaPrintVersion", "1, 0, 0");
        BaseIntrusivePtr<SimplyTypedMap> parameter(new SimplyTypedMap());
        for (const auto& [name, wert] : parameterWerte)
            parameter->setStringVariable(name, wert);
        // A new map for each run, so checks that a name is absent concern this run alone.
        // Variables that the fixation puts into the globals are not in the result; tests read
        // those from the state.
        BaseIntrusivePtr<SimplyTypedMap> exports(new SimplyTypedMap());
        zaru_q41::ZARU_Q41_Vorbereitung().evaluate(&state, argumente, parameter.get(), exports.get());
        return exports->getStringVariables();
    }

    yuq2::testing::PipelineHost host;
    yuq2::YUQEErklDaten block;
    host::StandInKonverter konverter;
    // A pointer, so that a test can put its own converter in place before fixiere() hands it to
    // the print data.
    plugin2::iface::IHostKonverter* genutzterKonverter = &konverter;
    // The service holds a raw pointer to this object. Being declared before state and service, it
    // is destroyed after both.
    std::unique_ptr<yuq2::PrintDaten> daten;
    FormatState state;
    BaseIntrusivePtr<DebugFelder> service;
    std::map<std::string, std::string> debugZiele;
    // The trailing blank matters: the prefix is put directly before the number, as in
    // "Steuernummer 2801012345675".
    std::map<std::string, std::string> parameterWerte{{"prefix.steuernummer", "Steuernummer "}};
};

TEST_F(PrintVariables, PrintModesAndTheirHints)
{
    struct Case {
        int32_t modus;
        const char* name;
        const char* hinweis;
        bool fehler;
    };
    // Modes 0 and 7 each have to log one error, and the other three none. The hint for LIVE is a
    // single blank, not an empty text.
    const Case cases[] = {{0, "UNKNOWN", "Unbekannter Druckmodus", true}, {1, "PREVIEW", "*** Vorschau ***", false},
                          {2, "LIVE", " ", false},                       {3, "DEBUG", "*** Debugversion ***", false},
                          {7, "UNGUELTIG", "Ungueltiger Druckmodus", true}};
    for (const Case& c : cases) {
        SimplyTypedMap exports;
        // The host's log grows over the whole loop, so each case compares the number of level 4
        // lines before and after its own call.
        const auto fehlerVorher = host.zeilen(4).size();
        BaseFixation2().exportDruckmodus(c.modus, &exports);
        EXPECT_EQ(exports.getStringVariables().at("export.druckmodus"), c.name);
        EXPECT_EQ(exports.getStringVariables().at("export.druckmodus.hinweis"), c.hinweis);
        EXPECT_EQ(host.zeilen(4).size() - fehlerVorher, c.fehler ? 1u : 0u) << c.modus;
    }
}

TEST_F(PrintVariables, VersionTextsAreShortened)
{
    const BaseFixation2 f;
    // The last comma-separated part is dropped and the others are joined by dots. A text without a
    // comma has nothing to drop and stays whole.
    EXPECT_EQ(f.transformFeldId("42, 3, 2, 0"), "42.3.2");
    EXPECT_EQ(f.transformFeldId("1, 0"), "1");
    EXPECT_EQ(f.transformFeldId("7"), "7");
    EXPECT_EQ(f.transformFeldId(""), "");
    // The prefix alone leaves an empty text. The comparison is case-sensitive, so "Check1" comes
    // back unchanged.
    EXPECT_EQ(f.stripCheckPrefix("check"), "");
    EXPECT_EQ(f.stripCheckPrefix("Check1"), "Check1");
}

TEST_F(PrintVariables, DeclarationOfAPeriodBefore2022)
{
    const auto exports = fixiere();
    EXPECT_EQ(exports.at("export.meta.datenuebermittlung.datum"), "15.06.2021");
    EXPECT_EQ(exports.at("export.meta.datenuebermittlung.zeit"), "12:30:00");
    EXPECT_EQ(exports.at("export.meta.ausfertigungsdatum"), "15.06.2021");
    EXPECT_EQ(exports.at("export.meta.programmversion"), "gedruckt mit OSKa-Print 1.0/ZARU_2021 42.3.2");
    EXPECT_EQ(exports.at("export.meta.veranlagungszeitraum"), "2021");
    EXPECT_EQ(exports.at("export.meta.veranlagungszeitraum.kurzform"), "21");
    EXPECT_EQ(exports.at("steuernummer_oder_ordnungsbegriff_seite1"), "Steuernummer 2801012345675");
    EXPECT_EQ(exports.at("export.meta.finanzamtname"), "2801");
    EXPECT_EQ(exports.at("export.steuerfall.istTestfall"), "nein");
    // Period and tax number run together without a separator: "2021" followed by "2801012345675".
    EXPECT_EQ(exports.at("oskaprint.output.filename"), "20212801012345675.pdf");
    // For 2021 no document type is exported at all; DocumentTypeFrom2022On covers the periods that
    // have one.
    EXPECT_EQ(exports.count("export.dokument.typ"), 0u);
    std::string signiert;
    // The signature flag goes to the globals, not to the exports.
    state.globals()->getStringVariable("export.steuerfall.istSigniert", signiert);
    EXPECT_EQ(signiert, "nein");
}

// A host converter that answers a failure and leaves part of a text behind.
class ScheiternderKonverter : public host::StandInKonverter {
public:
    int32_t convertSteuernummer(const std::string&, std::string& ergebnis) const override
    {
        // The partial text is set before the failure is returned, so a caller that looked only at
        // the text would print "28/010".
        ergebnis = "28/010";
        return 1;
    }
};

TEST_F(PrintVariables, ATaxNumberTheHostCannotConvertIsNotPrinted)
{
    ScheiternderKonverter scheiternd;
    genutzterKonverter = &scheiternd;
    const auto exports = fixiere();
    // The variable is missing altogether; not even the prefix is exported by itself.
    EXPECT_EQ(exports.count("steuernummer_oder_ordnungsbegriff_seite1"), 0u);
    EXPECT_EQ(exports.at("export.meta.veranlagungszeitraum"), "2021"); // the rest of the fixation ran
}

TEST_F(PrintVariables, TestMarkersAndTheProducerIdStaysOutOfInfoLines)
{
    // An empty marker and one made only of zeros both mean a real case, whatever the number of
    // zeros; "1" means a test case. The marker itself is exported unchanged.
    for (const auto& [merker, testfall] : std::vector<std::pair<std::string, std::string>>{
             {"", "nein"}, {"0", "nein"}, {"000000000", "nein"}, {"1", "ja"}}) {
        fall().testmerker = merker;
        fall().hersteller = "H-4711";
        const auto exports = fixiere();
        EXPECT_EQ(exports.at("export.steuerfall.istTestfall"), testfall) << merker;
        EXPECT_EQ(exports.at("datensatz.testmerker"), merker);
    }
    // Runs after all four fixations, so it searches the lines that each of them logged, on levels
    // 1 to 4.
    for (uint32_t level = 1; level <= 4; ++level)
        for (const std::string& zeile : host.zeilen(level))
            EXPECT_EQ(zeile.find("H-4711"), std::string::npos) << zeile;
}

TEST_F(PrintVariables, OperatingModeFromTheEngine)
{
    struct Case {
        const char* angabe;
        const char* modus;
    };
    // A null entry leaves the variable unset, which must give "client" just as "2" does. It has to
    // stay last, because the check after the loop looks at the most recent level 3 line.
    for (const Case& c : {Case{"1", "server"}, Case{"2", "client"}, Case{"x", "unbekannt"}, Case{nullptr, "client"}}) {
        // Without a new state the last case would still find the "x" that the third one set.
        FormatState neu;
        state = neu;
        if (c.angabe)
            state.globals()->setStringVariable("oska.betriebsmodus", c.angabe);
        fixiere();
        std::string modus;
        state.globals()->getStringVariable("export.oskaprint.betriebsmodus", modus);
        EXPECT_EQ(modus, c.modus) << (c.angabe ? c.angabe : "-");
    }
    const auto fehler = host.zeilen(4);
    // Only "x" may cause this error, hence exactly one over the four runs; the message reports it
    // as 0.
    EXPECT_EQ(std::count(fehler.begin(), fehler.end(), "Unbekannter Betriebsmodus von oskaprint: 0"), 1);
    EXPECT_EQ(host.zeilen(3).back(),
              "Betriebsmodus per Variable oska.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb");
}

TEST_F(PrintVariables, DebugVariablesOnlyUnderTheTemplatesExportNames)
{
    // Two debug fields: the first aims at a name declared below, the second at one that is not
    // declared but that the fixation exports itself.
    debugZiele = {{"OskaPrintDebugVariable.1", "export.steuernamen"},
                  {"OskaPrintDebugVariable.2", "export.steuerfall.istTestfall"}};
    const FixationArguments deklariert{"export.steuernamen", "export.meta.telenummer"};
    // In live mode the debug field has no effect, even though its target is declared.
    EXPECT_EQ(fixiere(2, deklariert).count("export.steuernamen"), 0u);
    // In debug mode the first goes through; the second names no declared export and is refused.
    const auto exports = fixiere(3, deklariert);
    EXPECT_EQ(exports.at("export.steuernamen"), "Wert von OskaPrintDebugVariable.1");
    // The refused variable keeps the value of the regular export, not "Wert von
    // OskaPrintDebugVariable.2".
    EXPECT_EQ(exports.at("export.steuerfall.istTestfall"), "nein");
    EXPECT_EQ(host.zeilen(3).back(),
              "Debug-Variable >export.steuerfall.istTestfall< ist keine Exportvariable der Druckvorlage - wird ignoriert");
}

TEST_F(PrintVariables, SignedDescriptionsAreSplitIntoSentencesForTheClosingGroup)
{
    SimplyTypedMap parameter, exports;
    parameter.setStringVariable("k", "S1. S2. S3");
    // The type is read from the export map, so it must be there before the call. The two calls in
    // this test differ only in this entry.
    exports.setStringVariable("export.dokument.typ", "KEeU");
    BaseFixation2().exportDokumentTyp(true, false, "l", "k", "", "", "", &parameter, &exports);
    const auto v = exports.getStringVariables();
    // Each sentence keeps its full stop and loses the blank after it. The last part needs no full
    // stop to count.
    EXPECT_EQ(v.at("export.block103031.beschreibung.1"), "S1.");
    EXPECT_EQ(v.at("export.block103031.beschreibung.2"), "S2.");
    EXPECT_EQ(v.at("export.block103031.beschreibung.3"), "S3");
    // Once the text is split, the unnumbered variable holds only a dash.
    EXPECT_EQ(v.at("export.block103031.beschreibung"), "-");

    SimplyTypedMap ke;
    ke.setStringVariable("export.dokument.typ", "KE");
    BaseFixation2().exportDokumentTyp(true, false, "l", "k", "", "", "", &parameter, &ke);
    EXPECT_EQ(ke.getStringVariables().at("export.block103031.beschreibung"), "S1. S2. S3");
}

TEST_F(PrintVariables, PeriodsThatAreNoYearEndTheFixation)
{
    block.setZeitraum("abcd");
    EXPECT_THROW(fixiere(), boost::bad_lexical_cast);
    std::string name;
    // The plugin name is already in the globals when the exception leaves the fixation, so it is
    // set before the period is converted.
    EXPECT_TRUE(state.globals()->getStringVariable("oska.print.PluginName", name));
}

TEST_F(PrintVariables, DocumentTypeFrom2022On)
{
    struct Case {
        bool berater, sendAuth, ohneDokumenttyp;
        const char* typ;
        const char* nachnameVariable;
    };
    // The last row sets both flags that lead to an FZD type, yet the type stays empty:
    // ohneDokumenttyp takes precedence. The surname goes to the ".ende" variable only for the FZD
    // types.
    const Case cases[] = {
        {true, false, false, "FZD", "export.mitwirkung.nachname.ende"},
        {false, true, false, "FZDoMStB", "export.mitwirkung.nachname.ende"},
        {false, false, false, "KE", "export.mitwirkung.nachname"},
        {true, true, true, "", "export.mitwirkung.nachname"},
    };
    for (const Case& c : cases) {
        // A new block drops the adviser field of the first case, but also everything the fixture's
        // constructor set; only the period is set again.
        yuq2::YUQEErklDaten neu;
        block = neu;
        block.setZeitraum("2022");
        // Without the form's metadata a field's first occurrence has two indices.
        if (c.berater)
            block.addWert(yuq2::YUQIdentifier("/ZARU/Steuerberater/Mitwirkung/E6000035", {1, 1}), "1");
        block.addWert(yuq2::YUQIdentifier("/ZARU/Steuerberater/Mitwirkung/Anfertigung/E6000028", {1, 1, 1, 1, 1}),
                      "Berater");
        fall().sendAuth = c.sendAuth;
        host.parameter().printParameters.ohneDokumenttyp = c.ohneDokumenttyp;
        parameterWerte["mitwirkung.berater"] = "StB";
        FormatState frisch;
        state = frisch;
        const auto exports = fixiere();
        EXPECT_EQ(exports.at("export.dokument.typ"), c.typ) << c.typ;
        EXPECT_EQ(exports.at(c.nachnameVariable), "Berater") << c.typ;
        // rfind with position 0 is a prefix test: "FZD" and "FZDoMStB" pass, "KE" and the empty
        // type do not.
        EXPECT_EQ(exports.count("export.mitwirkung.ende"), std::string(c.typ).rfind("FZD", 0) == 0 ? 1u : 0u) << c.typ;
        // This depends on the adviser field alone, so the last case exports it despite its empty
        // type.
        EXPECT_EQ(exports.count("export.mitwirkung.berater"), c.berater ? 1u : 0u) << c.typ;
    }
}

} // namespace
} // namespace oska::print2::businesslogic
