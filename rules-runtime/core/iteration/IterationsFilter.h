#pragma once

namespace sorvikrules_52_0 {

class IterationState;

// Predicate over the combinations of an iteration range: whether a combination
// (built with the range's outer state) is taken.
class IterationsFilter {
public:
    virtual ~IterationsFilter() = default;
    virtual bool nimmt(const IterationState& zustand) const = 0;
};

} // namespace sorvikrules_52_0
