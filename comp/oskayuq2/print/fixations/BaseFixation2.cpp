/*
 * Fills the print variables that do not depend on the form. evaluate first fetches the data set
 * service, the print data and the global variables, throws a PrintException if one is missing, and
 * then runs the export steps in a fixed order. Signature and operating mode go to the globals and
 * keep a value already present; the other steps write to the exports map of this call. The
 * operations for tax office name, taxpayer names, document type, case subtype and file name are
 * not part of evaluate: ErklVorbereitung calls them afterwards on the same exports.
 */
#include "comp/oskayuq2/print/fixations/BaseFixation2.h"

#include <algorithm>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/payload/YUQDaten.h"
#include "comp/oskayuq2/print/fixations/PrintVariablen.h"
#include "host/print/iface/PrintException.h"
#include "host/print/iface/VariableNames.h"
#include "util/OskaDate.h"
#include "util/TextConversions.h"
#include "util/utf8str/Utf8Edit.h"
#include "util/utf8str/Utf8Search.h"

namespace oska::print2::businesslogic {

namespace iface = plugin2::iface;
using yuq2::logLine;
using yuq2::logText;

namespace {
// Also the last index of DRUCKMODI: exportDruckmodus uses it as the upper bound, so a further mode
// in the table needs that range test changed too.
constexpr int32_t DRUCKMODUS_DEBUG = 3;
const char* const QUELLE = "BaseFixation2";

// The first two texts are exported as they stand, so only fehler may be null.
struct Druckmodus {
    const char* name;
    const char* hinweis;
    const char* fehler;  // logged at level 4 when not null
};

// Print modes 0 to 3; any other is invalid.
const Druckmodus DRUCKMODI[] = {
    {"UNKNOWN", "Unbekannter Druckmodus", "Unbekannter Druckmodus"},
    {"PREVIEW", "*** Vorschau ***", nullptr},
    {"LIVE", " ", nullptr},
    {"DEBUG", "*** Debugversion ***", nullptr},
};
// Kept outside the table because no index leads to it; exportDruckmodus picks it for a number out
// of range.
const Druckmodus UNGUELTIG = {"UNGUELTIG", "Ungueltiger Druckmodus", "Ungueltiger Druckmodus"};
} // namespace

// Data and host context may each be null, and the result then is null as well. Callers test the
// result and mostly go on with an empty text.
const iface::ISteuerfall* steuerfallVon(const iface::IPrintDaten* daten)
{
    const iface::IPrintParameters* parameter = daten ? daten->getHostKontext() : nullptr;
    return parameter ? parameter->getSteuerfall() : nullptr;
}

// A null map is accepted too, so callers need not check parameters before reading an optional
// setting.
std::string textAus(const SimplyTypedMap* map, const std::string& name)
{
    std::string wert;
    if (map)
        map->getStringVariable(name, wert);
    return wert;
}

// The 0 for an unset mode is a valid table index: exportDruckmodus turns it into "UNKNOWN" and
// logs it as an error.
int32_t druckmodusAus(const FormatStateVariables& globals)
{
    int32_t modus = 0;
    return globals.getIntVariable(getOSKAPRINT2_CONTEXT_PRINT_MODE(), modus) ? modus : 0;
}

// The three checks stand before the first write, so when one of them throws, globals and exports
// are still untouched.
void BaseFixation2::evaluate(FormatState* state, FixationArguments arguments, SimplyTypedMap* parameters,
                             SimplyTypedMap* exports)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    if (!getDataSetService(state, service))
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", QUELLE, __LINE__);
    const iface::IPrintDaten* daten = service->getPrintDaten();
    if (!daten)
        throw PrintException("Keine Steuerfalldaten vorhanden. Besteht eine OSKaData Anbindung? Klasse nicht "
                             "funktionsfaehig - BaseFixation wird abgebrochen",
                             QUELLE, __LINE__);
    BaseIntrusivePtr<FormatStateVariables> globals;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, globals))
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", QUELLE, __LINE__);

    exportSignatur(globals, daten);
    exportTestmerker(service, exports);
    exportOperatingMode(state, globals);
    exportDruckVersion(daten, globals, parameters, exports);
    const iface::ISteuerfall* fall = steuerfallVon(daten);
    exportHashcode(fall ? fall->getHashcode() : std::string(), exports);
    exportUebermittlungszeitpunkt(daten, exports);
    // Both lists are handled alike except for the last flag, which is handed on to
    // exportDataField. Either list may be absent from the parameters.
    exportFeldvariablen(state, parameters, exports, "feldvariablen.feldids", false);
    exportFeldvariablen(state, parameters, exports, "feldvariablen.feldids.optional", true);
    exportDebugVariablen(state, exports, DEBUG_VARIABLEN_PREFIX, arguments);
    exportDruckmodus(druckmodusAus(*globals), exports);
    // Gives the variable a defined, empty value; ErklVorbereitung sets it again from its data
    // block once this method has returned.
    exports->setStringVariable(VAR_COPYRIGHT, "");
}

// Despite the name this returns whether the case is sent authenticated; the Versandart text is
// only logged. Null data throws, whereas data without a case counts as not authenticated.
bool BaseFixation2::getVersandart(const iface::IPrintDaten* daten)
{
    if (!daten) {
        logLine(4, "Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", QUELLE, __LINE__);
    }
    const iface::ISteuerfall* fall = steuerfallVon(daten);
    logText(1, "Steuerfall Versandart: ", fall ? fall->getVersandart() : std::string());
    return fall && fall->isSendAuth();
}

void BaseFixation2::exportSignatur(BaseIntrusivePtr<FormatStateVariables>& globals, const iface::IPrintDaten* daten)
{
    // Asked of a plain instance: an override in a derived class plays no part here.
    BaseFixation2 abfrage;
    // The qualified call also bypasses virtual dispatch. It comes before the check for an existing
    // value, so null data throws even when the variable is already set.
    const bool signiert = abfrage.BaseFixation2::getVersandart(daten);
    // The first decision stands: a value already in the globals is kept, whatever this case would
    // give, and signiert is then not used.
    if (globals->hasVariable(VAR_IST_SIGNIERT)) {
        std::string wert;
        globals->getStringVariable(VAR_IST_SIGNIERT, wert);
        logText(1, "Ausdruck gilt bereits als signiert: ", wert);
        return;
    }
    const iface::ISteuerfall* fall = steuerfallVon(daten);
    logText(1, "Steuerfall Versandart: ", fall ? fall->getVersandart() : std::string());
    globals->setStringVariable(VAR_IST_SIGNIERT, signiert ? JA : NEIN);
    logLine(1, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestmerker(BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service, SimplyTypedMap* exports)
{
    const iface::ISteuerfall* fall = steuerfallVon(service ? service->getPrintDaten() : nullptr);
    const std::string merker = fall ? fall->getTestmerker() : std::string();
    // The marker is exported unchanged, even when it is empty; only the yes/no variable below
    // interprets it.
    exports->setStringVariable(VAR_TESTMERKER, merker);
    logText(1, "Testmerker: ", merker);
    // The producer id is personal data: trace level only.
    logText(0, "Hersteller: ", fall ? fall->getHersteller() : std::string());
    // An empty marker, "0" and exactly nine zeros mean no test case. Any other text counts as one,
    // so "00" would make it a test case.
    const bool testfall = !merker.empty() && merker != "0" && merker != "000000000";
    logLine(1, testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exports->setStringVariable(VAR_IST_TESTFALL, testfall ? JA : NEIN);
}

void BaseFixation2::exportOperatingMode(FormatState* state, BaseIntrusivePtr<FormatStateVariables>& globals)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    // The presence of the service is a precondition of this step; its content plays no part in the
    // mode.
    if (!getDataSetService(state, service))
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", QUELLE,
                             __LINE__);
    // A mode already in the globals wins, and then neither extension hook is called again.
    if (globals->hasVariable(VAR_BETRIEBSMODUS))
        return;
    std::string angabe;
    // No setting at all is treated as client operation, including the client hook, and logged at
    // level 3. That differs from a setting with an unknown number, which gives
    // BETRIEBSMODUS_UNBEKANNT.
    if (!globals->getStringVariable(VAR_OSKA_BETRIEBSMODUS, angabe)) {
        logText(3, "Betriebsmodus per Variable ", VAR_OSKA_BETRIEBSMODUS, " NICHT angegeben - Annahme: Client - Betrieb");
        globals->setStringVariable(VAR_BETRIEBSMODUS, BETRIEBSMODUS_CLIENT);
        exportErweiterung1(globals);
        return;
    }
    // "1" gives server mode and calls exportErweiterung2, "2" gives client mode and calls
    // exportErweiterung1; note that the numbers cross. Any other number, such as 7, is stored as
    // unknown, logged at level 4 and calls no hook. Both hooks are empty in this class.
    const int32_t nummer = oska::util::toInt(angabe, 0);
    const std::string& modus = nummer == 1   ? BETRIEBSMODUS_SERVER
                               : nummer == 2 ? BETRIEBSMODUS_CLIENT
                                             : BETRIEBSMODUS_UNBEKANNT;
    if (modus == BETRIEBSMODUS_UNBEKANNT)
        logText(4, "Unbekannter Betriebsmodus von oskaprint: ", nummer);
    globals->setStringVariable(VAR_BETRIEBSMODUS, modus);
    logText(1, "OSKaPrint Betriebsmodus: ", modus);
    if (nummer == 1)
        exportErweiterung2(globals);
    else if (nummer == 2)
        exportErweiterung1(globals);
}

void BaseFixation2::exportDruckVersion(const iface::IPrintDaten* daten, BaseIntrusivePtr<FormatStateVariables>& globals,
                                       SimplyTypedMap*, SimplyTypedMap* exports)
{
    const iface::IPrintParameters* parameter = daten ? daten->getHostKontext() : nullptr;
    exports->setStringVariable(VAR_FUSSTEXT, parameter ? parameter->getFusstext() : std::string());
    std::string druckVersion, pluginName, pluginVersion;
    globals->getStringVariable("oska.print.oskaPrintVersion", druckVersion);
    globals->getStringVariable("oska.print.PluginName", pluginName);
    globals->getStringVariable("oska.print.PluginVersion", pluginVersion);
    // With the versions "12,3,0,1" and "2,0,1,7" and the plug-in name "checkABC" the line reads
    // "gedruckt mit OSKa-Print 12.3.0/ABC 2.0.1". A global that is not set leaves its place empty.
    exports->setStringVariable(VAR_PROGRAMMVERSION, "gedruckt mit OSKa-Print " + transformFeldId(druckVersion) + "/" +
                                                        stripCheckPrefix(pluginName) + " " +
                                                        transformFeldId(pluginVersion));
}

// Used here for version numbers: drops the part from the last comma on, turns the other commas
// into dots and removes spaces.
std::string BaseFixation2::transformFeldId(const std::string& text) const
{
    // Without a comma rfind returns npos, the largest size_t, so min picks the text length and
    // nothing is cut. "12, 3, 0, 1" is cut to "12, 3, 0" and ends as "12.3.0".
    std::string t = text.substr(0, std::min(text.size(), text.rfind(',')));
    t = oska::util::utf8str::replaceAll(t, ",", ".");
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}

std::string BaseFixation2::stripCheckPrefix(const std::string& text) const
{
    // 5 is the length of "check"; the two must change together.
    return oska::util::utf8str::startsWith(text, "check") ? text.substr(5) : text;
}

void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap* exports)
{
    // Without a hash code the variable stays unset rather than empty, so the two cases can be told
    // apart in the exports.
    if (!hashcode.empty())
        exports->setStringVariable(VAR_HASHCODE, hashcode);
}

void BaseFixation2::exportUebermittlungszeitpunkt(const iface::IPrintDaten* daten, SimplyTypedMap* exports)
{
    if (!daten) {
        logLine(4, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const iface::ISteuerfall* fall = steuerfallVon(daten);
    const std::string zeitpunkt = fall ? fall->getUebermittlungszeitpunkt() : std::string();
    // Both variables stay unset here. ErklVorbereitung reads the missing date as empty and takes
    // the local date as the date of issue instead.
    if (zeitpunkt.empty()) {
        logLine(1, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    oska::util::OskaDate datum;
    oska::util::OskaDate::parse(zeitpunkt, datum);
    // Date and time are separate variables, for example "05.03.2024" and "14:07:09"; each is
    // written only if its text is not empty.
    if (const std::string tag = datum.format("%d.%m.%Y"); !tag.empty())
        exports->setStringVariable(VAR_UEBERMITTLUNG_DATUM, tag);
    if (const std::string zeit = datum.format("%H:%M:%S"); !zeit.empty())
        exports->setStringVariable(VAR_UEBERMITTLUNG_ZEIT, zeit);
}

void BaseFixation2::exportFeldvariablen(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                        const std::string& listenVariable, bool optional)
{
    std::string liste;
    if (!parameters || !parameters->getStringVariable(listenVariable, liste))
        return;
    // The prefix goes in front of the export name only, not of the field looked up: with prefix
    // "feld." and the list "0100001,0100002" the fields are exported as "feld.0100001" and
    // "feld.0100002".
    const std::string prefix = textAus(parameters, "prefix.feldvariablen");
    for (const std::string& feldId : PrintUtil_splitStringX(liste, ","))
        exportDataField(state, feldId, exports, prefix + feldId, optional, "");
}

// Lets the payload set print variables for debugging. Unlike evaluate, it returns quietly when
// service, data or globals are missing.
void BaseFixation2::exportDebugVariablen(FormatState* state, SimplyTypedMap* exports, const std::string& prefix,
                                         const FixationArguments& exportNamen)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    if (!getDataSetService(state, service))
        return;
    if (!service->getPrintDaten()) {
        logLine(4, "Keine Steuerfalldaten vorhanden. Besteht eine OSKaData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    BaseIntrusivePtr<FormatStateVariables> globals;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, globals))
        return;
    // Must stay ahead of the loop: outside debug mode no payload field may set a variable by name.
    if (druckmodusAus(*globals) != DRUCKMODUS_DEBUG) {
        logLine(1, "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< "
                   "moeglich ist!");
        return;
    }
    // Fields are numbered from 1 without gaps: prefix.1, prefix.2 and so on. The first number
    // without a field ends the loop, so with 1, 2 and 4 present, 4 is never read. Fields rejected
    // below are only skipped.
    for (unsigned int i = 1;; ++i) {
        BaseIntrusivePtr<DataField> feld;
        if (!service->getDataField(prefix + "." + oska::util::toString(i), feld))
            return;
        const auto* itemFeld = dynamic_cast<const DataItemDataField*>(feld.get());
        if (!itemFeld) {
            logLine(4, "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen "
                       "Data API benutzt werden!");
            continue;
        }
        BaseIntrusivePtr<AbstractDataItem> item;
        itemFeld->getDataItem(item);
        std::string variable;
        // The item's property, named like the prefix itself, holds the name of the variable to
        // set; the field's own value becomes its content.
        if (!item || !item->getProperty(prefix, variable)) {
            logText(4, "Bei Feld mit ID >", prefix, "< ist die Eigenschaft >",
                    item ? item->getDescriptor().getName() : std::string(),
                    "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
            continue;
        }
        // The payload names the variable: only the template's declared exports may be written.
        if (std::find(exportNamen.begin(), exportNamen.end(), variable) == exportNamen.end()) {
            logText(3, "Debug-Variable >", variable, "< ist keine Exportvariable der Druckvorlage - wird ignoriert");
            continue;
        }
        exports->setStringVariable(variable, feld->getWert());
    }
}

void BaseFixation2::exportDruckmodus(int32_t druckmodus, SimplyTypedMap* exports)
{
    // The range test guards the array access: 3 selects "DEBUG", while 4 or -1 selects UNGUELTIG.
    const Druckmodus& modus =
        druckmodus >= 0 && druckmodus <= DRUCKMODUS_DEBUG ? DRUCKMODI[druckmodus] : UNGUELTIG;
    exports->setStringVariable(VAR_DRUCKMODUS, modus.name);
    exports->setStringVariable(VAR_DRUCKMODUS_HINWEIS, modus.hinweis);
    if (modus.fehler)
        logLine(4, modus.fehler);
}

void BaseFixation2::exportFinanzamtname(const iface::IPrintDaten* daten, SimplyTypedMap* exports)
{
    if (!daten) {
        logLine(4, "Steuerfall ist nicht gesetzt!");
        return;
    }
    // The cast gives null both for a missing block and for one of another type; either way the
    // variable stays unset.
    const auto* block = dynamic_cast<const yuq2::YUQDaten*>(daten->getNutzdatenblock());
    if (!block) {
        logLine(4, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const std::string nummer = block->getEmpfaenger();
    std::string zeile1, zeile2, zeile3, zeile4, zeile5;
    const iface::IHostKonverter* konverter = daten->getHostKonverter();
    // The name is looked up only for receiver id "F" and with a converter at hand; 0 means
    // success. Of the five lines just the first two are used, joined by a space. In every other
    // case the bare number is exported, so the printout still identifies the office.
    if (block->getEmpfaengerId() == "F" && konverter &&
        konverter->getFinanzamtsname(nummer, zeile1, zeile2, zeile3, zeile4, zeile5, false) == 0) {
        exports->setStringVariable("export.meta.finanzamtname", zeile2.empty() ? zeile1 : zeile1 + " " + zeile2);
        return;
    }
    logText(4, "Kann Namen fuer Finanzamt mit Nr=", nummer, " nicht ermitteln - vermerke Nummer");
    exports->setStringVariable("export.meta.finanzamtname", nummer);
}

// Builds one line of names. The parameters hold field ids, not names; the values come from the
// data set. Field values "Muster", "Max", "Muster" and "Eva" give "Muster Max und Muster Eva".
void BaseFixation2::exportSteuernamen(BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service, SimplyTypedMap* parameters,
                                      SimplyTypedMap* exports)
{
    const std::string nachname1 = textAus(parameters, PARAM_STPFL1_NACHNAME);
    const std::string vorname1 = textAus(parameters, PARAM_STPFL1_VORNAME);
    const std::string nachname2 = textAus(parameters, PARAM_STPFL2_NACHNAME);
    const std::string vorname2 = textAus(parameters, PARAM_STPFL2_VORNAME);
    // With neither id configured for the first person the template wants no names, so nothing is
    // exported or logged, even if ids for the second person exist.
    if (nachname1.empty() && vorname1.empty())
        return;
    // False means there is no id, no service or no such field. wert then still holds the previous
    // value, so callers may use it only after true.
    auto wertVon = [&](const std::string& id, std::string& wert) {
        BaseIntrusivePtr<DataField> feld;
        if (id.empty() || !service || !service->getDataField(id, feld))
            return false;
        wert = feld->getWert();
        return true;
    };
    std::string namen, wert;
    if (wertVon(nachname1, wert))
        namen += wert;
    if (wertVon(vorname1, wert))
        namen += " " + wert;
    // Trimming comes before the empty test: a first name alone would otherwise start with the
    // joining space.
    namen = oska::util::utf8str::trimString(namen, TRIM_ZEICHEN);
    const std::string optional = textAus(parameters, PARAM_NAME_OPTIONAL);
    if (namen.empty()) {
        // Only names marked optional are exported as empty text; otherwise the gap is logged and
        // the variable stays unset.
        if (optional == JA) {
            exports->setStringVariable("export.steuernamen", "");
            return;
        }
        logText(4, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nachname1, "< oder >", vorname1,
                "< muss im Nutzdatensatz vorhanden sein.");
        return;
    }
    // The flag adds " und" just once, before whichever field of the second person is found first,
    // so a lone surname or first name works as well.
    bool und = false;
    for (const std::string* id : {&nachname2, &vorname2}) {
        if (!wertVon(*id, wert))
            continue;
        if (!und)
            namen += " und";
        und = true;
        namen += " " + wert;
    }
    exports->setStringVariable("export.steuernamen", oska::util::utf8str::trimString(namen, TRIM_ZEICHEN));
}

void BaseFixation2::setUnterfallart(const std::string& unterfallart, SimplyTypedMap* exports)
{
    exports->setStringVariable(VAR_UNTERFALLART, unterfallart);
}

void BaseFixation2::exportDokumentTyp(bool signiert, bool langform, const std::string& key1031Lang,
                                      const std::string& key1031Kurz, const std::string& key1030Lang,
                                      const std::string& key1030Kurz, const std::string& key1030Unterschriftlinie,
                                      SimplyTypedMap* parameters, SimplyTypedMap* exports)
{
    // Read from exports, so the document type must have been set there before this call; an unset
    // type reads as empty text.
    const std::string typ = textAus(exports, VAR_DOKUMENT_TYP);
    const std::string beschreibungsVariable = "export.block103031.beschreibung";
    // Unsigned prints take the 1030 texts and get a signature line. Signed ones take the 1031
    // texts and leave the signature line variable unset.
    if (!signiert) {
        exports->setStringVariable(beschreibungsVariable,
                                   textAus(parameters, langform ? key1030Lang : key1030Kurz));
        exports->setStringVariable("export.block1030.unterschriftlinie",
                                   textAus(parameters, key1030Unterschriftlinie));
        return;
    }
    const std::string beschreibung = textAus(parameters, langform ? key1031Lang : key1031Kurz);
    if (!istAbschlussDokumenttyp(typ)) {
        exports->setStringVariable(beschreibungsVariable, beschreibung);
        return;
    }
    // For closing document types each sentence gets its own numbered variable. "A. B. C" is cut
    // after each full stop: "A." goes to .1, "B." to .2, and the rest, "C", to .3 after the loop.
    // The space between sentences is dropped by the step of 2.
    std::size_t position = 0;
    unsigned int satz = 0;
    for (std::size_t ende; (ende = beschreibung.find(". ", position)) != std::string::npos; position = ende + 2)
        exports->setStringVariable(beschreibungsVariable + "." + oska::util::toString(++satz),
                                   beschreibung.substr(position, ende + 1 - position));
    exports->setStringVariable(beschreibungsVariable + "." + oska::util::toString(++satz), beschreibung.substr(position));
    // The unnumbered variable is still set, to "-", since the text is now in the numbered ones.
    exports->setStringVariable(beschreibungsVariable, "-");
}

// Prefix "2023", case id "K1" and suffix "123_45" give "2023K1123_45.pdf", or
// "2023K1123_45_Preview.pdf" for a preview. No separator is added between the parts, so the caller
// must put it into prefix or suffix.
void BaseFixation2::buildOutputFileName(const iface::IPrintParameters* parameter, const std::string& prefix,
                                        const std::string& suffix, SimplyTypedMap* exports)
{
    const iface::ISteuerfall* fall = parameter ? parameter->getSteuerfall() : nullptr;
    std::string name = prefix + (fall ? fall->getKennung() : std::string()) + suffix;
    if (parameter && parameter->istVorschau())
        name += "_Preview";
    exports->setStringVariable("oskaprint.output.filename", name + ".pdf");
}

} // namespace oska::print2::businesslogic
