// Sections I to III of the supplement up to the withdrawals (lines 10 to 19), and section II
// against the sole proprietor's withdrawals and deposits in the main form.
#include <array>

#include "rules-q41-2021/schuldzinsen/SupplementRuleParts.h"

namespace oska_q41_2021::schuldzinsen {

using namespace engine;  // the rule notation

namespace {

// These strings are initialised dynamically, so the functions below must not be called from
// another file's static initialisers. The anonymous namespace keeps the names local, which lets
// the neighbouring rule files define a kGuV or kVor of their own.
const std::string kGuV = "/SZ/Erm_Massgeblicher_GuV";
const std::string kUeberUnter = "/SZ/Erm_Ueber_Unterentnahme";
const std::string kVor = "/SZ/Erm_Entnahmeueberschuss/Vor";

}  // namespace

// Names the operands first, then collects the rules in the order in which they are returned: three
// sets for computed lines (relevant profit, current year's balance, cumulated balance), then the
// repeats between sections and the sum of the cumulated withdrawals. An amount can be a result in
// one set and a source in the next, so a changed path here affects several rules at once.
std::vector<RegelBeschreibung> gewinnUndEntnahmen() {
    // Lines 4 to 10.
    const OperandRef einnahmen = einzelfeld(kGuV + "/E6014101");
    const OperandRef ausgaben = einzelfeld(kGuV + "/E6014201");
    const OperandRef steuerfrei = einzelfeld(kGuV + "/Steuerfreier_Gewinn/Sum/E6014301");
    const OperandRef nichtAbziehbar = einzelfeld(kGuV + "/Nicht_abziehb_Betriebsausgaben/Sum/E6014401");
    const OperandRef beteiligungen = einzelfeld(kGuV + "/Personengesellsch_Kostentraegergem/Sum/E6014501");
    const OperandRef veraeusserung = einzelfeld(kGuV + "/Verausserung_Aufgabe/Sum/E6014601");
    const OperandRef massgeblich = einzelfeld(kGuV + "/Massgeblicher_GuV/E6012802");
    // Lines 11 to 16.
    const OperandRef entnahmen = einzelfeld(kUeberUnter + "/E6012501");
    const OperandRef gewinn = einzelfeld(kUeberUnter + "/E6012201");
    const OperandRef einlagen = einzelfeld(kUeberUnter + "/E6012301");
    const OperandRef laufend = einzelfeld(kUeberUnter + "/E6012601");
    const OperandRef vorjahre = einzelfeld(kUeberUnter + "/E6011301");
    const OperandRef kumuliert = einzelfeld(kUeberUnter + "/E6011401");
    // Lines 17 to 19.
    const OperandRef entnahmenLaufend = einzelfeld(kVor + "/E6011501");
    // Only the first column is read here. The main column, and the rules for a cumulated amount
    // without parts or parts without a cumulated amount, are in entnahmenueberschuss().
    const OperandRef entnahmenVorjahre = einzelfeld(kVor + "/E6011601");
    const OperandRef entnahmenKumuliert = einzelfeld(kVor + "/E6011701");

    // The list decides whether a source is given at all, while the expression below gives the
    // value to compare. A new source has to go into both: missing from the list, it would not
    // count as given; missing from the expression, it would make correct totals differ. Example:
    // 100000 - 70000 + 4000 - 3000 + (-2000) + 500 = 29500.
    const Liste guvTerme{einnahmen, ausgaben, steuerfrei, nichtAbziehbar, beteiligungen, veraeusserung};
    // Lines 8 and 9 carry their own sign.
    const Zahl guv = zahl(einnahmen) - zahl(ausgaben) + zahl(steuerfrei) - zahl(nichtAbziehbar) +
                     zahl(beteiligungen) + zahl(veraeusserung);
    // The same pairing of list and value holds for these two lists; their expressions stand in the
    // calls below.
    const Liste uuTerme{entnahmen, gewinn, einlagen};
    const Liste kumTerme{laufend, vorjahre};
    // The rule's path has to name the container that directly holds the reported total, one level
    // below kGuV.
    const std::string ortGuV = kGuV + "/Massgeblicher_GuV";

    std::vector<Einzelregel> regeln;
    // The parameter is a concrete vector type, not auto, so that the braced list in the last call
    // converts to it as well as the result of ergebniszeile().
    const auto dazu = [&](std::vector<Einzelregel> teil) { regeln.insert(regeln.end(), teil.begin(), teil.end()); };
    // The three number and message pairs are matched by position: total missing, total without
    // sources, total differing. Swapping two of them would still compile but report the wrong
    // text. With the amounts traced above, a declared total of 29000 gives 606416, an empty one
    // 606414.
    dazu(ergebniszeile(
        ortGuV, massgeblich, guvTerme, guv,
        {606414,
         "Es wurden Betriebseinnahmen, Betriebsausgaben, steuerfreie Gewinne, nicht abziehbare Betriebsausgaben, "
         "Gewinne/Verluste aus Beteiligungen an vermögensverwaltenden Personengesellschaften und/oder "
         "Veräußerungs-/Aufgabengewinn beziehungsweise -verlust angegeben, der maßgebliche Gewinn/Verlust für Zwecke "
         "des § 4 Absatz 4a EStG wurde jedoch nicht erklärt."},
        {606415,
         "Es wurde der maßgebliche Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG angegeben, es wurden jedoch weder "
         "Betriebseinnahmen, Betriebsausgaben, steuerfreie Gewinne, nicht abziehbare Betriebsausgaben, "
         "Gewinne/Verluste aus Beteiligungen an vermögensverwaltenden Personengesellschaften noch "
         "Veräußerungs-/Aufgabengewinn beziehungsweise -verlust angegeben."},
        {606416,
         "Der eingetragene Wert zum maßgeblichen Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG entspricht nicht "
         "der Summe der Einzelwerte."}));
    // Withdrawals are the minuend, so a positive result is an excess and a negative one a
    // shortfall. Withdrawals of 50000, a profit of 29500 and deposits of 5000 give 15500; with a
    // loss of 10000 instead, the subtraction raises the result to 55000.
    dazu(ergebniszeile(
        kUeberUnter, laufend, uuTerme, zahl(entnahmen) - zahl(gewinn) - zahl(einlagen),
        {606431,
         "Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen, Gewinn/Verlust und/oder Einlagen sind "
         "angegeben, die Über-/Unterentnahme des laufenden Wirtschaftsjahres wurde jedoch nicht erklärt."},
        {606432,
         "Es wurde die Über-/Unterentnahme des laufenden Wirtschaftsjahres angegeben, es wurden aber weder Entnahmen "
         "einschließlich Sach-, Leistungs- und Nutzungsentnahmen noch der Gewinn/Verlust noch Einlagen erklärt."},
        {606433,
         "Der eingetragene Wert zu den Über-/Unterentnahmen des laufenden Wirtschaftsjahres entspricht nicht dem "
         "Saldo der Einzelwerte (Entnahmen - Gewinn/Verlust - Einlagen)."}));
    // The result of the previous set is a source here and keeps its sign: 15500 for the current
    // year and -20000 from earlier years give -4500. The numbers fall in this set (606494, 606490,
    // 606489), so the role of a rule follows from its position and not from its number.
    dazu(ergebniszeile(
        kUeberUnter, kumuliert, kumTerme, zahl(laufend) + zahl(vorjahre),
        {606494,
         "Es wurden die Über-/Unterentnahmen des laufenden oder der vergangenen Wirtschaftsjahre angegeben, es "
         "wurden jedoch nicht die kumulierten Über-/Unterentnahmen angegeben."},
        {606490,
         "Es wurden die kumulierten Über-/Unterentnahmen angegeben, es wurden jedoch weder die "
         "Über-/Unterentnahmen des laufenden noch der vergangenen Wirtschaftsjahre angegeben."},
        {606489,
         "Der eingetragene Wert zu den kumulierten Über-/Unterentnahmen entspricht nicht der Summe der "
         "Einzelwerte."}));
    dazu({
        {606421, kUeberUnter, gewinn, wiederholungWeichtAb(gewinn, massgeblich),
         "Der eingetragene Gewinn/Verlust für die Ermittlung der Über-/Unterentnahmen des laufenden "
         "Wirtschaftsjahres entspricht nicht dem rechnerisch ermittelten maßgeblichen Gewinn/Verlust für Zwecke des "
         "§ 4 Absatz 4a EStG."},
        {606652, kUeberUnter, gewinn, alleOderKeines({massgeblich, gewinn}),
         "Der maßgebliche Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG in Zeile 10 und die Zeile 12 müssen "
         "gemeinsam angegeben werden."},
        {606495, kVor, entnahmenLaufend, wiederholungWeichtAb(entnahmenLaufend, entnahmen),
         "Die Entnahmen des laufenden Wirtschaftsjahres in Zeile 17 entsprechen nicht den Entnahmen des laufenden "
         "Wirtschaftsjahres in Zeile 11."},
        {606497, kVor, entnahmenLaufend, alleOderKeines({entnahmen, entnahmenLaufend}),
         "Die Entnahmen des laufenden Wirtschaftsjahres in Zeile 17 und in Zeile 11 müssen gemeinsam angegeben "
         "werden."},
        {606498, kVor, entnahmenKumuliert,
         wertWeichtAb(entnahmenKumuliert, {entnahmenLaufend, entnahmenVorjahre},
                      zahl(entnahmenLaufend) + zahl(entnahmenVorjahre)),
         "Der eingetragene Wert zu den kumulierten Entnahmen entspricht nicht der Summe der Einzelwerte."},
    });
    // Order is kept, and every rule gets its container path plus its own name as its location.
    return baueAlle(regeln);
}

namespace {

// One amount that the supplement's section II and the main form both declare.
struct Gegenstueck {
    // The index links this array to the messages below: number i is reported with message i.
    std::array<int32_t, 3> nummern;  // amounts differ, main form's amount missing, SZ amount missing
    // Has to be a field directly inside kUeberUnter, because the loop uses that container as the
    // location of every rule.
    const char* sz;
    const char* zaru;
    std::array<const char*, 3> meldungen;
};

// Another pair of matching amounts needs only an entry here, as the loop reads everything else
// from it.
const Gegenstueck kGegenstuecke[] = {
    {{606600, 606601, 606602},
     "/SZ/Erm_Ueber_Unterentnahme/E6012501",
     "/ZARU/Zus_Angabe_EinzelUntern/Entnahme_Einlage/Entnahme/Sum/E6006601",
     {"Die Entnahmen in der Anlage SZ (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) "
      "entsprechen nicht den Entnahmen in der Anlage ZARU (Entnahmen im Sinne des § 4 Absatz 4a EStG).",
      "Es wurden Entnahmen in der Anlage SZ (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) "
      "erklärt, die Entnahmen in der Anlage ZARU (Entnahmen im Sinne des § 4 Absatz 4a EStG) wurden jedoch nicht "
      "angegeben.",
      "In der Anlage ZARU wurden Angaben zu den Entnahmen (Entnahmen im Sinne des § 4 Absatz 4a EStG) gemacht, es "
      "wurden jedoch keine Entnahmen in der Anlage SZ (Ermittlung der Über-/Unterentnahmen des laufenden "
      "Wirtschaftsjahres) erklärt."}},
    {{606610, 606611, 606612},
     "/SZ/Erm_Ueber_Unterentnahme/E6012301",
     "/ZARU/Zus_Angabe_EinzelUntern/Entnahme_Einlage/Einlage/Sum/E6006701",
     {"Die Einlagen in der Anlage SZ (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) "
      "entsprechen nicht den Einlagen in der Anlage ZARU (Einlagen im Sinne des § 4 Absatz 4a EStG).",
      "Es wurden in der Anlage SZ Einlagen (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) "
      "erklärt, die Einlagen in der Anlage ZARU (Einlagen im Sinne des § 4 Absatz 4a EStG) wurden jedoch nicht "
      "eingegeben.",
      "In der Anlage ZARU wurden Angaben zu den Einlagen (Einlagen im Sinne des § 4 Absatz 4a EStG) gemacht, es "
      "wurden jedoch keine Einlagen in der Anlage SZ (Ermittlung der Über-/Unterentnahmen des laufenden "
      "Wirtschaftsjahres) erklärt."}},
};

}  // namespace

// For each pair the three rules split the cases between them. Withdrawals of 50000 in the
// supplement against 48000 in the main form give the first number, 50000 against an empty field
// the second, and an empty field against 48000 the third, provided the supplement exists.
std::vector<RegelBeschreibung> entnahmenEinlagenAbgleich() {
    std::vector<Einzelregel> regeln;
    for (const Gegenstueck& g : kGegenstuecke) {
        const OperandRef sz = einzelfeld(g.sz);
        const OperandRef zaru = einzelfeld(g.zaru);
        regeln.push_back({g.nummern[0], kUeberUnter, sz, vergleichsRegel(sz, kUngleich, zaru), g.meldungen[0]});
        // The first operand list is the one that is given, the second the one found empty.
        // Exchanging them would turn the rule into the opposite case, which has its own number and
        // its own condition on the supplement.
        regeln.push_back({g.nummern[1], kUeberUnter, sz, bedingtePflicht({sz}, {zaru}), g.meldungen[1]});
        // Without the supplement the SZ amount is empty too; the rule then stays silent.
        regeln.push_back({g.nummern[2], kUeberUnter, sz,
                          und({sindAlleVorhanden({zaru}), anlageSZVorhanden(), sindAlleLeer({sz})}), g.meldungen[2]});
    }
    return baueAlle(regeln);
}

}  // namespace oska_q41_2021::schuldzinsen
