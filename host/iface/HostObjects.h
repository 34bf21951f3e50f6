#pragma once
// Objects of the host client library that the plug-in calls. The host owns their
// inner working; the plug-in relies only on the operations declared here.

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace oska::plugin2::iface {

class INutzdaten;
class IPrintParameters;

// The opaque host context handed to every factory export; the service that
// receives it owns it and deletes it through this destructor.
class IHostContext {
public:
    virtual ~IHostContext() = default;
};

using RegistrationProperties = std::map<std::string, std::string>;

// The host object of the initialisation export.
class IPluginHost {
public:
    virtual ~IPluginHost() = default;
    virtual void reportVersions(const std::string& productVersion, const std::string& fileVersion,
                                const std::string& interfaceVersion) = 0;
    virtual void registerServiceFactory(int32_t serviceId, const std::string& exportName,
                                        const std::string& registrationKey,
                                        const RegistrationProperties& properties) = 0;
};

// Host settings: 0 when the setting exists and the out value was filled.
class ISettings {
public:
    virtual ~ISettings() = default;
    [[nodiscard]] virtual int32_t getString(const std::string& key, std::string& value) const = 0;
    [[nodiscard]] virtual int32_t getBool(const std::string& key, bool& value) const = 0;
};

// File-system object used by the print write-access check and to read an external print template.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    virtual void setPfad(const std::string& path) = 0;
    virtual std::string getPfad() const = 0;
    // The whole content of the file; false when it cannot be read.
    virtual bool leseInhalt(std::string& inhalt) = 0;
    // mode 0: the file exists; mode 2: the file is writable.
    virtual bool pruefeZugriff(int32_t mode) = 0;
    virtual bool legeAn() = 0;
    // Follow-up after a successful creation; 0 is the only argument the plug-in passes.
    virtual void schliesse(int32_t flags) = 0;
};

// Progress phases: 10 reading, 20 writing, 30 processing.
class IProgressReporter {
public:
    virtual ~IProgressReporter() = default;
    virtual void meldeFortschritt(int32_t phase, uint32_t current, uint32_t total) = 0;
};

class IPublicKeyChecker {
public:
    virtual ~IPublicKeyChecker() = default;
    // 0 for a valid key, otherwise the host's status code.
    [[nodiscard]] virtual int32_t pruefeSchluessel(const std::string& decodedKey) = 0;
};

class IHersteller {
public:
    virtual ~IHersteller() = default;
    virtual void setHerstellerId(const std::string& producerId) = 0;
    virtual bool hatBerechtigung(int32_t permission) = 0;
};

// Levels: 0 trace, 1 progress, 2 information, 3 warning, 4 error.
class IHostLogger {
public:
    virtual ~IHostLogger() = default;
    virtual void log(uint32_t level, const std::string& text) = 0;
    virtual bool isLevelEnabled(uint32_t level) const = 0;
};

class IVersanddaten {
public:
    virtual ~IVersanddaten() = default;
    virtual std::string getHerstellerId() const = 0;
    virtual std::string getTestmerker() const = 0;
    virtual bool istAuthentifiziert() const = 0;
};

class ITransferHeader {
public:
    virtual ~ITransferHeader() = default;
    virtual std::string getName() const = 0;
    virtual void setEmpfaenger(const std::string& recipient) = 0;
    virtual void setEmpfaengerId(const std::string& recipientKind) = 0;
};

// The host's processing parameters of one request.
class IProcessingParameters {
public:
    virtual ~IProcessingParameters() = default;
    virtual bool pruefeHinweise() const = 0;
    virtual bool pruefeFehler() const = 0;
    virtual bool istTestfall() const = 0;
    virtual IVersanddaten& getVersanddaten() = 0;
    virtual ITransferHeader& getTransferHeader() = 0;
    virtual bool istDruckAngefordert() const = 0;
    virtual std::string getDruckziel() const = 0;
    virtual std::string getPdfPfad() const = 0;
    // The print parameters of the request (PrintServices.h).
    virtual IPrintParameters& getPrintParameters() = 0;
    // The two release-date switches.
    virtual bool istFreigabedatumPruefungAktiv() const = 0;
    virtual bool istFreigabedatumDeaktivierbar() const = 0;
};

// One processing request: the payload text in, the payload list and the written text out.
class IProcessingRequest {
public:
    virtual ~IProcessingRequest() = default;
    virtual const std::string& getNutzdatenText() const = 0;
    virtual IProcessingParameters& getParameter() = 0;
    virtual INutzdaten* getNutzdaten() = 0;
    // The request owns the list from then on.
    virtual void setNutzdaten(INutzdaten* list) = 0;
    virtual void setDatenTeilBereich(std::size_t start, std::size_t length) = 0;
    virtual void setNutzdatenText(const std::string& text) = 0;
};

using IndexFieldList = std::vector<std::pair<std::string, std::string>>;

// One finding as the host records it; each value has its own setter, and the
// conditional values stay unset when the plug-in does not set them.
class IResultRecord {
public:
    virtual ~IResultRecord() = default;
    virtual void setNutzdatenTicket(const std::string& v) = 0;
    virtual void setFeld(const std::string& v) = 0;
    virtual void setLetzterIndex(const std::string& v) = 0;
    virtual void setErsterIndex(const std::string& v) = 0;
    virtual void setVordruckZeilennummer(const std::string& v) = 0;
    virtual void setIndexFelder(const IndexFieldList& v) = 0;
    virtual void setUsb(const std::string& v) = 0;
    virtual void setPrivateKennnummer(const std::string& v) = 0;
    virtual void setRegelPfad(const std::string& v) = 0;
    virtual void setRegelNummer(const std::string& v) = 0;
    virtual void setText(const std::string& v) = 0;
};

// The host's result object of one request.
class IResultSink {
public:
    virtual ~IResultSink() = default;
    // A new record that the caller owns.
    virtual IResultRecord* erzeugeErgebnis() = 0;
    virtual void addFehlerErgebnis(const IResultRecord& record) = 0;
    virtual void addHinweisErgebnis(const IResultRecord& record) = 0;
    virtual void addDirekt(const std::string& nutzdatenTicket, const std::string& feld,
                           const std::string& letzterIndex, const std::string& ersterIndex,
                           const std::string& vordruckZeilennummer, const IndexFieldList& indexFelder,
                           const std::string& usb, const std::string& privateKennnummer,
                           const std::string& regelPfad, const std::string& regelNummer,
                           const std::string& text) = 0;
    virtual void addInhaltsfehler(const std::string& nutzdatenTicket, int32_t fehlernummer) = 0;
    virtual void meldeTeleNummer(const std::string& teleNummer, const std::string& nutzdatenTicket) = 0;
    virtual void meldeOrdnungsbegriff(const std::string& ordnungsbegriff,
                                      const std::string& nutzdatenTicket) = 0;
    // Whether the host already holds an order key for this request (gates its generation).
    virtual bool hatOrdnungsbegriff() const = 0;
};

// Layout of a tax number of one federal state.
class IHostFormatierung {
public:
    virtual ~IHostFormatierung() = default;
    virtual uint32_t getStellenBezirk() const = 0;
    virtual uint32_t getStellenFinanzamt() const = 0;
    virtual uint32_t getZahl3() const = 0;
    virtual uint32_t getStellenUnterscheidungsnummer() const = 0;
    virtual std::string getTextVorFinanzamt() const = 0;
    virtual std::string getTextNachFinanzamt() const = 0;
    virtual std::string getTextNachBezirk() const = 0;
    virtual std::string getTextVorPruefziffer() const = 0;
};

// Check-digit procedure of a state, office and district.
class IHostPruefziffernverfahren {
public:
    virtual ~IHostPruefziffernverfahren() = default;
    virtual std::string getBezeichnung() const = 0;
    virtual std::vector<int32_t> getFaktoren() const = 0;
    virtual std::vector<int32_t> getSummanden() const = 0;
};

using Negativmuster = std::list<std::pair<std::string, std::string>>;

// The host's tax-number definitions.
class ISteuernummerDefinitionen {
public:
    virtual ~ISteuernummerDefinitionen() = default;
    // New objects that the caller deletes.
    virtual IHostFormatierung* erzeugeFormatierung(uint32_t bundesland) const = 0;
    virtual IHostPruefziffernverfahren* erzeugePruefziffernverfahren(uint32_t bundesland, uint32_t finanzamt,
                                                                     uint64_t bezirk) const = 0;
    virtual Negativmuster getNegativmuster(uint32_t bundesland) const = 0;
    virtual std::string getBundesland(uint32_t bundesland) const = 0;
    virtual bool istFinanzamtsnummerBekannt(uint32_t finanzamt) const = 0;
    virtual bool istFinanzamtGueltig(uint32_t finanzamt, uint32_t zweiteNummer) const = 0;
    virtual bool istBundeslandGueltig(const std::string& code) const = 0;
    // Substrings that a generated code must not contain.
    virtual std::vector<std::string> getVerboteneTeilstrings() const = 0;
};

} // namespace oska::plugin2::iface
