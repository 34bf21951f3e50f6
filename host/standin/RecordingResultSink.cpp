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
    return "?";
}

void RecordingResultSink::record(const plugin2::iface::IResultRecord& record, Finding::Kind kind)
{
    auto* ours = dynamic_cast<const RecordedResult*>(&record);
    if (!ours)
        throw std::invalid_argument("result record was not made by this sink");
    Finding f = ours->finding;
    f.kind = kind;
    findings.push_back(std::move(f));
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
    Finding f;
    f.kind = Finding::Kind::Direkt;
    f.nutzdatenTicket = nutzdatenTicket;
    f.feld = feld;
    f.letzterIndex = letzterIndex;
    f.ersterIndex = ersterIndex;
    f.vordruckZeilennummer = vordruckZeilennummer;
    f.indexFelder = indexFelder;
    f.usb = usb;
    f.privateKennnummer = privateKennnummer;
    f.regelPfad = regelPfad;
    f.regelNummer = regelNummer;
    f.text = text;
    findings.push_back(std::move(f));
}

} // namespace oska::host
