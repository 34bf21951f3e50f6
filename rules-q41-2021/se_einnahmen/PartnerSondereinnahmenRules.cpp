// Every item list gets the item triple from the item-list family, per partner instance. The
// partner block ("Bet") and the presence of the grand total run from the document-level list and
// visit the partner instances themselves.
#include "rules-q41-2021/se_einnahmen/PartnerSondereinnahmenRules.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/frame/lists/InstanceCaps.h"
#include "util/PathLevels.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// One row describes one item list, and postenDazu turns each row into a Posten from which
// postenRegeln builds the rules. The members point to string literals, so a row owns nothing and
// can be copied freely.
struct SePosten {
    // Written without a leading or trailing slash, because postenDazu puts the prefix directly in
    // front. The number of path elements differs between rows, and the index layers are derived
    // from it.
    const char* container;  // below "/SE/Sonderberechnung/"
    // Field id of the item's total. For the nine Sonder_BEin rows the same id appears again in
    // gesamtsummeDazu, so a change here has to be made there too.
    const char* summe;
    const char* bezeichnung;
    const char* betrag;
    // Three consecutive rule numbers per row, such as 630300, 630301 and 630302. The blocks
    // themselves have gaps, for example after 630311, so a number cannot be computed from the
    // row's position.
    PostenNummern nummern;
    // It lands in the middle of three sentences that supply the blanks around it, so it carries
    // none at either end. "zu Aufwendungen für Telekommunikation" becomes "Es wurde ein
    // Einzelbetrag zu Aufwendungen für Telekommunikation angegeben, aber nicht der Gesamtbetrag."
    const char* wortlaut;   // the item as the messages name it, with its preposition
};

// In rule-number order; the rule lists call them in form order.
const SePosten kPosten[] = {
    // special business income
    {"Sonder_BEin/Dienst_an_Ges", "E6300010", "E6300014", "E6300015", {630300, 630301, 630302},
     "zu Vergütungen für eine Tätigkeit im Dienst der Gesellschaft"},
    {"Sonder_BEin/Hingabe_Darlehen", "E6300011", "E6300016", "E6300017", {630303, 630304, 630305},
     "zu Vergütungen für die Hingabe von Darlehen"},
    {"Sonder_BEin/Ueberlassung_WG", "E6300012", "E6300018", "E6300019", {630306, 630307, 630308},
     "zu Vergütungen für die Überlassung von Wirtschaftsgütern"},
    {"Sonder_BEin/Sonst_BEin", "E6300013", "E6300020", "E6300021", {630309, 630310, 630311},
     "zu sonstigen Sonderbetriebseinnahmen"},
    {"Sonder_BEin/USt_Vereinnahmt_Unentgeltl", "E6300601", "E6300605", "E6300606", {630315, 630316, 630317},
     "zur vereinnahmten Umsatzsteuer sowie zur Umsatzsteuer auf unentgeltliche Wertabgaben"},
    {"Sonder_BEin/USt_Erstattet_Verrechnet", "E6300701", "E6300702", "E6300703", {630318, 630319, 630320},
     "zur vom Finanzamt erstatteten und gegebenenfalls verrechneten Umsatzsteuer"},
    {"Sonder_BEin/Anlagevermoegen", "E6300801", "E6300802", "E6300803", {630321, 630322, 630323},
     "zur Veräußerung oder Entnahme von Anlagevermögen"},
    {"Sonder_BEin/Nutzung_Priv_Kfz", "E6300901", "E6300902", "E6300903", {630324, 630325, 630326},
     "zur privaten Kfz-Nutzung"},
    {"Sonder_BEin/Entnahme_Sonst", "E6301001", "E6301002", "E6301003", {630327, 630328, 630329},
     "zu sonstigen Sach-, Nutzungs- und Leistungsentnahmen"},
    // special business expenses
    {"Sonder_BAus/Bebau_Weinbau_Forst", "E6301501", "E6301502", "E6301503", {630330, 630331, 630332},
     "zu sachlichem Bebauungskostenrichtbetrag und Ausbaukostenrichtbeträgen für Weinbaubetriebe/zur "
     "Betriebsausgabenpauschale für Forstwirte"},
    {"Sonder_BAus/Ware_Rohstoff_Hilfsstoff", "E6301601", "E6301602", "E6301603", {630336, 630337, 630338},
     "zu Waren, Rohstoffe und Hilfsstoffe einschließlich der Nebenkosten"},
    {"Sonder_BAus/Fremdleistung", "E6301701", "E6301702", "E6301703", {630339, 630340, 630341},
     "zu bezogenen Fremdleistungen"},
    {"Sonder_BAus/Personal", "E6301801", "E6301802", "E6301803", {630342, 630343, 630344},
     "zu Ausgaben für eigenes Personal"},
    {"Sonder_BAus/Herabsetzung_P7g", "E6303102", "E6303105", "E6303106", {630345, 630346, 630347},
     "zu Herabsetzungsbeträgen nach § 7g Absatz 2 Satz 3 EStG"},
    {"Sonder_BAus/Wirtschaftsgut_geringwertig", "E6302301", "E6302302", "E6302303", {630348, 630349, 630350},
     "zu Aufwendungen für geringwertige Wirtschaftsgüter nach § 6 Absatz 2 EStG"},
    {"Sonder_BAus/Raumkosten_u_sonst/Miete_Pacht", "E6303201", "E6303202", "E6303203", {630351, 630352, 630353},
     "zu Miete/Pacht für Geschäftsräume und betrieblich genutzte Grundstücke"},
    {"Sonder_BAus/Raumkosten_u_sonst/DHHF", "E6303703", "E6303706", "E6303707", {630354, 630355, 630356},
     "zu Aufwendungen für doppelte Haushaltsführung"},
    {"Sonder_BAus/Raumkosten_u_sonst/Sonst_Aufw_betr_Grund", "E6303301", "E6303303", "E6303304", {630357, 630358,
     630359},
     "zu sonstigen Aufwendungen für betrieblich genutzte Grundstücke"},
    // other special business expenses deductible without restriction
    {"Sonder_BAus/Sonst_unbeschraenkt/Kommunikation", "E6303901", "E6303902", "E6303903", {630360, 630361, 630362},
     "zu Aufwendungen für Telekommunikation"},
    {"Sonder_BAus/Sonst_unbeschraenkt/Auswertstaetigkeit", "E6304004", "E6304011", "E6304012", {630363, 630364, 630365},
     "zu Übernachtungs- und Reisenebenkosten bei Geschäftsreisen des Steuerpflichtigen"},
    {"Sonder_BAus/Sonst_unbeschraenkt/Fortbildung", "E6304003", "E6304009", "E6304010", {630366, 630367, 630368},
     "zu Fortbildungskosten (ohne Reisekosten)"},
    {"Sonder_BAus/Sonst_unbeschraenkt/Rechtsberatung_StB_Buchf", "E6304801", "E6304805", "E6304806", {630369, 630370,
     630371},
     "zu Kosten für Rechts- und Steuerberatung, Buchführung"},
    {"Sonder_BAus/Sonst_unbeschraenkt/Miete_Leasing_bewegl_WG", "E6304304", "E6304311", "E6304312", {630372, 630373,
     630374},
     "zur Miete/Leasing für bewegliche Wirtschaftsgüter (ohne Kraftfahrzeuge)"},
    {"Sonder_BAus/Sonst_unbeschraenkt/Beitrag_Gebuehr_Abgabe_Versicherung", "E6304402", "E6304403", "E6304404",
     {630375, 630376, 630377},
      "zu Beiträgen, Gebühren, Abgaben und Versicherungen (ohne solche für Gebäude und Kraftfahrzeugsteuer)"},
    // no blank before the parenthesis in this item's texts
    {"Sonder_BAus/Sonst_unbeschraenkt/Werbung", "E6304501", "E6304502", "E6304503", {630378, 630379, 630380},
     "zu Werbekosten(zum Beispiel Inserate, Werbespots, Plakate)"},
    {"Sonder_BAus/Sonst_unbeschraenkt/Schuldzins_AnlageVerm", "E6304202", "E6304203", "E6304204", {630381, 630382,
     630383},
     "zu Schuldzinsen zur Finanzierung von Anschaffungs- und Herstellungskosten von Wirtschaftsgütern des "
     "Anlagevermögens"},
    {"Sonder_BAus/Sonst_unbeschraenkt/Schuldzins_Uebrige", "E6304303", "E6304309", "E6304310", {630384, 630385, 630386},
     "zu übrigen Schuldzinsen"},
    {"Sonder_BAus/Sonst_unbeschraenkt/Vorsteuer", "E6305001", "E6305003", "E6305004", {630387, 630388, 630389},
     "zu gezahlten Vorsteuerbeträgen"},
    {"Sonder_BAus/Sonst_unbeschraenkt/USt", "E6305101", "E6305103", "E6305104", {630390, 630391, 630392},
     "für an das Finanzamt gezahlte und gegebenenfalls verrechnete Umsatzsteuer"},
    {"Sonder_BAus/Sonst_unbeschraenkt/Sonst_unbeschr_abziehbar", "E6304901", "E6304902", "E6304903", {630393, 630394,
     630395},
     "zu den übrigen unbeschränkt abziehbaren Sonderbetriebsausgaben"},
};

// Appends the rules of every row to the caller's vector in table order and leaves what is already
// there untouched.
void postenDazu(std::vector<RegelBeschreibung>& regeln) {
    for (const SePosten& a : kPosten) {
        const std::string pfad = std::string("/SE/Sonderberechnung/") + a.container;
        // One index layer per path element: the partner instance from the state, then every
        // container down to the item at its only instance.
        const auto tiefe = oska::util::pathLevels(pfad);
        // The round brackets matter: they ask for tiefe elements of value 1, while braces could be
        // read as a list of two elements. "/SE/Sonderberechnung/Sonder_BEin/Dienst_an_Ges" has
        // four elements, a path through Raumkosten_u_sonst has five.
        std::vector<Ebene> ebenen(tiefe, 1);
        // Index 0 is the "/SE" element, the only layer that varies between partners. The fixed
        // prefix contributes two path elements, so this layer exists for every row.
        ebenen[0] = kAusZustand;
        std::vector<Obergrenze> oben(tiefe, 1);
        // Only the partner layer gets a bound other than 1. The grand total and the head entries
        // use the same expression, so a changed kPartnerInstanceCap reaches all of them together.
        oben[0] = anzahl(0, kPartnerInstanceCap);
        // A std::string is needed here because two plain character pointers cannot be joined with
        // + in the messages below.
        const std::string w = a.wortlaut;
        // The values are matched to Posten by position. Summe, bezeichnung and betrag have the
        // same type, so swapping two of them would still compile and attach the checks to the
        // wrong fields.
        const Posten p{pfad,
                       ebenen,
                       oben,
                       a.summe,
                       a.bezeichnung,
                       a.betrag,
                       a.nummern,
                       "Die Bezeichnung und der Betrag " + w + " müssen in der Einzelaufstellung gemeinsam angegeben werden.",
                       "Es wurde ein Einzelbetrag " + w + " angegeben, aber nicht der Gesamtbetrag.",
                       "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + w +
                           " stimmt nicht mit dem erklärten Gesamtbetrag überein."};
        // The reference is non-const so that std::move can hand each rule over; through a const
        // reference it would fall back to copying.
        for (RegelBeschreibung& r : postenRegeln(p, "SE_")) regeln.push_back(std::move(r));
    }
}

// The grand total of the special business income against the nine item totals and the reserves.
void gesamtsummeDazu(std::vector<RegelBeschreibung>& regeln) {
    // Ends with a slash because the rule name is appended as the last element, giving
    // ".../GesamtSum/SE_630253".
    const std::string pfad = "/SE/Sonderberechnung/Sonder_BEin/GesamtSum/";
    const std::string summeFeld = "E6301201";
    // Shared by the three rules below. Both lists start with kKeinSubbereich, followed by one slot
    // for each of the five index layers of the total. They differ only in the second slot, the
    // partner instance.
    const Bereich bereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1});
    // The first layer comes from the state, as it does for all the parts, so a partner's total is
    // only set against that partner's own items.
    const OperandRef gesamt = feld(summeFeld, {kAusZustand, 1, 1, 1, 1});
    Liste teile;
    // These are the totals of the Sonder_BEin rows in kPosten, repeated by hand. An income row
    // added there has to be added here as well, or its amount is missing from the comparison. Item
    // totals are used rather than single amounts, whose agreement with their total is checked by
    // the rules from postenDazu.
    for (const char* id : {"E6300010", "E6300011", "E6300012", "E6300013", "E6300601", "E6300701", "E6300801",
                           "E6300901", "E6301001"})
        teile.push_back(feld(id, {kAusZustand, 1, 1, 1, 1, 1}));
    // This field sits one container higher than the item totals, hence five layers instead of six.
    // It has no row in kPosten and is the tenth part.
    teile.push_back(feld("E6301101", {kAusZustand, 1, 1, 1, 1}));

    // The parts are not consulted, so the total is demanded for every partner instance with an SE,
    // even one that has entered expenses only.
    regeln.push_back(regel("SE_630253", pfad + "SE_630253")
                         .bereich(bereich)
                         .wenn(und({containerVorhandenAusZustand("SE", 1, kKeinSubbereich,
                                                                 container("/SE", {kAusZustand})),
                                    sindAlleLeer({gesamt})}))
                         .meldung(summeFeld, "Es liegt kein Eintrag zur Summe der Sonderbetriebseinnahmen vor."));
    // A total of 0 without any part is accepted, while 500 with all ten parts empty is reported.
    // One filled part is enough to switch this rule off and leave the matter to SE_630271.
    regeln.push_back(regel("SE_630260", pfad + "SE_630260")
                         .bereich(bereich)
                         .wenn(und({sindAlleVorhanden({gesamt}), vergleiche(kUngleich, zahl(gesamt), konst("0")),
                                    sindAlleLeer(teile)}))
                         .meldung(summeFeld, "Es wurde die Summe der Sonderbetriebseinnahmen angegeben, aber keine "
                                             "Einzelwerte."));
    // Uses the same total and parts as SE_630260, so both rules agree on what counts as a part.
    // With items of 300 and 150 against a total of 500, summeWeichtAb has a difference of 50 to
    // judge.
    regeln.push_back(regel("SE_630271", pfad + "SE_630271")
                         .bereich(bereich)
                         .wenn(summeWeichtAb(gesamt, teile))
                         .meldung(summeFeld, "Die eingetragene Summe der Sonderbetriebseinnahmen entspricht nicht der "
                                             "Summe der Einzelwerte."));
}

// The partner block: three mandatory head entries per SE instance present, and the answer "no"
// to the land question against the land disposals of the same partner's asset register.
void beteiligterDazu(std::vector<RegelBeschreibung>& regeln) {
    // Holds what differs between the mandatory entries. The name serves both as rule name and as
    // last path element.
    struct Pflicht {
        const char* name;
        // Used both as the tested operand and as the place of the message. The member shares its
        // name with the engine function feld, but does not hide it because it is only reached
        // through p.
        const char* feld;
        const char* meldung;
    };
    // A further mandatory entry needs only a row here, provided its field has the same three index
    // layers, since the loop below fixes them.
    const Pflicht pflichten[] = {
        {"SE_631010", "E6300001",
         "Wird eine Anlage SE für einen Beteiligten erklärt, muss der (Firmen-) Name des Beteiligten angegeben "
         "werden."},
        {"SE_631015", "E6300003",
         "Wird eine Anlage SE für einen Beteiligten erklärt, muss die Bundesfinanzamtsnummer des Beteiligten "
         "angegeben werden."},
        {"SE_631020", "E6300005",
         "Wird eine Anlage SE für einen Beteiligten erklärt, muss angegeben werden, ob im "
         "Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte aus dem Sonderbetriebsvermögen "
         "entnommen oder veräußert wurden."},
    };
    const OperandRef se = container("/SE", {kAusZustand});
    // One rule per field, so a partner lacking both name and number gets two messages. Without an
    // SE instance the first condition fails and nothing is demanded.
    for (const Pflicht& p : pflichten) {
        regeln.push_back(
            regel(p.name, std::string("/SE/Bet/") + p.name)
                .bereich(gruppenBereich({kKeinSubbereich, 1, 1, 1}, {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1}))
                .wenn(und({containerVorhandenAusZustand("SE", 1, kKeinSubbereich, se),
                           sindAlleLeer({feld(p.feld, {kAusZustand, 1, 1})})}))
                .meldung(p.feld, p.meldung));
    }

    // This rule reads from both "/SE" and "/AVSE", so the partner layer is kVerknuepft rather than
    // kAusZustand. The disposals below use the same marker, which keeps answer and amounts on the
    // same partner.
    const OperandRef antwort = feld("E6300005", {kVerknuepft, 1, 1});
    Liste abgaenge;
    // Disposal rows and total of land, buildings, other land-class assets and the land and building
    // shares of a home office.
    const std::pair<const char*, const char*> arten[] = {{"E6507020", "E6507021"}, {"E6507040", "E6507041"},
                                                         {"E6507060", "E6507061"}, {"E6507120", "E6507121"},
                                                         {"E6507140", "E6507141"}};
    for (const auto& [zeile, total] : arten) {
        // The fourth layer spans rows 1 to 99, whereas the total in the next line stands at a
        // single instance.
        abgaenge.push_back(feld(zeile, {kVerknuepft, 1, 1, zeilen(1, 99), 1}));
        // With the totals included, an amount entered only as a total counts too. Rows and totals
        // are then added together, so a row of 1000 with its total of 1000 gives 2000; that is
        // enough here because the sum is only compared with 0.
        abgaenge.push_back(feld(total, {kVerknuepft, 1, 1, 1, 1}));
    }
    // The answer is compared as text, "2" being the "NEIN" of the message. A partner who answered
    // "2" and has a disposal of 1000 is reported; an empty answer, another answer or a sum of 0 is
    // not. The message is attached to the answer in SE, not to the disposal fields.
    regeln.push_back(
        regel("SE_631025", "/SE/Bet/SE_631025")
            .bereich(verknuepfterBereich({kKeinSubbereich, kVerknuepft, 1, 1}, {kKeinSubbereich, kVerknuepft, 1, 1},
                                         {"/AVSE", "/SE"}))
            .wenn(und({sindAlleVorhanden({antwort}), vergleiche(kGleich, text(antwort), "2"), istVorhanden(abgaenge),
                       vergleiche(kUngleich, summe(abgaenge), konst("0"))}))
            .meldung("E6300005",
                     "Es wurde eine Eintragung mit Wert ungleich 0 zu einem Abgang bei "
                     "Grundstücken/grundstücksgleichen Rechten in der Anlage AVSE getätigt. Dies widerspricht der "
                     "Eintragung \"NEIN\" in der Anlage SE bei der Frage, ob im Kalenderjahr/Wirtschaftsjahr "
                     "Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden."));
}

}  // namespace

// The table is built on the first call and then kept until the program ends, so callers may hold
// on to the reference. The three builders share one signature and are listed with the partner
// block first, then the grand total, then the items.
const RegelTabelle& partnerSondereinnahmenRules() {
    static const RegelTabelle tabelle{beteiligterDazu, gesamtsummeDazu, postenDazu};
    return tabelle;
}

}  // namespace oska_q41_2021
