/*
 * Collects what a processing run reports, so that a host program can read it back afterwards. A
 * caller asks the sink for a record, fills it through the setters and hands it back as error or
 * hint; addDirekt does the same in one call. Record and sink share the FindingList: the setters
 * already write texts into it, while the finding itself joins the list only when it is added.
 * Content errors and ticket reports bypass that list and are kept as plain copies in vectors of
 * their own.
 */
#pragma once
// Result sink of the stand-in host: keeps every finding with all eleven values,
// and the content errors, TeleNummer and order-key reports it receives.

#include <cstdint>
#include <string>
#include <vector>

#include "host/iface/HostObjects.h"
#include "host/standin/FindingList.h"

namespace oska::host {

// The result points to a string literal, so it stays valid and must not be freed.
const char* kindName(Finding::Kind kind);

// A record of this sink: its texts go straight into the sink's pool as they are set.
class RecordedResult : public plugin2::iface::IResultRecord {
public:
    // Only a reference is kept, so the record must not be used after the sink that made it is
    // gone.
    explicit RecordedResult(FindingList& owner) : owner_(owner) {}

    void setNutzdatenTicket(const std::string& v) override { repeated(FindingText::NutzdatenTicket, v); }
    // Field names are stored with append, whereas the setters that go through repeated() use
    // intern.
    void setFeld(const std::string& v) override { finding_.set(FindingText::Feld, owner_.append(v)); }
    void setLetzterIndex(const std::string& v) override { repeated(FindingText::LetzterIndex, v); }
    void setErsterIndex(const std::string& v) override { repeated(FindingText::ErsterIndex, v); }
    void setVordruckZeilennummer(const std::string& v) override { repeated(FindingText::VordruckZeilennummer, v); }
    void setIndexFelder(const plugin2::iface::IndexFieldList& v) override { owner_.setIndexFelder(finding_, v); }
    void setUsb(const std::string& v) override { repeated(FindingText::Usb, v); }
    void setPrivateKennnummer(const std::string& v) override { repeated(FindingText::PrivateKennnummer, v); }
    void setRegelPfad(const std::string& v) override { repeated(FindingText::RegelPfad, v); }
    void setRegelNummer(const std::string& v) override { repeated(FindingText::RegelNummer, v); }
    void setText(const std::string& v) override { repeated(FindingText::Text, v); }

private:
    friend class RecordingResultSink;
    // Stores the text in the owner's pool and notes the result in the finding; setting the same
    // text twice replaces the finding's earlier entry.
    void repeated(FindingText which, const std::string& v) { finding_.set(which, owner_.intern(v)); }

    FindingList& owner_;
    // Built up by the setters and read by the sink through the friend declaration when the record
    // is added.
    CompactFinding finding_;
};

struct ContentError {
    std::string nutzdatenTicket;
    int32_t fehlernummer;
};

// Shared by two lists: value holds the tele number in teleNummern and the order key in
// ordnungsbegriffe.
struct TicketReport {
    std::string value;
    std::string nutzdatenTicket;
};

// Takes no lock of its own, so calls from several threads need to be serialised by the caller.
class RecordingResultSink : public plugin2::iface::IResultSink {
public:
    // Makes a new heap object and keeps no pointer to it, so the caller has to delete it, whether
    // or not it was added.
    plugin2::iface::IResultRecord* erzeugeErgebnis() override { return new RecordedResult(findings); }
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
    // Answers the flag alone: a key reported through meldeOrdnungsbegriff does not change it, so a
    // host that wants true has to set orderKeyKnown itself.
    bool hatOrdnungsbegriff() const override { return orderKeyKnown; }

    // Records refer to this member by address, so the sink must stay where it is while one of its
    // records is in use.
    FindingList findings;
    std::vector<ContentError> contentErrors;
    std::vector<TicketReport> teleNummern;
    std::vector<TicketReport> ordnungsbegriffe;
    bool orderKeyKnown = false;

private:
    // Common path of both add methods; throws std::invalid_argument for a record of another sink.
    void record(const plugin2::iface::IResultRecord& record, Finding::Kind kind);
};

} // namespace oska::host
