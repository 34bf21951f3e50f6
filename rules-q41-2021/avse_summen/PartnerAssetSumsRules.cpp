// Every rule runs at the one state (-2, i, 1, ...) of the partner instance i it is called for;
// rows are summed inside the operands.
#include "rules-q41-2021/avse_summen/PartnerAssetSumsRules.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/frame/lists/InstanceCaps.h"
#include "util/PathLevels.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// Turns three constant tables into rules on a partner's assets: rows against their section total,
// section totals against the area's grand total, and the closing total against the balance of the
// other totals. Each table has a function that walks it and appends its rules to the list it is
// given. The steps are alike: count the levels of the reported field, build operands of that
// shape, set the range of states, then attach condition and message. Range and operands must come
// from the same level count. partnerAssetSumsRules hands out the three functions as one rule
// table.
enum class Art { Summe, OhneSumme };

// One item-sum (or item-without-total) rule: section path, item field in "Einz", total in "Sum".
struct SummenRegel {
    // Becomes the rule's name and so has to be unique, even where path and fields repeat: 657700
    // and 657707 both use E6507012 and E6507013, once for a missing total and once for a wrong
    // one.
    int32_t nummer;
    // Has two uses: it is the front part of the rule's path, and its number of elements gives the
    // depth of the fields. It stops before "Einz" or "Sum", because feldTiefe() counts that level
    // on its own.
    const char* pfad;
    const char* posten;
    // Also the field the message is attached to, in both kinds of rule, so a finding points at the
    // total and not at a row.
    const char* summe;
    const char* meldung;
    // Summe compares the rows with the total; OhneSumme demands the total once rows are given. An
    // entry that leaves this last value out is a comparison, so a missing-total rule has to name
    // its kind.
    Art art = Art::Summe;
};

// The five property and home-office paths from here to kAzGebaeude serve both the item sums and
// the balance pairs; the others are used by the item sums alone. Changing a text changes the path
// of each rule built on it, and a different number of elements also changes the depth of its
// operands.
const char* const kGrund = "/AVSE/Grundstueck/Grund_u_Boden";
const char* const kGebaeude = "/AVSE/Grundstueck/Gebaeude";
const char* const kAndere = "/AVSE/Grundstueck/Andere";
const char* const kAzGrund = "/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden";
const char* const kAzGebaeude = "/AVSE/Arbeitszimmer/Anteil_Gebauede";
const char* const kKfz = "/AVSE/Bewegliche_WG/KFZ";
const char* const kBuero = "/AVSE/Bewegliche_WG/Buero";
// Ends in the same element as kAndere but lies in another area with fields of its own. Both have
// the same depth, so taking the wrong one would alter the rule's path without changing the shape
// of the operands.
const char* const kBewAndere = "/AVSE/Bewegliche_WG/Andere";
// This path and kImmateriell have two elements where the others have three, so their fields come
// out at depth 4 instead of 5.
const char* const kPoolVZ = "/AVSE/Sammelposten_VZ";
const char* const kImmateriell = "/AVSE/Immaterielle_WG";

// The id of a total cannot be worked out from the id of its rows. In the property, home-office and
// movable sections it is the next number, as with E6507014 and E6507015, but in the pool E6507384
// belongs to E6507393 and in the intangible section E6507245 to E6507224. That is why each entry
// spells out both, rows first and total second; swapping them would look for rows under the field
// of the total.
const SummenRegel kSummenRegeln[] = {
    // land
    {657700, kGrund, "E6507012", "E6507013",
     "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert "
     "wurden Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben.",
     Art::OhneSumme},
    {657702, kGrund, "E6507014", "E6507015",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
     "Summenwert überein."},
    {657703, kGrund, "E6507016", "E6507017",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Grund und Boden: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657705, kGrund, "E6507020", "E6507021",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Grund und Boden: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657706, kGrund, "E6507022", "E6507023",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
     "Summenwert überein."},
    {657707, kGrund, "E6507012", "E6507013",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten "
     "Summenwert überein."},
    // buildings
    {657712, kGebaeude, "E6507034", "E6507035",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Gebäude: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657713, kGebaeude, "E6507036", "E6507037",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Gebäude: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657715, kGebaeude, "E6507040", "E6507041",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Gebäude: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657716, kGebaeude, "E6507042", "E6507043",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Gebäude: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657717, kGebaeude, "E6507032", "E6507033",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Gebäude: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657718, kGebaeude, "E6507038", "E6507039",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Gebäude: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."},
    {657719, kGebaeude, "E6507044", "E6507045",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Gebäude: Sonderabschreibung nach § 7b EStG stimmt nicht mit dem erklärten Summenwert überein."},
    // other rights: two wordings
    {657722, kAndere, "E6507054", "E6507055",
     "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
     "rechnerisch ergebende Summe des Buchwerts zu Beginn des Gewinnermittlungszeitraums anderer, zum Beispiel "
     "grundstücksgleicher Rechte, stimmt nicht mit dem erklärten Summenwert überein."},
    {657723, kAndere, "E6507056", "E6507057",
     "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
     "rechnerisch ergebende Summe der Zugänge von anderen, zum Beispiel grundstücksgleichen Rechten, stimmt nicht "
     "mit dem erklärten Summenwert überein."},
    {657725, kAndere, "E6507060", "E6507061",
     "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
     "rechnerisch ergebende Summe der Abgänge von anderen, zum Beispiel grundstücksgleichen Rechten, stimmt nicht "
     "mit dem erklärten Summenwert überein."},
    {657726, kAndere, "E6507062", "E6507063",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
     "Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Buchwert am Ende des Gewinnermittlungszeitraums "
     "stimmt nicht mit dem erklärten Summenwert überein."},
    {657727, kAndere, "E6507052", "E6507053",
     "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
     "rechnerisch ergebende Summe der Anschaffungskosten / der Herstellungskosten / des Einlagewertes anderer, zum "
     "Beispiel grundstücksgleicher Rechte, stimmt nicht mit dem erklärten Summenwert überein."},
    {657728, kAndere, "E6507058", "E6507059",
     "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
     "rechnerisch ergebende Summe der AfA / des Auflösungsbetrags von anderen, zum Beispiel grundstücksgleichen "
     "Rechten, stimmt nicht mit dem erklärten Summenwert überein."},
    // home office: land share
    {657732, kAzGrund, "E6507114", "E6507115",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil "
     "Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657733, kAzGrund, "E6507116", "E6507117",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil "
     "Grund und Boden: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657735, kAzGrund, "E6507120", "E6507121",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil "
     "Grund und Boden: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657736, kAzGrund, "E6507122", "E6507123",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil "
     "Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657737, kAzGrund, "E6507112", "E6507113",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil "
     "Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    // home office: building part ("Häusliches" capitalised in the last two)
    {657742, kAzGebaeude, "E6507134", "E6507135",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Gebäudeteil: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657743, kAzGebaeude, "E6507136", "E6507137",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Gebäudeteil: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657745, kAzGebaeude, "E6507140", "E6507141",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Gebäudeteil: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657746, kAzGebaeude, "E6507142", "E6507143",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Gebäudeteil: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657747, kAzGebaeude, "E6507132", "E6507133",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: "
     "Gebäudeteil: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657748, kAzGebaeude, "E6507138", "E6507139",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: "
     "Gebäudeteil: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."},
    // movable assets: cars, office equipment, other
    {657772, kKfz, "E6507314", "E6507315",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
     "Summenwert überein."},
    {657773, kKfz, "E6507316", "E6507317",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657774, kKfz, "E6507318", "E6507319",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: Sonderabschreibung nach § 7g Absatz 5 und 6 EStG stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657776, kKfz, "E6507322", "E6507323",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657777, kKfz, "E6507324", "E6507325",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657778, kKfz, "E6507312", "E6507313",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657779, kKfz, "E6507320", "E6507321",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."},
    {657782, kBuero, "E6507334", "E6507335",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
     "Summenwert überein."},
    {657783, kBuero, "E6507336", "E6507337",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657784, kBuero, "E6507338", "E6507339",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: Sonderabschreibung nach § 7g Absatz 5 und 6 EStG stimmt nicht mit dem erklärten "
     "Summenwert überein."},
    {657786, kBuero, "E6507342", "E6507343",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657787, kBuero, "E6507344", "E6507345",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657788, kBuero, "E6507332", "E6507333",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657789, kBuero, "E6507340", "E6507341",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."},
    {657792, kBewAndere, "E6507354", "E6507355",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657793, kBewAndere, "E6507356", "E6507357",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: Zugänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657794, kBewAndere, "E6507358", "E6507359",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: Sonderabschreibung nach § 7g Absatz 5 und 6 EStG stimmt nicht mit dem erklärten Summenwert "
     "überein."},
    {657796, kBewAndere, "E6507362", "E6507363",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
    {657797, kBewAndere, "E6507364", "E6507365",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."},
    {657798, kBewAndere, "E6507352", "E6507353",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."},
    {657799, kBewAndere, "E6507360", "E6507361",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."},
    // pool of the current year: one level less deep than the sections above
    {657808, kPoolVZ, "E6507384", "E6507393",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden Jahr: "
     "Zugänge stimmt nicht mit dem erklärten Summenwert (Zugänge) überein."},
    {657809, kPoolVZ, "E6507385", "E6507394",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden Jahr: "
     "AfA-/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert (AfA-/Auflösungsbetrag) überein."},
    {657810, kPoolVZ, "E6507386", "E6507395",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden Jahr: "
     "Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert am Ende "
     "des Gewinnermittlungszeitraums) überein."},
    // intangible assets, as deep as the pool: per column a missing-total rule and a sum rule
    {657861, kImmateriell, "E6507245", "E6507224",
     "Bei Immaterielle Wirtschaftsgüter: Anschaffungs-/Herstellungskosten/Einlagewerte wurden Einzelwerte "
     "erklärt, die Summe der Anschaffungs-/Herstellungskosten/Einlagewerte wurde jedoch nicht angegeben.",
     Art::OhneSumme},
    {657862, kImmateriell, "E6507245", "E6507224",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
     "Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
     "(Anschaffungs-/Herstellungskosten/Einlagewert für immaterielle Wirtschaftsgüter) überein."},
    {657863, kImmateriell, "E6507246", "E6507225",
     "Bei Immaterielle Wirtschaftsgüter: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte "
     "erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben.",
     Art::OhneSumme},
    {657864, kImmateriell, "E6507246", "E6507225",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
     "Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert zu "
     "Beginn des Gewinnermittlungszeitraums) überein."},
    {657865, kImmateriell, "E6507247", "E6507226",
     "Bei Immaterielle Wirtschaftsgüter: Zugänge wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde "
     "jedoch nicht angegeben.",
     Art::OhneSumme},
    {657866, kImmateriell, "E6507247", "E6507226",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
     "Zugänge stimmt nicht mit dem erklärten Summenwert (Zugänge) überein."},
    {657867, kImmateriell, "E6507248", "E6507227",
     "Bei Immaterielle Wirtschaftsgüter: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe der "
     "Einzelwerte wurde jedoch nicht angegeben.",
     Art::OhneSumme},
    {657868, kImmateriell, "E6507248", "E6507227",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
     "AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert (AfA/Auflösungsbetrag) überein."},
    {657869, kImmateriell, "E6507249", "E6507228",
     "Bei Immaterielle Wirtschaftsgüter: Abgänge wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde "
     "jedoch nicht angegeben.",
     Art::OhneSumme},
    {657870, kImmateriell, "E6507249", "E6507228",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
     "Abgänge stimmt nicht mit dem erklärten Summenwert (Abgänge) überein."},
    {657871, kImmateriell, "E6507250", "E6507229",
     "Bei Immaterielle Wirtschaftsgüter: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte "
     "erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben.",
     Art::OhneSumme},
    {657872, kImmateriell, "E6507250", "E6507229",
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
     "Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert am "
     "Ende des Gewinnermittlungszeitraums) überein."},
};

// A grand total in an area's "GesamtSum" against the same column's totals of its sections.
struct GesamtRegel {
    int32_t nummer;
    const char* pfad;  // the area's GesamtSum container
    // Lies directly in the container named by pfad, unlike the parts, and receives the message.
    const char* summe;
    // Only the ids are given, as the operands are built from id and depth without a section path.
    // This relies on each part lying exactly one level deeper than the grand total; a part from
    // another depth would need a shape of its own.
    std::vector<const char*> teile;  // part totals, each in a section's "Sum"
    const char* meldung;
};

// The grand total is compared with the totals as entered, not with the rows. With 100,00 in
// E6507319, 50,00 in E6507339 and 25,00 in E6507359, the field E6507371 should hold 175,00.
// Whether those parts fit their own rows is the business of 657774, 657784 and 657794 above, so a
// wrong row sum is reported there. The property area adds up two parts, from buildings and other
// rights; the land section has no depreciation column among the item rules.
const GesamtRegel kGesamtRegeln[] = {
    {657834, "/AVSE/Bewegliche_WG/GesamtSum", "E6507371", {"E6507319", "E6507339", "E6507359"},
     "Die eingetragene Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG stimmt nicht mit der sich "
     "rechnerisch anhand der erklärten Sonderabschreibungen ergebenden Summe überein."},
    {657837, "/AVSE/Bewegliche_WG/GesamtSum", "E6507372", {"E6507321", "E6507341", "E6507361"},
     "Die eingetragene Summe der AfA-/Auflösungsbeträge für bewegliche Wirtschaftsgüter stimmt nicht mit der sich "
     "rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden Summe überein."},
    {657840, "/AVSE/Grundstueck/GesamtSum", "E6507071", {"E6507039", "E6507059"},
     "Die eingetragene Summe der AfA-/Auflösungsbeträge für Grundstücke sowie Gebäude und grundstücksgleiche Rechte "
     "stimmt nicht mit der sich rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden Summe überein."},
};

// A balance pair of one section: end value, beginning, additions and the deductions in the order
// the balance subtracts them.
struct SaldoPaar {
    const char* pfad;
    // Receives the message of both rules of the pair, but is not part of the balance itself.
    const char* ende;
    // Needed in each entry, like zugaenge: both go into the balance without a check for nullptr. A
    // section that lacks one of these columns does not fit this struct.
    const char* beginn;
    const char* zugaenge;
    // The order has no effect on the amount, but it keeps the formula in step with the one written
    // out in the messages. For buildings E6507045 therefore comes first, although its number is
    // higher than those of the other two.
    std::vector<const char*> abzuege;
    int32_t abweichung;  // rule: end value differs from a balance >= 0
    // With the two conditions divided at zero, a partner gets at most one of the pair's messages
    // for a section. A balance of exactly 0,00 still belongs to abweichung.
    int32_t negativ;     // rule: balance < 0
    const char* meldungAbweichung;
    const char* meldungNegativ;
};

// The fields are the same totals that the item sums compare with the rows: E6507023 is the total
// in 657706 and the end value in 658006. Each total is thus tested against its own rows and
// against its neighbours in the section. Both numbers are written out because their distance
// varies, two between 658006 and 658008 but three between 658021 and 658024.
const SaldoPaar kSaldoPaare[] = {
    {kGrund, "E6507023", "E6507015", "E6507017", {"E6507021"}, 658006, 658008,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden "
     "entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums "
     "(Summe) + Zugänge (Summe) - Abgänge (Summe)).",
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden "
     "(Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe)) ergibt einen "
     "negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls "
     "fehlende Eintragungen."},
    {kGebaeude, "E6507043", "E6507035", "E6507037", {"E6507045", "E6507039", "E6507041"}, 658010, 658012,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude entspricht nicht "
     "dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge "
     "(Summe) - Sonderabschreibung nach § 7b EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).",
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude (Buchwert zu "
     "Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7b EStG (Summe) "
     "- AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. "
     "Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {kAndere, "E6507063", "E6507055", "E6507057", {"E6507059", "E6507061"}, 658015, 658017,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte "
     "entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums "
     "(Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).",
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte "
     "(Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) "
     "- Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und "
     "ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    // no blank in "Abgänge(Summe)" in both texts of the home-office land share
    {kAzGrund, "E6507123", "E6507115", "E6507117", {"E6507121"}, 658021, 658024,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des "
     "häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge(Summe)).",
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des "
     "häuslichen Arbeitszimmers (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - "
     "Abgänge(Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und "
     "ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {kAzGebaeude, "E6507143", "E6507135", "E6507137", {"E6507139", "E6507141"}, 658030, 658033,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des "
     "häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).",
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des "
     "häuslichen Arbeitszimmers (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - "
     "AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte "
     "prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
};

// Levels below the root of a field in "Sum" or "Einz" of the section: the section's path
// elements, the container and the field.
std::size_t feldTiefe(const std::string& pfad) {
    // For kGebaeude this is 3 + 2 = 5, for kPoolVZ 2 + 2 = 4. "Einz" and "Sum" lie side by side in
    // a section, so one depth serves the rows as well as their total.
    return oska::util::pathLevels(pfad) + 2;
}

// The partner's one state: one dimension per level of the reported field, plus the sub-area.
Bereich partnerBereich(std::size_t tiefe) {
    // One position more than the field has levels, since position 0 belongs to the sub-area and
    // the root level follows at position 1. The 1s pin each level to its first instance until a
    // line below says otherwise. Both vectors need the same length, as they are the lower and
    // upper bounds of the same positions.
    std::vector<int32_t> unten(tiefe + 1, 1);
    std::vector<Obergrenze> oben(tiefe + 1, 1);
    // Lower and upper bound get the same constant, so this position has one value and multiplies
    // nothing.
    unten[0] = kKeinSubbereich;
    oben[0] = kKeinSubbereich;
    // The one position that can take more than one value: it runs over the partners, from 1 up to
    // a bound that kPartnerInstanceCap limits. The row level stays at 1 even for rules on rows.
    // Opening it here too would run the rule once per row and repeat the same finding.
    oben[1] = anzahl(0, kPartnerInstanceCap);
    return gruppenBereich(unten, oben);
}

// Total shape: the partner from the state, 1 at every further level.
OperandRef summenFeld(const char* id, std::size_t tiefe) {
    // tiefe has to include the field itself. At depth 5 the levels are the partner followed by
    // four times 1, for area, section, "Sum" and field.
    std::vector<Ebene> ebenen(tiefe, 1);
    // The root level repeats per partner, so its index comes from the state the rule is being run
    // in. A fixed 1 would compare the first partner's total for each partner.
    ebenen[0] = kAusZustand;
    return feld(id, ebenen);
}

// Items shape: as the total shape, with rows 1 to 99 at the "Einz" level.
OperandRef postenFeld(const char* id, std::size_t tiefe) {
    std::vector<Ebene> ebenen(tiefe, 1);
    ebenen[0] = kAusZustand;
    // The last level is the field, so the container is the one before it: position 3 at depth 5,
    // position 2 at depth 4. tiefe must be at least 2, which feldTiefe() ensures by adding 2. The
    // single operand covers all these rows, so callers pass it as one element and still get the
    // sum; a row 100 would not be counted.
    ebenen[tiefe - 2] = zeilen(1, 99);
    return feld(id, ebenen);
}

// Used both as the rule's name and as the last element of its path, so 657702 ends up as
// /AVSE/Grundstueck/Grund_u_Boden/AVSE_657702.
std::string regelName(int32_t nummer) { return "AVSE_" + std::to_string(nummer); }

// Appends one rule per entry and leaves the rules already in the list alone. For 657702 the depth
// is 5, total is E6507015 in "Sum" and posten stands for the rows of E6507014 in "Einz". Rows of
// 10,00 and 20,00 make 30,00, so an entered total of 25,00 does not agree.
void summenRegelnDazu(std::vector<RegelBeschreibung>& regeln) {
    for (const SummenRegel& r : kSummenRegeln) {
        // Worked out per entry, because the table mixes sections of depth 4 and depth 5.
        const std::size_t tiefe = feldTiefe(r.pfad);
        const OperandRef total = summenFeld(r.summe, tiefe);
        const OperandRef posten = postenFeld(r.posten, tiefe);
        const std::string name = regelName(r.nummer);
        // The two conditions take their operands the other way round: summeWeichtAb wants the
        // total first and then its parts, gegebenDannPflicht first what is given and then what is
        // required. For a missing total, the message goes to the very field that was left empty.
        regeln.push_back(regel(name, std::string(r.pfad) + "/" + name)
                             .bereich(partnerBereich(tiefe))
                             .wenn(r.art == Art::Summe ? summeWeichtAb(total, {posten})
                                                       : gegebenDannPflicht({posten}, {total}))
                             .meldung(r.summe, r.meldung));
    }
}

// Works with operands of two depths. /AVSE/Bewegliche_WG/GesamtSum has three elements, and since
// GesamtSum is already the container, just the field is added: the total lies at depth 4. A part
// such as E6507319 lies at depth 5, behind area, section and "Sum".
void gesamtRegelnDazu(std::vector<RegelBeschreibung>& regeln) {
    for (const GesamtRegel& r : kGesamtRegeln) {
        // The grand total lies directly in GesamtSum; its parts one level deeper, in Sum.
        const std::size_t tiefe = feldTiefe(r.pfad) - 1;
        const OperandRef total = summenFeld(r.summe, tiefe);
        Liste teile;
        // Each part reads its partner from the same state as the grand total, so the sum never
        // mixes partners. Further levels are fixed at 1, which suits sections and "Sum" containers
        // that are addressed by their first instance.
        for (const char* id : r.teile) teile.push_back(summenFeld(id, tiefe + 1));
        const std::string name = regelName(r.nummer);
        // The range follows the depth of the grand total, because that is the field being
        // reported. The deeper parts need no position of their own in the state: the partner is
        // all they take from it.
        regeln.push_back(regel(name, std::string(r.pfad) + "/" + name)
                             .bereich(partnerBereich(tiefe))
                             .wenn(summeWeichtAb(total, teile))
                             .meldung(r.summe, r.meldung));
    }
}

// Appends two rules per entry, first abweichung and then negativ, built from the same operands.
// For land with 100,00 at the beginning, 50,00 of additions and 30,00 of disposals the balance is
// 120,00, which an end value of 120,00 meets. With disposals of 180,00 the balance is -30,00, a
// case for the second rule.
void saldoRegelnDazu(std::vector<RegelBeschreibung>& regeln) {
    for (const SaldoPaar& p : kSaldoPaare) {
        const std::size_t tiefe = feldTiefe(p.pfad);
        const OperandRef ende = summenFeld(p.ende, tiefe);
        const OperandRef beginn = summenFeld(p.beginn, tiefe);
        const OperandRef zugaenge = summenFeld(p.zugaenge, tiefe);
        // Has to end up with each input that goes into saldo, which is why the loop extends both
        // together. A deduction added to one alone would leave the negative rule with a balance
        // and a list of inputs that do not fit each other.
        Liste alleTeile{beginn, zugaenge};
        // A formula and not an amount: no partner's data is at hand while the rules are being
        // built, so the values can come in only when a rule is run.
        Zahl saldo = zahl(beginn) + zahl(zugaenge);
        for (const char* id : p.abzuege) {
            const OperandRef abzug = summenFeld(id, tiefe);
            alleTeile.push_back(abzug);
            // Wraps the formula so far in one more subtraction. For buildings the result is
            // E6507035 + E6507037 - E6507045 - E6507039 - E6507041.
            saldo = saldo - zahl(abzug);
        }
        // Holds what the two rules have in common, that is path, range and reported field, so that
        // they differ only in number, condition and text. It captures by reference, which is fine
        // as long as it is called within the same pass of the loop and not stored.
        const auto dazu = [&](int32_t nummer, Bedingung bedingung, const char* meldung) {
            const std::string name = regelName(nummer);
            regeln.push_back(regel(name, std::string(p.pfad) + "/" + name)
                                 .bereich(partnerBereich(tiefe))
                                 .wenn(std::move(bedingung))
                                 .meldung(p.ende, meldung));
        };
        // Lists just beginn and zugaenge as inputs, while the deductions enter through saldo
        // alone. Passing alleTeile here would make a deduction count as an opening input. The
        // balance test in avse_salden expects this split of its own rules: a partner with a
        // deduction and an end value of zero is not reported as differing.
        dazu(p.abweichung, saldoWeichtAb(ende, {beginn, zugaenge}, saldo), p.meldungAbweichung);
        // Gets all inputs, deductions included, so that a deduction on its own can already lead to
        // a negative balance. The call has to come after the loop, when alleTeile and saldo are
        // complete.
        dazu(p.negativ, saldoNegativ(ende, alleTeile, saldo), p.meldungNegativ);
    }
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference. The language guarantees that this happens once, even if several threads make the
// first call together.
const RegelTabelle& partnerAssetSumsRules() {
    // Takes the functions themselves, not lists of finished rules. kGesamtRegeln and kSaldoPaare
    // contain vectors that are built at program start, so the functions must not run before that.
    // A table added above has no effect until its function is named here.
    static const RegelTabelle tabelle{summenRegelnDazu, gesamtRegelnDazu, saldoRegelnDazu};
    return tabelle;
}

}  // namespace oska_q41_2021
