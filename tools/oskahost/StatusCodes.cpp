#include "tools/oskahost/StatusCodes.h"

namespace oska::oskahost {
namespace {

struct StatusRow {
    int32_t from, to;  // a range of codes, both ends included
    const char* meaning;
    ExitStatus exit;
};

// The codes of the data-processing service and of its processing steps.
const StatusRow STATUS_ROWS[] = {
    {0, 0, "keine Fehler", EXIT_CLEAN},
    {610001003, 610001003, "nur Hinweise", EXIT_CLEAN},
    {610001002, 610001002, "Fehler gefunden", EXIT_FINDINGS},
    {610001001, 610001001, "Laufzeitfehler", EXIT_SERVICE_FAILED},
    {610001008, 610001008, "keine Auswahlliste", EXIT_SERVICE_FAILED},
    {610001017, 610001017, "Nutzdaten nicht im erwarteten Format", EXIT_SERVICE_FAILED},
    {610001019, 610001019, "Testdatum gesetzt, aber kein Testfall", EXIT_SERVICE_FAILED},
    {610001032, 610001032, "interner Fehler", EXIT_SERVICE_FAILED},
    {610001038, 610001038, "Empfänger ist keine gültige Bundesfinanzamtsnummer", EXIT_FINDINGS},
    {610001048, 610001048, "Schlüssel der Rückübermittlung ungültig", EXIT_FINDINGS},
    {610001528, 610001528, "Empfänger ist kein gültiges Landeskürzel", EXIT_FINDINGS},
    {610001861, 610001861, "Testdatum ungültig", EXIT_SERVICE_FAILED},
    {610001865, 610001865, "NutzdatenTicket mehrfach vergeben", EXIT_FINDINGS},
    {610001869, 610001869, "Empfängerart oder Empfänger falsch", EXIT_FINDINGS},
    {610301001, 610301001, "kein Reader vorhanden", EXIT_SERVICE_FAILED},
    {610301006, 610301006, "XML-Daten fehlerhaft", EXIT_FINDINGS},
    {610301106, 610301106, "Feld mit Einfügemerker", EXIT_FINDINGS},
    {610301107, 610301107, "NutzdatenTicket mit unzulässigem Zeichen", EXIT_FINDINGS},
    {610301109, 610301109, "mehrere Nutzdaten in einem Nutzdatenblock", EXIT_FINDINGS},
    {610301110, 610301110, "mehrere Nutzdatenblöcke nicht erlaubt", EXIT_FINDINGS},
    {610301115, 610301115, "zu viele Nutzdatenblöcke", EXIT_FINDINGS},
    {610301170, 610301176, "KUVO-Daten nicht erlaubt oder fehlerhaft", EXIT_FINDINGS},
    {610301200, 610301200, "mehr als 9 Zusatz-Infos", EXIT_FINDINGS},
    {610301252, 610301252, "kein DatenTeil", EXIT_FINDINGS},
    {610501004, 610501004, "PDF-Datei nicht schreibbar", EXIT_SERVICE_FAILED},
};

const StatusRow* find(int32_t status)
{
    for (const StatusRow& row : STATUS_ROWS)
        if (row.from <= status && status <= row.to)
            return &row;
    return nullptr;
}

} // namespace

std::string statusMeaning(int32_t status)
{
    const StatusRow* row = find(status);
    return row ? row->meaning : "";
}

ExitStatus exitStatusOf(int32_t status)
{
    const StatusRow* row = find(status);
    return row ? row->exit : EXIT_SERVICE_FAILED;
}

} // namespace oska::oskahost
