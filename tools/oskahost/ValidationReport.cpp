/*
 * Renders a ValidationResult in two forms, line-oriented text and a streamed JSON object, reading
 * the sink's findings, content errors and two report lists without changing them. The text side
 * first collects the distinct tickets and lets their number decide between one flat listing and a
 * section for each ticket, then closes with a summary line. The JSON side does no grouping:
 * entries keep their stored order and carry their ticket with them. Both take the status wording
 * from the status code helpers.
 */
#include "tools/oskahost/ValidationReport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "tools/oskahost/JsonStream.h"
#include "tools/oskahost/StatusCodes.h"

namespace oska::oskahost {

using host::Finding;
using Json = nlohmann::ordered_json;

namespace {

// An absent value becomes null, so a script can tell it from a present but empty string, which
// stays "".
Json value(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }

Json findingJson(const Finding& f)
{
    // Stays null when the finding has no index fields at all; a present but empty list gives []
    // instead.
    Json felder = nullptr;
    if (f.indexFelder) {
        felder = Json::array();
        for (const auto& [name, wert] : *f.indexFelder)
            felder.push_back(Json::array({name, wert}));
    }
    return Json{{"kind", host::kindName(f.kind)},
                {"nutzdatenTicket", value(f.nutzdatenTicket)},
                {"feld", value(f.feld)},
                {"letzterIndex", value(f.letzterIndex)},
                {"ersterIndex", value(f.ersterIndex)},
                {"vordruckZeilennummer", value(f.vordruckZeilennummer)},
                {"indexFelder", felder},
                {"usb", value(f.usb)},
                {"privateKennnummer", value(f.privateKennnummer)},
                {"regelPfad", value(f.regelPfad)},
                {"regelNummer", value(f.regelNummer)},
                {"text", value(f.text)}};
}

// Both report lists have the same shape, so the caller's `key` names the value member, for example
// {"teleNummer": ..., "nutzdatenTicket": ...}. The caller must have written the enclosing key
// first.
void writeReports(JsonStream& json, const std::vector<host::TicketReport>& reports, const char* key)
{
    json.beginArray();
    for (const auto& r : reports)
        json.value(Json{{key, r.value}, {"nutzdatenTicket", r.nutzdatenTicket}});
    json.endArray();
}

std::string counted(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The block tickets in envelope order, then any ticket that the sink saw but the envelope lacks.
std::vector<std::string> groupTickets(const ValidationResult& r)
{
    std::vector<std::string> tickets;
    // A linear search instead of a set keeps the order of first appearance. Two blocks with the
    // same ticket share one group.
    auto add = [&](const std::string& t) {
        if (std::find(tickets.begin(), tickets.end(), t) == tickets.end())
            tickets.push_back(t);
    };
    for (const std::string& t : r.blockTickets)
        add(t);
    // A finding without a ticket is filed under the empty string, which writeText heads "ohne
    // Ticket" when it prints groups.
    for (const Finding& f : r.sink.findings)
        add(f.nutzdatenTicket.value_or(""));
    for (const auto& e : r.sink.contentErrors)
        add(e.nutzdatenTicket);
    for (const auto* reports : {&r.sink.teleNummern, &r.sink.ordnungsbegriffe})
        for (const auto& t : *reports)
            add(t.nutzdatenTicket);
    return tickets;
}

// With `all` set, `ticket` is ignored and nothing is indented. Otherwise only entries of that
// ticket are written, so a ticket missing from groupTickets would lose its entries from the
// output.
void writeBlock(std::ostream& out, const ValidationResult& r, const std::string& ticket, bool all)
{
    // Absent fields print as nothing but their separators remain, so a finding without indexes
    // still shows "[,]".
    for (const Finding& f : r.sink.findings)
        if (all || f.nutzdatenTicket.value_or("") == ticket)
            out << (all ? "" : "  ") << host::kindName(f.kind) << " " << f.regelNummer.value_or("") << " "
                << f.feld.value_or("") << " [" << f.ersterIndex.value_or("") << "," << f.letzterIndex.value_or("")
                << "] " << f.text.value_or("") << "\n";
    const char* pad = all ? "" : "  ";
    for (const auto& e : r.sink.contentErrors)
        if (all || e.nutzdatenTicket == ticket)
            out << pad << "Inhaltsfehler " << e.fehlernummer << " Ticket " << e.nutzdatenTicket << "\n";
    for (const auto& t : r.sink.teleNummern)
        if (all || t.nutzdatenTicket == ticket)
            out << pad << "TeleNummer " << t.value << " Ticket " << t.nutzdatenTicket << "\n";
    for (const auto& o : r.sink.ordnungsbegriffe)
        if (all || o.nutzdatenTicket == ticket)
            out << pad << "Ordnungsbegriff " << (o.value.empty() ? "(leer)" : o.value) << " Ticket " << o.nutzdatenTicket << "\n";
}

} // namespace

void writeText(std::ostream& out, const ValidationResult& r)
{
    const std::vector<std::string> tickets = groupTickets(r);
    // One block T-1 whose entries all name T-1 needs no heading; one additional finding without a
    // ticket makes two groups and brings the headings in.
    if (tickets.size() <= 1) {
        writeBlock(out, r, "", true);
    } else {
        for (const std::string& t : tickets) {
            out << "Nutzdatenblock " << (t.empty() ? "ohne Ticket" : t) << ":\n";
            writeBlock(out, r, t, false);
        }
    }
    // Content errors count as errors; information findings count as neither.
    std::size_t fehler = r.sink.contentErrors.size(), hinweise = 0;
    for (const Finding& f : r.sink.findings) {
        // The comparison adds 0 or 1: one content error, two Fehler findings and one Hinweis give
        // "3 Fehler, 1 Hinweis".
        fehler += f.kind == Finding::Kind::Fehler;
        hinweise += f.kind == Finding::Kind::Hinweis;
    }
    if (r.outFile)
        out << "Nutzdaten geschrieben: " << *r.outFile << "\n";
    // The block count comes from the envelope, not from the groups, so a ticket known only to the
    // sink adds a heading above but does not raise this number.
    out << counted(fehler, "Fehler", "Fehler") << ", " << counted(hinweise, "Hinweis", "Hinweise") << " in "
        << counted(r.blockTickets.size(), "Nutzdatenblock", "Nutzdatenblöcken") << "; " << statusLine(r.status)
        << "\n";
}

void writeJson(std::ostream& out, const ValidationResult& r)
{
    // Written finding by finding: a large statement's report is never held as one document.
    JsonStream json(out, 2);
    json.beginObject();
    json.key("status");
    json.value(Json(r.status));
    json.key("statusText");
    json.value(Json(statusMeaning(r.status)));
    json.key("findings");
    json.beginArray();
    for (const Finding& f : r.sink.findings)
        json.value(findingJson(f));
    json.endArray();
    json.key("inhaltsfehler");
    json.beginArray();
    for (const auto& e : r.sink.contentErrors)
        json.value(Json{{"fehlernummer", e.fehlernummer}, {"nutzdatenTicket", e.nutzdatenTicket}});
    json.endArray();
    json.key("teleNummern");
    writeReports(json, r.sink.teleNummern, "teleNummer");
    json.key("ordnungsbegriffe");
    writeReports(json, r.sink.ordnungsbegriffe, "ordnungsbegriff");
    json.key("nutzdatenTickets");
    json.value(Json(r.blockTickets));
    json.key("out");
    // Null when no payload file was written; the key itself is present either way.
    json.value(value(r.outFile));
    json.endObject();
    out << "\n";
}

} // namespace oska::oskahost
