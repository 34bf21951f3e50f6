#pragma once

#include "rules-runtime/core/identifiers/FeldName.h"
#include "rules-runtime/core/iteration/LayerSpec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

class SemanticIndexTemplate;
class IterationsFilter;

// One operand of a rule: a field or container name with one layer specification per
// repetition layer of its path (start layer for the sub-area first). Built with
// OperandSpecBuilder; a value. Its index template never changes once built, so copies share it
// (an operand without a semantic index shares one empty template with every other).
class OperandSpec {
public:
    // art of the operand
    static constexpr uint32_t ART_KEINE = 0;     // only a default-constructed operand
    static constexpr uint32_t ART_FELD = 1;
    static constexpr uint32_t ART_CONTAINER = 2;

    // Empty name, start (0, 0), no layers, no template, art 0.
    OperandSpec();
    // From the builder's parts; the template is copied to the heap. art is 1 with the
    // flag set, else 2; wiederholt is set when any layer (start layer included) is a range.
    OperandSpec(std::string name, LayerSpec start, std::vector<LayerSpec> layers,
                const SemanticIndexTemplate& indexTemplate, bool flag, std::string zweitname,
                const IterationsFilter* filter, bool aeussererZustandVerwenden);
    OperandSpec(const OperandSpec& other);
    OperandSpec(OperandSpec&& other) noexcept;
    OperandSpec& operator=(OperandSpec other) noexcept;
    ~OperandSpec();

    void swap(OperandSpec& other) noexcept;

    const std::string& getName() const { return name->text(); }
    // The name as every identifier made from this operand shares it.
    const FeldName::Zeiger& getFeldName() const { return name; }
    const LayerSpec& getStart() const { return start; }
    const std::vector<LayerSpec>& getLayers() const { return layers; }
    // Throws std::out_of_range "invalid vector subscript" beyond the layers.
    const LayerSpec& getLayer(std::size_t i) const;
    // The start layer followed by the layers.
    std::vector<LayerSpec> alleLayer() const;
    bool hatBereichsLayer() const;

    // Null only in a default-constructed operand.
    const SemanticIndexTemplate* getIndexTemplate() const { return indexTemplate.get(); }
    const std::string& getZweitname() const { return zweitname; }
    bool istWiederholt() const { return wiederholt != 0; }
    uint64_t getWiederholt() const { return wiederholt; }
    const IterationsFilter* getFilter() const { return filter; }
    bool hatFilter() const { return filter != nullptr; }
    uint32_t getArt() const { return art; }
    bool istFeld() const { return art == ART_FELD; }
    bool istAeussererZustandVerwenden() const { return aeussererZustandVerwenden; }
    // Resolving the operand at a state reads the state's indices only: no key template, no
    // filter, not the outer state. Then it needs the first getZustandsBedarf() of them.
    bool liestNurZustand() const { return nurZustand; }
    std::size_t getZustandsBedarf() const { return zustandsBedarf; }

    // By name, start, layers, template, second name, art, outer-state flag;
    // wiederholt and filter take no part.
    bool operator<(const OperandSpec& other) const;

private:
    FeldName::Zeiger name;  // never null
    LayerSpec start;
    std::vector<LayerSpec> layers;
    std::shared_ptr<const SemanticIndexTemplate> indexTemplate;
    std::string zweitname;
    uint64_t wiederholt;
    const IterationsFilter* filter;        // not owned
    uint32_t art;
    bool aeussererZustandVerwenden;
    bool nurZustand = false;
    std::size_t zustandsBedarf = 0;
};

} // namespace sorvikrules_52_0
