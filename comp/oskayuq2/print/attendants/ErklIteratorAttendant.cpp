/*
 * Writes the print variables of the current block, form, sub-area, repetition range and field into
 * the local variable store. The start of a block or repetition range sets a marker there, and the
 * next field consumes it to get extra space in front. beginDataField then publishes the field's
 * subject area, mark, formatted value and Kennzahl, taking the value from the virtual
 * formatFieldValue. After the field, ErklIteratorAttendant records its subject area in the global
 * store. A missing store or service is logged and the step skipped, without an exception from this
 * code.
 */
#include "comp/oskayuq2/print/attendants/ErklIteratorAttendant.h"

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/print/fixations/PrintVariablen.h"
#include "comp/oskayuq2/print/formatter/Formatter.h"
#include "host/print/iface/FormatFixationExternalClass.h"
#include "host/print/iface/VariableNames.h"
#include "util/TextConversions.h"

namespace oska::print2 {

using yuq2::logLine;
using yuq2::logText;

namespace {

const std::string& abstandsVariable()
{
    static const std::string name("layout.pdf.zeilenabstand.erstesFeldImBlock");
    return name;
}

const std::string& platzDavor()
{
    static const std::string name("haru.platzDavor");
    return name;
}

// 1 means that the next field is the first one of its block or range, 0 that this field has been
// handled.
const char* const ABSTAND_MERKER = "setzeAbstandVorErstemFeld";
const char* const ABSTAND_STANDARD = "5";

// Same lookup as holeVariablenspeicher for the local scope, but the log text says that the caller
// gives up.
bool lokalerSpeicher(FormatState* state, BaseIntrusivePtr<FormatStateVariables>& store)
{
    if (state && state->getScopeVariables(store, FormatState::SCOPE_LOCAL))
        return true;
    logLine(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    return false;
}

} // namespace

// Adds a log entry to the free function findDataSetService; on false the caller must not use the
// service.
bool BasicIteratorAttendant::findeDataSetService(FormatState* state,
                                                 BaseIntrusivePtr<DataSetServiceOSKaDataImpl>& service)
{
    if (findDataSetService(state, service))
        return true;
    logText(4, "Kann Service ", DataSetServiceOSKaDataImpl::getDataSetServiceName(),
            " zum Zugriff auf OSKaData nicht auffinden - wird ignoriert");
    return false;
}

bool BasicIteratorAttendant::holeVariablenspeicher(FormatState* state, FormatState::variable_scope_t scope,
                                                   BaseIntrusivePtr<FormatStateVariables>& store)
{
    if (state && state->getScopeVariables(store, scope))
        return true;
    logText(4, "Kann auf den Variablenspeicher mit Gueltigkeitsbereich ", scope, " nicht zugreifen - wird ignoriert!");
    return false;
}

// Gives an empty string when there is no local store, so callers must cope with a missing year.
std::string BasicIteratorAttendant::holeVeranlagungszeitraum(FormatState* state)
{
    BaseIntrusivePtr<FormatStateVariables> store;
    std::string jahr;
    if (holeVariablenspeicher(state, FormatState::SCOPE_LOCAL, store))
        store->getStringVariable(businesslogic::VAR_VERANLAGUNGSZEITRAUM, jahr);
    return jahr;
}

void BasicIteratorAttendant::merkeAbstandVorErstemFeld(BaseIntrusivePtr<FormatStateVariables> store)
{
    store->setIntVariable(ABSTAND_MERKER, 1);
}

void BasicIteratorAttendant::beginBlock(FormatState* state)
{
    BaseIntrusivePtr<FormatStateVariables> store;
    if (lokalerSpeicher(state, store))
        merkeAbstandVorErstemFeld(store);
}

void BasicIteratorAttendant::beginDataField(FormatState* state, const void*, BaseIntrusivePtr<DataField> field)
{
    BaseIntrusivePtr<FormatStateVariables> store;
    if (!lokalerSpeicher(state, store) || !field)
        return;
    logText(1, "Befuellung des Contexts mit Context-ID=", store->getContextId(), "mit Werten aus Feld mit Kennung = ",
            field->getId());

    int32_t merker = 0;
    // Only the first field after the marker was set gets here; for later fields this method does
    // not touch the spacing variable.
    if (store->getIntVariable(ABSTAND_MERKER, merker) && merker == 1) {
        // Preset to 5, the value used when the page description does not define the spacing.
        std::string abstand = ABSTAND_STANDARD;
        if (!store->getStringVariable(abstandsVariable(), abstand))
            logText(1, "Abstandswert nicht als Variable '", abstandsVariable(),
                    "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", ABSTAND_STANDARD);
        store->setStringVariable(platzDavor(), abstand);
        BaseIntrusivePtr<FormatStateVariables> bereich;
        state->getVariablesOfScope(FormatState::SCOPE_LOCAL, bereich);
        // Clearing the marker ends the first-field state; without it each further field of the
        // block would get the spacing too.
        if (bereich)
            bereich->setIntVariable(ABSTAND_MERKER, 0);
    }

    // Written for every field, whether or not it has a subject area.
    store->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), "99");
    if (field->hasSachbereich()) {
        store->setStringVariable(getPrintOutput_VAR_FIELD_SB(), field->getSachbereich());
        logText(1, "\t", getPrintOutput_VAR_FIELD_SB(), "\t:\t", field->getSachbereich());
    } else {
        logText(1, "Kein Sachbereich fuer Feld mit ID=", field->getId(), " gesetzt");
    }

    std::string markierung;
    // The definition is looked up only for a marked field. The variable is written in either case,
    // so an unmarked field replaces the mark of an earlier one with an empty text.
    if (field->hasKuvoMarkierung() && !store->getStringVariable("k_kuvo_markierung", markierung))
        logLine(4, "Keine Definition fuer \"k_kuvo_markierung\" gefunden");
    store->setStringVariable(getPrintOutput_VAR_FIELD_KUVOMARKIERUNG(), markierung);

    std::string wert;
    std::string kennzahlWert;
    // The call is virtual, so a derived attendant can change the formatting and keep the
    // publishing around it. kennzahlWert stays empty unless the formatter fills it, and it is
    // published only for a field with a Kennzahl.
    formatFieldValue(state, field, wert, &kennzahlWert);
    store->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), wert);

    if (field->hasKennzahl()) {
        store->setStringVariable(getPrintOutput_VAR_FIELD_KZ(), field->getKennzahl());
        logText(1, "\t", getPrintOutput_VAR_FIELD_KZ(), "\t:\t", field->getKennzahl());
        store->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), kennzahlWert);
    } else {
        logText(1, "Keine Kennzahl fuer Feld mit ID=", field->getId(), " gesetzt");
    }
}

void BasicIteratorAttendant::formatFieldValue(FormatState* state, BaseIntrusivePtr<DataField> field,
                                              std::string& wert, std::string* kennzahlWert)
{
    using namespace businesslogic::formatter;
    const Formatter& formatter = getFormatter(formatterRegistry(), field->getFeldformat());
    // The context holds the bare field pointer; the by-value parameter keeps the field alive
    // during the call.
    FieldContext context(field.get(), state, holeVeranlagungszeitraum(state), nullptr);
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    // Without the service the formatter still runs, only without print data, so formatters have to
    // allow for that.
    if (findeDataSetService(state, service))
        context.printDaten = service->getPrintDaten();
    else
        logLine(4, "DataSetService nicht gefunden - wird ignoriert");
    wert = formatter.format(context, kennzahlWert);
}

void BasicIteratorAttendant::beginVordruck(FormatState* state, const FormatTemplateInstance* instanz, uint32_t nummer)
{
    BaseIntrusivePtr<FormatStateVariables> store;
    if (!holeVariablenspeicher(state, FormatState::SCOPE_LOCAL, store))
        return;
    store->setStringVariable("vordrucknr", oska::util::toString(nummer));
    // The number is stored even without an instance; the name variable is then left as it was.
    if (instanz)
        store->setStringVariable("vordruck.name", instanz->getTemplate().getDefinition());
}

void BasicIteratorAttendant::beginUntersachbereich(FormatState* state, const void*, int32_t nummer)
{
    BaseIntrusivePtr<FormatStateVariables> store;
    // Stored as text, not as an integer variable, so it has to be read with getStringVariable.
    if (holeVariablenspeicher(state, FormatState::SCOPE_LOCAL, store))
        store->setStringVariable("untersachbereich.aktuellerUSB", oska::util::toString(nummer));
}

void BasicIteratorAttendant::beginMziBereich(FormatState* state, const void*, int32_t nummer)
{
    BaseIntrusivePtr<FormatStateVariables> store;
    if (!holeVariablenspeicher(state, FormatState::SCOPE_LOCAL, store))
        return;
    store->setStringVariable("mzibereich.aktuellerMZI", oska::util::toString(nummer));
    // A repetition counts like a new block: its first field gets the extra space as well.
    merkeAbstandVorErstemFeld(store);
}

void ErklIteratorAttendant::endDataField(FormatState* state, const void*, BaseIntrusivePtr<DataField> field)
{
    // A field without a subject area leaves the recorded one alone, so the variable names the last
    // area that was really present.
    if (!field || !field->hasSachbereich())
        return;
    const std::string sachbereich = field->getSachbereich();
    BaseIntrusivePtr<FormatStateVariables> globale;
    // The global scope is used because the value has to be readable after the field's local scope.
    if (!holeVariablenspeicher(state, FormatState::SCOPE_GLOBAL, globale))
        return;
    globale->setStringVariable(getContext_KEY_LETZTER_SB(), sachbereich);
    logText(1, "Setze >", getContext_KEY_LETZTER_SB(), "< auf >", sachbereich, "<");
}

} // namespace oska::print2
