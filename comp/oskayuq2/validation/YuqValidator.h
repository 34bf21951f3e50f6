#pragma once
// The processing step that validates one payload block with the form's validator.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comp/oskayuq2/steps/ProcessingSteps.h"
#include "comp/oskayuq2/validation/YuqApplikationsbedingung.h"
#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/core/interfaces/IYUValidator.h"

namespace oska::yuq2 {

// Host setting with the test date: eight date digits followed by a time of day.
inline constexpr const char* SETTING_TEST_DATUM = "test.datum";

class YuqValidator : public INutzdatenProcessingStep {
public:
    YuqValidator(const sorvikrules_52_0::IYUValidator& validator, bool leereKontextePruefen);
    explicit YuqValidator(const sorvikrules_52_0::IYUValidator& validator);

    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;

    // Registers a condition under its name; a later one of the same name replaces it in the map.
    void addApplikationsbedingung(const std::string& name, std::unique_ptr<YuqApplikationsbedingung> bedingung);

    static bool checkEmptyContextsActive(const sorvikrules_52_0::IMetaDatenartVZApp& meta);

private:
    void prepareApplikationsbedingungen(plugin2::iface::IProcessingParameters& parameter, YUQDaten& block,
                                        const ProcessingContext& context, sorvikrules_52_0::IErgebnis& ergebnis);
    // 0 when no test date applies or `zeitpunkt` was set; else the step's code.
    [[nodiscard]] int32_t leseTestdatum(plugin2::iface::IProcessingParameters& parameter,
                                        const ProcessingContext& context, boost::posix_time::ptime& zeitpunkt) const;
    // Reports every container path among the values as an empty context; 610001032 on a failure.
    [[nodiscard]] int32_t pruefeLeereKontexte(const YUQDaten& block, plugin2::iface::IResultSink& sink,
                                              uint32_t& anzahl) const;

    sorvikrules_52_0::ApplikationsBedingungen bedingungen_;
    std::vector<std::unique_ptr<YuqApplikationsbedingung>> eigene_;
    const sorvikrules_52_0::IYUValidator& validator_;
    bool leereKontextePruefen_;
};

} // namespace oska::yuq2
