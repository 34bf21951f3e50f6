/*
 * Collects the parts of an operand and passes them to the OperandSpec constructor, which derives
 * the rest. Single indices are stored as ranges with equal ends. Layers are appended, so the order
 * of the calls is the order of the layers, while the other setters overwrite the previous value.
 */
#include "rules-runtime/core/iteration/OperandSpecBuilder.h"

#include "rules-runtime/core/support/IndexMarker.h"

namespace sorvikrules_52_0 {

OperandSpecBuilder& OperandSpecBuilder::setName(const std::string& neuerName)
{
    name = neuerName;
    return *this;
}

OperandSpecBuilder& OperandSpecBuilder::setStart(int32_t index) { return setStart(index, index); }

OperandSpecBuilder& OperandSpecBuilder::setStart(int32_t von, int32_t bis)
{
    start = LayerSpec{von, bis};
    return *this;
}

OperandSpecBuilder& OperandSpecBuilder::addIndex(int32_t index) { return addRange(index, index); }

OperandSpecBuilder& OperandSpecBuilder::addRange(int32_t von, int32_t bis)
{
    layers.push_back(LayerSpec{von, bis});
    return *this;
}

OperandSpecBuilder& OperandSpecBuilder::setFlag(bool neuerFlag)
{
    flag = neuerFlag;
    return *this;
}

OperandSpecBuilder& OperandSpecBuilder::setZweitname(const std::string& neuerZweitname)
{
    zweitname = neuerZweitname;
    return *this;
}

OperandSpecBuilder& OperandSpecBuilder::setFilter(const IterationsFilter* neuerFilter)
{
    filter = neuerFilter;
    return *this;
}

OperandSpecBuilder& OperandSpecBuilder::setAeussererZustandVerwenden(bool wert)
{
    aeussererZustandVerwenden = wert;
    return *this;
}

OperandSpecBuilder& OperandSpecBuilder::setIndexTemplate(const std::string& schluessel)
{
    indexTemplate = SemanticIndexTemplate::ausText(schluessel);
    return *this;
}

OperandSpecBuilder& OperandSpecBuilder::setIndexTemplate(const OperandSpec& schluesselOperand)
{
    indexTemplate = SemanticIndexTemplate(schluesselOperand);
    return *this;
}

OperandSpecBuilder& OperandSpecBuilder::setIndexTemplate(const SemanticIndexTemplate& neuesTemplate)
{
    indexTemplate = neuesTemplate;
    return *this;
}

// Touches only the layers, not the start layer. The whole layer is replaced, including its end:
// with index 4, the layers (-1, -1), (2, 2) become (4, 4), (2, 2).
OperandSpecBuilder& OperandSpecBuilder::ersetzeAktuelleIndizes(int32_t index)
{
    for (auto& layer : layers) {
        if (layer.start == INDEX_AUS_ITERATION) {
            layer = LayerSpec{index, index};
        }
    }
    return *this;
}

// Replaces layers added so far instead of appending to them. An operand of art 0 clears the flag
// and is therefore built again as art 2.
OperandSpecBuilder& OperandSpecBuilder::uebernehme(const OperandSpec& operand)
{
    name = operand.getName();
    start = operand.getStart();
    layers = operand.getLayers();
    zweitname = operand.getZweitname();
    aeussererZustandVerwenden = operand.istAeussererZustandVerwenden();
    flag = operand.getArt() == OperandSpec::ART_FELD;
    return *this;
}

// Passes copies, so later changes to the builder do not reach operands already built.
OperandSpec OperandSpecBuilder::build() const
{
    return OperandSpec(name, start, layers, indexTemplate, flag, zweitname, filter, aeussererZustandVerwenden);
}

} // namespace sorvikrules_52_0
