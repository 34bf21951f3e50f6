#pragma once

// The text of the element opened last, kept while that element may still be a field.

#include "rules-runtime/meta/xml/UniversalStringTranscoder.h"

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

class Feldtext {
public:
    // Appends a chunk of the parser's text. Leading white space is held as runs of one
    // repeated character, so padding before a container's first child costs no memory.
    void anhaengen(const XMLCh* zeichen, XMLSize_t laenge, const UniversalStringTranscoder& transcoder);
    void leeren();
    // The whole text, UTF-8.
    const std::string& text();
    // The bytes held in memory.
    std::size_t gehalteneBytes() const { return m_text.size() + m_laeufe.size() * sizeof(Lauf); }

private:
    using Lauf = std::pair<char, std::size_t>;
    void schreibeLaeufe();

    std::string m_text;
    // While the text is white space only: its runs, as long as they are few.
    bool m_nurLeerraum = true;
    std::vector<Lauf> m_laeufe;
};

} // namespace sorvikrules_52_0
