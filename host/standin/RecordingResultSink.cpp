/*
 * Turns reported findings into compact entries of one FindingList. A finding arrives either as a
 * record that was filled through its setters and is then added as error or hint, or as a single
 * addDirekt call carrying all its values. On both routes the texts go into the list's pool first,
 * and only then is the entry added with its kind.
 */
#include "host/standin/RecordingResultSink.h"

#include <stdexcept>

namespace oska::host {

const char* kindName(Finding::Kind kind)
{
    switch (kind) {
    case Finding::Kind::Fehler: return "Fehler";
    case Finding::Kind::Hinweis: return "Hinweis";
    case Finding::Kind::Direkt: return "Direkt";
    }
    // Reached by a value that none of the cases names, so callers always get a printable text.
    return "?";
}

void RecordingResultSink::record(const plugin2::iface::IResultRecord& record, Finding::Kind kind)
{
    // The cast gives null for a record of another class. Owners are compared by address, so a
    // record made by a second sink of this same class is refused as well, and the exception leaves
    // the list without a new entry.
    auto* ours = dynamic_cast<const RecordedResult*>(&record);
    // The record's texts lie in its own sink's pool.
    if (!ours || &ours->owner_ != &findings)
        throw std::invalid_argument("result record was not made by this sink");
    findings.add(ours->finding_, kind);
}

void RecordingResultSink::addFehlerErgebnis(const plugin2::iface::IResultRecord& r)
{
    record(r, Finding::Kind::Fehler);
}

void RecordingResultSink::addHinweisErgebnis(const plugin2::iface::IResultRecord& r)
{
    record(r, Finding::Kind::Hinweis);
}

void RecordingResultSink::addDirekt(const std::string& nutzdatenTicket, const std::string& feld,
                                    const std::string& letzterIndex, const std::string& ersterIndex,
                                    const std::string& vordruckZeilennummer,
                                    const plugin2::iface::IndexFieldList& indexFelder, const std::string& usb,
                                    const std::string& privateKennnummer, const std::string& regelPfad,
                                    const std::string& regelNummer, const std::string& text)
{
    CompactFinding f;
    // The pairs hold pointers, so building this list copies no text. Feld and the index fields are
    // left out because they are stored by other calls below, just as RecordedResult does it.
    for (const auto& [which, v] : {std::pair{FindingText::NutzdatenTicket, &nutzdatenTicket},
                                   {FindingText::LetzterIndex, &letzterIndex},
                                   {FindingText::ErsterIndex, &ersterIndex},
                                   {FindingText::VordruckZeilennummer, &vordruckZeilennummer},
                                   {FindingText::Usb, &usb},
                                   {FindingText::PrivateKennnummer, &privateKennnummer},
                                   {FindingText::RegelPfad, &regelPfad},
                                   {FindingText::RegelNummer, &regelNummer},
                                   {FindingText::Text, &text}})
        f.set(which, findings.intern(*v));
    f.set(FindingText::Feld, findings.append(feld));
    findings.setIndexFelder(f, indexFelder);
    findings.add(f, Finding::Kind::Direkt);
}

} // namespace oska::host
