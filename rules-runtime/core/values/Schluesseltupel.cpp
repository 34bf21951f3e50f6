#include "rules-runtime/core/values/Schluesseltupel.h"

#include <cstdint>
#include <numeric>

namespace sorvikrules_52_0 {
namespace {

// 0 when the entries differ, 1 when both are empty, 2 when both hold equal values.
template <typename Eintrag, typename Gleich>
int vergleicheEintrag(const Eintrag& a, const Eintrag& b, Gleich gleich)
{
    if (a.mitWert != b.mitWert) {
        return 0;
    }
    if (!a.mitWert) {
        return 1;
    }
    return gleich(a, b) ? 2 : 0;
}

} // namespace

ValidType vergleicheSchluesselTupel(const Schluesseltupel& a, const Schluesseltupel& b)
{
    if (a.istLeer() || b.istLeer() || a.texte.size() != b.texte.size() || a.zahlen.size() != b.zahlen.size()) {
        return NICHT_ERFUELLT;
    }
    std::size_t leere = 0;
    for (std::size_t i = 0; i < a.texte.size(); ++i) {
        const int r = vergleicheEintrag(a.texte[i], b.texte[i], [](const auto& x, const auto& y) { return x.text == y.text; });
        if (r == 0) {
            return NICHT_ERFUELLT;
        }
        leere += r == 1 ? 1 : 0;
    }
    for (std::size_t i = 0; i < a.zahlen.size(); ++i) {
        const int r = vergleicheEintrag(a.zahlen[i], b.zahlen[i], [](const auto& x, const auto& y) { return x.zahl == y.zahl; });
        if (r == 0) {
            return NICHT_ERFUELLT;
        }
        leere += r == 1 ? 1 : 0;
    }
    if (leere == a.texte.size() + a.zahlen.size()) {
        return NICHT_ERFUELLT;
    }
    return leere > 0 ? UNSICHER_ERFUELLT : ERFUELLT;
}

std::optional<std::string> kanonischerSchluessel(const Schluesseltupel& tupel)
{
    std::size_t mitWert = 0;
    std::string schluessel;
    for (const auto& t : tupel.texte) {
        // Length-prefixed, so no text can imitate the separators of another entry.
        schluessel += t.mitWert ? "T" + std::to_string(t.text.size()) + ":" + t.text : std::string("t");
        mitWert += t.mitWert ? 1 : 0;
    }
    for (const auto& z : tupel.zahlen) {
        if (!z.mitWert) {
            schluessel += "z";
            continue;
        }
        const RationalNumber& r = z.zahl.getWert();
        if (r.istUngueltig()) {
            return std::nullopt;  // equals no number, itself included
        }
        // Equal values share their lowest terms (a zero keeps any denominator otherwise).
        // Magnitudes in unsigned arithmetic: the numerator may be the most negative value.
        const bool negativ = r.getZaehler() < 0;
        uint64_t zaehler = negativ ? 0 - static_cast<uint64_t>(r.getZaehler()) : static_cast<uint64_t>(r.getZaehler());
        uint64_t nenner = static_cast<uint64_t>(r.getNenner());
        const uint64_t teiler = zaehler == 0 ? nenner : std::gcd(zaehler, nenner);
        if (teiler > 1) {
            zaehler /= teiler;
            nenner /= teiler;
        }
        schluessel += std::string(negativ ? "Z-" : "Z") + std::to_string(zaehler) + "/" + std::to_string(nenner) + ";";
        ++mitWert;
    }
    if (mitWert == 0) {
        return std::nullopt;
    }
    return schluessel;
}

} // namespace sorvikrules_52_0
