// The per-partner asset-register item rules run end to end through the validator: each row rule
// over the rows of its class and partner, each item-without-total rule on its column and partner,
// and the grand totals of land and movable assets against their part totals. Expected texts are
// the form's own, written out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/avse_posten/PartnerAssetItemRules.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::expectFunde;

// Indices of a field path: the partner at AVSE, `zeile` at Einz, 1 for every other level.
std::vector<int32_t> indizes(const std::string& pfad, int32_t partner, int32_t zeile = 1) {
    // Builds one index for each path level by cutting the path at its slashes.
    // "/AVSE/Grundstueck/Grund_u_Boden/Einz/E6507014" with partner 2 and row 3 gives {2, 1, 1, 3,
    // 1}, while the "Sum" path of the same class gives {2, 1, 1, 1, 1}: without an Einz level the
    // row argument has no effect.
    std::vector<int32_t> out;
    // Starts behind the leading slash. Starting at 0 would yield an empty first level and so one
    // index too many.
    std::size_t von = 1;
    while (von < pfad.size()) {
        // The last level has no slash after it, so find returns npos and min brings that back to
        // the path's length. Without the clamp, bis + 1 below would wrap round to 0 and the loop
        // would start over without end.
        const std::size_t bis = std::min(pfad.find('/', von), pfad.size());
        const std::string ebene = pfad.substr(von, bis - von);
        // Levels are compared by their whole name, so "GesamtSum" and "Sum" both fall through to
        // 1, as does the field id at the end.
        out.push_back(ebene == "AVSE" ? partner : ebene == "Einz" ? zeile : 1);
        von = bis + 1;
    }
    return out;
}
// Takes what follows the last slash. A path without a slash comes back whole, because npos + 1
// wraps to 0.
std::string feldId(const std::string& pfad) { return pfad.substr(pfad.rfind('/') + 1); }
// Cuts before the first occurrence of teil, so teil has to be distinctive enough not to match
// earlier in the path. If it does not occur, the whole path is returned.
std::string vor(const std::string& pfad, const std::string& teil) { return pfad.substr(0, pfad.find(teil)); }

// Partner instances 1..n, each with its partner key.
Payload partner(std::initializer_list<int32_t> instanzen) {
    Payload p;
    // The key has the same value as the instance number, so instance 3 belongs to partner key "3".
    // The tests below can therefore speak of partner and instance as one. The instances need not
    // be consecutive: the limit test passes 99999 and 100000.
    for (int32_t i : instanzen) p.add("Beteiligter_0", {i, 1}, std::to_string(i));
    return p;
}
// Enters one value under its full path, so that test data and expected findings get their indices
// from the same function. Partner and row are adjacent integers and are easily swapped without the
// compiler noticing: partner comes first. For a total the row is passed as 1 by convention and has
// no effect.
Payload& setze(Payload& p, const std::string& pfad, int32_t partner, int32_t zeile, const std::string& wert) {
    return p.add(feldId(pfad), indizes(pfad, partner, zeile), wert);
}

// ---- item without total ---------------------------------------------------------------------------

struct OhneSumme {
    // The bare number. The rule's name puts "AVSE_" in front of it, whereas the finding carries
    // the number alone as a string.
    int32_t nummer;
    const char* posten;  // item field path
    const char* summe;   // total field path
    // The complete message, compared as a literal rather than assembled from the shared captions,
    // so that a changed caption or a changed sentence pattern shows up as a failing test.
    const char* text;
};

// One entry for each column that has a total rule. Columns without one, such as E6507012 or those
// of the intangible assets, appear only in the row table further down. The total's id is not
// always the item's id plus one: in Sammelposten_VZ, E6507384 belongs to E6507393. For the movable
// classes the special depreciation is worded short before the parenthesis and in full inside it. A
// new total rule needs an entry here, or it stays untested.
const OhneSumme kOhneSumme[] = {
    {656700, "/AVSE/Grundstueck/Grund_u_Boden/Einz/E6507014", "/AVSE/Grundstueck/Grund_u_Boden/Sum/E6507015", "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656707, "/AVSE/Grundstueck/Grund_u_Boden/Einz/E6507016", "/AVSE/Grundstueck/Grund_u_Boden/Sum/E6507017", "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."},
    {656708, "/AVSE/Grundstueck/Grund_u_Boden/Einz/E6507020", "/AVSE/Grundstueck/Grund_u_Boden/Sum/E6507021", "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."},
    {656709, "/AVSE/Grundstueck/Grund_u_Boden/Einz/E6507022", "/AVSE/Grundstueck/Grund_u_Boden/Sum/E6507023", "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656710, "/AVSE/Grundstueck/Gebaeude/Einz/E6507032", "/AVSE/Grundstueck/Gebaeude/Sum/E6507033", "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."},
    {656717, "/AVSE/Grundstueck/Gebaeude/Einz/E6507034", "/AVSE/Grundstueck/Gebaeude/Sum/E6507035", "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656718, "/AVSE/Grundstueck/Gebaeude/Einz/E6507036", "/AVSE/Grundstueck/Gebaeude/Sum/E6507037", "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."},
    {656719, "/AVSE/Grundstueck/Gebaeude/Einz/E6507038", "/AVSE/Grundstueck/Gebaeude/Sum/E6507039", "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."},
    {656720, "/AVSE/Grundstueck/Gebaeude/Einz/E6507040", "/AVSE/Grundstueck/Gebaeude/Sum/E6507041", "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."},
    {656727, "/AVSE/Grundstueck/Gebaeude/Einz/E6507042", "/AVSE/Grundstueck/Gebaeude/Sum/E6507043", "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656728, "/AVSE/Grundstueck/Andere/Einz/E6507052", "/AVSE/Grundstueck/Andere/Sum/E6507053", "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."},
    {656729, "/AVSE/Grundstueck/Andere/Einz/E6507054", "/AVSE/Grundstueck/Andere/Sum/E6507055", "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656730, "/AVSE/Grundstueck/Andere/Einz/E6507056", "/AVSE/Grundstueck/Andere/Sum/E6507057", "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."},
    {656737, "/AVSE/Grundstueck/Andere/Einz/E6507058", "/AVSE/Grundstueck/Andere/Sum/E6507059", "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."},
    {656738, "/AVSE/Grundstueck/Andere/Einz/E6507060", "/AVSE/Grundstueck/Andere/Sum/E6507061", "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."},
    {656739, "/AVSE/Grundstueck/Andere/Einz/E6507062", "/AVSE/Grundstueck/Andere/Sum/E6507063", "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656740, "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/Einz/E6507112", "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/Sum/E6507113", "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."},
    {656747, "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/Einz/E6507114", "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/Sum/E6507115", "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656748, "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/Einz/E6507116", "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/Sum/E6507117", "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."},
    {656749, "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/Einz/E6507120", "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/Sum/E6507121", "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."},
    {656750, "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/Einz/E6507122", "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/Sum/E6507123", "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656757, "/AVSE/Arbeitszimmer/Anteil_Gebauede/Einz/E6507132", "/AVSE/Arbeitszimmer/Anteil_Gebauede/Sum/E6507133", "Bei häusliches Arbeitszimmer: Gebäudeteil: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."},
    {656758, "/AVSE/Arbeitszimmer/Anteil_Gebauede/Einz/E6507134", "/AVSE/Arbeitszimmer/Anteil_Gebauede/Sum/E6507135", "Bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656759, "/AVSE/Arbeitszimmer/Anteil_Gebauede/Einz/E6507136", "/AVSE/Arbeitszimmer/Anteil_Gebauede/Sum/E6507137", "Bei häusliches Arbeitszimmer: Gebäudeteil: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."},
    {656760, "/AVSE/Arbeitszimmer/Anteil_Gebauede/Einz/E6507138", "/AVSE/Arbeitszimmer/Anteil_Gebauede/Sum/E6507139", "Bei häusliches Arbeitszimmer: Gebäudeteil: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."},
    {656767, "/AVSE/Arbeitszimmer/Anteil_Gebauede/Einz/E6507140", "/AVSE/Arbeitszimmer/Anteil_Gebauede/Sum/E6507141", "Bei häusliches Arbeitszimmer: Gebäudeteil: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."},
    {656768, "/AVSE/Arbeitszimmer/Anteil_Gebauede/Einz/E6507142", "/AVSE/Arbeitszimmer/Anteil_Gebauede/Sum/E6507143", "Bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656778, "/AVSE/Grundstueck/Gebaeude/Einz/E6507044", "/AVSE/Grundstueck/Gebaeude/Sum/E6507045", "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Sonderabschreibung nach § 7b EStG wurden Einzelwerte erklärt, die Summe (Sonderabschreibung nach § 7b EStG) wurde jedoch nicht angegeben."},
    {656871, "/AVSE/Bewegliche_WG/KFZ/Einz/E6507312", "/AVSE/Bewegliche_WG/KFZ/Sum/E6507313", "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."},
    {656872, "/AVSE/Bewegliche_WG/KFZ/Einz/E6507314", "/AVSE/Bewegliche_WG/KFZ/Sum/E6507315", "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656873, "/AVSE/Bewegliche_WG/KFZ/Einz/E6507316", "/AVSE/Bewegliche_WG/KFZ/Sum/E6507317", "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."},
    {656874, "/AVSE/Bewegliche_WG/KFZ/Einz/E6507318", "/AVSE/Bewegliche_WG/KFZ/Sum/E6507319", "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Sonderabschreibung wurden Einzelwerte erklärt, die Summe (Sonderabschreibung nach § 7g Absatz 5 und 6 EStG) wurde jedoch nicht angegeben."},
    {656875, "/AVSE/Bewegliche_WG/KFZ/Einz/E6507320", "/AVSE/Bewegliche_WG/KFZ/Sum/E6507321", "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."},
    {656876, "/AVSE/Bewegliche_WG/KFZ/Einz/E6507322", "/AVSE/Bewegliche_WG/KFZ/Sum/E6507323", "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."},
    {656877, "/AVSE/Bewegliche_WG/KFZ/Einz/E6507324", "/AVSE/Bewegliche_WG/KFZ/Sum/E6507325", "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656878, "/AVSE/Bewegliche_WG/Buero/Einz/E6507332", "/AVSE/Bewegliche_WG/Buero/Sum/E6507333", "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."},
    {656879, "/AVSE/Bewegliche_WG/Buero/Einz/E6507334", "/AVSE/Bewegliche_WG/Buero/Sum/E6507335", "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656880, "/AVSE/Bewegliche_WG/Buero/Einz/E6507336", "/AVSE/Bewegliche_WG/Buero/Sum/E6507337", "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."},
    {656881, "/AVSE/Bewegliche_WG/Buero/Einz/E6507338", "/AVSE/Bewegliche_WG/Buero/Sum/E6507339", "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Sonderabschreibung wurden Einzelwerte erklärt, die Summe (Sonderabschreibung nach § 7g Absatz 5 und 6 EStG) wurde jedoch nicht angegeben."},
    {656882, "/AVSE/Bewegliche_WG/Buero/Einz/E6507340", "/AVSE/Bewegliche_WG/Buero/Sum/E6507341", "Bei bewegliche Wirtschaftsgüter: Büroausstattung: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."},
    {656883, "/AVSE/Bewegliche_WG/Buero/Einz/E6507342", "/AVSE/Bewegliche_WG/Buero/Sum/E6507343", "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."},
    {656884, "/AVSE/Bewegliche_WG/Buero/Einz/E6507344", "/AVSE/Bewegliche_WG/Buero/Sum/E6507345", "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656885, "/AVSE/Bewegliche_WG/Andere/Einz/E6507352", "/AVSE/Bewegliche_WG/Andere/Sum/E6507353", "Bei bewegliche Wirtschaftsgüter: Andere: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."},
    {656886, "/AVSE/Bewegliche_WG/Andere/Einz/E6507354", "/AVSE/Bewegliche_WG/Andere/Sum/E6507355", "Bei bewegliche Wirtschaftsgüter: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656887, "/AVSE/Bewegliche_WG/Andere/Einz/E6507356", "/AVSE/Bewegliche_WG/Andere/Sum/E6507357", "Bei bewegliche Wirtschaftsgüter: Andere: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."},
    {656888, "/AVSE/Bewegliche_WG/Andere/Einz/E6507358", "/AVSE/Bewegliche_WG/Andere/Sum/E6507359", "Bei bewegliche Wirtschaftsgüter: Andere: Sonderabschreibung wurden Einzelwerte erklärt, die Summe (Sonderabschreibung nach § 7g Absatz 5 und 6 EStG) wurde jedoch nicht angegeben."},
    {656889, "/AVSE/Bewegliche_WG/Andere/Einz/E6507360", "/AVSE/Bewegliche_WG/Andere/Sum/E6507361", "Bei bewegliche Wirtschaftsgüter: Andere: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."},
    {656890, "/AVSE/Bewegliche_WG/Andere/Einz/E6507362", "/AVSE/Bewegliche_WG/Andere/Sum/E6507363", "Bei bewegliche Wirtschaftsgüter: Andere: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."},
    {656891, "/AVSE/Bewegliche_WG/Andere/Einz/E6507364", "/AVSE/Bewegliche_WG/Andere/Sum/E6507365", "Bei bewegliche Wirtschaftsgüter: Andere: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
    {656901, "/AVSE/Sammelposten_VZ/Einz/E6507384", "/AVSE/Sammelposten_VZ/Sum/E6507393", "Bei Sammelposten zum laufenden Jahr: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."},
    {656902, "/AVSE/Sammelposten_VZ/Einz/E6507385", "/AVSE/Sammelposten_VZ/Sum/E6507394", "Bei Sammelposten zum laufenden Jahr: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."},
    {656903, "/AVSE/Sammelposten_VZ/Einz/E6507386", "/AVSE/Sammelposten_VZ/Sum/E6507395", "Bei Sammelposten zum laufenden Jahr: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
};

// Builds the one finding expected for a partner whose column has values but no total. It names the
// missing total as the field, not the item that triggered it.
Finding ohneSummeFund(const OhneSumme& r, int32_t partner) {
    const std::string n = std::to_string(r.nummer);
    // The rule sits at the class container, outside the item list: for 656700 the path is cut
    // before "/Einz/" and becomes "/AVSE/Grundstueck/Grund_u_Boden/AVSE_656700". The indices
    // belong to the total, so only the partner varies and no row appears, whichever rows held the
    // values.
    return {"Fehler", vor(r.posten, "/Einz/") + "/AVSE_" + n, n, r.summe, indizes(r.summe, partner), r.text};
}

// Runs every total rule by itself against the same three-partner pattern. A wrong field id in the
// rule's class table either suppresses the finding for partner 1 or names another field in it.
TEST(AvsePostenOhneSumme, EachColumnDemandsItsTotalAtItsOwnPartner) {
    for (const OhneSumme& r : kOhneSumme) {
        SCOPED_TRACE(r.nummer);
        // The run is limited to the rule under test. The rows below have no designation, which is
        // what the class's row rule reports, so a wider set would add findings that are not
        // expected here.
        const std::set<std::string> nr{test::regelName(r.nummer)};
        // Partner 1: rows without total; a 0 in row 3 is a value. Partner 2: a total that differs
        // from its rows is no concern of this rule. Partner 3: nothing in the column.
        Payload p = partner({1, 2, 3});
        // Row 3 is filled while rows 1 and 2 stay empty, so the rule has to search the column
        // beyond its first row.
        setze(p, r.posten, 1, 3, "0,00");
        // A second filled row must not give a second finding: the rule reads rows 1 to 99 inside
        // one operand and has a single state per partner, so rows 3 and 7 together still count
        // once.
        setze(p, r.posten, 1, 7, "12,00");
        // Partner 2 has item and total, which satisfies the rule. It also shows that partner 1's
        // gap is not filled by a total given at another partner, and that partner 1's values are
        // not held against partner 2.
        setze(p, r.posten, 2, 1, "7,00");
        setze(p, r.summe, 2, 1, "5,00");
        // The obligation runs from the items to the total and not back, so a total without any
        // item values gives no finding.
        setze(p, r.summe, 3, 1, "5,00");
        expectFunde(Lauf{}.von(p, nr), {ohneSummeFund(r, 1)});
    }
}

// Both rules look at the same class and the same partner, so a finding can be told apart only by
// the column. One column has its total, the other does not.
TEST(AvsePostenOhneSumme, ATotalOfZeroCountsAndNoColumnStandsInForAnother) {
    // Entries are looked up by number, not by position, so the table can be reordered. The result
    // is dereferenced at once, which requires that the number is in the table.
    const OhneSumme& gebaeudeAfA = *std::find_if(std::begin(kOhneSumme), std::end(kOhneSumme),
                                                 [](const OhneSumme& r) { return r.nummer == 656719; });
    const OhneSumme& gebaeudeAbgang = *std::find_if(std::begin(kOhneSumme), std::end(kOhneSumme),
                                                    [](const OhneSumme& r) { return r.nummer == 656720; });
    Payload p = partner({1});
    setze(p, gebaeudeAfA.posten, 1, 2, "100,00");
    // A total of zero is a given value. Rule 656719 asks whether the field is present, not whether
    // it differs from zero, and so stays silent although the item is 100,00.
    setze(p, gebaeudeAfA.summe, 1, 1, "0,00");
    setze(p, gebaeudeAbgang.posten, 1, 1, "3,00");
    // E6507043 totals the closing book value, whereas rule 656720 requires E6507041. The amount
    // equals the item's on purpose: neither a matching number nor a filled field in the same total
    // block replaces the column's own total.
    setze(p, "/AVSE/Grundstueck/Gebaeude/Sum/E6507043", 1, 1, "3,00");  // another column's total
    expectFunde(Lauf{}.von(p, {"AVSE_656719", "AVSE_656720"}), {ohneSummeFund(gebaeudeAbgang, 1)});
}

// Pins the upper end of the partner range, which the rules take from kPartnerInstanceCap. Both
// instances have the same gap, so the missing finding for 100000 can only come from the limit.
TEST(AvsePostenOhneSumme, PartnerInstance99999IsTheLastOneJudged) {
    // One rule stands for all here, because the row rules, the total rules and the grand totals
    // take their partner limit from the same helper. The first entry is used by position, so any
    // entry may stand there.
    const OhneSumme& r = kOhneSumme[0];
    Payload p = partner({99999, 100000});
    setze(p, r.posten, 99999, 1, "1,00");
    setze(p, r.posten, 100000, 1, "1,00");
    expectFunde(Lauf{}.von(p, {test::regelName(r.nummer)}), {ohneSummeFund(r, 99999)});
}

// ---- grand totals -------------------------------------------------------------------------------

struct Gesamt {
    // Full path of the grand total. It lies directly below the area and thus has four levels,
    // while the paths of the part totals have five, with the class in between.
    const char* gesamt;
    // Order matters to the test: it fills the last part alone for one partner and the first part
    // for another.
    std::vector<const char*> teile;
    // The pair has to be numbered consecutively, as in 656951 and 656952. The rule table itself
    // stores both numbers separately, so a pair with a gap would need a second number here.
    int32_t nummer;  // parts without total; + 1 total without parts
    const char* ohneGesamt;
    const char* ohneTeile;
};

// The two entries for movable assets share area and classes and differ only in the column: special
// depreciation in one, regular depreciation in the other. The paths are written in full here,
// including the "Sum" level that the rule table leaves out.
const Gesamt kGesamt[] = {
    {"/AVSE/Grundstueck/GesamtSum/E6507071",
     {"/AVSE/Grundstueck/Gebaeude/Sum/E6507039", "/AVSE/Grundstueck/Andere/Sum/E6507059"},
     656951,
     "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe AfA/Auflösungsbetrag für Gebäude und/oder die Summe AfA/Auflösungsbetrag für Andere (zum Beispiel grundstücksgleiche Rechte) angegeben, die Summe aller AfA-Beträge/Auflösungsbeträge bei Grundstücke und grundstücksgleiche Rechte wurde jedoch nicht erklärt.",
     "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe aller AfA-Beträge/Auflösungsbeträge bei Grundstücke und grundstücksgleiche Rechte angegeben, es wurde jedoch weder die Summe AfA/Auflösungsbetrag für Gebäude noch die Summe AfA/Auflösungsbetrag für Andere erklärt."},
    {"/AVSE/Bewegliche_WG/GesamtSum/E6507371",
     {"/AVSE/Bewegliche_WG/KFZ/Sum/E6507319", "/AVSE/Bewegliche_WG/Buero/Sum/E6507339",
      "/AVSE/Bewegliche_WG/Andere/Sum/E6507359"},
     656955,
     "Bei beweglichen Wirtschaftsgütern wurde die Sonderabschreibung für Kraftfahrzeuge und/oder die Sonderabschreibung für Büroausstattung und/oder die Sonderabschreibung für andere bewegliche Wirtschaftsgüter angegeben, die Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG wurde jedoch nicht erklärt.",
     "Bei beweglichen Wirtschaftsgütern wurde die Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG angegeben, es wurde jedoch weder Sonderabschreibung für Kraftfahrzeuge noch Sonderabschreibung für Büroausstattung noch Sonderabschreibung für andere bewegliche Wirtschaftsgüter erklärt."},
    {"/AVSE/Bewegliche_WG/GesamtSum/E6507372",
     {"/AVSE/Bewegliche_WG/KFZ/Sum/E6507321", "/AVSE/Bewegliche_WG/Buero/Sum/E6507341",
      "/AVSE/Bewegliche_WG/Andere/Sum/E6507361"},
     656957,
     "Bei beweglichen Wirtschaftsgütern wurde die AfA / der Auflösungsbetrag für Kraftfahrzeuge und/oder die AfA / der Auflösungsbetrag für Büroausstattung und/oder die AfA / der Auflösungsbetrag für andere bewegliche Wirtschaftsgüter angegeben, die Summe AfA/Auflösungsbetrag wurde jedoch nicht erklärt.",
     "Bei beweglichen Wirtschaftsgütern wurde die Summe AfA/Auflösungsbetrag angegeben, es wurde jedoch weder die AfA / der Auflösungsbetrag für Kraftfahrzeuge noch die AfA / der Auflösungsbetrag für Büroausstattung noch die AfA / der Auflösungsbetrag für andere bewegliche Wirtschaftsgüter angegeben."},
};

// Builds the finding for either rule of a pair: versatz 0 means parts without grand total, 1 means
// grand total without parts. It is added to the number and also selects the text, so 656955 with 1
// gives 656956 and the second wording.
Finding gesamtFund(const Gesamt& g, int32_t versatz, int32_t partner) {
    const std::string n = std::to_string(g.nummer + versatz);
    // Both directions report the grand total's field, even where that field is the empty one.
    // Cutting at "/E6" removes the field id but keeps the total block, so the rule path is
    // "/AVSE/Grundstueck/GesamtSum/AVSE_656951". The total rules of the classes differ here: their
    // path ends at the class.
    return {"Fehler",   vor(g.gesamt, "/E6") + "/AVSE_" + n, n, g.gesamt, indizes(g.gesamt, partner),
            versatz == 0 ? g.ohneGesamt : g.ohneTeile};
}

TEST(AvsePostenGesamtsumme, PartTotalsAndGrandTotalDemandEachOther) {
    for (const Gesamt& g : kGesamt) {
        SCOPED_TRACE(g.nummer);
        // Both rules of the pair run on the same data, so each partner also shows that the
        // opposite rule stays silent.
        const std::set<std::string> nr{test::regelName(g.nummer), test::regelName(g.nummer + 1)};
        // Partner 1: the last part total alone. Partner 2: the grand total alone. Partner 3: both,
        // even though they differ. Partner 4: neither.
        Payload p = partner({1, 2, 3, 4});
        // One part is enough to require the grand total, since the parts are alternatives.
        // Choosing the last one shows that the list is read to its end.
        setze(p, g.teile.back(), 1, 1, "4,00");
        setze(p, g.gesamt, 2, 1, "4,00");
        // A part of zero counts as given. Were it treated as empty, the grand total of partner 3
        // would stand without parts and the second rule would report it.
        setze(p, g.teile.front(), 3, 1, "0,00");
        // 9,00 against 0,00 is not an error for these rules: they check presence and do not add
        // anything up.
        setze(p, g.gesamt, 3, 1, "9,00");
        expectFunde(Lauf{}.von(p, nr), {gesamtFund(g, 0, 1), gesamtFund(g, 1, 2)});
    }
}

// ---- item rows ------------------------------------------------------------------------------------

struct Zeile {
    int32_t nummer;
    // Unlike the class path in the rule table, this one already ends in "/Einz", because the row
    // rules are placed inside the item list.
    const char* pfad;  // row container
    const char* bezeichnung;
    // All columns that make the designation required, including those without a total rule. The
    // tests use the first and the last entry separately, and for the three movable classes the
    // last one is the date.
    std::vector<const char*> spalten;
    const char* text;
};

// One entry for each class, with the columns in the order of the rule table. A column added to a
// class there has to be added here too, otherwise nothing proves that it makes the designation
// required.
const Zeile kZeilen[] = {
    {656500, "/AVSE/Grundstueck/Grund_u_Boden/Einz", "E6507011", {"E6507012", "E6507014", "E6507016", "E6507020", "E6507022"}, "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Grund und Boden\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
    {656501, "/AVSE/Grundstueck/Gebaeude/Einz", "E6507031", {"E6507032", "E6507034", "E6507036", "E6507044", "E6507038", "E6507040", "E6507042"}, "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Gebäude\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
    {656502, "/AVSE/Grundstueck/Andere/Einz", "E6507051", {"E6507052", "E6507054", "E6507056", "E6507058", "E6507060", "E6507062"}, "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte)\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
    {656503, "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden/Einz", "E6507111", {"E6507112", "E6507114", "E6507116", "E6507120", "E6507122"}, "Bei der Einzelaufstellung bei \"Häusliches Arbeitszimmer: Anteil Grund und Boden\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
    {656504, "/AVSE/Arbeitszimmer/Anteil_Gebauede/Einz", "E6507131", {"E6507132", "E6507134", "E6507136", "E6507138", "E6507140", "E6507142"}, "Bei der Einzelaufstellung bei \"Häusliches Arbeitszimmer: Gebäudeteil\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
    {656507, "/AVSE/Bewegliche_WG/KFZ/Einz", "E6507311", {"E6507312", "E6507314", "E6507316", "E6507318", "E6507320", "E6507322", "E6507324", "E6507326"}, "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Kraftfahrzeuge\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
    {656508, "/AVSE/Bewegliche_WG/Buero/Einz", "E6507331", {"E6507332", "E6507334", "E6507336", "E6507338", "E6507340", "E6507342", "E6507344", "E6507346"}, "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Büroausstattung\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
    {656509, "/AVSE/Bewegliche_WG/Andere/Einz", "E6507351", {"E6507352", "E6507354", "E6507356", "E6507358", "E6507360", "E6507362", "E6507364", "E6507366"}, "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Andere\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
    {656514, "/AVSE/Sammelposten_VZ/Einz", "E6507381", {"E6507384", "E6507385", "E6507386"}, "Bei der Einzelaufstellung zu Sammelposten des laufenden Jahres ist jeweils die Bezeichnung für den einzelnen Sammelposten anzugeben."},
    {656515, "/AVSE/Immaterielle_WG/Einz", "E6507244", {"E6507245", "E6507246", "E6507247", "E6507248", "E6507249", "E6507250"}, "Bei der Einzelaufstellung bei \"Immaterielle Wirtschaftsgüter\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
};

// A further column takes the amount, or a date where the column is the date of acquisition.
Payload& setzeSpalte(Payload& p, const std::string& pfad, int32_t partner, int32_t zeile, const std::string& betrag) {
    const std::string id = feldId(pfad);
    // These are the last columns of the three movable classes. The rule table derives them as
    // first column plus 14: 6507312 + 14 = 6507326, and likewise 6507346 and 6507366. A further
    // class built in the same way needs its date column added here.
    const bool datum = id == "E6507326" || id == "E6507346" || id == "E6507366";
    // For a date column the amount passed in is dropped, so callers can fill all columns in one
    // loop without knowing which of them is the date.
    return setze(p, pfad, partner, zeile, datum ? "01.03.2021" : betrag);
}

// Builds the finding for one row without a designation. The empty designation is the reported
// field, not the column that made it necessary.
Finding zeilenFund(const Zeile& z, int32_t partner, int32_t zeile) {
    const std::string n = std::to_string(z.nummer);
    const std::string feld = std::string(z.pfad) + "/" + z.bezeichnung;
    // Here the row is part of the indices, because the rule has one state per row. Partner 2, row
    // 4 of Grund_u_Boden gives {2, 1, 1, 4, 1}; Sammelposten_VZ lies one level higher and gives
    // {2, 1, 4, 1}. The rule path keeps "/Einz", unlike that of the total rules.
    return {"Fehler", std::string(z.pfad) + "/AVSE_" + n, n, feld, indizes(feld, partner, zeile), z.text};
}

// Covers the mix of named, unnamed and empty rows within one list, and two partners side by side.
// Every class goes through the same pattern, whatever its number of columns.
TEST(AvsePostenZeile, EveryRowWithAFurtherColumnNamesItsAsset) {
    for (const Zeile& z : kZeilen) {
        SCOPED_TRACE(z.nummer);
        const std::string bez = std::string(z.pfad) + "/" + z.bezeichnung;
        const auto spalte = [&](std::size_t k) { return std::string(z.pfad) + "/" + z.spalten[k]; };
        // Partner 1: one row with every column and no name. Partner 2: row 1 named only, row 2 with
        // the last column alone (0 is a value), row 3 empty, row 4 with the first column alone,
        // row 5 named and filled. Each partner is judged apart, rows in their order.
        Payload p = partner({1, 2});
        // A designation with no further column is accepted: the rule needs at least one filled
        // column before it asks for the name.
        setze(p, bez, 2, 1, "Wirtschaftsgut");
        // For the movable classes the last column is the date, so the zero amount reaches the
        // payload only for the other classes. In both cases the single value has to trigger the
        // rule.
        setzeSpalte(p, spalte(z.spalten.size() - 1), 2, 2, "0,00");
        // Row 4 follows the empty row 3, so a gap in the list must not end the walk over the rows.
        setzeSpalte(p, spalte(0), 2, 4, "10,00");
        setze(p, bez, 2, 5, "Wirtschaftsgut");
        for (std::size_t k = 0; k < z.spalten.size(); ++k) setzeSpalte(p, spalte(k), 2, 5, "1,00");
        // Many filled columns in one row still give one finding, because they are joined in a
        // single condition. Partner 1 is filled after partner 2, although its finding comes first
        // in the expected list.
        for (std::size_t k = 0; k < z.spalten.size(); ++k) setzeSpalte(p, spalte(k), 1, 1, "1,00");
        expectFunde(Lauf{}.von(p, {test::regelName(z.nummer)}),
                    {zeilenFund(z, 1, 1), zeilenFund(z, 2, 2), zeilenFund(z, 2, 4)});
    }
}

// Gives each column a row of its own, so that a column missing from the rule's condition shows up
// as exactly one missing finding. The test above would not notice this, as it fills just the first
// and last columns alone.
TEST(AvsePostenZeile, EachFurtherColumnAloneMakesTheNameRequiredAndRow100IsNeverRead) {
    for (const Zeile& z : kZeilen) {
        SCOPED_TRACE(z.nummer);
        Payload p = partner({1});
        std::vector<Finding> soll;
        for (std::size_t k = 0; k < z.spalten.size(); ++k) {
            // Columns count from 0 and rows from 1, so column 0 goes into row 1. With at most
            // eight columns the rows stay far below the limit of 99.
            const auto zeile = static_cast<int32_t>(k + 1);
            setzeSpalte(p, std::string(z.pfad) + "/" + z.spalten[k], 1, zeile, "5,00");
            soll.push_back(zeilenFund(z, 1, zeile));
        }
        // Row 100 repeats what already led to a finding in row 1, but lies beyond the rule's limit
        // of 99 rows. Nothing is added to the expected list for it.
        setzeSpalte(p, std::string(z.pfad) + "/" + z.spalten[0], 1, 100, "5,00");
        expectFunde(Lauf{}.von(p, {test::regelName(z.nummer)}), soll);
    }
}

// Absent classes must not be taken for rows without a name. The partner has a single vehicle row
// with a designation and no further column, and the other classes are missing altogether.
TEST(AvsePostenZeile, APartnerWithoutTheClassIsClean) {
    Payload p = partner({1});
    setze(p, "/AVSE/Bewegliche_WG/KFZ/Einz/E6507311", 1, 1, "Lieferwagen");
    std::set<std::string> nummern;
    // All row rules run together here, unlike in the tests above, so the one vehicle row is also
    // judged next to the rules of the nine classes that have no data.
    for (const Zeile& z : kZeilen) nummern.insert(test::regelName(z.nummer));
    EXPECT_TRUE(Lauf{}.von(p, nummern).empty());
}

}  // namespace
}  // namespace oska_q41_2021
