#pragma once
// Result sink of the stand-in host: keeps every finding with all eleven values,
// and the content errors, TeleNummer and order-key reports it receives.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/iface/HostObjects.h"

namespace oska::host {

// One finding. Values the plug-in did not set stay empty optionals.
struct Finding {
    enum class Kind { Fehler, Hinweis, Direkt };
    Kind kind = Kind::Fehler;
    std::optional<std::string> nutzdatenTicket, feld, letzterIndex, ersterIndex, vordruckZeilennummer;
    std::optional<plugin2::iface::IndexFieldList> indexFelder;
    std::optional<std::string> usb, privateKennnummer, regelPfad, regelNummer, text;
};

const char* kindName(Finding::Kind kind);

class RecordedResult : public plugin2::iface::IResultRecord {
public:
    void setNutzdatenTicket(const std::string& v) override { finding.nutzdatenTicket = v; }
    void setFeld(const std::string& v) override { finding.feld = v; }
    void setLetzterIndex(const std::string& v) override { finding.letzterIndex = v; }
    void setErsterIndex(const std::string& v) override { finding.ersterIndex = v; }
    void setVordruckZeilennummer(const std::string& v) override { finding.vordruckZeilennummer = v; }
    void setIndexFelder(const plugin2::iface::IndexFieldList& v) override { finding.indexFelder = v; }
    void setUsb(const std::string& v) override { finding.usb = v; }
    void setPrivateKennnummer(const std::string& v) override { finding.privateKennnummer = v; }
    void setRegelPfad(const std::string& v) override { finding.regelPfad = v; }
    void setRegelNummer(const std::string& v) override { finding.regelNummer = v; }
    void setText(const std::string& v) override { finding.text = v; }

    Finding finding;
};

struct ContentError {
    std::string nutzdatenTicket;
    int32_t fehlernummer;
};

struct TicketReport {
    std::string value;
    std::string nutzdatenTicket;
};

class RecordingResultSink : public plugin2::iface::IResultSink {
public:
    plugin2::iface::IResultRecord* erzeugeErgebnis() override { return new RecordedResult; }
    void addFehlerErgebnis(const plugin2::iface::IResultRecord& record) override;
    void addHinweisErgebnis(const plugin2::iface::IResultRecord& record) override;
    void addDirekt(const std::string& nutzdatenTicket, const std::string& feld, const std::string& letzterIndex,
                   const std::string& ersterIndex, const std::string& vordruckZeilennummer,
                   const plugin2::iface::IndexFieldList& indexFelder, const std::string& usb,
                   const std::string& privateKennnummer, const std::string& regelPfad,
                   const std::string& regelNummer, const std::string& text) override;
    void addInhaltsfehler(const std::string& nutzdatenTicket, int32_t fehlernummer) override
    {
        contentErrors.push_back({nutzdatenTicket, fehlernummer});
    }
    void meldeTeleNummer(const std::string& tele, const std::string& ticket) override
    {
        teleNummern.push_back({tele, ticket});
    }
    void meldeOrdnungsbegriff(const std::string& key, const std::string& ticket) override
    {
        ordnungsbegriffe.push_back({key, ticket});
    }
    bool hatOrdnungsbegriff() const override { return orderKeyKnown; }

    std::vector<Finding> findings;
    std::vector<ContentError> contentErrors;
    std::vector<TicketReport> teleNummern;
    std::vector<TicketReport> ordnungsbegriffe;
    bool orderKeyKnown = false;

private:
    void record(const plugin2::iface::IResultRecord& record, Finding::Kind kind);
};

} // namespace oska::host
