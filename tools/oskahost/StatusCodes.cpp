/*
 * One table gives each known status code its German meaning and its exit status, and the three
 * public functions read it through the same lookup. A text and an exit status for the same code
 * therefore come from the same row. A code without a row has an empty meaning and counts as a
 * failed service.
 */
#include "tools/oskahost/StatusCodes.h"

#include "comp/oskayuq2/base/StatusCodes.h"

namespace oska::oskahost {
namespace {

namespace status = yuq2::status;

// A row for a single code is a range whose two ends are equal, so the lookup needs one comparison
// for both kinds. The KUVO row is a true range: each code from KUVO_NICHT_ERLAUBT to
// KUVO_REFERENZID_MEHRFACH shares its meaning and exit status.
struct StatusRow {
    StatusRow(int32_t code, const char* m, ExitStatus e) : StatusRow(code, code, m, e) {}
    StatusRow(int32_t first, int32_t last, const char* m, ExitStatus e) : from(first), to(last), meaning(m), exit(e) {}
    int32_t from, to;  // a range of codes, both ends included
    const char* meaning;
    ExitStatus exit;
};

// The codes of the data-processing service and of its processing steps.
const StatusRow STATUS_ROWS[] = {
    {status::OK, "keine Fehler", EXIT_CLEAN},
    {status::NUR_HINWEISE, "nur Hinweise", EXIT_CLEAN},
    {status::FEHLER, "Fehler gefunden", EXIT_FINDINGS},
    {status::LAUFZEITFEHLER, "Laufzeitfehler", EXIT_SERVICE_FAILED},
    {status::AUSWAHLLISTE_LEER, "keine Auswahlliste", EXIT_SERVICE_FAILED},
    {status::INKONSISTENT, "Nutzdaten nicht im erwarteten Format", EXIT_SERVICE_FAILED},
    {status::TESTDATUM_ECHTFALL, "Testdatum gesetzt, aber kein Testfall", EXIT_SERVICE_FAILED},
    {status::INTERN, "interner Fehler", EXIT_SERVICE_FAILED},
    {status::EMPFAENGER_FINANZAMT, "Empfänger ist keine gültige Bundesfinanzamtsnummer", EXIT_FINDINGS},
    {status::SCHLUESSEL_RUECKUEBERMITTLUNG, "Schlüssel der Rückübermittlung ungültig", EXIT_FINDINGS},
    {status::EMPFAENGER_LAND, "Empfänger ist kein gültiges Landeskürzel", EXIT_FINDINGS},
    {status::TESTDATUM_UNGUELTIG, "Testdatum ungültig", EXIT_SERVICE_FAILED},
    {status::TICKET_MEHRFACH, "NutzdatenTicket mehrfach vergeben", EXIT_FINDINGS},
    {status::EMPFAENGER_ART, "Empfängerart oder Empfänger falsch", EXIT_FINDINGS},
    {status::KEIN_READER, "kein Reader vorhanden", EXIT_SERVICE_FAILED},
    {status::XML_LESEFEHLER, "XML-Daten fehlerhaft", EXIT_FINDINGS},
    {status::EINGEFUEGTES_FELD, "Feld mit Einfügemerker", EXIT_FINDINGS},
    {status::TICKET_ZEICHEN, "NutzdatenTicket mit unzulässigem Zeichen", EXIT_FINDINGS},
    {status::MEHRERE_NUTZDATEN, "mehrere Nutzdaten in einem Nutzdatenblock", EXIT_FINDINGS},
    {status::MEHRERE_BLOECKE, "mehrere Nutzdatenblöcke nicht erlaubt", EXIT_FINDINGS},
    {status::ZU_VIELE_BLOECKE, "zu viele Nutzdatenblöcke", EXIT_FINDINGS},
    {status::KUVO_NICHT_ERLAUBT, status::KUVO_REFERENZID_MEHRFACH, "KUVO-Daten nicht erlaubt oder fehlerhaft", EXIT_FINDINGS},
    {status::ZUSATZ_INFOS, "mehr als 9 Zusatz-Infos", EXIT_FINDINGS},
    {status::KEIN_DATENTEIL, "kein DatenTeil", EXIT_FINDINGS},
    {status::PDF_DATEI, "PDF-Datei nicht schreibbar", EXIT_SERVICE_FAILED},
};

// The first row that holds the code wins, so a range added above a single code would hide it. The
// pointer leads into the static table and stays valid; null means that no row matches.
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

// The brackets depend on the meaning being non-empty: FEHLER ends in "(Fehler gefunden)", while a
// code without a row gives the bare number.
std::string statusLine(int32_t status)
{
    const std::string meaning = statusMeaning(status);
    return "status: " + std::to_string(status) + (meaning.empty() ? "" : " (" + meaning + ")");
}

// An unknown code must not pass for success in a script, so it falls to EXIT_SERVICE_FAILED.
ExitStatus exitStatusOf(int32_t status)
{
    const StatusRow* row = find(status);
    return row ? row->exit : EXIT_SERVICE_FAILED;
}

} // namespace oska::oskahost
