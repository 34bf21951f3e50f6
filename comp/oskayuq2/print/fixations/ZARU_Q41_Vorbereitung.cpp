/*
 * Prepares the export variables of a ZARU print from the payload block and the host's print
 * parameters. The period decides the path: up to 2021 the general declaration preparation runs
 * first and the preparer's fields follow under one set of names. From 2022 on a document type is
 * worked out first, it selects the names under which the preparer's fields are exported, and the
 * general preparation runs last. Without a data-set service, print data or a block of the expected
 * class, evaluate returns early and exports nothing.
 */
#include <boost/lexical_cast.hpp>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/print/fixations/BaseFixation2.h"
#include "comp/oskayuq2/print/fixations/ErklVorbereitung.h"
#include "comp/oskayuq2/print/fixations/PrintVariablen.h"
#include "util/Version.h"

namespace oska::zaru_q41 {

using namespace print2;
using namespace print2::businesslogic;
using yuq2::logLine;

namespace {

// Compared with "<", so 2021 still takes the old path and 2022 is the first year on the new one.
constexpr int32_t ERSTES_JAHR_MIT_DOKUMENTTYP = 2022;

// One preparer field with its two possible export names. A print uses one column for the whole
// table, so the names of the other column are not set from here.
struct Mitwirkungsfeld {
    const char* feldId;
    const char* abschluss;  // name in the closing group
    const char* sonst;      // name for the other document types
};

// The preparer's fields of periods from 2022 on.
const Mitwirkungsfeld MITWIRKUNG_AB_2022[] = {
    {"/ZARU/Steuerberater/Mitwirkung/Anfertigung/E6000028", "export.mitwirkung.nachname.ende", "export.mitwirkung.nachname"},
    {"/ZARU/Steuerberater/Mitwirkung/Anfertigung/E6000029", "export.mitwirkung.vorname.ende", "export.mitwirkung.vorname"},
    {"/ZARU/Steuerberater/Mitwirkung/Anfertigung/E6000030", "export.mitwirkung.strasse.ende", "export.mitwirkung.strasse"},
    {"/ZARU/Steuerberater/Mitwirkung/Anfertigung/E6000031", "export.mitwirkung.ort.ende", "export.mitwirkung.ort"},
    {"/ZARU/Steuerberater/Mitwirkung/Anfertigung/E6000032", "export.mitwirkung.freitext.ende", "export.mitwirkung.freitext"},
    {"/ZARU/Steuerberater/Mitwirkung/Anfertigung/E6000034", "export.mitwirkung.bearbeiterk.ende", "export.mitwirkung.bearbeiterk"},
    {"/ZARU/Steuerberater/Mitwirkung/Anfertigung/E6000022", "export.mitwirkung.mandantennummer.ende", "export.mitwirkung.mandantennummer"},
};

// The preparer's fields of earlier periods.
const std::pair<const char*, const char*> MITWIRKUNG_BIS_2021[] = {
    {"/ZARU/Mitwirkung/E6000028", "export.mitwirkung.nachname"},
    {"/ZARU/Mitwirkung/E6000029", "export.mitwirkung.vorname"},
    {"/ZARU/Mitwirkung/E6000030", "export.mitwirkung.strasse"},
    {"/ZARU/Mitwirkung/E6000031", "export.mitwirkung.ort"},
    {"/ZARU/Mitwirkung/E6000032", "export.mitwirkung.freitext"},
};

} // namespace

void ZARU_Q41_Vorbereitung::evaluate(FormatState* state, FixationArguments arguments, SimplyTypedMap* parameters,
                                     SimplyTypedMap* exports)
{
    const yuq2::MethodTrace trace(1, "oska::zaru_q41::ZARU_Q41_Vorbereitung::evaluate");
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    if (!getDataSetService(state, service))
        return;
    BaseIntrusivePtr<FormatStateVariables> globals;
    // A missing global scope costs just the plugin name and version; the exports below do not
    // depend on it.
    if (getVariables(state, FormatState::SCOPE_GLOBAL, globals)) {
        globals->setStringVariable("oska.print.PluginName", "checkZARU_2021");
        globals->setStringVariable("oska.print.PluginVersion", oska::util::getProductVersionText());
    }
    plugin2::iface::IPrintDaten* daten = service->getPrintDaten();
    if (!daten) {
        logLine(4, "Keine Steuerfalldaten vorhanden. Besteht eine OSKaData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    // The cast gives null both for a missing block and for one of another class, so the two cases
    // share one exit.
    const auto* block = dynamic_cast<const yuq2::YUQErklDaten*>(daten->getNutzdatenblock());
    if (!block) {
        logLine(4, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    // Throws boost::bad_lexical_cast when the period is not a plain whole number, and nothing in
    // this method catches it.
    const int32_t jahr = boost::lexical_cast<int32_t>(block->getZeitraum());
    ErklVorbereitung erklaerung;
    if (jahr < ERSTES_JAHR_MIT_DOKUMENTTYP) {
        erklaerung.evaluate(state, arguments, parameters, exports);
        for (const auto& [feldId, variable] : MITWIRKUNG_BIS_2021)
            exportDataField(state, feldId, exports, variable, true, "");
        return;
    }

    bool berater = false;
    std::shared_ptr<plugin2::iface::IPrintDatenIterator> it;
    // The iterator is read only after the lookup has succeeded; the exact text "1" marks the
    // preparer case, any other value counts as no.
    if (daten->getFeldIterator("/ZARU/Steuerberater/Mitwirkung/E6000035", it) && it->getWert() == "1") {
        berater = true;
        exports->setStringVariable("export.mitwirkung.berater", textAus(parameters, "mitwirkung.berater"));
    }
    const plugin2::iface::IPrintParameters* parameter = daten->getHostKontext();
    const plugin2::iface::ISteuerfall* fall = parameter ? parameter->getSteuerfall() : nullptr;
    // The order of the tests is the precedence. A print without document type beats the preparer
    // mark, which beats isSendAuth: with both of the latter set the type is FZD, not FZDoMStB. KE
    // remains when none applies, also when there are no print parameters. Both closing branches
    // suppress the SbKz, the other two leave it alone.
    std::string typ = DOKTYP_KE;
    if (parameter && parameter->isOhneDokumenttyp()) {
        typ.clear();
    } else if (berater) {
        typ = DOKTYP_FZD;
        daten->setSbKzUnterdrueckt(true);
    } else if (fall && fall->isSendAuth()) {
        daten->setSbKzUnterdrueckt(true);
        typ = DOKTYP_FZD_OHNE_MSTB;
    }
    // Set in either case, so that the template finds the variable; with the preparer mark it is
    // empty.
    exports->setStringVariable("export.block103031.beschreibung.zusatz",
                               berater ? std::string() : textAus(parameters, "block103031_beschreibung_zusatz"));
    exports->setStringVariable(VAR_DOKUMENT_TYP, typ);
    if (istAbschlussDokumenttyp(typ)) {
        bool exportiert = false;
        for (const Mitwirkungsfeld& f : MITWIRKUNG_AB_2022)
            exportiert = exportDataField(state, f.feldId, exports, f.abschluss, true, "") || exportiert;
        // FZD shows the closing part even with no preparer field filled in; FZDoMStB needs at
        // least one successful export.
        if (typ == DOKTYP_FZD || exportiert)
            exports->setStringVariable("export.mitwirkung.ende", JA);
    } else {
        for (const Mitwirkungsfeld& f : MITWIRKUNG_AB_2022)
            exportDataField(state, f.feldId, exports, f.sonst, true, "");
    }
    erklaerung.evaluate(state, arguments, parameters, exports);
}

} // namespace oska::zaru_q41
