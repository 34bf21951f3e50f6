#pragma once

// The decimal shapes the number formats ask of every value, "[-]?[0-9]{1,m}" and
// "[-]?[0-9]+T[0-9]{a,b}" with the fraction required or optional (T the separator),
// matched by a scan of the value. A shape the scan does not cover exactly (bounds
// out of order or beyond what the pattern engine accepts) goes to the pattern itself,
// with its compile error.

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvikrules_52_0 {

class DezimalMuster {
public:
    DezimalMuster() = default;
    // "[-]?[0-9]{1,maxStellen}"
    static DezimalMuster ganzzahl(int32_t maxStellen);
    // With T "\." for the separator code 0 and "," otherwise:
    // "[-]?[0-9]+T[0-9]{stellen}"
    static DezimalMuster festeNachkommastellen(int32_t trennerCode, int32_t stellen);
    // "[-]?[0-9]+(T[0-9]{0,maxStellen})?"
    static DezimalMuster optionaleNachkommastellen(int32_t trennerCode, int32_t maxStellen);
    // "[-]?[0-9]+T[0-9]{minStellen,maxStellen}"
    static DezimalMuster bereichNachkommastellen(int32_t trennerCode, int32_t minStellen, int32_t maxStellen);

    bool leer() const { return m_text.empty(); }
    // The pattern text.
    const std::string& text() const { return m_text; }
    // True when the whole value has the shape.
    bool passt(std::string_view wert) const;

private:
    static DezimalMuster mitNachkomma(std::string text, int32_t trennerCode, int32_t minStellen, int32_t maxStellen,
                                      bool optional);
    bool scanne(std::string_view wert) const;

    std::string m_text;
    bool m_vonHand = false;
    int32_t m_maxVorkomma = -1;  // -1: any number of digits
    bool m_mitNachkomma = false;
    bool m_nachkommaOptional = false;
    char m_trenner = '.';
    int32_t m_minNachkomma = 0;
    int32_t m_maxNachkomma = 0;
};

} // namespace sorvikrules_52_0
