#pragma once
// Host objects of a print request and the print data that the plug-in hands the
// host print engine for one payload block.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/iface/HostObjects.h"
#include "host/iface/PluginServices.h"

namespace oska::print2 {
class ObjectFactory;
}

namespace oska::plugin2::iface {

// The host's record of the printed case.
class ISteuerfall {
public:
    virtual ~ISteuerfall() = default;
    virtual std::string getKennung() const = 0;
    // Four-digit year, then month, day, hour, minute and second with two digits each.
    virtual std::string getUebermittlungszeitpunkt() const = 0;
    virtual std::string getHersteller() const = 0;
    virtual std::string getTestmerker() const = 0;
    virtual std::string getHashcode() const = 0;
    virtual std::string getVersandart() const = 0;
    virtual bool isSendAuth() const = 0;
};

// Where a PDF goes when it does not go to a file of the configured path.
class IPdfOutput {
public:
    virtual ~IPdfOutput() = default;
};

// The host's print parameters of a request; both names of each query answer the same.
class IPrintParameters {
public:
    virtual ~IPrintParameters() = default;
    virtual std::string getPdfPath() const = 0;
    virtual std::string getPdfPfad() const { return getPdfPath(); }
    // Null when the PDF goes to the configured path.
    virtual IPdfOutput* getPdfOutput() const = 0;
    virtual IPdfOutput* getDruckziel() const { return getPdfOutput(); }
    virtual bool isOhneDokumenttyp() const = 0;
    virtual ISteuerfall* getSteuerfall() const = 0;
    virtual bool istVorschau() const = 0;
    virtual std::string getFusstext() const = 0;
};

// The host's value converter; each answers 0 on success.
class IHostKonverter {
public:
    virtual ~IHostKonverter() = default;
    [[nodiscard]] virtual int32_t convertSteuernummer(const std::string& wert, std::string& ergebnis) const = 0;
    [[nodiscard]] virtual int32_t convertToBescheidEWAz(const std::string& wert, std::string& ergebnis) const = 0;
    [[nodiscard]] virtual int32_t getFinanzamtsname(const std::string& nummer, std::string& zeile1, std::string& zeile2,
                                                    std::string& zeile3, std::string& zeile4, std::string& zeile5,
                                                    bool langform) const = 0;
};

// The print data of one payload block, as the host print engine reads it.
class IPrintDaten {
public:
    virtual ~IPrintDaten() = default;
    virtual std::string getWert(const IPrintIdentifier* identifier) const = 0;
    // A new iterator over all values in identifier order; the caller owns it.
    virtual IPrintDatenIterator* getIterator() const = 0;
    virtual std::string getAnzeigetext(const IPrintIdentifier* identifier) const = 0;
    virtual std::string getSbKzText(const IPrintIdentifier* identifier) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier* identifier) const = 0;
    virtual std::string getSbKzEintrag(const IPrintIdentifier* identifier) const = 0;
    virtual std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier* identifier) const = 0;
    virtual std::string getFormat(const IPrintIdentifier* identifier) const = 0;
    virtual int32_t getNachkommastellen(const IPrintIdentifier* identifier) const = 0;
    virtual std::string getReferenzId(const IPrintIdentifier* identifier) const = 0;
    virtual bool getSchalterA() const = 0;
    virtual bool getSchalterB() const = 0;
    virtual bool isW58DV() const = 0;
    virtual bool hasKuvoDaten() const = 0;
    virtual IPrintParameters* getHostKontext() const = 0;
    virtual IHostKonverter* getHostKonverter() const = 0;
    virtual const INutzdatenblock* getNutzdatenblock() const = 0;
    virtual bool getFeldIterator(const std::string& feldPfad, std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
    virtual bool hatFeld(const std::string& feldPfad) const = 0;
    virtual bool getFeldPfadName(const std::string& feldname, std::string& pfad) const = 0;
    virtual uint32_t getNutzdatenblockIndex() const = 0;
    virtual uint32_t getAnzahlNutzdatenbloecke() const = 0;
    virtual std::string getDateiname() const = 0;
    virtual void setSbKzUnterdrueckt(bool unterdrueckt) = 0;
    virtual std::string getEindeutigenWert(const std::string& feldname) const = 0;
};

using PrintPropertyList = std::vector<std::pair<std::string, std::string>>;

// The host's PDF generation of one payload block: 0 when the block's PDF was made.
class IPdfGenerator {
public:
    virtual ~IPdfGenerator() = default;
    [[nodiscard]] virtual int32_t generatePdf(IProcessingRequest& request, IPrintDaten& daten,
                                              print2::ObjectFactory& factory, const PrintPropertyList& properties,
                                              const std::string& druckvorlage, bool mehrereBloecke, void* reserviert,
                                              bool nurErsterBlock) = 0;
};

} // namespace oska::plugin2::iface
