// Section III of the supplement, the cumulated excess of withdrawals: first column ("Vor"),
// main column ("Haupt") and the excess of line 23.
#include <array>

#include "rules-q41-2021/schuldzinsen/SupplementRuleParts.h"

namespace oska_q41_2021::schuldzinsen {

using namespace engine;  // the rule notation

namespace {

const std::string kVor = "/SZ/Erm_Entnahmeueberschuss/Vor";
const std::string kHaupt = "/SZ/Erm_Entnahmeueberschuss/Haupt";

// The cumulation of the withdrawals (line 19) or of the deposits (line 22): the current year and
// earlier years in the first column, the cumulated amount in both columns.
struct Kumulation {
    // total without parts, parts without total, columns differ, columns not given together
    std::array<int32_t, 4> nummern;
    const char* laufend;
    const char* vorjahre;
    const char* vor;
    const char* haupt;
    std::array<const char*, 4> meldungen;
};

const Kumulation kKumulationen[] = {
    {{606603, 606604, 606605, 606606},
     "E6011501",
     "E6011601",
     "E6011701",
     "E6011702",
     {"Es wurden die kumulierten Entnahmen angegeben, es wurden jedoch weder die Entnahmen des laufenden noch der "
      "vorangegangenen Wirtschaftsjahre angegeben.",
      "Es wurden die Entnahmen des laufenden und/oder der vorangegangenen Wirtschaftsjahre angegeben, es wurden "
      "jedoch nicht die kumulierten Entnahmen angegeben.",
      "Die kumulierten Entnahmen in der Vorspalte in Zeile 19 entsprechen nicht den kumulierten Entnahmen der "
      "Hauptspalte.",
      "Die kumulierten Entnahmen in der Vorspalte und in der Hauptspalte in Zeile 19 müssen gemeinsam angegeben "
      "werden."}},
    {{606613, 606614, 606615, 606616},
     "E6011801",
     "E6011901",
     "E6012001",
     "E6012002",
     {"Es wurden die kumulierten Einlagen angegeben, es wurden jedoch weder die Einlagen des laufenden noch der "
      "vorangegangenen Wirtschaftsjahre angegeben.",
      "Es wurden die Einlagen des laufenden und/oder der vorangegangenen Wirtschaftsjahre angegeben, es wurden "
      "jedoch nicht die kumulierten Einlagen angegeben.",
      "Die kumulierten Einlagen in der Vorspalte in Zeile 22 entsprechen nicht den kumulierten Einlagen der "
      "Hauptspalte.",
      "Die kumulierten Einlagen in der Vorspalte und in der Hauptspalte in Zeile 22 müssen gemeinsam angegeben "
      "werden."}},
};

OperandRef vorspalte(const char* id) { return einzelfeld(kVor + "/" + id); }
OperandRef hauptspalte(const char* id) { return einzelfeld(kHaupt + "/" + id); }

}  // namespace

std::vector<RegelBeschreibung> entnahmenueberschuss() {
    std::vector<Einzelregel> regeln;
    for (const Kumulation& k : kKumulationen) {
        const OperandRef laufend = vorspalte(k.laufend);
        const OperandRef vorjahre = vorspalte(k.vorjahre);
        const OperandRef vor = vorspalte(k.vor);
        const OperandRef haupt = hauptspalte(k.haupt);
        regeln.push_back({k.nummern[0], kVor, vor, bedingtePflicht({vor}, {laufend, vorjahre}), k.meldungen[0]});
        regeln.push_back({k.nummern[1], kVor, vor, gegebenDannPflicht({laufend, vorjahre}, {vor}), k.meldungen[1]});
        regeln.push_back({k.nummern[2], kHaupt, haupt, wiederholungWeichtAb(haupt, vor), k.meldungen[2]});
        // Reported on the main column, whichever column is empty.
        regeln.push_back({k.nummern[3], kHaupt, haupt, alleOderKeines({vor, haupt}), k.meldungen[3]});
    }

    const OperandRef einlagenLaufend = vorspalte("E6011801");   // line 20
    const OperandRef einlagenVorjahre = vorspalte("E6011901");  // earlier years
    const OperandRef einlagenVor = vorspalte("E6012001");       // line 22, first column
    const OperandRef einlagenZeile13 = einzelfeld("/SZ/Erm_Ueber_Unterentnahme/E6012301");
    const OperandRef entnahmenHaupt = hauptspalte("E6011702");  // line 19, main column
    const OperandRef einlagenHaupt = hauptspalte("E6012002");   // line 22, main column
    const OperandRef ueberschuss = hauptspalte("E6012102");     // line 23
    const Liste kumulierte{entnahmenHaupt, einlagenHaupt};

    regeln.insert(regeln.end(), {
        {606607, kVor, einlagenLaufend, wiederholungWeichtAb(einlagenLaufend, einlagenZeile13),
         "Die Einlagen des laufenden Wirtschaftsjahres in Zeile 20 entsprechen nicht den Einlagen des laufenden "
         "Wirtschaftsjahres in Zeile 13."},
        {606608, kVor, einlagenLaufend, alleOderKeines({einlagenLaufend, einlagenZeile13}),
         "Die Einlagen des laufenden Wirtschaftsjahres in Zeile 20 und in Zeile 13 müssen gemeinsam angegeben "
         "werden."},
        {606609, kVor, einlagenVor,
         wertWeichtAb(einlagenVor, {einlagenLaufend, einlagenVorjahre}, zahl(einlagenLaufend) + zahl(einlagenVorjahre)),
         "Der eingetragene Wert zu den kumulierten Einlagen entspricht nicht der Summe der Einzelwerte."},
        {606617, kHaupt, ueberschuss, gegebenDannPflicht(kumulierte, {ueberschuss}),
         "Es wurden kumulierte Entnahmen und/oder kumulierte Einlagen angegeben, der kumulierte Entnahmenüberschuss "
         "wurde jedoch nicht erklärt."},
        {606618, kHaupt, ueberschuss, bedingtePflicht({ueberschuss}, kumulierte),
         "Es wurde ein kumulierter Entnahmenüberschuss angegeben, aber keine Einzelbeträge (kumulierte Entnahmen "
         "und/oder kumulierte Einlagen)."},
        // The withdrawals are the minuend; a negative balance is compared like any other.
        {606619, kHaupt, ueberschuss, wertWeichtAb(ueberschuss, kumulierte, zahl(entnahmenHaupt) - zahl(einlagenHaupt)),
         "Der eingetragene Wert zum kumulierten Entnahmenüberschuss entspricht nicht dem Saldo der Einzelwerte."},
    });
    return baueAlle(regeln);
}

}  // namespace oska_q41_2021::schuldzinsen
