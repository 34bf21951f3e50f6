#pragma once

#include "rules-runtime/core/iteration/IterationRange.h"
#include "rules-runtime/core/iteration/IterationState.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"
#include "rules-runtime/core/iteration/SemanticIndexTemplate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

class DatenKontext;
class OperandIterator;
class OperandSpec;

// Walks all repetitions of an operand with range layers at a rule's state: the
// operand's layers become an IterationRange (-1 layers take the state's index),
// optionally capped to what the data holds; every combination becomes an
// identifier. The state handed in must outlive the cursor (the range's filter
// sees it as outer state).
class OperandCursor {
public:
    OperandCursor(const OperandSpec& operand, const IterationState& zustand);
    // At the empty state.
    explicit OperandCursor(const OperandSpec& operand);
    // One single-index layer per element of the identifier (sub-area first).
    OperandCursor(const RtInternalIdentifier& identifier, const IterationState& zustand);
    OperandCursor(const OperandCursor& other);
    OperandCursor(OperandCursor&& other) noexcept = default;
    OperandCursor& operator=(OperandCursor other) noexcept;
    ~OperandCursor();

    // The identifier of the first combination; "NoSuchElement" for an empty range.
    RtInternalIdentifier ersterIdentifier() const;
    OperandIterator iterator() const;

    int32_t getAnzahlKombinationen() const { return bereich->getAnzahlKombinationen(); }
    std::size_t getDimensionen() const { return bereich->getDimensionen(); }
    const IterationRange& getBereich() const { return *bereich; }
    const std::string& getName() const { return name->text(); }
    bool istFeld() const { return feld; }
    bool istWiederholtIn(std::size_t dimension) const;
    bool istErsteDimensionWiederholt() const { return istWiederholtIn(0); }
    // Neither a filter nor a semantic index: enumerating the combinations asks nothing of the data.
    bool istEinfacheAufzaehlung() const
    {
        return !bereich->hatFilter() && indexTemplate.getModus() == SemanticIndexTemplate::OHNE;
    }

    bool begrenzeOben(std::size_t dimension, int32_t wert) { return bereich->begrenzeOben(dimension, wert); }
    void fixiere(std::size_t dimension, int32_t wert);
    // Caps dimension 0 with the highest sub-area number of the data.
    bool begrenzeSubArea(const DatenKontext& kontext);
    // Rows are the last dimension; capping them at the highest row present keeps walks over
    // rows 1 to 99 short.
    bool begrenzeZeilen(const DatenKontext& kontext);
    // Caps every dimension from ersteDimension on (the rows too for a field) with
    // the data's counts; true when a bound changed.
    bool begrenze(const DatenKontext& kontext, std::size_t ersteDimension);
    // Presence check, installed only for more than 100 combinations.
    void setVorhandeneIndizes(const DatenKontext& kontext);

    void swap(OperandCursor& other) noexcept;

private:
    friend class OperandIterator;

    FeldName::Zeiger name;  // never null
    std::unique_ptr<IterationRange> bereich;
    bool feld;
    SemanticIndexTemplate indexTemplate;
    std::string zweitname;
    IterationState zustand;
    bool aeussererZustandVerwenden;
};

// One pass over the combinations of an OperandCursor; the cursor must outlive it.
class OperandIterator {
public:
    explicit OperandIterator(const OperandCursor& cursor);

    bool hasNext() const { return iterationCursor.hasNext(); }
    // "NoSuchElement" when exhausted.
    RtInternalIdentifier next();

private:
    const OperandCursor* cursor;
    IterationCursor iterationCursor;
    SemanticIndexSpec spec;  // the cursor's template at its state, resolved once
};

// Walks several operands together, outer combination by outer combination of a
// common operand; within one, operand by operand in list order.
class OperandListCursor {
public:
    // "NoSuchElement" when the common operand's range is empty.
    OperandListCursor(const OperandSpec& gemeinsam, const std::vector<OperandSpec>& operanden,
                      const IterationState& zustand);
    OperandListCursor(const OperandListCursor&) = delete;
    OperandListCursor& operator=(const OperandListCursor&) = delete;

    // Caps the outer range and every operand to what the data holds and starts over.
    void begrenze(const DatenKontext& kontext);
    // The next identifier; the empty identifier once all are taken.
    RtInternalIdentifier next();
    int32_t getAnzahlKombinationen() const { return aeussererBereich->getAnzahlKombinationen(); }

private:
    void baueIteratoren(const IterationState& aeussererZustand);

    std::unique_ptr<IterationRange> aeussererBereich;
    IterationCursor aeussererCursor;
    std::vector<OperandCursor> operandCursors;
    std::vector<OperandIterator> iteratoren;
    std::size_t aktuellerIterator = 0;
    bool hatWeitere = true;
};

} // namespace sorvikrules_52_0
