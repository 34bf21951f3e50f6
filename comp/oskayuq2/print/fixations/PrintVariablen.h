/*
 * Holds the fixed strings by which the preparation classes, the formatters and the template
 * exchange values: names of exported variables and of parameters, and the words some of them are
 * set to. A class stores a value under one of these names and the reader asks for it through the
 * same constant. The one function sorts document types into the closing group and the rest.
 */
#pragma once
// Variable names shared by the print classes and the template. They are the template's
// vocabulary, so a name changed here must change in the template as well.

#include <string>

namespace oska::print2::businesslogic {

inline const std::string DEBUG_VARIABLEN_PREFIX = "OskaPrintDebugVariable";
inline const std::string VAR_BETRIEBSMODUS = "export.oskaprint.betriebsmodus";
inline const std::string VAR_IST_SIGNIERT = "export.steuerfall.istSigniert";
inline const std::string VAR_IST_TESTFALL = "export.steuerfall.istTestfall";
inline const std::string VAR_TESTMERKER = "datensatz.testmerker";
inline const std::string BETRIEBSMODUS_CLIENT = "client";
inline const std::string BETRIEBSMODUS_SERVER = "server";
inline const std::string BETRIEBSMODUS_UNBEKANNT = "unbekannt";
// Value given to flag variables such as export.mitwirkung.ende. It is lower case, unlike the
// printed "Ja" of JaNeinFormatter, so the two are not interchangeable.
inline const std::string JA = "ja";
inline const std::string NEIN = "nein";
inline const std::string VAR_DRUCKMODUS = "export.druckmodus";
inline const std::string VAR_DRUCKMODUS_HINWEIS = "export.druckmodus.hinweis";
inline const std::string VAR_HASHCODE = "export.hashcode";
inline const std::string VAR_UEBERMITTLUNG_DATUM = "export.meta.datenuebermittlung.datum";
inline const std::string VAR_UEBERMITTLUNG_ZEIT = "export.meta.datenuebermittlung.zeit";
inline const std::string VAR_FUSSTEXT = "export.meta.fusstext";
inline const std::string VAR_PROGRAMMVERSION = "export.meta.programmversion";
inline const std::string VAR_UNTERFALLART = "export.meta.unterfallart";
inline const std::string VAR_VERANLAGUNGSZEITRAUM = "export.meta.veranlagungszeitraum";
inline const std::string VAR_OSKA_BETRIEBSMODUS = "oska.betriebsmodus";
inline const std::string PARAM_NAME_OPTIONAL = "stpfl.name.optional";
inline const std::string PARAM_STPFL1_NACHNAME = "feldid.stpfl1.nachname";
inline const std::string PARAM_STPFL1_VORNAME = "feldid.stpfl1.vorname";
inline const std::string PARAM_STPFL2_NACHNAME = "feldid.stpfl2.nachname";
inline const std::string PARAM_STPFL2_VORNAME = "feldid.stpfl2.vorname";
// JaFormatter and JaNeinFormatter read these four texts from the global scope. A text may contain
// ${wert}, which gives way to the field's value; an empty text prints the value itself.
inline const std::string K_TRUE_DRUCKTEXT = "k_true_drucktext";
inline const std::string K_FALSE_DRUCKTEXT = "k_false_drucktext";
inline const std::string K_TRUE_KENNZAHLTEXT = "k_true_kennzahltext";
inline const std::string K_FALSE_KENNZAHLTEXT = "k_false_kennzahltext";
inline const std::string DOKTYP_FZD = "FZD";
inline const std::string DOKTYP_FZD_OHNE_MSTB = "FZDoMStB";
// Starting type in ZARU_Q41_Vorbereitung, and the one named type outside the closing group.
inline const std::string DOKTYP_KE = "KE";
inline const std::string DOKTYP_KEEU = "KEeU";
inline const std::string TRIM_ZEICHEN = " \t\r\n";
inline const std::string VAR_DOKUMENT_TYP = "export.dokument.typ";
inline const std::string VAR_COPYRIGHT = "export.meta.copyright";

// The three closing-document types behave alike everywhere; test them through this one place.
inline bool istAbschlussDokumenttyp(const std::string& typ)
{
    // The match is exact: "FZDoMStB" passes, while "KE" and the empty string of a print without
    // document type do not.
    return typ == DOKTYP_FZD || typ == DOKTYP_FZD_OHNE_MSTB || typ == DOKTYP_KEEU;
}

} // namespace oska::print2::businesslogic
