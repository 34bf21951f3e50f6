#pragma once

#include "rules-runtime/core/iteration/IterationState.h"

#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

class DatenKontext;
class IterationCursor;
class IterationsFilter;
class VorhandeneIndizes;

// The index space of a rule or operand: per dimension (0 = sub-area) a lower and
// an upper bound, an optional presence check against the record of present index
// paths, an optional filter, and at most one linked dimension (-6 in the bounds)
// whose values are partner keys instead of positions. Pointers are not owned.
class IterationRange {
public:
    // Document form: no presence check.
    IterationRange(std::vector<int32_t> untergrenzen, std::vector<int32_t> obergrenzen);
    // Group form: combinations above a lower bound are visited only when present.
    IterationRange(std::vector<int32_t> untergrenzen, std::vector<int32_t> obergrenzen,
                   VorhandeneIndizes* vorhandeneIndizes, int32_t platzhalterEbene);
    // Linked form: the keys of the linked dimension come from the key-field index.
    IterationRange(std::vector<int32_t> untergrenzen, std::vector<int32_t> obergrenzen,
                   std::vector<std::string> schluesselContainer, const DatenKontext* datenKontext);
    // Full form: presence check and linked dimension.
    IterationRange(std::vector<int32_t> untergrenzen, std::vector<int32_t> obergrenzen,
                   VorhandeneIndizes* vorhandeneIndizes, std::vector<std::string> schluesselContainer,
                   const DatenKontext* datenKontext);
    // Filtered form: the filter sees every combination with the given outer state.
    IterationRange(std::vector<int32_t> untergrenzen, std::vector<int32_t> obergrenzen,
                   const IterationsFilter* filter, const IterationState* aeussererZustand);

    // Fixes dimension j+1 to element j; 0 leaves a dimension free. False at the
    // first element outside its dimension's bounds (earlier ones stay fixed).
    bool einschraenken(const std::vector<int32_t>& indizes);

    IterationCursor begin() const;
    // Where a walk starts. An empty range still gives a state (its lower bounds, a linked
    // dimension at instance 1, no key), so a caller always has one to start from.
    IterationState ersterZustand() const;

    int32_t getAnzahlKombinationen() const;
    // Exactly one combination, the lower bounds with an empty key: every dimension has one
    // value, none is linked and no filter asks.
    bool istEinPunkt() const;
    bool hatFilter() const { return filter != nullptr; }
    std::size_t getDimensionen() const { return untergrenzen.size(); }
    const std::vector<int32_t>& getUntergrenzen() const { return untergrenzen; }
    const std::vector<int32_t>& getObergrenzen() const { return obergrenzen; }
    int32_t getPlatzhalterEbene() const { return platzhalterEbene; }
    int32_t getVerknuepfteDimension() const { return verknuepfteDimension; }
    void setUntergrenze(std::size_t dimension, int32_t wert) { untergrenzen[dimension] = wert; }
    void setObergrenze(std::size_t dimension, int32_t wert) { obergrenzen[dimension] = wert; }

    // Lowers the upper bound of a free dimension to max(wert, lower bound) when
    // wert lies below it; true when it changed.
    bool begrenzeOben(std::size_t dimension, int32_t wert);
    // Installs the presence check only for more than 100 combinations.
    void setVorhandeneIndizesWennGross(VorhandeneIndizes* vorhandene);
    void setFesterSchluessel(std::string schluessel) { festerSchluessel = std::move(schluessel); }

private:
    friend class IterationCursor;

    std::vector<int32_t> untergrenzen;
    std::vector<int32_t> obergrenzen;
    int32_t platzhalterEbene = -1;
    int32_t verknuepfteDimension = -1;
    std::vector<std::string> schluesselContainer;
    const DatenKontext* datenKontext = nullptr;
    VorhandeneIndizes* vorhandeneIndizes = nullptr;
    std::string festerSchluessel;
    const IterationsFilter* filter = nullptr;
    const IterationState* aeussererZustand = nullptr;
};

// Walks an IterationRange in lexicographic order (dimension 0 slowest). The range
// must outlive the cursor.
class IterationCursor {
public:
    explicit IterationCursor(const IterationRange& bereich);

    bool hasNext() const { return hatNaechsten; }
    // Throws std::runtime_error "NoSuchElement" when exhausted.
    IterationState next();
    // The same into a state the caller keeps, so that a walk reuses its storage.
    void next(IterationState& ziel);
    int32_t getStart() const;

private:
    // The next combination (neu: the first one); false when there is none.
    bool weiter(bool neu);
    // Places dimension d on its first (anfang) or next value; frisch: without presence check.
    bool schritt(std::size_t dimension, bool anfang, bool frisch);
    bool schluesselSchritt(bool anfang);
    bool istPraefixVorhanden(std::size_t dimension);
    bool nimmtKombination() const;

    const IterationRange* bereich;
    bool hatNaechsten = false;
    std::vector<std::string> schluesselwerte;
    std::vector<int32_t> aktuell;
    std::string aktuellerSchluessel;
    std::size_t schluesselPosition = 0;
    std::vector<int32_t> praefix;    // reused by the presence check
    boost::container::small_vector<uint32_t, 8> variabel;  // the dimensions with more than one value, or linked
};

} // namespace sorvikrules_52_0
