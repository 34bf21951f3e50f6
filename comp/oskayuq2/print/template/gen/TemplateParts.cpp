/*
 * Holds the parts of the print template that do not depend on the form's metadata, as constant
 * tables. Each function builds its table on the first call and afterwards returns a reference to
 * the same object. The generator writes the entries in the order given here. The tables refer to
 * each other by plain strings, and nothing checks them at build time: a layout named by an
 * alternative in bedingteVorlagen() has to be listed in vorlagen().
 */
#include "comp/oskayuq2/print/template/gen/TemplateParts.h"

namespace oska::yuq2::templategen {

// In each row the class name is the element name with "XML" in front. HaruDruckText is the element
// that the generator puts into every plain layout, so its row has to stay.
const Paare& registrierklassen()
{
    static const Paare k = {
        {"XMLHaruDruckText", "HaruDruckText"},         {"XMLHaruDruckTextFrei", "HaruDruckTextFrei"},
        {"XMLHaruDruckZeile", "HaruDruckZeile"},       {"XMLHaruLaufdatenbereich", "HaruLaufdatenbereich"},
        {"XMLHaruDruckRechteck", "HaruDruckRechteck"}, {"XMLHaruDruckLinie", "HaruDruckLinie"},
        {"XMLHaruDruckTrennlinie", "HaruDruckTrennlinie"}, {"XMLHaruErstelleDokument", "HaruErstelleDokument"},
        {"XMLHaruTabellenZeile", "HaruTabellenZeile"}, {"XMLHaruDruckSpalte", "HaruDruckSpalte"},
        {"XMLHaruDruckSpalteDef", "HaruDruckSpalteDef"},
    };
    return k;
}

// The names go into one comma-separated attribute without escaping, so they must hold neither
// commas nor markup characters. Several of them, such as export.meta.telenummer, are also tested
// by conditions in bedingteVorlagen() and need the same spelling there.
const std::vector<std::string>& exportvariablen()
{
    static const std::vector<std::string> v = {
        "export.meta.programmversion", "steuernummer_oder_ordnungsbegriff_seite1",
        "steuernummer_oder_ordnungsbegriff_seite1_sb", "steuernummer_oder_ordnungsbegriff_seite2ff",
        "export.steuernamen", "export.meta.telenummer", "export.meta.copyright", "export.meta.veranlagungszeitraum",
        "export.meta.unterfallart", "export.meta.veranlagungszeitraum.kurzform", "export.meta.vorgang",
        "export.meta.finanzamtname", "export.block103031.beschreibung",
    };
    return v;
}

// Values of the feldid entries are full field paths and have to follow the form's metadata when a
// field moves. The blank at the end of prefixes such as "Steuernummer " is part of the value,
// since it separates the prefix from what comes after it.
const Paare& fixierungsparameter()
{
    static const Paare p = {
        {"1031_kurz", "Die Daten wurden authentifiziert uebermittelt; eine Unterschrift ist nicht erforderlich. "
                      "Bitte bewahren Sie diesen Ausdruck fuer Ihre Unterlagen auf."},
        {"feldid.stpfl1.vorname", "/ZARU/Allg/E6000011"},
        {"feldid.stpfl1.nachname", "/ZARU/Allg/E6000016"},
        {"prefix.steuernummer", "Steuernummer "},
        {"prefix.ordnungsbegriff", "Ordnungsbegriff "},
        {"prefix.programmversion", "gedruckt mit SORVIK:"},
        {"schluesselbereich.prefixFuerSteuerIds", "ID: "},
        {"mitwirkung.telefon.feldid", "/ZARU/Mitwirkung/E6000033"},
        {"mitwirkung.telefon.prefixWennNumerisch", "Telefon: "},
    };
    return p;
}

const Paare& globaleVariablen()
{
    // Has to be initialised before the table below, which copies it twice into k_endeAusdruck: 59
    // dashes, two blanks, 18 characters of text, two blanks and 59 dashes make a line of 140
    // characters.
    static const std::string striche(59, '-');
    // The umlauts reach the template as they are encoded here, and its XML declaration says UTF-8,
    // so this source has to stay UTF-8. The doubled backslash before ${haru.seitennummer} and
    // ${haru.seitengesamt} leaves one backslash in the output, which sets these page counters
    // apart from the ${export...} placeholders. The value "2" for erstesFeldImBlock is the spacing
    // that the main attendant puts before the first field of a block.
    static const Paare g = {
        {"k_leer", " "},
        {"layout.pdf.zeilenabstand.erstesFeldImBlock", "2"},
        {"k_druckmodus_hinweis", "${export.druckmodus.hinweis}"},
        {"k_testfall_hinweis", "*** Testfall ***"},
        {"k_testplugin_hinweis", "*** Nur Testfälle erlaubt ***"},
        {"k_spiegelstrich", "- "},
        {"k_nichtFA_hinweis", "Für Ihre Unterlagen"},
        {"k_vorschau_hinweis", "-- Vorschau - Vorschau - Vorschau --"},
        {"k_fuerFA_hinweis", "Ein Ausdruck ist für das Finanzamt bestimmt!"},
        {"k_endeAusdruck", striche + "  Ende des Ausdrucks  " + striche},
        {"k_leereSeiteHinweis", "Leerseite aus Gründen der weiteren Bearbeitung im Finanzamt"},
        {"k_copyright", "${export.meta.copyright} "},
        {"k_hinweis_min2seiten", " "},
        {"k_datenuebermittlung",
         "Datenübermittlung ${export.meta.datenuebermittlung.datum} ${export.meta.datenuebermittlung.zeit} Uhr"},
        {"k_datenuebermittlung.2", "${export.meta.datenuebermittlung.datum} ${export.meta.datenuebermittlung.zeit} Uhr"},
        {"k_veranlagungszeitraum_und_seite",
         "${export.meta.veranlagungszeitraum} Seite \\${haru.seitennummer} von \\${haru.seitengesamt}"},
        {"k_finanzamtname", "Finanzamt ${export.meta.finanzamtname}"},
        {"k_telenummer", "Telenummer: ${export.meta.telenummer}"},
        {"k_eingangstempel", "Eingangsstempel"},
        {"k_11", "11"},
        {"k_block103031.titel", "Unterschrift"},
        {"k_block103031.titel.sig", "Hinweis bei Authentifizierung"},
        {"k_mfv.texthinzufuegung.1", " (Steuerpflichtige Person / Ehemann / Person A)"},
        {"k_mfv.texthinzufuegung.2", " (Ehefrau / Person B)"},
        {"k_stempelfeld_ueberschrift", "Bei der Anfertigung dieser Erklärung hat mitgewirkt:"},
    };
    return g;
}

// A name may stand for a plain layout, as seitenkopf does, or for the id of a conditional one, as
// testfall does. schreibeFixierungen compares with "seitennummer" and "fusszeile" to add the print
// range, so renaming either here alone would lose that attribute without an error.
const std::vector<std::string>& ausgaben()
{
    static const std::vector<std::string> a = {
        "seitenkopf", "seitennummer", "rand_links", "rand_rechts", "entwurf", "fusszeile", "steuernummer_seite1",
        "steuernummer_folgeseiten", "hinweis_nichtFA", "hinweis_fuerFA", "datenuebermittlung", "unterschrift",
        "mitwirkung", "hashcode", "druckmodus", "testfall", "copyright", "telenummer", "finanzamt",
    };
    return a;
}

// Some ids are also written out as literals in TemplateDocument.cpp: neuerVordruck, ueberschrift,
// Ende_des_Ausdrucks and the prefix blockEbene_. The seven block levels match the limit in
// schreibeContainer; another level needs a change in both places.
const std::vector<std::string>& vorlagen()
{
    static const std::vector<std::string> v = {
        "neuerVordruck", "blockEbene_1", "blockEbene_2", "blockEbene_3", "blockEbene_4", "blockEbene_5",
        "blockEbene_6", "blockEbene_7", "ueberschrift", "erlaeuterung", "spaltenformat_3", "spaltenformat_3_links",
        "spaltenformat_5_7", "spaltenformat_5_7_links", "spaltenformat_5_7_kz_links", "spaltenformat_lang",
        "vorlage_nichtFA_hinweis", "vorlageSeite_1_fuerFA_hinweis", "Datenuebermittlung_Eingangsstempel",
        "Eingangsstempel", "Ende_des_Ausdrucks", "leer", "seitenkopf", "seitennummer", "fusszeile", "unterschrift",
    };
    return v;
}

const std::vector<BedingteVorlage>& bedingteVorlagen()
{
    // This and the next object are ordinary locals that get copied into the static table, so the
    // table does not depend on them after the first call.
    const Paare keine;
    // The closing alternative for outputs that print nothing when their condition fails: it
    // selects the layout "leer".
    const Alternative sonst{"Bedingung_istWahr", keine, "leer"};
    // Bedingung_istWahr stands last in every list, and narrower conditions come before wider ones,
    // as with Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel before Bedingung_hatUSB. With
    // evaluation from top to bottom, a catch-all placed earlier would hide the rest. For a normal
    // field the limit is "groesser" than 400: a value of 401 characters meets the condition for
    // spaltenformat_lang, one of exactly 400 does not. The variable feld.wert.laenge read there is
    // the one PropertyPublisherAttendant sets for each field.
    static const std::vector<BedingteVorlage> b = {
        {"hinweis_nichtFA",
         {{"Bedingung_nichtFuerFABestimmt", keine, "vorlage_nichtFA_hinweis"},
          {"Bedingung_istVorschau", keine, "vorlage_nichtFA_hinweis"},
          sonst}},
        {"hinweis_fuerFA", {{"Bedingung_fuerFABestimmt", keine, "vorlageSeite_1_fuerFA_hinweis"}, sonst}},
        {"datenuebermittlung",
         {{"Bedingung_mitSendAuthVersendet", keine, "Datenuebermittlung_Eingangsstempel"},
          {"Bedingung_istWahr", keine, "Eingangsstempel"}}},
        {"druckmodus", {{"Bedingung_variablenWert", {{"varname", "export.druckmodus"}, {"varstringwert", "LIVE"},
                                                     {"negiert", "ja"}}, "ueberschrift"}, sonst}},
        {"testfall", {{"Bedingung_variablenWert", {{"varname", "export.steuerfall.istTestfall"},
                                                   {"varstringwert", "ja"}}, "ueberschrift"}, sonst}},
        {"hashcode", {{"Bedingung_istGesetzt", {{"varname", "export.hashcode"}}, "fusszeile"}, sonst}},
        {"mitwirkung", {{"Bedingung_istGesetzt", {{"varname", "export.mitwirkung.nachname"}}, "erlaeuterung"}, sonst}},
        {"telenummer", {{"Bedingung_istGesetzt", {{"varname", "export.meta.telenummer"}}, "fusszeile"}, sonst}},
        {"finanzamt", {{"Bedingung_istGesetzt", {{"varname", "export.meta.finanzamtname"}}, "seitenkopf"}, sonst}},
        {"copyright", {{"Bedingung_istGesetzt", {{"varname", "export.meta.copyright"}}, "fusszeile"}, sonst}},
        {"steuernummer_seite1", {{"Bedingung_istGesetzt", {{"varname", "steuernummer_oder_ordnungsbegriff_seite1"}},
                                  "seitenkopf"}, sonst}},
        {"steuernummer_folgeseiten",
         {{"Bedingung_istGesetzt", {{"varname", "steuernummer_oder_ordnungsbegriff_seite2ff"}}, "seitenkopf"},
          sonst}},
        {"unterschrift", {{"Bedingung_istGesetzt", {{"varname", "export.block103031.beschreibung"}},
                           "unterschrift"}, sonst}},
        {VORLAGE_FELD,
         {{"Bedingung_arithmetisch", {{"wert1", "${feld.wert.laenge}"}, {"operation", "groesser"}, {"wert2", "400"}},
           "spaltenformat_lang"},
          {"Bedingung_hatUSB", keine, "spaltenformat_3"},
          {"Bedingung_istGesetzt", {{"varname", "feld.kz"}}, "spaltenformat_3_links"},
          {"Bedingung_istWahr", keine, "spaltenformat_3"}}},
        {VORLAGE_ZEILENFELD,
         {{"Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel", keine, "spaltenformat_5_7"},
          {"Bedingung_hatMZI_1_istSachbereichswechsel", keine, "spaltenformat_5_7_links"},
          {"Bedingung_hatUSB", keine, "spaltenformat_5_7_kz_links"},
          {"Bedingung_istWahr", keine, "spaltenformat_5_7"}}},
        {"seitennummer", {{"Bedingung_istWahr", keine, "seitennummer"}}},
    };
    return b;
}

} // namespace oska::yuq2::templategen
