#pragma once
// Tax-number definitions of the stand-in host, read from a small JSON file of
// our own (see host/data/steuernummer-definitionen.json for the layout).

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/iface/HostObjects.h"

namespace oska::host {

class JsonSteuernummerDefinitionen : public plugin2::iface::ISteuernummerDefinitionen {
public:
    // Throws std::runtime_error naming the file when it cannot be read or parsed.
    static JsonSteuernummerDefinitionen fromFile(const std::string& path);
    static JsonSteuernummerDefinitionen fromText(const std::string& json);

    plugin2::iface::IHostFormatierung* erzeugeFormatierung(uint32_t bundesland) const override;
    plugin2::iface::IHostPruefziffernverfahren* erzeugePruefziffernverfahren(uint32_t bundesland, uint32_t finanzamt,
                                                                              uint64_t bezirk) const override;
    plugin2::iface::Negativmuster getNegativmuster(uint32_t bundesland) const override;
    std::string getBundesland(uint32_t bundesland) const override;
    bool istFinanzamtsnummerBekannt(uint32_t finanzamt) const override;
    bool istFinanzamtGueltig(uint32_t finanzamt, uint32_t zweiteNummer) const override;
    bool istBundeslandGueltig(const std::string& code) const override;
    std::vector<std::string> getVerboteneTeilstrings() const override { return verboten_; }
    // The tax offices' names by office number, which the stand-in host converter answers for print.
    const std::map<std::string, std::string>& getFinanzamtsnamen() const { return finanzamtsnamen_; }

    struct Formatierung {
        uint32_t stellenBezirk = 0, stellenFinanzamt = 0, zahl3 = 0, stellenUnterscheidungsnummer = 0;
        std::string textVorFinanzamt, textNachFinanzamt, textNachBezirk, textVorPruefziffer;
    };
    struct Verfahren {
        std::string bezeichnung;
        std::vector<int32_t> faktoren, summanden;
    };
    struct Land {
        std::string kuerzel;
        Formatierung formatierung;
        Verfahren verfahren;
        plugin2::iface::Negativmuster negativmuster;
    };

private:
    std::map<uint32_t, Land> laender_;
    std::set<uint32_t> finanzaemter_;
    std::map<std::string, std::string> finanzamtsnamen_;
    std::vector<std::string> verboten_;
};

} // namespace oska::host
