/*
 * Builds, copies, compares and queries the operands of rules. The constructor from parts derives a
 * few values once from its arguments: whether a layer is a range, whether resolving needs only the
 * iteration state, and how many of its indices. Later code reads these instead of computing them
 * again. Moving and assignment both rest on swap. The ordering works together with that of
 * SemanticIndexTemplate, since a template holds an operand and an operand points to a template.
 */
#include "rules-runtime/core/iteration/OperandSpec.h"

#include "rules-runtime/core/iteration/SemanticIndexTemplate.h"
#include "rules-runtime/core/support/IndexMarker.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace sorvikrules_52_0 {

OperandSpec::OperandSpec()
    : name(FeldName::aus(std::string())), start{0, 0}, indexTemplate(nullptr), wiederholt(0), filter(nullptr), art(ART_KEINE),
      aeussererZustandVerwenden(false)
{
}

namespace {

// The template of an operand without a semantic index, shared by all such operands.
std::shared_ptr<const SemanticIndexTemplate> geteiltesTemplate(const SemanticIndexTemplate& t)
{
    static const auto leer = std::make_shared<const SemanticIndexTemplate>();
    // Equality is derived from the ordering: two templates are the same when neither comes before
    // the other. Such a template is dropped in favour of the shared one, so plain operands need no
    // heap copy.
    if (!(t < *leer) && !(*leer < t)) {
        return leer;
    }
    return std::make_shared<const SemanticIndexTemplate>(t);
}

} // namespace

OperandSpec::OperandSpec(std::string name_, LayerSpec start_, std::vector<LayerSpec> layers_,
                         const SemanticIndexTemplate& indexTemplate_, bool flag, std::string zweitname_,
                         const IterationsFilter* filter_, bool aeussererZustandVerwenden_)
    : name(FeldName::aus(std::move(name_))), start(start_), layers(std::move(layers_)),
      indexTemplate(geteiltesTemplate(indexTemplate_)), zweitname(std::move(zweitname_)),
      wiederholt(0), filter(filter_), art(flag ? ART_FELD : ART_CONTAINER),
      aeussererZustandVerwenden(aeussererZustandVerwenden_)
{
    // Needs start and layers already moved into the members; the parameters are empty or stale by
    // now.
    wiederholt = (start.istBereich() || hatBereichsLayer()) ? 1 : 0;
    nurZustand = filter == nullptr && !aeussererZustandVerwenden && indexTemplate->getModus() == SemanticIndexTemplate::OHNE;
    // Position 0 is the start layer and position i is layers[i - 1], hence the <= in the
    // condition. The last match wins: with a fixed start and three layers of which the first and
    // third take their index from the iteration, the result is 4.
    for (std::size_t i = 0; i <= layers.size(); ++i) {
        if ((i == 0 ? start : layers[i - 1]).start == INDEX_AUS_ITERATION) {
            zustandsBedarf = i + 1;
        }
    }
}

OperandSpec::OperandSpec(const OperandSpec& other)
    : name(other.name), start(other.start), layers(other.layers),
      indexTemplate(other.indexTemplate),
      zweitname(other.zweitname), wiederholt(other.wiederholt), filter(other.filter), art(other.art),
      aeussererZustandVerwenden(other.aeussererZustandVerwenden), nurZustand(other.nurZustand),
      zustandsBedarf(other.zustandsBedarf)
{
}

// The source ends up as a default-constructed operand, so its template is null and its art 0.
OperandSpec::OperandSpec(OperandSpec&& other) noexcept : OperandSpec() { swap(other); }

// The by-value parameter serves copy and move assignment alike; the old contents leave with it.
OperandSpec& OperandSpec::operator=(OperandSpec other) noexcept
{
    swap(other);
    return *this;
}

OperandSpec::~OperandSpec() = default;

// Must name every member: one left out would be lost on move and on assignment.
void OperandSpec::swap(OperandSpec& other) noexcept
{
    using std::swap;
    swap(name, other.name);
    swap(start, other.start);
    swap(layers, other.layers);
    swap(indexTemplate, other.indexTemplate);
    swap(zweitname, other.zweitname);
    swap(wiederholt, other.wiederholt);
    swap(filter, other.filter);
    swap(art, other.art);
    swap(aeussererZustandVerwenden, other.aeussererZustandVerwenden);
    swap(nurZustand, other.nurZustand);
    swap(zustandsBedarf, other.zustandsBedarf);
}

const LayerSpec& OperandSpec::getLayer(std::size_t i) const
{
    if (i >= layers.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return layers[i];
}

// Shifts positions by one: element i of the result is getLayer(i - 1), element 0 the start layer.
std::vector<LayerSpec> OperandSpec::alleLayer() const
{
    std::vector<LayerSpec> alle;
    alle.reserve(layers.size() + 1);
    alle.push_back(start);
    alle.insert(alle.end(), layers.begin(), layers.end());
    return alle;
}

bool OperandSpec::hatBereichsLayer() const
{
    return std::any_of(layers.begin(), layers.end(), [](const LayerSpec& l) { return l.istBereich(); });
}

// wiederholt follows from start and layers, so comparing it would add nothing. The filter does not
// count, so operands that differ only there are equivalent, for instance as keys of an ordered
// container.
bool OperandSpec::operator<(const OperandSpec& other) const
{
    if (!FeldName::gleich(*name, *other.name)) {
        return name->text() < other.name->text();
    }
    if (start != other.start) {
        return start < other.start;
    }
    if (layers != other.layers) {
        return layers < other.layers;
    }
    // An operand without template comes before one with.
    if ((indexTemplate == nullptr) != (other.indexTemplate == nullptr)) {
        return indexTemplate == nullptr;
    }
    // Here both templates are set or both are null. The comparison can recurse through the
    // template's key operand; it ends at a default-constructed operand, whose template is null.
    if (indexTemplate != nullptr) {
        if (*indexTemplate < *other.indexTemplate) {
            return true;
        }
        if (*other.indexTemplate < *indexTemplate) {
            return false;
        }
    }
    return std::forward_as_tuple(zweitname, static_cast<int32_t>(art), aeussererZustandVerwenden) <
           std::forward_as_tuple(other.zweitname, static_cast<int32_t>(other.art), other.aeussererZustandVerwenden);
}

} // namespace sorvikrules_52_0
