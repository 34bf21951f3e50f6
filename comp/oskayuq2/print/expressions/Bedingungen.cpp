/*
 * Evaluates print conditions from two sources reached through the format state: the current data
 * field of the data service and the global variables. Each evaluate() fetches its sources with the
 * helpers and combines the shared checks for Kennzahl, Mzi, USB and a change of Sachbereich. A
 * missing source usually makes the condition false and leaves a log entry, but two conditions
 * throw without the global variables, and those on USB throw when the current field is not a data
 * item. The conditions only read: the previous Sachbereich has to be put into its variable
 * elsewhere.
 */
#include "comp/oskayuq2/print/expressions/Bedingungen.h"

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/print/fixations/PrintVariablen.h"
#include "host/print/iface/PrintException.h"
#include "host/print/iface/VariableNames.h"
#include "util/utf8str/CaseMapping.h"

namespace oska::print2 {

using namespace businesslogic;
using yuq2::logLine;
using yuq2::logText;

namespace {

// Value of the print mode variable that istLiveDruck() looks for; other values count as not live.
constexpr int32_t DRUCKMODUS_LIVE = 2;

// On false the service must not be used; the conditions below then answer false.
bool findDataSetServiceForCondition(FormatState* state, BaseIntrusivePtr<DataSetServiceOSKaDataImpl>& service)
{
    if (findDataSetService(state, service))
        return true;
    logText(4, "Kann Service ", DataSetServiceOSKaDataImpl::getDataSetServiceName(),
            " zum Zugriff auf OSKaData nicht auffinden - Bedingung wird ignoriert");
    return false;
}

bool getVariablesForCondition(FormatState* state, FormatState::variable_scope_t scope,
                              BaseIntrusivePtr<FormatStateVariables>& variables)
{
    // A null state is treated like missing variables, so callers need not test it for this.
    if (state && state->getScopeVariables(variables, scope))
        return true;
    logText(4, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", scope,
            " nicht zugreifen - Bedingung wird ignoriert!");
    return false;
}

// A variable that is not set reads as the empty text.
std::string text(const FormatStateVariables& variables, const std::string& name)
{
    std::string wert;
    variables.getStringVariable(name, wert);
    return wert;
}

bool istLiveDruck(const FormatStateVariables& variables)
{
    int32_t modus = 0;
    // An unset mode counts as not live. Bedingung_istVorschau can therefore hold without a mode,
    // while Bedingung_nichtFuerFABestimmt cannot.
    return variables.getIntVariable(getOSKAPRINT2_CONTEXT_PRINT_MODE(), modus) && modus == DRUCKMODUS_LIVE;
}

// The result may be null when there is no current field; the callers test it with keineDaten() or
// datenItemFeld().
BaseIntrusivePtr<DataField> aktuellesFeld(const DataSetServiceOSKaDataImpl& service)
{
    BaseIntrusivePtr<DataField> feld;
    service.getCurrentDataField(feld);
    return feld;
}

// True means there is no field. The checks below ask this first, because they dereference the
// pointer right afterwards.
bool keineDaten(const DataField* feld)
{
    if (feld)
        return false;
    logLine(1, "keine Daten vorhanden");
    return true;
}

bool evalHatKennzahl(const DataField* feld)
{
    if (keineDaten(feld) || !feld->hasKennzahl())
        return false;
    logLine(1, "eine kennzahl vorhanden ");
    return true;
}

bool evalHatMZI1(const DataField* feld)
{
    if (keineDaten(feld))
        return false;
    // A missing Mzi is logged, whereas an Mzi other than 1 fails silently.
    if (!feld->hasMzi()) {
        logLine(1, "kein Mzi");
        return false;
    }
    if (feld->getMzi() != 1)
        return false;
    logLine(1, "Mzi ist 1");
    return true;
}

bool evalHatUSB(const DataField* feld, FormatState* state)
{
    if (keineDaten(feld))
        return false;
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> globale;
    if (!findDataSetServiceForCondition(state, service) ||
        !getVariablesForCondition(state, FormatState::SCOPE_GLOBAL, globale))
        return false;
    // For these document types the answer is false even when the field has a USB.
    if (istAbschlussDokumenttyp(text(*globale, VAR_DOKUMENT_TYP)))
        return false;
    logLine(1, feld->hasUntersachbereich() ? "hat USB" : "hat kein USB");
    return feld->hasUntersachbereich();
}

// Compares the Sachbereich of the current field with the one remembered in the global variables.
// With "A" remembered, a field with "B" is a change and another "A" is not. As nothing is written
// back, repeated calls give the same answer until the variable or the current field changes.
bool evalSachbereichswechsel(FormatState* state)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> globale;
    if (!findDataSetServiceForCondition(state, service) ||
        !getVariablesForCondition(state, FormatState::SCOPE_GLOBAL, globale))
        return false;
    const BaseIntrusivePtr<DataField> feld = aktuellesFeld(*service);
    if (keineDaten(feld.get()))
        return false;
    // A field without a Sachbereich is never a change, even if one is remembered.
    if (!feld->hasSachbereich()) {
        logLine(1, "Kein aktueller Sachbereich");
        return false;
    }
    std::string letzter;
    // With nothing remembered yet, the first Sachbereich counts as a change.
    if (!globale->getStringVariable(getContext_KEY_LETZTER_SB(), letzter)) {
        logLine(1, "Kein vorangangener Sachbereich");
        return true;
    }
    logText(1, "Letzter Sachbereich ist=", letzter);
    if (feld->getSachbereich() == letzter)
        return false;
    logText(1, "Aktueller Sachbereich ist=", feld->getSachbereich());
    return true;
}

// The current field of the three sub-area conditions, which must come from a data item.
BaseIntrusivePtr<DataField> datenItemFeld(const DataSetServiceOSKaDataImpl& service)
{
    BaseIntrusivePtr<DataField> feld = aktuellesFeld(service);
    // The cast also gives null for a null pointer, so a missing current field ends in this
    // exception too, not in the "keine Daten" answer of the other checks.
    if (!dynamic_cast<const DataItemDataField*>(feld.get()))
        throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!", __FILE__, __LINE__);
    return feld;
}

// The global variables of the two conditions that cannot do without them.
BaseIntrusivePtr<FormatStateVariables> globaleOderAbbruch(FormatState* state, const char* meldung)
{
    BaseIntrusivePtr<FormatStateVariables> globale;
    // The failed access is logged by the helper before the exception is thrown with the text of
    // the condition.
    if (!getVariablesForCondition(state, FormatState::SCOPE_GLOBAL, globale))
        throw PrintException(meldung, __FILE__, __LINE__);
    return globale;
}

} // namespace

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state)
{
    const auto globale = globaleOderAbbruch(
        state, "Keine globalen Variablen gefunden - Bedingung nicht fuer FA bestimmt wird abgebrochen.");
    // All four have to hold: client mode, document type FZD, live print and signed. An unset
    // variable reads as empty text and is compared like any other value.
    return text(*globale, VAR_BETRIEBSMODUS) == BETRIEBSMODUS_CLIENT && text(*globale, VAR_DOKUMENT_TYP) == DOKTYP_FZD &&
           istLiveDruck(*globale) && text(*globale, VAR_IST_SIGNIERT) == JA;
}

bool Bedingung_istVorschau::evaluate(FormatState* state)
{
    const auto globale =
        globaleOderAbbruch(state, "Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.");
    const std::string modus = text(*globale, VAR_BETRIEBSMODUS);
    // Differs from Bedingung_nichtFuerFABestimmt in that the unknown mode is accepted too, the
    // print must not be live and the signature plays no part.
    return (modus == BETRIEBSMODUS_CLIENT || modus == BETRIEBSMODUS_UNBEKANNT) &&
           text(*globale, VAR_DOKUMENT_TYP) == DOKTYP_FZD && !istLiveDruck(*globale);
}

bool Bedingung_fuerFABestimmt::evaluate(FormatState* state)
{
    BaseIntrusivePtr<FormatStateVariables> globale;
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    if (!getVariablesForCondition(state, FormatState::SCOPE_GLOBAL, globale) ||
        !findDataSetServiceForCondition(state, service))
        return false;
    bool antwort = false;
    std::string modus;
    // An unset or unknown mode settles the answer as true; the signature check below can only set
    // true, never take it back.
    if (!globale->getStringVariable(VAR_BETRIEBSMODUS, modus) || modus == BETRIEBSMODUS_UNBEKANNT) {
        logLine(4, "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird davon "
                   "ausgegangen, dass fuer FA bestimmt ist");
        antwort = true;
    } else if (modus == BETRIEBSMODUS_SERVER) {
        // Server mode is false at once, so even a signed live print does not count there.
        return false;
    }
    std::string signiert;
    // Both variables have to be set, otherwise only the log entry is written and the answer from
    // the mode stands. In client mode that answer is still false, so a live print that is signed
    // is needed to make it true.
    if (globale->hasVariable(getOSKAPRINT2_CONTEXT_PRINT_MODE()) && globale->getStringVariable(VAR_IST_SIGNIERT, signiert)) {
        if (istLiveDruck(*globale) && signiert == JA)
            antwort = true;
    } else {
        logText(4, ">", getOSKAPRINT2_CONTEXT_PRINT_MODE(), "< oder >", VAR_IST_SIGNIERT, "< ist nicht gesetzt");
    }
    return antwort;
}

bool Bedingung_hatKennzahl_istSachbereichswechsel::evaluate(FormatState* state)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    // The Kennzahl is checked first, so the Sachbereich is not compared for a field without one.
    return findDataSetServiceForCondition(state, service) && evalHatKennzahl(aktuellesFeld(*service).get()) &&
           evalSachbereichswechsel(state);
}

bool Bedingung_hatKennzahl_keinSachbereichswechsel::evaluate(FormatState* state)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    // The negation also turns the failures of the check into true: a field with a Kennzahl but
    // without a Sachbereich fulfils this condition. For a field with a Kennzahl, exactly one of
    // this condition and its counterpart above holds.
    return findDataSetServiceForCondition(state, service) && evalHatKennzahl(aktuellesFeld(*service).get()) &&
           !evalSachbereichswechsel(state);
}

bool Bedingung_hatMZI_1::evaluate(FormatState* state)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    // The pointer returned by aktuellesFeld() is a temporary that lives until the whole expression
    // is done, so the raw pointer from get() stays valid during the check.
    return findDataSetServiceForCondition(state, service) && evalHatMZI1(aktuellesFeld(*service).get());
}

bool Bedingung_hatMZI_1_istSachbereichswechsel::evaluate(FormatState* state)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    return findDataSetServiceForCondition(state, service) && evalHatMZI1(aktuellesFeld(*service).get()) &&
           evalSachbereichswechsel(state);
}

bool Bedingung_hatUSB::evaluate(FormatState* state)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> globale;
    // The document type is tested before the field is fetched, so the excluded types answer false
    // without needing a data item and cannot cause the exception of datenItemFeld().
    if (!findDataSetServiceForCondition(state, service) ||
        !getVariablesForCondition(state, FormatState::SCOPE_GLOBAL, globale) ||
        istAbschlussDokumenttyp(text(*globale, VAR_DOKUMENT_TYP)))
        return false;
    return evalHatUSB(datenItemFeld(*service).get(), state);
}

bool Bedingung_hatUSB_hatKennzahl::evaluate(FormatState* state)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    if (!findDataSetServiceForCondition(state, service))
        return false;
    // The field is fetched before any check of the document type, so a field that is not a data
    // item throws here even for the types that evalHatUSB() excludes.
    const auto feld = datenItemFeld(*service);
    return evalHatKennzahl(feld.get()) && evalHatUSB(feld.get(), state);
}

bool Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate(FormatState* state)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    if (!findDataSetServiceForCondition(state, service))
        return false;
    const auto feld = datenItemFeld(*service);
    // The USB check comes last and tests the document type itself, so Mzi and Sachbereich are
    // checked and logged for the excluded types as well.
    return evalHatMZI1(feld.get()) && evalSachbereichswechsel(state) && evalHatUSB(feld.get(), state);
}

bool Bedingung_mitSendAuthVersendet::evaluate(FormatState* state)
{
    BaseIntrusivePtr<FormatStateVariables> globale;
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    // The transmission date only has to be set, its value is not examined; the signature variable,
    // in contrast, has to equal JA.
    return getVariablesForCondition(state, FormatState::SCOPE_GLOBAL, globale) &&
           findDataSetServiceForCondition(state, service) && globale->hasVariable(VAR_UEBERMITTLUNG_DATUM) &&
           text(*globale, VAR_IST_SIGNIERT) == JA;
}

bool Bedingung_istFZDoderKEeU::evaluate(FormatState* state)
{
    BaseIntrusivePtr<FormatStateVariables> globale;
    // Without the global variables the answer is false even when the condition is negated.
    if (!getVariablesForCondition(state, FormatState::SCOPE_GLOBAL, globale))
        return false;
    std::string typ;
    // An unset document type is no match and therefore becomes true under negation.
    const bool treffer = globale->getStringVariable(VAR_DOKUMENT_TYP, typ) && istAbschlussDokumenttyp(typ);
    std::string negiert;
    // Both sides are converted to upper case, so the spelling of the parameter does not matter.
    // Any value other than JA, like a missing parameter, leaves the result as it is.
    if (getParameter("negiert", negiert) &&
        oska::util::utf8str::toUpperUtf8(negiert) == oska::util::utf8str::toUpperUtf8(JA))
        return !treffer;
    return treffer;
}

} // namespace oska::print2
