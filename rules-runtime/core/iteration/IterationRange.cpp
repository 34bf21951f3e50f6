/*
 * Bounds an index space per dimension and hands out its combinations one at a time, the last
 * dimension changing fastest. The range holds the bounds, presence record, key source and filter;
 * the cursor keeps its own position and goes back to the range at each step. It searches one
 * combination ahead, beginning in its constructor, so bounds, fixed key and presence record have
 * to be settled before begin() is called. A value comes from the bounds, or from a key list in the
 * linked dimension; the presence check can drop it, and the filter judges the finished
 * combination.
 */
#include "rules-runtime/core/iteration/IterationRange.h"

#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/iteration/IterationsFilter.h"
#include "rules-runtime/meta/VorhandeneIndizes.h"

#include <algorithm>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

int32_t ersteVerknuepfteDimension(const std::vector<int32_t>& untergrenzen)
{
    const auto it = std::find(untergrenzen.begin(), untergrenzen.end(), INDEX_VERKNUEPFT);
    return it == untergrenzen.end() ? -1 : static_cast<int32_t>(it - untergrenzen.begin());
}

} // namespace

// The last initializer reads the member untergrenzen, which is already filled because it is
// declared earlier. The linked dimension is looked up only here; later changes to the bounds do
// not search for it again.
IterationRange::IterationRange(std::vector<int32_t> unter, std::vector<int32_t> ober)
    : untergrenzen(std::move(unter)), obergrenzen(std::move(ober)),
      verknuepfteDimension(ersteVerknuepfteDimension(untergrenzen))
{
}

IterationRange::IterationRange(std::vector<int32_t> unter, std::vector<int32_t> ober,
                               VorhandeneIndizes* vorhandene, int32_t ebene)
    : IterationRange(std::move(unter), std::move(ober))
{
    vorhandeneIndizes = vorhandene;
    platzhalterEbene = ebene;
}

IterationRange::IterationRange(std::vector<int32_t> unter, std::vector<int32_t> ober,
                               std::vector<std::string> container, const DatenKontext* kontext)
    : IterationRange(std::move(unter), std::move(ober))
{
    schluesselContainer = std::move(container);
    datenKontext = kontext;
}

IterationRange::IterationRange(std::vector<int32_t> unter, std::vector<int32_t> ober,
                               VorhandeneIndizes* vorhandene, std::vector<std::string> container,
                               const DatenKontext* kontext)
    : IterationRange(std::move(unter), std::move(ober), std::move(container), kontext)
{
    // platzhalterEbene keeps its default of -1; with a linked dimension istPraefixVorhanden
    // derives the level from that dimension instead.
    vorhandeneIndizes = vorhandene;
}

IterationRange::IterationRange(std::vector<int32_t> unter, std::vector<int32_t> ober,
                               const IterationsFilter* f, const IterationState* aeusserer)
    : IterationRange(std::move(unter), std::move(ober))
{
    filter = f;
    aeussererZustand = aeusserer;
}

bool IterationRange::einschraenken(const std::vector<int32_t>& indizes)
{
    for (std::size_t j = 0; j < indizes.size(); ++j) {
        const int32_t wert = indizes[j];
        if (wert == 0) {
            continue;
        }
        // Element 0 belongs to dimension 1, so the sub-area is never narrowed here: {0, 3} leaves
        // dimension 1 as it is and pins dimension 2 to 3.
        const std::size_t d = j + 1;
        if (d >= untergrenzen.size() || wert < untergrenzen[d] || wert > obergrenzen[d]) {
            return false;
        }
        untergrenzen[d] = wert;
        obergrenzen[d] = wert;
    }
    return true;
}

IterationCursor IterationRange::begin() const { return IterationCursor(*this); }

IterationState IterationRange::ersterZustand() const
{
    IterationCursor cursor(*this);
    if (cursor.hasNext()) {
        return cursor.next();
    }
    // Reached when a dimension has no value, the key list is empty or the filter takes nothing.
    std::vector<int32_t> indizes = untergrenzen;
    if (verknuepfteDimension >= 0) {
        indizes[static_cast<std::size_t>(verknuepfteDimension)] = 1;
    }
    return IterationState(std::move(indizes), std::string());
}

int32_t IterationRange::getAnzahlKombinationen() const
{
    // 32-bit arithmetic as the form's rules expect; unsigned so that overflow wraps.
    uint32_t produkt = 1;
    for (std::size_t d = 0; d < untergrenzen.size(); ++d) {
        // Both bounds count, so 1..3 by 1..4 gives 12. Presence, filter and the number of keys in
        // a linked dimension play no part.
        produkt *= static_cast<uint32_t>(obergrenzen[d] - untergrenzen[d] + 1);
    }
    return static_cast<int32_t>(produkt);
}

bool IterationRange::istEinPunkt() const
{
    // The presence record need not be asked: with all dimensions fixed the cursor takes the
    // combination without consulting it.
    return filter == nullptr && verknuepfteDimension < 0 && untergrenzen == obergrenzen;
}

bool IterationRange::begrenzeOben(std::size_t d, int32_t wert)
{
    if (untergrenzen[d] == obergrenzen[d] || wert >= obergrenzen[d]) {
        return false;
    }
    // With bounds 1..10, a wert of 4 gives 1..4 and a wert of 0 gives 1..1, so the dimension keeps
    // at least one value.
    obergrenzen[d] = std::max(wert, untergrenzen[d]);
    return true;
}

void IterationRange::setVorhandeneIndizesWennGross(VorhandeneIndizes* vorhandene)
{
    constexpr int64_t grenze = 100;
    int64_t produkt = 1;
    // Leaving the loop once the product passes the limit keeps it within 64 bits. 10 by 10 stays
    // at 100 and installs nothing; 10 by 11 does.
    for (std::size_t d = 0; d < untergrenzen.size() && produkt <= grenze; ++d) {
        const int64_t spanne = int64_t{obergrenzen[d]} - untergrenzen[d] + 1;
        if (spanne > 0) {
            produkt *= spanne;
        }
    }
    if (produkt > grenze) {
        vorhandeneIndizes = vorhandene;
    }
}

IterationCursor::IterationCursor(const IterationRange& b) : bereich(&b), aktuell(b.untergrenzen)
{
    // A dimension with one value holds it in every combination: the walk leaves it out. One
    // without any value leaves no combination at all.
    for (std::size_t d = 0; d < aktuell.size(); ++d) {
        // The linked dimension is tested first: with the marker in both bounds it would otherwise
        // pass for a single value and its keys would never be walked.
        if (static_cast<int32_t>(d) == b.verknuepfteDimension || b.untergrenzen[d] < b.obergrenzen[d]) {
            variabel.push_back(static_cast<uint32_t>(d));
        } else if (b.untergrenzen[d] > b.obergrenzen[d]) {
            hatNaechsten = false;
            return;
        }
    }
    hatNaechsten = weiter(true);
}

IterationState IterationCursor::next()
{
    if (!hatNaechsten) {
        throw std::runtime_error("NoSuchElement");
    }
    // The state is built before the search goes on, because weiter overwrites aktuell and
    // aktuellerSchluessel.
    IterationState zustand(aktuell, aktuellerSchluessel);
    hatNaechsten = weiter(false);
    return zustand;
}

void IterationCursor::next(IterationState& ziel)
{
    if (!hatNaechsten) {
        throw std::runtime_error("NoSuchElement");
    }
    ziel.setze(aktuell, aktuellerSchluessel);
    hatNaechsten = weiter(false);
}

int32_t IterationCursor::getStart() const { return bereich->platzhalterEbene; }

// A backtracking walk without recursion over the dimensions with more than one value. A dimension
// entered afresh during this search runs from its lower bound and takes every value unchecked; a
// dimension stepped on from the last combination takes a value only when its prefix is present. A
// rejected combination or an exhausted dimension steps the dimension above it, each in the manner
// it was entered.
bool IterationCursor::weiter(bool neu)
{
    const std::size_t n = variabel.size();
    if (n == 0) {
        // All dimensions fixed: one combination.
        return neu && nimmtKombination();
    }
    // Example with a presence record and bounds 1..2 and 1..3: after (1,3) dimension 1 is
    // exhausted, dimension 0 moves to 2 only if the prefix (2) is present, and dimension 1
    // restarts at 1, giving (2,1) unchecked. The next call does check (2,2).
    std::size_t i = neu ? 0 : n - 1;
    std::size_t frischAb = neu ? 0 : n;  // dimensions from here on were entered afresh
    bool anfang = neu;                   // dimension i starts (true) or steps on from its value
    for (;;) {
        if (schritt(variabel[i], anfang, i >= frischAb)) {
            if (i + 1 == n) {
                if (nimmtKombination()) {
                    return true;
                }
                anfang = false;
                continue;
            }
            ++i;
            frischAb = std::min(frischAb, i);
            anfang = true;
            continue;
        }
        if (i == 0) {
            return false;
        }
        --i;
        anfang = false;
    }
}

bool IterationCursor::nimmtKombination() const
{
    if (bereich->filter == nullptr) {
        return true;
    }
    return bereich->filter->nimmt(IterationState(aktuell, aktuellerSchluessel, bereich->aeussererZustand));
}

bool IterationCursor::schritt(std::size_t d, bool anfang, bool frisch)
{
    if (static_cast<int32_t>(d) == bereich->verknuepfteDimension) {
        return schluesselSchritt(anfang);
    }
    const int32_t oben = bereich->obergrenzen[d];
    for (int32_t v = anfang ? bereich->untergrenzen[d] : aktuell[d] + 1; v <= oben; ++v) {
        aktuell[d] = v;
        if (frisch || istPraefixVorhanden(d)) {
            return true;
        }
    }
    return false;
}

bool IterationCursor::schluesselSchritt(bool anfang)
{
    // The keys are fetched anew whenever the dimension is entered, since they depend on the
    // indices chosen above it. A fixed key takes precedence over the context.
    if (anfang) {
        if (!bereich->festerSchluessel.empty()) {
            schluesselwerte.assign(1, bereich->festerSchluessel);
        } else if (bereich->datenKontext != nullptr) {
            schluesselwerte = bereich->datenKontext->getSchluesselwerte(bereich->schluesselContainer, aktuell);
        } else {
            // Without a key source the dimension has no value, so the walk yields no combination.
            schluesselwerte.clear();
        }
        schluesselPosition = 0;
    }
    if (schluesselPosition >= schluesselwerte.size()) {
        return false;
    }
    // Only the key changes; aktuell keeps the link marker in this dimension.
    aktuellerSchluessel = schluesselwerte[schluesselPosition++];
    return true;
}

bool IterationCursor::istPraefixVorhanden(std::size_t d)
{
    if (bereich->vorhandeneIndizes == nullptr) {
        return true;
    }
    praefix.assign(aktuell.begin(), aktuell.begin() + static_cast<std::ptrdiff_t>(d + 1));
    int32_t ebene = bereich->platzhalterEbene;
    const int32_t verknuepft = bereich->verknuepfteDimension;
    if (verknuepft >= 0) {
        // With dimension 2 linked, stepping dimension 3 to 4 below (1,2) looks up (1, 2,
        // INDEX_SEMANTISCH, 4) at level 1. The key itself is not part of the lookup.
        ebene = verknuepft - 1;
        if (static_cast<std::size_t>(verknuepft) < praefix.size()) {
            praefix[static_cast<std::size_t>(verknuepft)] = INDEX_SEMANTISCH;
        }
    }
    return bereich->vorhandeneIndizes->enthaelt(praefix, ebene);
}

} // namespace sorvikrules_52_0
