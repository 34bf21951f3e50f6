// Sections IV and V of the supplement (lines 24 to 29), with their counterparts in the main
// form. The lines' meaning is in the message texts; the names below follow the line numbers.
#include "rules-q41-2021/schuldzinsen/SupplementRuleParts.h"

namespace oska_q41_2021::schuldzinsen {

using namespace engine;  // the rule notation

std::vector<RegelBeschreibung> nichtAbziehbareSchuldzinsen() {
    const std::string abschnitt = "/SZ/Schuldzins_Nichtabziehbar";
    const std::string hoechst = abschnitt + "/Hoechstbetrag";
    const std::string hinzu = "/SZ/Hinzurechnungsbetrag";
    const OperandRef zeile16 = einzelfeld("/SZ/Erm_Ueber_Unterentnahme/E6011401");
    const OperandRef zeile23 = einzelfeld("/SZ/Erm_Entnahmeueberschuss/Haupt/E6012102");
    const OperandRef zeile24 = einzelfeld(abschnitt + "/E6013401");
    const OperandRef zeile25 = einzelfeld(abschnitt + "/E6012202");
    const OperandRef zeile26 = einzelfeld(abschnitt + "/Korrekturbetrag/Sum/E6012302");
    const OperandRef zeile28 = einzelfeld(hoechst + "/E6013801");
    const OperandRef zeile29 = einzelfeld(hinzu + "/E6013901");
    const OperandRef zaruZeile62 = einzelfeld("/ZARU/BAus/Sonst_unbeschraenkt/Schuldzins_Uebrige/Sum/E6004303");
    const OperandRef zaruZeile108 = einzelfeld("/ZARU/Ermittlung_Gewinn/Stpfl_GuV/E6007102");

    // What line 24 should hold (never negative, cut to the cent).
    const Zahl sechsProzent = maxWert(
        {konst("0"), rundeAb(minWert({zahl(zeile16) * konst("0.06"), zahl(zeile23) * konst("0.06")}), 2)});
    // What line 28 should hold: 2,050 of the other interest stay deductible in any case.
    const Zahl hoechstbetrag = maxWert({konst("0"), zahl(zeile25) - zahl(zeile26) - konst("2050")});
    const Zahl niedrigerer = minWert({zahl(zeile24), zahl(zeile28)});

    std::vector<Einzelregel> regeln;
    // Appends a block to the list, so the order of the calls below is the order of the rules. It
    // takes the result of ergebniszeile() as well as a braced list.
    const auto dazu = [&](std::vector<Einzelregel> teil) { regeln.insert(regeln.end(), teil.begin(), teil.end()); };
    dazu(ergebniszeile(
        abschnitt, zeile24, {zeile16, zeile23}, sechsProzent,
        {606438,
         "Es wurde eine kumulierte Über-/Unterentnahme und/oder ein kumulierter Entnahmenüberschuss angegeben, die 6 "
         "Prozent des davon niedrigeren Betrages in Zeile 24 wurden jedoch nicht erklärt."},
        {606439,
         "Die Position in Zeile 24 wurde angegeben, es wurden jedoch weder die kumulierte Über-/Unterentnahme in "
         "Zeile 16 noch ein kumulierter Entnahmenüberschuss in Zeile 23 erklärt."},
        {606437,
         "Der in Zeile 24 eingetragene Wert entspricht nicht 6 Prozent des niedrigeren Betrags aus Zeile 16 oder 23. "
         "Ergibt sich in einer der beiden Zeilen ein negativer Betrag, darf in der Zeile 24 nur der Wert 0 "
         "eingetragen werden."}));
    dazu(ergebniszeile(
        hoechst, zeile28, {zeile25, zeile26}, hoechstbetrag,
        {606458,
         "Bei der Höchstbetragsberechnung wurden Einzelwerte (übrige Schuldzinsen, Korrekturbetrag zu den übrigen "
         "Schuldzinsen) angegeben, der Höchstbetrag der nicht abziehbaren Schuldzinsen wurde jedoch nicht "
         "angegeben."},
        {606459,
         "Bei der Höchstbetragsberechnung wurde der Höchstbetrag der nicht abziehbaren Schuldzinsen angegeben, es "
         "wurden jedoch keine Einzelwerte (übrige Schuldzinsen, Korrekturbetrag zu den übrigen Schuldzinsen) "
         "erklärt."},
        {606457,
         "Der bei der Höchstbetragsberechnung eingetragene Höchstbetrag stimmt nicht mit dem sich anhand der "
         "erklärten Einzelbeträge ergebenden Betrag überein. Ergibt die Berechnung einen negativen Betrag, darf beim "
         "Höchstbetrag nur der Wert 0 eingetragen werden."}));
    dazu(ergebniszeile(
        hinzu, zeile29, {zeile24, zeile28}, niedrigerer,
        {606469,
         "Es wurde die Position in Zeile 24 (\"6 Prozent des niedrigeren Betrags aus Zeile 16 oder 23\") und/oder "
         "der Höchstbetrag der nicht abziehbaren Schuldzinsen in Zeile 28 angegeben, die nicht abziehbaren "
         "Schuldzinsen in Zeile 29 jedoch nicht."},
        {606468,
         "In Zeile 29 wurden nicht abziehbare Schuldzinsen angegeben, jedoch weder die Position in Zeile 24 (\"6 "
         "Prozent des niedrigeren Betrags aus Zeile 16 oder 23\") noch der Höchstbetrag der nicht abziehbaren "
         "Schuldzinsen in Zeile 28."},
        {606475,
         "Bei den nichtabziehbaren Schuldzinsen sind entweder 6 Prozent des niedrigeren Betrages aus Zeile 16 oder "
         "23 oder der Höchstbetrag der nicht abziehbaren Schuldzinsen zu erfassen. Einzutragen ist der niedrigere "
         "Betrag."}));
    // Lines 25 and 29 against the main form's lines 62 and 108.
    dazu({
        {606462, abschnitt, zeile25, vergleichsRegel(zeile25, kUngleich, zaruZeile62),
         "Die in der Anlage SZ erklärten übrigen Schuldzinsen (Höchstbetragsberechnung) entsprechen nicht den "
         "übrigen Schuldzinsen in der Anlage ZARU."},
        {606463, abschnitt, zeile25, bedingtePflicht({zeile25}, {zaruZeile62}),
         "In der Anlage SZ wurden übrige Schuldzinsen (Höchstbetragsberechnung) erklärt, die übrigen Schuldzinsen "
         "in der Anlage ZARU wurden jedoch nicht angegeben."},
        // Reported on the empty line of the supplement, and only when the return holds the supplement.
        {606464, abschnitt, zeile25,
         und({sindAlleVorhanden({zaruZeile62}), anlageSZVorhanden(), sindAlleLeer({zeile25})}),
         "In der Anlage ZARU wurden die übrigen Schuldzinsen angegeben, es wurden jedoch keine Angaben in der Anlage "
         "SZ zu den übrigen Schuldzinsen (Höchstbetragsberechnung) gemacht."},
        {606473, hinzu, zeile29, bedingtePflicht({zeile29}, {zaruZeile108}),
         "Der anzusetzende niedrigere Betrag bei den Schuldzinsen in Zeile 29 (Anlage SZ: \"Niedrigerer Betrag aus "
         "Zeile 24 oder 28\") wurde nicht als Hinzurechnungsbetrag nach § 4 Absatz 4a EStG in die Anlage ZARU "
         "übertragen."},
        {606476, hinzu, zeile29, wiederholungWeichtAb(zaruZeile108, zeile29),
         "Der anzusetzende niedrigere Betrag bei den Schuldzinsen in Zeile 29 (Anlage SZ: \"Niedrigerer Betrag aus "
         "Zeile 24 oder 28\") entspricht nicht dem in die Anlage ZARU übertragenen Hinzurechnungsbetrag nach § 4 "
         "Absatz 4a EStG."},
    });
    return baueAlle(regeln);
}

std::vector<RegelBeschreibung> korrekturUndHinzurechnung() {
    const OperandRef rechtsform = einzelfeld("/ZARU/Allg/E6000602");
    // The same field as rechtsform, addressed under a second name. Taking the levels from
    // rechtsform keeps both operands on the same instance; presence is tested on the field itself,
    // membership in "TID" on the group.
    const OperandRef rechtsformgruppe = feldMitZweitname("E6000602", rechtsform->ebenen, "Rechtsformgruppe");
    const OperandRef hinzurechnungZaru = einzelfeld("/ZARU/Ermittlung_Gewinn/Stpfl_GuV/E6007102");
    const OperandRef zeile29 = einzelfeld("/SZ/Hinzurechnungsbetrag/E6013901");

    std::vector<RegelBeschreibung> regeln = baueAlle({
        {606622, "/SZ/Hinzurechnungsbetrag", zeile29,
         und({sindAlleVorhanden({rechtsform}), wertInMenge(rechtsformgruppe, {"TID"}),
              sindAlleVorhanden({hinzurechnungZaru}), sindAlleLeer({zeile29})}),
         "Auf der Anlage ZARU wurde ein Hinzurechnungsbetrag nach § 4 Absatz 4a EStG eingetragen, der anzusetzende "
         "niedrigere Betrag bei den Schuldzinsen in Zeile 29 (Anlage SZ: \"Niedrigerer Betrag aus Zeile 24 oder "
         "28\") jedoch nicht."},
    });
    // Inserted into the middle of all three messages below, so its wording, including the leading
    // "zum", has to fit each sentence.
    const std::string schuldzinsen = "zum Korrekturbetrag zu den übrigen Schuldzinsen";
    // The entries are matched by position: section, three field ids, three codes, three texts.
    // Codes and texts run in parallel: 606650 for an item without total, 606651 for a wrong sum,
    // 606649 for designation and amount not given together. The results are already finished
    // descriptions and are appended without baueAlle().
    for (RegelBeschreibung& r : aufstellungsRegeln({
             "/SZ/Schuldzins_Nichtabziehbar/Korrekturbetrag",
             "E6012302",
             "E6012303",
             "E6012304",
             606650,
             606651,
             606649,
             "Es wurde ein Einzelbetrag " + schuldzinsen + " angegeben, aber nicht der Gesamtbetrag.",
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + schuldzinsen +
                 " stimmt nicht mit dem erklärten Gesamtbetrag überein.",
             "Die Bezeichnung und der Betrag " + schuldzinsen +
                 " müssen in der Einzelaufstellung gemeinsam angegeben werden.",
         }))
        regeln.push_back(std::move(r));
    return regeln;
}

}  // namespace oska_q41_2021::schuldzinsen
