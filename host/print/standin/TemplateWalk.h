#pragma once
// One walk of the stand-in engine over a print template for one payload block:
// the fixation, the page outputs, then vordruck -> block -> wiederholungsblock
// (once per container instance) -> statischerinhalt -> feld, with the attendants'
// events in the template's order and the conditions of each layout. Instead of
// drawing, it records every variable it is handed: each printed field's go to the
// recorder as the field is printed, the rest make the block's record.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/iface/PrintServices.h"
#include "host/print/iface/DataSetService.h"
#include "host/print/iface/FormatState.h"
#include "host/print/iface/IteratorAttendant.h"
#include "host/print/iface/ObjectFactory.h"
#include "host/print/standin/PrintRecorder.h"
#include "host/print/standin/PrintTemplate.h"

namespace oska::print2 {

class TemplateWalk {
public:
    TemplateWalk(const PrintTemplate& vorlage, ObjectFactory& factory, plugin2::iface::IPrintDaten& daten,
                 int32_t druckmodus, PrintRecorder& recorder);

    // The record of the block, all but its fields.
    nlohmann::json run();
    std::size_t printedFields() const { return gedruckteFelder_; }

private:
    void setUpGlobals(int32_t druckmodus);
    void createAttendants();
    nlohmann::json runFixation();
    void walkVordruck(const TemplateElement& vordruck, uint32_t nummer);
    // Recurses per level of the template, which its parse keeps within MAX_TEMPLATE_DEPTH.
    void walkChildren(const TemplateElement& element);
    void walkBlock(const TemplateElement& block);
    void walkRepetition(const TemplateElement& wiederholung);
    void walkStatic(const TemplateElement& inhalt);
    void walkField(const TemplateElement& feld);
    void evaluateLayout(const std::string& vorlage);
    bool evaluateCondition(const TemplateAlternative& alternative);
    bool hasData(const std::string& prefix) const;
    const std::set<int32_t>& instancesOf(const std::string& kontext);
    std::vector<int32_t> indicesFor(const std::string& pfad) const;
    FormatStateVariables& local() const;

    const PrintTemplate& vorlage_;
    ObjectFactory& factory_;
    plugin2::iface::IPrintDaten& daten_;
    FormatState state_;
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service_;
    std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants_;
    std::map<std::size_t, int32_t> fixedIndices_;  // index position -> instance of the enclosing repetition
    std::vector<std::string> kontexte_;
    uint32_t vordruckNummer_ = 0;
    std::optional<uint32_t> mzi_;
    std::vector<std::pair<std::string, BaseIntrusivePtr<FormatContext>>> blockTexte_;
    PrintRecorder& recorder_;
    std::size_t gedruckteFelder_ = 0;
    // The instances of a repetition (its context and the index positions fixed around it),
    // by the instances of the enclosing repetitions: built in one pass over its entries.
    using InstanzSchluessel = std::pair<std::string, std::vector<std::size_t>>;
    std::map<InstanzSchluessel, std::map<std::vector<int32_t>, std::set<int32_t>>> instanzen_;
    nlohmann::json bedingungen_ = nlohmann::json::object();
};

} // namespace oska::print2
