/*
 * Matches numbers against a decimal shape, by a hand-written digit scan where that gives the same
 * answer as the pattern, and by the pattern engine otherwise. Each factory builds the pattern text
 * and stores the same shape as numeric bounds, so the two must be changed together. passt then
 * picks the route from m_vonHand, which the factories set from the bounds.
 */
#include "rules-runtime/meta/DezimalMuster.h"

#include "rules-runtime/fieldtypes/Pattern.h"

namespace sorvikrules_52_0 {

namespace {

// The largest count the pattern engine accepts in a {} quantifier.
constexpr int32_t MAX_WIEDERHOLUNG = 65535;

bool imBereich(int32_t wert) { return wert >= 0 && wert <= MAX_WIEDERHOLUNG; }

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

std::string trennerMuster(int32_t trennerCode) { return trennerCode == 0 ? "\\." : ","; }

} // namespace

DezimalMuster DezimalMuster::ganzzahl(int32_t maxStellen)
{
    DezimalMuster m;
    m.m_text = "[-]?[0-9]{1," + std::to_string(maxStellen) + "}";
    m.m_maxVorkomma = maxStellen;
    // A maxStellen of 0 would give {1,0}, with bounds out of order, so it is left to the engine.
    m.m_vonHand = maxStellen >= 1 && imBereich(maxStellen);
    return m;
}

DezimalMuster DezimalMuster::festeNachkommastellen(int32_t trennerCode, int32_t stellen)
{
    return mitNachkomma("[-]?[0-9]+" + trennerMuster(trennerCode) + "[0-9]{" + std::to_string(stellen) + "}",
                        trennerCode, stellen, stellen, false);
}

DezimalMuster DezimalMuster::optionaleNachkommastellen(int32_t trennerCode, int32_t maxStellen)
{
    return mitNachkomma("[-]?[0-9]+(" + trennerMuster(trennerCode) + "[0-9]{0," + std::to_string(maxStellen) + "})?",
                        trennerCode, 0, maxStellen, true);
}

DezimalMuster DezimalMuster::bereichNachkommastellen(int32_t trennerCode, int32_t minStellen, int32_t maxStellen)
{
    return mitNachkomma("[-]?[0-9]+" + trennerMuster(trennerCode) + "[0-9]{" + std::to_string(minStellen) + "," +
                            std::to_string(maxStellen) + "}",
                        trennerCode, minStellen, maxStellen, false);
}

DezimalMuster DezimalMuster::mitNachkomma(std::string text, int32_t trennerCode, int32_t minStellen,
                                          int32_t maxStellen, bool optional)
{
    DezimalMuster m;
    m.m_text = std::move(text);
    m.m_mitNachkomma = true;
    m.m_nachkommaOptional = optional;
    m.m_trenner = trennerCode == 0 ? '.' : ',';
    m.m_minNachkomma = minStellen;
    m.m_maxNachkomma = maxStellen;
    // The casts to size_t in scanne rely on this check, since a negative bound would turn into a
    // huge one.
    m.m_vonHand = imBereich(minStellen) && imBereich(maxStellen) && minStellen <= maxStellen;
    return m;
}

bool DezimalMuster::passt(std::string_view wert) const
{
    if (m_vonHand) {
        return scanne(wert);
    }
    return passtGanz(PatternCache::holen(m_text), std::string(wert));
}

bool DezimalMuster::scanne(std::string_view wert) const
{
    std::size_t i = !wert.empty() && wert.front() == '-' ? 1 : 0;
    const std::size_t anfang = i;
    while (i < wert.size() && istZiffer(wert[i])) {
        ++i;
    }
    const std::size_t vorkomma = i - anfang;
    // At least one digit is required before the separator, so "-" and ".5" fail here; -1 lifts the
    // upper limit.
    if (vorkomma == 0 || (m_maxVorkomma >= 0 && vorkomma > static_cast<std::size_t>(m_maxVorkomma))) {
        return false;
    }
    if (i == wert.size()) {
        return !m_mitNachkomma || m_nachkommaOptional;
    }
    if (!m_mitNachkomma || wert[i] != m_trenner) {
        return false;
    }
    // Steps past the separator, as the digit loop would stop on it at once.
    const std::size_t nachAnfang = ++i;
    while (i < wert.size() && istZiffer(wert[i])) {
        ++i;
    }
    const std::size_t nachkomma = i - nachAnfang;
    // With exactly 2 places, "12.34" ends at index 5 with nachkomma 2 and passes, while "12.345"
    // counts 3 and fails; with 0 to 2 places "12." passes as well.
    return i == wert.size() && nachkomma >= static_cast<std::size_t>(m_minNachkomma) &&
           nachkomma <= static_cast<std::size_t>(m_maxNachkomma);
}

} // namespace sorvikrules_52_0
