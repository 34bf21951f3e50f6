// Expense line items of the main form ZARU: every item of the operating expenses is a container
// below "/ZARU/BAus" with a total ("Sum") and an itemisation ("Einz", rows 1 to 99), and carries
// the same three rules, built from its record by the item-list family.
#include "rules-q41-2021/ausgaben_posten/ExpenseItemRules.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "util/PathLevels.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// One record is all that tells one expense item from another; ausgabenPosten() turns each record
// into three rules. The members are filled by position in kAusgaben, and the four leading ones
// share the type const char*, so two exchanged field numbers would still compile and only show up
// as findings on the wrong field. Keep the member order and the order of values in the table in
// step.
struct Ausgabe {
    // Written without a leading slash, because ausgabenPosten() puts "/ZARU/BAus/" in front. It
    // may hold one to three path elements, as in "Personal", "AfA/Herabsetzung_P7g" and
    // "Beschr_abziehbar/Abziehbar/Sonst", and their number decides how many index layers the rules
    // get.
    const char* container;  // below "/ZARU/BAus/"
    // The total's field. A present total of 0,00 still counts as declared: it silences the
    // missing-total rule and is compared with the rows.
    const char* summe;
    // The description's field in an itemisation row. It can't be worked out from the total's
    // number: for DHHF the total is E6003703 but the description is E6003706, so each number is
    // written out.
    const char* bezeichnung;
    // The amount's field in the same row as the description. The row rule pairs the two, while the
    // missing-total and sum rules look at the amounts and ignore the descriptions.
    const char* betrag;
    // Rule numbers in the fixed order row rule, missing-total rule, sum rule; for Personal these
    // are 600342, 600343 and 600344. The messages in ausgabenPosten() are passed in the same
    // order, so a changed order here would attach a text to the wrong rule.
    PostenNummern nummern;
    // The item as the messages name it, with its preposition; the sum message's own wording where
    // it differs from that of the other two.
    const char* wortlaut;
    // Stays null when the sum message uses the same wording, which lets a record leave it out as
    // the last member. Only EDV sets it: "für laufende EDV-Kosten" in the row and missing-total
    // messages, "zu laufenden EDV-Kosten" in the sum message.
    const char* wortlautSumme = nullptr;
};

// In rule-number order; the rule lists call them in form order.
const Ausgabe kAusgaben[] = {
    // goods, bought-in services, own staff
    {"Ware_Rohstoff_Hilfsstoff", "E6001601", "E6001602", "E6001603", {600336, 600337, 600338},
     "zu Waren, Rohstoffe und Hilfsstoffe einschließlich der Nebenkosten"},
    {"Fremdleistung", "E6001701", "E6001702", "E6001703", {600339, 600340, 600341}, "zu bezogenen Fremdleistungen"},
    {"Personal", "E6001801", "E6001802", "E6001803", {600342, 600343, 600344}, "zu Ausgaben für eigenes Personal"},
    // depreciation and room costs
    {"AfA/Herabsetzung_P7g", "E6003102", "E6003105", "E6003106", {600345, 600346, 600347},
     "zu Herabsetzungsbeträgen nach § 7g Absatz 2 Satz 3 EStG"},
    {"AfA/Wirtschaftsgut_geringwertig", "E6002301", "E6002302", "E6002303", {600348, 600349, 600350},
     "zu Aufwendungen für geringwertige Wirtschaftsgüter nach § 6 Absatz 2 EStG"},
    {"Raumkosten_u_sonst/Miete_Pacht", "E6003201", "E6003202", "E6003203", {600351, 600352, 600353},
     "zu Miete/Pacht für Geschäftsräume und betrieblich genutzte Grundstücke"},
    {"Raumkosten_u_sonst/DHHF", "E6003703", "E6003706", "E6003707", {600354, 600355, 600356},
     "zu Aufwendungen für doppelte Haushaltsführung"},
    {"Raumkosten_u_sonst/Sonst_Aufw_betr_Grund", "E6003301", "E6003303", "E6003304", {600357, 600358, 600359},
     "zu sonstigen Aufwendungen für betrieblich genutzte Grundstücke"},
    // unrestricted other expenses
    {"Sonst_unbeschraenkt/Kommunikation", "E6003901", "E6003902", "E6003903", {600360, 600361, 600362},
     "zu Aufwendungen für Telekommunikation"},
    {"Sonst_unbeschraenkt/Auswertstaetigkeit", "E6004004", "E6004011", "E6004012", {600363, 600364, 600365},
     "zu Übernachtungs- und Reisenebenkosten bei Geschäftsreisen des Steuerpflichtigen"},
    {"Sonst_unbeschraenkt/Fortbildung", "E6004003", "E6004009", "E6004010", {600366, 600367, 600368},
     "zu Fortbildungskosten (ohne Reisekosten)"},
    {"Sonst_unbeschraenkt/Rechtsberatung_StB_Buchf", "E6004801", "E6004805", "E6004806", {600369, 600370, 600371},
     "zu Kosten für Rechts- und Steuerberatung, Buchführung"},
    {"Sonst_unbeschraenkt/Miete_Leasing_bewegl_WG", "E6004304", "E6004311", "E6004312", {600372, 600373, 600374},
     "zur Miete/Leasing für bewegliche Wirtschaftsgüter (ohne Kraftfahrzeuge)"},
    {"Sonst_unbeschraenkt/Beitrag_Gebuehr_Abgabe_Versicherung", "E6004402", "E6004403", "E6004404", {600375, 600376,
     600377},
     "zu Beiträgen, Gebühren, Abgaben und Versicherungen (ohne solche für Gebäude und Kraftfahrzeugsteuer)"},
    {"Sonst_unbeschraenkt/Werbung", "E6004501", "E6004502", "E6004503", {600378, 600379, 600380},
     "zu Werbekosten (zum Beispiel Inserate, Werbespots, Plakate)"},
    {"Sonst_unbeschraenkt/Schuldzins_AnlageVerm", "E6004202", "E6004203", "E6004204", {600381, 600382, 600383},
     "zu Schuldzinsen zur Finanzierung von Anschaffungs- und Herstellungskosten von Wirtschaftsgütern des "
     "Anlagevermögens"},
    {"Sonst_unbeschraenkt/Schuldzins_Uebrige", "E6004303", "E6004309", "E6004310", {600384, 600385, 600386},
     "zu übrigen Schuldzinsen"},
    {"Sonst_unbeschraenkt/Vorsteuer", "E6005001", "E6005003", "E6005004", {600387, 600388, 600389},
     "zu gezahlten Vorsteuerbeträgen"},
    {"Sonst_unbeschraenkt/USt", "E6005101", "E6005103", "E6005104", {600390, 600391, 600392},
     "für an das Finanzamt gezahlte und gegebenenfalls verrechnete Umsatzsteuer"},
    {"Sonst_unbeschraenkt/Sonst_unbeschr_abziehbar", "E6004901", "E6004902", "E6004903", {600393, 600394, 600395},
     "zu den übrigen unbeschränkt abziehbaren Betriebsausgaben"},
    // restricted expenses, non-deductible share
    {"Beschr_abziehbar/Nicht_abziehbar/Geschenke", "E6004001", "E6004005", "E6004006", {600396, 600397, 600398},
     "zu den beschränkt abziehbaren Betriebsausgaben für Geschenke (nicht abziehbar)"},
    {"Beschr_abziehbar/Nicht_abziehbar/Bewirtung", "E6004101", "E6004103", "E6004104", {600399, 600400, 600401},
     "zu den beschränkt abziehbaren Betriebsausgaben für Bewirtungsaufwendungen (nicht abziehbar)"},
    {"Beschr_abziehbar/Nicht_abziehbar/Arbeitszimmer", "E6005102", "E6005105", "E6005106", {600402, 600403, 600404},
     "zu den beschränkt abziehbaren Betriebsausgaben für Aufwendungen für ein häusliches Arbeitszimmer (nicht "
     "abziehbar)"},
    {"Beschr_abziehbar/Nicht_abziehbar/Sonst", "E6004301", "E6004305", "E6004306", {600405, 600406, 600407},
     "zu sonstigen beschränkt abziehbaren Betriebsausgaben (nicht abziehbar)"},
    // restricted expenses, deductible share
    {"Beschr_abziehbar/Abziehbar/Geschenke", "E6004002", "E6004007", "E6004008", {600408, 600409, 600410},
     "zu den beschränkt abziehbaren Betriebsausgaben für Geschenke (abziehbar)"},
    {"Beschr_abziehbar/Abziehbar/Bewirtung", "E6004102", "E6004105", "E6004106", {600411, 600412, 600413},
     "zu den beschränkt abziehbaren Betriebsausgaben für Bewirtungsaufwendungen (abziehbar)"},
    {"Beschr_abziehbar/Abziehbar/Verpflegung", "E6005002", "E6005005", "E6005006", {600414, 600415, 600416},
     "zu den beschränkt abziehbaren Betriebsausgaben für Verpflegungsmehraufwendungen (abziehbar)"},
    {"Beschr_abziehbar/Abziehbar/Arbeitszimmer", "E6003101", "E6003103", "E6003104", {600417, 600418, 600419},
     "zu den beschränkt abziehbaren Betriebsausgaben für ein häusliches Arbeitszimmer (abziehbar)"},
    {"Beschr_abziehbar/Abziehbar/Sonst", "E6004302", "E6004307", "E6004308", {600420, 600421, 600422},
     "zu sonstigen beschränkt abziehbaren Betriebsausgaben (abziehbar)"},
    // car and travel costs
    {"KFZ_u_Fahrtkosten/Leasing", "E6005801", "E6005802", "E6005803", {600423, 600424, 600425}, "zu Leasingkosten"},
    {"KFZ_u_Fahrtkosten/Steuer_Versicherung_Maut", "E6005903", "E6005908", "E6005909", {600426, 600427, 600428},
     "zu Steuern, Versicherungen und Maut"},
    {"KFZ_u_Fahrtkosten/Sonst", "E6006003", "E6006004", "E6006005", {600429, 600430, 600431},
     "zu sonstigen tatsächlichen Fahrtkosten ohne AfA und Zinsen"},
    {"KFZ_u_Fahrtkosten/Fahrtkosten_Nutzungseinlage", "E6006103", "E6006104", "E6006105", {600432, 600433, 600434},
     "zu Fahrtkosten für nicht zum Betriebsvermögen gehörende Fahrzeuge"},
    {"KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg", "E6002701", "E6002702", "E6002703", {600435, 600436, 600437},
     "zu Fahrtkosten für Wege zwischen Wohnung und erster Betriebsstätte / Familienheimfahrten (pauschaliert oder "
     "tatsächlich)"},
    {"KFZ_u_Fahrtkosten/Entfernungspausch_Familienheimfahrt", "E6003702", "E6003704", "E6003705", {600438, 600439,
     600440},
     "zu mindestens abziehbaren Fahrtkosten für Wege zwischen Wohnung und erster Betriebsstätte (Entfernungspauschale) "
     "/ Familienheimfahrten"},
    // non-deductible amounts
    {"Nicht_abziehbar", "E6003601", "E6003602", "E6003603", {600441, 600442, 600443}, "zu nicht abziehbaren Beträgen"},
    // further unrestricted other expenses
    {"Sonst_unbeschraenkt/Erhaltungsaufwand", "E6004313", "E6004314", "E6004315", {600489, 600490, 600491},
     "zu Erhaltungsaufwendungen (ohne solche für Gebäude und Kraftfahrzeuge)"},
    {"Sonst_unbeschraenkt/EDV", "E6004405", "E6004406", "E6004407", {600492, 600493, 600494}, "für laufende EDV-Kosten",
     "zu laufenden EDV-Kosten"},
    {"Sonst_unbeschraenkt/Arbeitsmittel", "E6004408", "E6004409", "E6004410", {600495, 600496, 600497},
     "für Arbeitsmittel"},
    {"Sonst_unbeschraenkt/Abfall", "E6004411", "E6004412", "E6004413", {600498, 600499, 600500},
     "zu Kosten für Abfallbeseitigung und Entsorgung"},
    {"Sonst_unbeschraenkt/Verpackung_Transport", "E6004414", "E6004415", "E6004416", {600501, 600502, 600503},
     "zu Kosten für Verpackung und Transport"},
};

// Expands the records into one flat list, three descriptions for an item, so 41 records give 123
// rules. The list follows the order of kAusgaben; a new item needs just a new record, provided its
// rows follow the same pattern of description and amount.
std::vector<RegelBeschreibung> ausgabenPosten() {
    std::vector<RegelBeschreibung> regeln;
    for (const Ausgabe& a : kAusgaben) {
        // The prefix is made a std::string first, since two C strings can't be joined with +. For
        // Personal the result is "/ZARU/BAus/Personal" with three levels, for AfA/Herabsetzung_P7g
        // it has four.
        const std::string pfad = std::string("/ZARU/BAus/") + a.container;
        // One index layer per path element: ZARU, BAus and every container down to the item.
        const auto tiefe = oska::util::pathLevels(pfad);
        // Copied into a std::string so that the message literals below can be joined to it with +.
        const std::string wortlaut = a.wortlaut;
        // The null check has to come before the conversion, because building a std::string from a
        // null pointer is undefined behaviour. Without a wording of its own the sum message falls
        // back to the common one.
        const std::string wortlautSumme = a.wortlautSumme != nullptr ? a.wortlautSumme : a.wortlaut;
        // Both vectors hold one entry of 1 for each path level, so the containers are addressed at
        // instance 1 with an upper limit of 1; the depth-five path of
        // Beschr_abziehbar/Abziehbar/Sonst gets five entries in each. Parentheses matter here:
        // Posten is brace-initialised, but std::vector<Ebene>(tiefe, 1) means tiefe copies of 1,
        // not a list of two values. The three messages follow in the order of the rule numbers.
        const Posten p{pfad,
                       std::vector<Ebene>(tiefe, 1),
                       std::vector<Obergrenze>(tiefe, 1),
                       a.summe,
                       a.bezeichnung,
                       a.betrag,
                       a.nummern,
                       "Die Bezeichnung und der Betrag " + wortlaut +
                           " müssen in der Einzelaufstellung gemeinsam angegeben werden.",
                       "Es wurde ein Einzelbetrag " + wortlaut + " angegeben, aber nicht der Gesamtbetrag.",
                       "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + wortlautSumme +
                           " stimmt nicht mit dem erklärten Gesamtbetrag überein."};
        // The descriptions are moved rather than copied, as the list made for this item is not
        // used again after the loop.
        for (RegelBeschreibung& r : postenRegeln(p)) regeln.push_back(std::move(r));
    }
    return regeln;
}

}  // namespace

// Access point for the rule lists and the tests. They look up a single description by its rule
// name, so the order inside the table does not decide the order in which rules run.
const RegelTabelle& expenseItemRules() {
    // A function-local static is built on the first call, and its initialisation is thread-safe by
    // the language. Later calls return the same table, so the reference stays valid until the
    // program's statics are destroyed, and callers that want a changed description must copy it.
    static const RegelTabelle tabelle(ausgabenPosten());
    return tabelle;
}

}  // namespace oska_q41_2021
