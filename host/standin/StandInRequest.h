#pragma once
// A processing request of the stand-in host, with its parameters, dispatch data
// and transfer header as plain, settable values.

#include <cstddef>
#include <memory>
#include <string>

#include "host/iface/PluginServices.h"

namespace oska::host {

class StandInVersanddaten : public plugin2::iface::IVersanddaten {
public:
    std::string getHerstellerId() const override { return herstellerId; }
    std::string getTestmerker() const override { return testmerker; }
    bool istAuthentifiziert() const override { return authentifiziert; }

    std::string herstellerId;
    std::string testmerker;
    bool authentifiziert = true;
};

class StandInTransferHeader : public plugin2::iface::ITransferHeader {
public:
    std::string getName() const override { return name; }
    void setEmpfaenger(const std::string& r) override { empfaenger = r; }
    void setEmpfaengerId(const std::string& k) override { empfaengerId = k; }

    std::string name = "ZARU";
    std::string empfaenger;
    std::string empfaengerId;
};

class StandInParameters : public plugin2::iface::IProcessingParameters {
public:
    bool pruefeHinweise() const override { return hinweise; }
    bool pruefeFehler() const override { return fehler; }
    bool istTestfall() const override { return testfall; }
    plugin2::iface::IVersanddaten& getVersanddaten() override { return versanddaten; }
    plugin2::iface::ITransferHeader& getTransferHeader() override { return transferHeader; }
    bool istDruckAngefordert() const override { return druck; }
    std::string getDruckziel() const override { return druckziel; }
    std::string getPdfPfad() const override { return pdfPfad; }
    bool istFreigabedatumPruefungAktiv() const override { return freigabedatumAktiv; }
    bool istFreigabedatumDeaktivierbar() const override { return freigabedatumDeaktivierbar; }

    bool hinweise = true;
    bool fehler = true;
    bool testfall = false;
    bool druck = false;
    std::string druckziel;
    std::string pdfPfad;
    bool freigabedatumAktiv = false;
    bool freigabedatumDeaktivierbar = false;
    StandInVersanddaten versanddaten;
    StandInTransferHeader transferHeader;
};

class StandInRequest : public plugin2::iface::IProcessingRequest {
public:
    explicit StandInRequest(std::string payload = {}) : payload(std::move(payload)) {}

    const std::string& getNutzdatenText() const override { return payload; }
    plugin2::iface::IProcessingParameters& getParameter() override { return parameters; }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    void setNutzdaten(plugin2::iface::INutzdaten* list) override { nutzdaten.reset(list); }
    void setDatenTeilBereich(std::size_t start, std::size_t length) override
    {
        datenTeilStart = start;
        datenTeilLength = length;
        datenTeilSet = true;
    }
    void setNutzdatenText(const std::string& text) override
    {
        writtenText = text;
        writtenTextSet = true;
    }

    std::string payload;
    StandInParameters parameters;
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten;
    bool datenTeilSet = false;
    std::size_t datenTeilStart = 0;
    std::size_t datenTeilLength = 0;
    bool writtenTextSet = false;
    std::string writtenText;
};

} // namespace oska::host
