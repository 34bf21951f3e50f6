// Book-value presence on the item rows of the per-partner asset register AVSE. Every list has a
// pair of rules, one state per row of the partner instance: movements given without a closing
// book value (closing missing), and a closing book value or reductions given with neither opening
// book value nor additions (origin missing). Both report on the row's closing book value.
#include "rules-q41-2021/avse_salden/PartnerAssetBalanceRules.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/engine/TableRuleBody.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

constexpr int32_t kPartnerKappe = 99999;

const char* const kHerkunftFehlt =
    "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine Angabe "
    "zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den Zugängen erfolgen.";

// One item list: its row container below "/AVSE/", its columns (nullptr where the list has none),
// the closing-missing rule (its origin-missing rule is the next number) with their messages.
struct Zeilenliste {
    const char* pfad;
    const char* beginn;
    const char* zugang;
    const char* sonder;
    const char* afa;
    const char* abgang;
    const char* ende;
    int32_t regel;
    const char* endeFehlt;
    const char* herkunftFehlt = kHerkunftFehlt;
};

const Zeilenliste kListen[] = {
    {"Grundstueck/Grund_u_Boden", "E6507014", "E6507016", nullptr, nullptr, "E6507020", "E6507022", 659529,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder der Zugang und/oder der Abgang "
     "erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden wurde "
     "jedoch nicht angegeben."},
    {"Grundstueck/Gebaeude", "E6507034", "E6507036", "E6507044", "E6507038", "E6507040", "E6507042", 659531,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die "
     "Sonderabschreibung nach § 7b EStG und/oder die AfA / der Auflösungsbetrag und/oder die Abgänge erklärt, der "
     "eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude wurde jedoch nicht angegeben."},
    {"Grundstueck/Andere", "E6507054", "E6507056", nullptr, "E6507058", "E6507060", "E6507062", 659533,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der "
     "Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des "
     "Gewinnermittlungszeitraums für grundstücksgleiche Rechte wurde jedoch nicht angegeben."},
    {"Arbeitszimmer/Anteil_Grund_u_Boden", "E6507114", "E6507116", nullptr, nullptr, "E6507120", "E6507122", 659535,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Abgänge "
     "erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des "
     "häuslichen Arbeitszimmers wurde jedoch nicht angegeben."},
    {"Arbeitszimmer/Anteil_Gebauede", "E6507134", "E6507136", nullptr, "E6507138", "E6507140", "E6507142", 659537,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der "
     "Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des "
     "Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers wurde jedoch nicht angegeben."},
    {"Immaterielle_WG", "E6507246", "E6507247", nullptr, "E6507248", "E6507249", "E6507250", 659539,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der "
     "Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des "
     "Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter wurde jedoch nicht angegeben."},
    {"Bewegliche_WG/KFZ", "E6507314", "E6507316", "E6507318", "E6507320", "E6507322", "E6507324", 659541,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der "
     "Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert "
     "am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge wurde jedoch nicht angegeben."},
    {"Bewegliche_WG/Buero", "E6507334", "E6507336", "E6507338", "E6507340", "E6507342", "E6507344", 659543,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der "
     "Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert "
     "am Ende des Gewinnermittlungszeitraums für Büroausstattung wurde jedoch nicht angegeben."},
    {"Bewegliche_WG/Andere", "E6507354", "E6507356", "E6507358", "E6507360", "E6507362", "E6507364", 659545,
     "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der "
     "Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert "
     "am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter wurde jedoch nicht angegeben."},
    {"Sammelposten_VZ", nullptr, "E6507384", nullptr, "E6507385", nullptr, "E6507386", 659547,
     "Es wurden die Zugänge und/oder die AfA / der Auflösungsbetrag erklärt, der eingetragene Buchwert am Ende des "
     "Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG wurde jedoch "
     "nicht angegeben.",
     "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine Angabe zu den "
     "Zugängen erfolgen."},
};

// The class totals: one state per partner; the origin-missing rule asks for the end total given.
const Zeilenliste kSummen[] = {
    {"Grundstueck/Grund_u_Boden", "E6507015", "E6507017", nullptr, nullptr, "E6507021", "E6507023", 659501,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Grundstueck/Gebaeude", "E6507035", "E6507037", "E6507045", "E6507039", "E6507041", "E6507043", 659503,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7b EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude angegeben, es wurden jedoch keine Angaben zu der Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Grundstueck/Andere", "E6507055", "E6507057", nullptr, "E6507059", "E6507061", "E6507063", 659505,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Arbeitszimmer/Anteil_Grund_u_Boden", "E6507115", "E6507117", nullptr, nullptr, "E6507121", "E6507123", 659507,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Arbeitszimmer/Anteil_Gebauede", "E6507135", "E6507137", nullptr, "E6507139", "E6507141", "E6507143", 659509,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Immaterielle_WG", "E6507225", "E6507226", nullptr, "E6507227", "E6507228", "E6507229", 659511,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Bewegliche_WG/KFZ", "E6507315", "E6507317", "E6507319", "E6507321", "E6507323", "E6507325", 659513,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Bewegliche_WG/Buero", "E6507335", "E6507337", "E6507339", "E6507341", "E6507343", "E6507345", 659515,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Bewegliche_WG/Andere", "E6507355", "E6507357", "E6507359", "E6507361", "E6507363", "E6507365", 659517,
     "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
    {"Sammelposten_VZ", nullptr, "E6507393", nullptr, "E6507394", nullptr, "E6507395", 659519,
     "Es wurde die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG wurde jedoch nicht angegeben.",
     "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG angegeben, es wurden jedoch keine Angaben zur der Summe der Zugänge getätigt."},
};

std::string name(int32_t nummer) { return "AVSE_" + std::to_string(nummer); }

// `zeilen`: the rules walk the item rows "Einz"; else the one totals block "Sum".
void listenRegeln(const Zeilenliste& l, bool zeilen, std::vector<RegelBeschreibung>& regeln) {
    const std::string pfad = std::string("/AVSE/") + l.pfad;
    // Levels below the partner: one per container, then the row; a state is a row field's path.
    const auto tiefe = static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
    const std::size_t dimensionen = tiefe + 3;
    std::vector<Ebene> ebenen(tiefe, 1);
    ebenen[0] = kAusZustand;
    ebenen.push_back(zeilen ? kAusZustand : Ebene{1});
    ebenen.push_back(1);
    std::vector<int32_t> unten(dimensionen, 1);
    unten[0] = kKeinSubbereich;
    std::vector<Obergrenze> oben(dimensionen, 1);
    oben[0] = kKeinSubbereich;
    oben[1] = anzahl(0, kPartnerKappe);
    if (zeilen) oben[tiefe + 1] = anzahl(static_cast<int32_t>(tiefe), 99);
    const Bereich bereich = gruppenBereich(unten, oben);

    const auto felder = [&](std::initializer_list<const char*> ids) {
        Liste out;
        for (const char* id : ids)
            if (id != nullptr) out.push_back(feld(id, ebenen));
        return out;
    };
    const std::string ende = pfad + (zeilen ? "/Einz/" : "/Sum/");
    regeln.push_back(regel(name(l.regel), ende + name(l.regel))
                         .bereich(bereich)
                         .wenn(gegebenDannPflicht(felder({l.beginn, l.zugang, l.sonder, l.afa, l.abgang}),
                                                  felder({l.ende})))
                         .meldung(l.ende, l.endeFehlt));
    regeln.push_back(regel(name(l.regel + 1), ende + name(l.regel + 1))
                         .bereich(bereich)
                         .wenn(zeilen ? gegebenDannPflicht(felder({l.sonder, l.afa, l.abgang, l.ende}),
                                                           felder({l.beginn, l.zugang}))
                                      : bedingtePflicht(felder({l.ende}), felder({l.beginn, l.zugang})))
                         .meldung(l.ende, l.herkunftFehlt));
}

std::vector<RegelBeschreibung> alleRegeln() {
    std::vector<RegelBeschreibung> regeln;
    for (const Zeilenliste& l : kSummen) listenRegeln(l, false, regeln);
    for (const Zeilenliste& l : kListen) listenRegeln(l, true, regeln);
    return regeln;
}

}  // namespace

const RegelTabelle& partnerAssetBalanceRules() {
    static const RegelTabelle tabelle(alleRegeln());
    return tabelle;
}

#define OSKA_PARTNER_ASSET_BALANCE_RULE(name) OSKA_TABLE_RULE_BODY(partnerAssetBalanceRules, name)
#include "rules-q41-2021/avse_salden/PartnerAssetBalanceRules.def"
#undef OSKA_PARTNER_ASSET_BALANCE_RULE

}  // namespace oska_q41_2021
