#pragma once
// Hands every error and hint of a run to the host's sink as a result record, and counts
// them: the validation step's status code comes from these counts.

#include <cstdint>
#include <string>

#include "comp/oskayuq2/payload/YUQDaten.h"
#include "comp/oskayuq2/validation/IndexFeldSammler.h"
#include "host/iface/HostObjects.h"
#include "rules-runtime/core/interfaces/IErgebnis.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"

namespace oska::yuq2 {

class YuqErgebnisAdapter : public sorvikrules_52_0::IErgebnis {
public:
    // With leereKontextePruefen, container paths count as filled when the index fields of a finding
    // are looked up, so that a context that holds no field still answers.
    YuqErgebnisAdapter(const plugin2::iface::IProcessingParameters& parameter, const YUQDaten& block,
                       const sorvikrules_52_0::IMetaDatenartVZApp& meta, plugin2::iface::IResultSink& sink,
                       bool leereKontextePruefen = false);

    void addInfo(const std::string&, const std::string&, const sorvikrules_52_0::IIdentifier&,
                 const std::string&) override
    {
    }
    void addHinweis(const std::string& regel, const std::string& regelNummer,
                    const sorvikrules_52_0::IIdentifier& identifier, const std::string& text) override;
    void addFehler(const std::string& regel, const std::string& regelNummer,
                   const sorvikrules_52_0::IIdentifier& identifier, const std::string& text) override;
    uint32_t getAnzahlFehler() const override { return anzahlFehler_; }

    // The same with an argument that is not used.
    void addHinweis(const std::string& regel, const std::string& regelNummer,
                    const sorvikrules_52_0::IIdentifier& identifier, const std::string&, const std::string& text)
    {
        addHinweis(regel, regelNummer, identifier, text);
    }
    void addFehler(const std::string& regel, const std::string& regelNummer,
                   const sorvikrules_52_0::IIdentifier& identifier, const std::string&, const std::string& text)
    {
        addFehler(regel, regelNummer, identifier, text);
    }

    uint32_t getAnzahlHinweise() const { return anzahlHinweise_; }

private:
    // Fills a new record of the sink and hands it over; the record is deleted on every path.
    void melde(bool fehler, const std::string& regel, const std::string& regelNummer,
               const sorvikrules_52_0::IIdentifier& identifier, const std::string& text);

    bool pfadModus_;
    bool testfall_;
    const YUQDaten& block_;
    plugin2::iface::IResultSink& sink_;
    uint32_t anzahlHinweise_ = 0;
    uint32_t anzahlFehler_ = 0;
    const sorvikrules_52_0::IMetaDatenartVZApp& meta_;
    IndexFeldSammler indexFelder_;
};

} // namespace oska::yuq2
