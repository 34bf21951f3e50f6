/*
 * Implements the request interfaces with public data members, so a host program sets inputs
 * directly and reads results from the same objects. StandInRequest owns the parameters, which in
 * turn own the dispatch data, transfer header and print parameters; the getters hand out
 * references or pointers into this tree, valid only while the request lives. What processing
 * writes back goes into separate members and leaves the payload alone. Set the values before
 * processing starts, since no lock guards them.
 */
#pragma once
// A processing request of the stand-in host, with its parameters, dispatch data
// and transfer header as plain, settable values.

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "host/iface/PluginServices.h"
#include "host/iface/PrintServices.h"

namespace oska::host {

// Plain values behind a read-only interface; authentication counts as given unless the host clears
// the flag.
class StandInVersanddaten : public plugin2::iface::IVersanddaten {
public:
    std::string getHerstellerId() const override { return herstellerId; }
    std::string getTestmerker() const override { return testmerker; }
    bool istAuthentifiziert() const override { return authentifiziert; }

    std::string herstellerId;
    std::string testmerker;
    bool authentifiziert = true;
};

// Works in both directions: the name is an input that the host may change, while the two recipient
// values are filled by processing and read afterwards.
class StandInTransferHeader : public plugin2::iface::ITransferHeader {
public:
    std::string getName() const override { return name; }
    void setEmpfaenger(const std::string& r) override { empfaenger = r; }
    void setEmpfaengerId(const std::string& k) override { empfaengerId = k; }

    std::string name = "ZARU";
    std::string empfaenger;
    std::string empfaengerId;
};

// Holds the tax case's values for printing; what the host leaves unset is answered as an empty
// text or false.
class StandInSteuerfall : public plugin2::iface::ISteuerfall {
public:
    std::string getKennung() const override { return kennung; }
    std::string getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    std::string getHersteller() const override { return hersteller; }
    std::string getTestmerker() const override { return testmerker; }
    std::string getHashcode() const override { return hashcode; }
    std::string getVersandart() const override { return versandart; }
    bool isSendAuth() const override { return sendAuth; }

    std::string kennung;
    std::string uebermittlungszeitpunkt;
    std::string hersteller;
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    bool sendAuth = false;
};

// Declared ahead because the print parameters keep a reference to the class that contains them.
// The two methods that look inside it are defined further down, once it is complete.
class StandInParameters;

// The print parameters answer the PDF path and target from the request's parameters.
class StandInPrintParameters : public plugin2::iface::IPrintParameters {
public:
    // Stores the reference without using it, which matters because the owner is still being
    // constructed at this point.
    explicit StandInPrintParameters(const StandInParameters& owner) : owner_(owner) {}
    std::string getPdfPath() const override;
    plugin2::iface::IPdfOutput* getPdfOutput() const override;
    bool isOhneDokumenttyp() const override { return ohneDokumenttyp; }
    // The interface asks for a changeable object from a const method, which is why steuerfall is
    // mutable. The pointer refers to a member, so the caller must not delete it.
    plugin2::iface::ISteuerfall* getSteuerfall() const override { return &steuerfall; }
    bool istVorschau() const override { return vorschau; }
    std::string getFusstext() const override { return fusstext; }

    bool ohneDokumenttyp = false;
    bool vorschau = false;
    std::string fusstext;
    mutable StandInSteuerfall steuerfall;
    // Mutable for the same reason; its address is handed out only when a print target is set.
    mutable plugin2::iface::IPdfOutput ausgabe;

private:
    const StandInParameters& owner_;
};

// Converts nothing: tax numbers and file references come back unchanged, and
// tax-office names are known only when configured.
class StandInKonverter : public plugin2::iface::IHostKonverter {
public:
    StandInKonverter() = default;
    // Knows the given names (by office number), each as the first line.
    explicit StandInKonverter(const std::map<std::string, std::string>& namen);

    int32_t convertSteuernummer(const std::string& wert, std::string& ergebnis) const override;
    int32_t convertToBescheidEWAz(const std::string& wert, std::string& ergebnis) const override;
    int32_t getFinanzamtsname(const std::string& nummer, std::string& zeile1, std::string& zeile2,
                              std::string& zeile3, std::string& zeile4, std::string& zeile5,
                              bool langform) const override;

    // Office number to first and second name line. It may be filled directly; the constructor that
    // takes names sets only the first line.
    std::map<std::string, std::pair<std::string, std::string>> finanzamtsnamen;
};

// Checks for errors and hints are on by default, while test case, printing and both release-date
// switches are off.
class StandInParameters : public plugin2::iface::IProcessingParameters {
public:
    StandInParameters() : printParameters(*this) {}
    // A copy's printParameters would still refer to the original's parameters, so copying is ruled
    // out.
    StandInParameters(const StandInParameters&) = delete;
    StandInParameters& operator=(const StandInParameters&) = delete;
    plugin2::iface::IPrintParameters& getPrintParameters() override { return printParameters; }
    bool pruefeHinweise() const override { return hinweise; }
    bool pruefeFehler() const override { return fehler; }
    bool istTestfall() const override { return testfall; }
    plugin2::iface::IVersanddaten& getVersanddaten() override { return versanddaten; }
    plugin2::iface::ITransferHeader& getTransferHeader() override { return transferHeader; }
    bool istDruckAngefordert() const override { return druck; }
    std::string getDruckziel() const override { return druckziel; }
    // The same text is also returned by the print parameters' getPdfPath, so one assignment to
    // pdfPfad serves both.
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
    StandInPrintParameters printParameters;
};

inline std::string StandInPrintParameters::getPdfPath() const { return owner_.pdfPfad; }
inline plugin2::iface::IPdfOutput* StandInPrintParameters::getPdfOutput() const
{
    // The print target decides whether there is an output object; neither the druck flag nor the
    // path is consulted. With druckziel empty the caller gets null and has to check for it.
    return owner_.druckziel.empty() ? nullptr : &ausgabe;
}

class StandInRequest : public plugin2::iface::IProcessingRequest {
public:
    // Inside the initialiser the name payload means the parameter, so the text is moved from there
    // into the member of the same name.
    explicit StandInRequest(std::string payload = {}) : payload(std::move(payload)) {}

    // Returns a reference to the member, so assigning to payload changes the text under a caller
    // that still holds it.
    const std::string& getNutzdatenText() const override { return payload; }
    plugin2::iface::IProcessingParameters& getParameter() override { return parameters; }
    // Null until a list has been set; the request keeps ownership of what it returns.
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    // Takes ownership and deletes the previous list, so pointers from an earlier getNutzdaten
    // become invalid. Never pass the list that is already held: it would be deleted and its dead
    // pointer kept. Passing null just drops the list.
    void setNutzdaten(plugin2::iface::INutzdaten* list) override { nutzdaten.reset(list); }
    void setDatenTeilBereich(std::size_t start, std::size_t length) override
    {
        datenTeilStart = start;
        datenTeilLength = length;
        // Tells a reported range of start 0 and length 0 from no report at all.
        datenTeilSet = true;
    }
    void setNutzdatenText(const std::string& text) override
    {
        // Kept apart from payload, so getNutzdatenText goes on returning the original input. The
        // flag marks that a text was written even when it is empty.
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
