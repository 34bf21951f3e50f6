#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// Where a rule stands in its walk. indices[0] is the sub-area, indices[k] the repetition
// of layer k; the key goes with the linked dimension; the outer state (not owned) is that
// of the enclosing walk, if any.
class IterationState {
public:
    // The empty state: no indices, no key, no outer state.
    IterationState() = default;
    IterationState(std::vector<int32_t> indizes, std::string schluessel)
        : indizes(std::move(indizes)), schluessel(std::move(schluessel))
    {
    }
    IterationState(std::vector<int32_t> indizes, std::string schluessel, const IterationState* aeussererZustand)
        : indizes(std::move(indizes)), schluessel(std::move(schluessel)), aeussererZustand(aeussererZustand)
    {
    }
    IterationState(const IterationState&) = default;
    IterationState(IterationState&&) noexcept = default;
    IterationState& operator=(const IterationState&) = default;
    IterationState& operator=(IterationState&&) noexcept = default;
    virtual ~IterationState() = default;

    // Takes the indices and key over in place (keeping the storage), without outer state.
    void setze(const std::vector<int32_t>& neueIndizes, const std::string& neuerSchluessel)
    {
        indizes.assign(neueIndizes.begin(), neueIndizes.end());
        schluessel.assign(neuerSchluessel);
        aeussererZustand = nullptr;
    }

    // Unchecked.
    int32_t getIndex(std::size_t i) const { return indizes[i]; }
    const std::vector<int32_t>& getIndizes() const { return indizes; }
    // Unchecked: the state must have an index.
    int32_t getLetzterIndex() const { return indizes.back(); }
    const std::string& getSchluessel() const { return schluessel; }
    const IterationState* getAeussererZustand() const { return aeussererZustand; }
    bool istLeer() const { return indizes.empty() && aeussererZustand == nullptr; }

private:
    std::vector<int32_t> indizes;
    std::string schluessel;
    const IterationState* aeussererZustand = nullptr;
};

} // namespace sorvikrules_52_0
