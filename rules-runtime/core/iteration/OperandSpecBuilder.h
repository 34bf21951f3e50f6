#pragma once

#include "rules-runtime/core/iteration/LayerAufloesung.h"
#include "rules-runtime/core/iteration/LayerSpec.h"
#include "rules-runtime/core/iteration/OperandSpec.h"
#include "rules-runtime/core/iteration/SemanticIndexTemplate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

class IterationsFilter;

// Fluent builder of one operand; every setter returns the builder. A rule
// chains setName, setFlag, setStart, one addIndex/addRange per layer, optionally
// setZweitname, then build. The builder keeps its state and may build again.
class OperandSpecBuilder {
public:
    OperandSpecBuilder() = default;

    OperandSpecBuilder& setName(const std::string& neuerName);
    OperandSpecBuilder& setStart(int32_t index);
    OperandSpecBuilder& setStart(int32_t von, int32_t bis);
    OperandSpecBuilder& addIndex(int32_t index);
    OperandSpecBuilder& addRange(int32_t von, int32_t bis);
    // True for field operands (art 1), false for containers (art 2).
    OperandSpecBuilder& setFlag(bool neuerFlag);
    OperandSpecBuilder& setZweitname(const std::string& neuerZweitname);
    OperandSpecBuilder& setFilter(const IterationsFilter* neuerFilter);
    OperandSpecBuilder& setAeussererZustandVerwenden(bool wert);
    // Fixed key text (mode 2), key-field operand (mode 1), or a given template.
    OperandSpecBuilder& setIndexTemplate(const std::string& schluessel);
    OperandSpecBuilder& setIndexTemplate(const OperandSpec& schluesselOperand);
    OperandSpecBuilder& setIndexTemplate(const SemanticIndexTemplate& neuesTemplate);
    // Every layer whose start is -1 becomes (index, index).
    OperandSpecBuilder& ersetzeAktuelleIndizes(int32_t index);
    // Takes name, start, layers, second name and outer-state flag of the operand and
    // sets the flag from its art; template and filter stay.
    OperandSpecBuilder& uebernehme(const OperandSpec& operand);

    OperandSpec build() const;

private:
    std::string name;
    LayerSpec start{0, 0};
    std::vector<LayerSpec> layers;
    SemanticIndexTemplate indexTemplate;
    bool flag = false;
    std::string zweitname;
    const IterationsFilter* filter = nullptr;
    bool aeussererZustandVerwenden = false;
};

} // namespace sorvikrules_52_0
