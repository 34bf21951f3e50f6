/*
 * Enumerates the identifiers of operands with repeated layers. An OperandCursor resolves an
 * operand at a state into an IterationRange, whose bounds can then be capped or fixed, and its
 * iterators turn each combination into an identifier through identifierAusZustand.
 * OperandListCursor walks an outer range and, for each combination, fixes the leading dimensions
 * of its operand cursors and builds new iterators on them. Capping therefore belongs before
 * iterating; OperandListCursor::begrenze rebuilds its cursor and iterators for that reason.
 */
#include "rules-runtime/core/iteration/OperandCursor.h"

#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/iteration/LayerSpec.h"
#include "rules-runtime/core/iteration/OperandAufloesung.h"
#include "rules-runtime/core/iteration/OperandSpec.h"
#include "rules-runtime/core/iteration/LayerAufloesung.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

const IterationState& wirksamerZustand(bool aeussererVerwenden, const IterationState& zustand)
{
    if (aeussererVerwenden && !zustand.istLeer() && zustand.getAeussererZustand() != nullptr) {
        return *zustand.getAeussererZustand();
    }
    return zustand;
}

// The range of an operand at a state; filterZustand is what the filter sees as
// outer state (null when the state is a temporary).
std::unique_ptr<IterationRange> bereichFuerOperand(const OperandSpec& operand, const IterationState& gegeben,
                                                   const IterationState* filterZustand)
{
    // Indices and key come from the effective state, while the filter gets the pointer passed in
    // separately. Start -1 with layers -1 and (1, 99) at {2, 5} gives the bounds {2, 5, 1} and {2,
    // 5, 99}.
    const IterationState& zustand = wirksamerZustand(operand.istAeussererZustandVerwenden(), gegeben);
    auto grenzen = grenzenAufgeloest(operand.getStart(), operand.getLayers(), zustand.getIndizes());
    auto bereich = std::make_unique<IterationRange>(std::move(grenzen.first), std::move(grenzen.second),
                                                    operand.getFilter(), filterZustand);
    bereich->setFesterSchluessel(zustand.getSchluessel());
    return bereich;
}

std::unique_ptr<IterationRange> bereichFuerIdentifier(const RtInternalIdentifier& identifier,
                                                      const IterationState& zustand)
{
    // The same vector serves as lower and upper bounds, so no dimension is repeated.
    const auto vektor = identifier.alsVektor();
    auto bereich = std::make_unique<IterationRange>(vektor, vektor);
    bereich->setFesterSchluessel(zustand.getSchluessel());
    return bereich;
}

} // namespace

// The range gets the address of the caller's state, not of the member copy. It thus stays valid
// when the cursor is copied, moved or swapped, as long as the caller's object lives.
OperandCursor::OperandCursor(const OperandSpec& operand, const IterationState& z)
    : name(operand.getFeldName()),
      bereich(bereichFuerOperand(operand, z, &z)),
      feld(operand.istFeld()),
      indexTemplate(operand.getIndexTemplate() != nullptr ? *operand.getIndexTemplate() : SemanticIndexTemplate()),
      zweitname(operand.getZweitname()),
      zustand(z),
      aeussererZustandVerwenden(operand.istAeussererZustandVerwenden())
{
}

// The temporary state dies once the range is built, so the filter gets no outer state. A layer
// with start -1 finds no index here and throws std::invalid_argument.
OperandCursor::OperandCursor(const OperandSpec& operand)
    : name(operand.getFeldName()),
      bereich(bereichFuerOperand(operand, IterationState(), nullptr)),
      feld(operand.istFeld()),
      indexTemplate(operand.getIndexTemplate() != nullptr ? *operand.getIndexTemplate() : SemanticIndexTemplate()),
      zweitname(operand.getZweitname()),
      aeussererZustandVerwenden(operand.istAeussererZustandVerwenden())
{
}

OperandCursor::OperandCursor(const RtInternalIdentifier& identifier, const IterationState& z)
    : name(identifier.getFeldName()),
      bereich(bereichFuerIdentifier(identifier, z)),
      feld(!identifier.istContainerName()),
      indexTemplate(SemanticIndexTemplate::ausSpec(identifier.getSemanticIndexSpec())),
      zweitname(identifier.getZweitname()),
      zustand(z),
      aeussererZustandVerwenden(false)
{
}

// The range is cloned, so capping or fixing the copy leaves the bounds of the original alone.
OperandCursor::OperandCursor(const OperandCursor& o)
    : name(o.name),
      bereich(std::make_unique<IterationRange>(*o.bereich)),
      feld(o.feld),
      indexTemplate(o.indexTemplate),
      zweitname(o.zweitname),
      zustand(o.zustand),
      aeussererZustandVerwenden(o.aeussererZustandVerwenden)
{
}

// The parameter is already a copy or a moved value, so any exception from copying arises before
// this body and the target stays unchanged. A moved-from cursor has no range left and may only be
// assigned to or destroyed.
OperandCursor& OperandCursor::operator=(OperandCursor other) noexcept
{
    swap(other);
    return *this;
}

OperandCursor::~OperandCursor() = default;

void OperandCursor::swap(OperandCursor& o) noexcept
{
    name.swap(o.name);
    bereich.swap(o.bereich);
    std::swap(feld, o.feld);
    indexTemplate.swap(o.indexTemplate);
    zweitname.swap(o.zweitname);
    std::swap(zustand, o.zustand);
    std::swap(aeussererZustandVerwenden, o.aeussererZustandVerwenden);
}

RtInternalIdentifier OperandCursor::ersterIdentifier() const
{
    const SemanticIndexSpec spec = indexTemplate.aufloesen(wirksamerZustand(aeussererZustandVerwenden, zustand));
    // A new cursor starts at the bounds as they stand now, so earlier capping and fixing count.
    IterationCursor cursor(*bereich);
    return identifierAusZustand(name, cursor.next(), zweitname, spec);
}

OperandIterator OperandCursor::iterator() const { return OperandIterator(*this); }

// Neither a single index nor an upper bound below the lower one counts as repeated, and a
// dimension the range lacks gives false.
bool OperandCursor::istWiederholtIn(std::size_t d) const
{
    return d < bereich->getDimensionen() && bereich->getObergrenzen()[d] > bereich->getUntergrenzen()[d];
}

void OperandCursor::fixiere(std::size_t d, int32_t wert)
{
    bereich->setUntergrenze(d, wert);
    bereich->setObergrenze(d, wert);
}

bool OperandCursor::begrenzeSubArea(const DatenKontext& kontext)
{
    return bereich->getDimensionen() > 0 && bereich->begrenzeOben(0, kontext.getAnzahlDimension(0));
}

bool OperandCursor::begrenzeZeilen(const DatenKontext& kontext)
{
    const std::size_t n = bereich->getDimensionen();
    // The test for n comes first because n - 1 would wrap around to a huge index for a range
    // without dimensions.
    return n > 0 && bereich->begrenzeOben(n - 1, kontext.getMaxZeilen());
}

// For a field the last dimension is the row, capped by the highest row whatever ersteDimension is,
// and left out of the loop. With three dimensions and ersteDimension 1 the loop caps only
// dimension 1.
bool OperandCursor::begrenze(const DatenKontext& kontext, std::size_t ersteDimension)
{
    bool geaendert = feld && begrenzeZeilen(kontext);
    std::size_t ende = bereich->getDimensionen();
    if (feld && ende > 0) {
        --ende;
    }
    for (std::size_t d = ersteDimension; d < ende; ++d) {
        // The call stands left of the || so that it runs for each dimension; the other way round,
        // capping would stop after the first change.
        geaendert = bereich->begrenzeOben(d, kontext.getAnzahlDimension(d)) || geaendert;
    }
    return geaendert;
}

void OperandCursor::setVorhandeneIndizes(const DatenKontext& kontext)
{
    bereich->setVorhandeneIndizesWennGross(kontext.getVorhandeneIndizes());
}

OperandIterator::OperandIterator(const OperandCursor& c)
    : cursor(&c), iterationCursor(*c.bereich), spec(c.indexTemplate.aufloesen(c.zustand))
{
}

RtInternalIdentifier OperandIterator::next()
{
    // The shared name selects the overload that does not build a new FeldName on each step.
    return identifierAusZustand(cursor->name, iterationCursor.next(), cursor->zweitname, spec);
}

// The first outer combination is taken at once, so next() can start with iterators already in
// place. The outer cursor is initialised from the outer range, which must therefore be declared
// before it.
OperandListCursor::OperandListCursor(const OperandSpec& gemeinsam, const std::vector<OperandSpec>& operanden,
                                     const IterationState& zustand)
    : aeussererBereich(bereichFuerOperand(gemeinsam, zustand, &zustand)), aeussererCursor(*aeussererBereich)
{
    const IterationState erster = aeussererCursor.next();
    operandCursors.reserve(operanden.size());
    for (const auto& operand : operanden) {
        operandCursors.emplace_back(operand, zustand);
    }
    baueIteratoren(erster);
}

// With the outer combination {2, 3} an operand of three dimensions keeps only its third one open.
// An operand with fewer dimensions than the outer range is fixed in those it has.
void OperandListCursor::baueIteratoren(const IterationState& aeusserer)
{
    iteratoren.clear();
    for (auto& cursor : operandCursors) {
        const std::size_t n = std::min(aeusserer.getIndizes().size(), cursor.getDimensionen());
        for (std::size_t d = 0; d < n; ++d) {
            cursor.fixiere(d, aeusserer.getIndex(d));
        }
    }
    // Iterators are built only after the fixing, so that they start from the narrowed bounds. They
    // point into operandCursors, which must not grow or move while they are in use.
    for (const auto& cursor : operandCursors) {
        iteratoren.emplace_back(cursor);
    }
    aktuellerIterator = 0;
}

void OperandListCursor::begrenze(const DatenKontext& kontext)
{
    for (std::size_t d = 0; d < aeussererBereich->getDimensionen(); ++d) {
        aeussererBereich->begrenzeOben(d, kontext.getAnzahlDimension(d));
    }
    aeussererBereich->setVorhandeneIndizesWennGross(kontext.getVorhandeneIndizes());
    for (auto& cursor : operandCursors) {
        // The leading dimensions are skipped because baueIteratoren overwrites them with each
        // outer combination.
        cursor.begrenze(kontext, aeussererBereich->getDimensionen());
        cursor.setVorhandeneIndizes(kontext);
    }
    aeussererCursor = IterationCursor(*aeussererBereich);
    hatWeitere = true;
    baueIteratoren(aeussererCursor.next());
}

RtInternalIdentifier OperandListCursor::next()
{
    // An outer combination may yield nothing for any operand, so the loop goes on until an
    // identifier is found or the outer range ends. baueIteratoren sets the position back to the
    // first operand each time.
    while (hatWeitere) {
        for (; aktuellerIterator < iteratoren.size(); ++aktuellerIterator) {
            if (iteratoren[aktuellerIterator].hasNext()) {
                return iteratoren[aktuellerIterator].next();
            }
        }
        if (aeussererCursor.hasNext()) {
            baueIteratoren(aeussererCursor.next());
        } else {
            hatWeitere = false;
        }
    }
    // hatWeitere stays false until begrenze starts over, so further calls return this identifier
    // again instead of throwing.
    return RtInternalIdentifier(std::string(), std::vector<int32_t>{}, static_cast<uint32_t>(-2));
}

} // namespace sorvikrules_52_0
