#include "comp/oskayuq2/print/fixations/ErklVorbereitung.h"

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/print/fixations/BaseFixation2.h"
#include "comp/oskayuq2/print/fixations/PrintVariablen.h"
#include "util/OskaDate.h"
#include "util/utf8str/NumberText.h"
#include "util/utf8str/Utf8Edit.h"

namespace oska::print2 {

namespace iface = plugin2::iface;
using namespace businesslogic;
using yuq2::logLine;
using yuq2::logText;

namespace {

// Null when the block is absent or of another type; callers must check before use.
const yuq2::YUQErklDaten* erklaerungVon(const iface::IPrintDaten& daten)
{
    return dynamic_cast<const yuq2::YUQErklDaten*>(daten.getNutzdatenblock());
}

// The reference line in its three places. The fields are filled by position in the schreibe calls
// below, so their order must not change.
struct Ordnungszeilen {
    std::string seite1, seite1Sb, seite2ff;
};

void schreibe(const Ordnungszeilen& z, SimplyTypedMap* exports)
{
    exports->setStringVariable("steuernummer_oder_ordnungsbegriff_seite1", z.seite1);
    exports->setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", z.seite1Sb);
    exports->setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", z.seite2ff);
}

} // namespace

void ErklVorbereitung::evaluate(FormatState* state, FixationArguments arguments, SimplyTypedMap* parameters,
                                SimplyTypedMap* exports)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    // A missing service ends the preparation without a log entry; BaseFixation2 would throw in the
    // same situation.
    if (!getDataSetService(state, service))
        return;
    const iface::IPrintDaten* daten = service->getPrintDaten();
    if (!daten) {
        logLine(4, "Keine Steuerfalldaten vorhanden. Besteht eine OSKaData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    const yuq2::YUQErklDaten* block = erklaerungVon(*daten);
    // Tested before the general exports run, so data in another format leaves the exports
    // untouched.
    if (!block) {
        logLine(4, "Steuerfalldaten liegen in einem unbekannten Format vor");
        return;
    }
    // A local object is enough: its results lie in globals and exports, not in the object.
    BaseFixation2 allgemein;
    allgemein.evaluate(state, arguments, parameters, exports);
    allgemein.exportFinanzamtname(daten, exports);
    allgemein.exportSteuernamen(service, parameters, exports);
    allgemein.setUnterfallart(block->getUnterfallart(), exports);

    // Must follow allgemein.evaluate, which writes this variable from the transmission time. An
    // untransmitted case has none and gets today's local date.
    std::string datum = textAus(exports, VAR_UEBERMITTLUNG_DATUM);
    if (datum.empty()) {
        logLine(2, "Lokale Rechnerzeit ermitteln.");
        datum = oska::util::OskaDate().format("%d.%m.%Y");
    }
    exports->setStringVariable("export.meta.ausfertigungsdatum", datum);

    std::string bescheidFeld;
    // The long form applies if the block says "ja" or "1", or if field 0100076 holds "1". The
    // field is read only when the block has not already decided it.
    const bool langform = block->getBescheid() == "ja" || block->getBescheid() == "1" ||
                          (leseDatenfeldWert(state, "0100076", bescheidFeld) && bescheidFeld == "1");
    const iface::ISteuerfall* fall = steuerfallVon(daten);
    allgemein.exportDokumentTyp(fall && fall->isSendAuth(), langform, "1031_lang", "1031_kurz", "1030_lang",
                                "1030_kurz", "1030_unterschriftlinie", parameters, exports);
    exportOrdnungsbegriff(*service, *daten, parameters, exports);
    exports->setStringVariable("export.meta.telenummer", block->getTeleNummer());
    exports->setStringVariable("export.meta.vorgang", block->getVorgang());
    exportZeitraum(block->getZeitraum(), exports);
    exportMitwirkungTelefon(*service, parameters, exports);
    exports->setStringVariable(VAR_COPYRIGHT, block->getCopyright());
    exportAusgabedateiname(daten->getHostKontext(), *block, exports);
}

// Fills the three reference lines according to the kind of number in the block. When the kind is
// unknown or a conversion reports an error, none of the three is written.
void ErklVorbereitung::exportOrdnungsbegriff(const DataSetServiceOSKaDataImpl&, const iface::IPrintDaten& daten,
                                             SimplyTypedMap* parameters, SimplyTypedMap* exports)
{
    const yuq2::YUQErklDaten* block = erklaerungVon(daten);
    if (!block) {
        logLine(4, "Steuerfalldaten liegen in einem unbekannten Format vor");
        return;
    }
    const iface::IHostKonverter* konverter = daten.getHostKonverter();
    const std::string art = block->getOrdNrArt();
    if (art == "S") {
        std::string umgewandelt;
        // A number the host cannot convert is not printed, as the file reference below is not.
        if (konverter && konverter->convertSteuernummer(block->getStNr(), umgewandelt) != 0) {
            logLine(4, "convertSteuernummer: ");
            return;
        }
        // All three places show the same text: prefix "St.-Nr. " and the converted "12/345/67890"
        // give "St.-Nr. 12/345/67890".
        const std::string t = oska::util::utf8str::trimString(textAus(parameters, "prefix.steuernummer") + umgewandelt,
                                                        TRIM_ZEICHEN);
        schreibe({t, t, t}, exports);
    } else if (art == "O") {
        const std::string p = textAus(parameters, "prefix.ordnungsbegriff");
        const std::string text = textAus(parameters, "ordnungsbegriff.text.stb_erste_seite_druck");
        // The template may replace the number on the first page: with prefix "Nr. ", text "siehe
        // Anlage" and number 4711, page one shows "Nr. siehe Anlage" and the following pages "Nr.
        // 4711". The middle line is a single blank.
        schreibe({p + (text.empty() ? block->getStNr() : text), " ", p + block->getStNr()}, exports);
    } else if (art == "A") {
        const yuq2::YUQIdentifier id("/Vorsatz/Aktenzeichen", true);
        std::string umgewandelt;
        // The file reference is read from the payload by its path and needs the converter; the
        // unconverted value is never printed.
        if (!konverter || konverter->convertToBescheidEWAz(block->getWert(&id), umgewandelt) != 0) {
            logLine(4, "convertToBescheidEWAz: ");
            return;
        }
        const std::string a = "Aktenzeichen: " + umgewandelt;
        schreibe({a, a, a}, exports);
    } else {
        logLine(4, "Weder Steuernummer oder Einheitswert-Aktenzeichen noch Ordnungsbegriff sind verfuegbar!");
    }
}

void ErklVorbereitung::exportZeitraum(const std::string& zeitraum, SimplyTypedMap* exports)
{
    exports->setStringVariable(VAR_VERANLAGUNGSZEITRAUM, zeitraum);
    // Takes the third and fourth characters, so "2023" gives "23".
    exports->setStringVariable("export.meta.veranlagungszeitraum.kurzform", zeitraum.substr(2, 2));
}

void ErklVorbereitung::exportMitwirkungTelefon(const DataSetServiceOSKaDataImpl& service, SimplyTypedMap* parameters,
                                               SimplyTypedMap* exports)
{
    std::string feldId;
    BaseIntrusivePtr<DataField> feld;
    // The first two tests guard the lookup: without parameters or a configured field id the
    // service is not asked, and the log line shows an empty id.
    if (!parameters || !parameters->getStringVariable("mitwirkung.telefon.feldid", feldId) ||
        !service.getDataField(feldId, feld)) {
        logText(1, "Daten für das Feld ", feldId, " (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.");
        return;
    }
    const std::string prefix = textAus(parameters, "mitwirkung.telefon.prefixWennNumerisch");
    const std::string wert = feld->getWert();
    // Closing document types use a variable of their own, so the number lands in just one of the
    // two.
    const std::string variable = istAbschlussDokumenttyp(textAus(exports, VAR_DOKUMENT_TYP))
                                     ? "export.mitwirkung.aufbereiteteTelefonNr.ende"
                                     : "export.mitwirkung.aufbereiteteTelefonNr";
    // Only a purely numeric value gets the prefix: with "Tel. ", 0301234 becomes "Tel. 0301234",
    // while "030/1234" is exported as entered.
    const bool mitPrefix = !prefix.empty() && oska::util::utf8str::isInteger(wert);
    exports->setStringVariable(variable, mitPrefix ? prefix + wert : wert);
}

// Returns true for a field that exists but is empty; on false wert is left unchanged.
bool ErklVorbereitung::leseDatenfeldWert(FormatState* state, const std::string& feldId, std::string& wert)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    BaseIntrusivePtr<DataField> feld;
    if (!findDataSetService(state, service) || !service->getDataField(feldId, feld))
        return false;
    wert = feld->getWert();
    return true;
}

void ErklVorbereitung::exportAusgabedateiname(const iface::IPrintParameters* parameter, const yuq2::YUQErklDaten& block,
                                              SimplyTypedMap* exports)
{
    // Empty ids are left out together with their underscore: number 123 with ids 45 and 67 gives
    // "123_45_67", with only the second id "123_67".
    std::string suffix = block.getStNr();
    if (const std::string id = block.getID(); !id.empty())
        suffix += "_" + id;
    if (const std::string id = block.getIDEhefrau(); !id.empty())
        suffix += "_" + id;
    BaseFixation2 dateiname;
    dateiname.buildOutputFileName(parameter, block.getZeitraum(), suffix, exports);
}

} // namespace oska::print2
