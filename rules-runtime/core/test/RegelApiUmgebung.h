#pragma once

// A run of the rule API without the formal check: values and formal errors are
// registered straight into the data context of a command, and the controller works on
// that context. Fields are declared in GruppenMetadaten's table.

#include "AufzeichnenderLogger.h"
#include "GruppenMetadaten.h"

#include "rules-runtime/core/check/CheckCommand.h"
#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/facades/ErgebnisFacade.h"
#include "rules-runtime/core/api/MainValidatorController.h"
#include "rules-runtime/core/iteration/OperandSpecBuilder.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sorvikrules_52_0::regelapi_test {

class ApiMetadaten : public gruppen_test::GruppenMetadaten {
public:
    bool hModell = false;
    std::string pflichtfeldText = "Pflichtfeld <fieldName> fehlt";
    std::map<std::string, std::shared_ptr<IMetaFeld>> metaFelder;
    bool istHModell() const override { return hModell; }
    std::string getPflichtfeldFehlertext(const std::string&) const override { return pflichtfeldText; }
    const IMetaFeld* getMetaFeld(const std::string& name) const override
    {
        const auto it = metaFelder.find(name);
        return it == metaFelder.end() ? nullptr : it->second.get();
    }
};

class RegelApiUmgebung : public ::testing::Test {
protected:
    static constexpr uint32_t OHNE_USB = static_cast<uint32_t>(-2);

    // Declares a field; the path's first element names its group.
    void feld(const std::string& name, const std::string& pfad,
              std::shared_ptr<IFormatDefinition> format = std::make_shared<gruppen_test::TextFormat>())
    {
        meta.feld(name, gruppen_test::GruppenMetadaten::FeldDef(pfad, std::move(format)));
        for (auto ende = pfad.rfind('/'); ende != std::string::npos && ende > 0; ende = pfad.rfind('/', ende - 1)) {
            meta.container.insert(pfad.substr(0, ende));
        }
    }

    // Builds the command and controller; call after declaring the fields.
    void starte()
    {
        kommando = std::make_unique<CheckCommand>(nullptr, modus, &meta, &logger);
        kontext().setDaten(&daten);
        controller = std::make_unique<MainValidatorController>(ergebnis, kontext(), kommando->getLogger(),
                                                               kommando->getModus(), meta, *kommando);
    }

    DatenKontext& kontext() { return kommando->getDatenKontext(); }
    MainValidatorController& ctl() { return *controller; }

    void wert(const std::string& name, std::vector<int32_t> indizes, const std::string& text)
    {
        kontext().registriereWert(RtInternalIdentifier(name, std::move(indizes), OHNE_USB), text, text);
    }
    void fehlerhaft(const std::string& name, std::vector<int32_t> indizes)
    {
        kontext().markiereFehlerhaft(RtInternalIdentifier(name, std::move(indizes), OHNE_USB));
    }

    // Operand of a field: start -2, then one layer per entry, (a, a) or (a, b) for a range.
    static OperandSpec op(const std::string& name, std::vector<LayerSpec> layers)
    {
        OperandSpecBuilder builder;
        builder.setName(name).setFlag(true).setStart(-2);
        for (const auto& l : layers) {
            builder.addRange(l.start, l.ende);
        }
        return builder.build();
    }

    static IterationState zustand(std::vector<int32_t> indizes) { return IterationState(std::move(indizes), ""); }

    ApiMetadaten meta;
    test::AufzeichnenderLogger logger;
    ValidierungsModus modus;
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    std::unique_ptr<CheckCommand> kommando;
    std::unique_ptr<MainValidatorController> controller;
};

} // namespace sorvikrules_52_0::regelapi_test
