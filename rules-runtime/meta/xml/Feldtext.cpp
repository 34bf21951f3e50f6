/*
 * Gathers a field's text from chunks as UTF-8. Leading white space is counted in runs until
 * another character or the run limit appears; from then on the chunks are transcoded directly.
 */
#include "rules-runtime/meta/xml/Feldtext.h"

namespace sorvikrules_52_0 {

namespace {

// More runs than this are white space that is not padding (a field's value): kept as text.
constexpr std::size_t MAX_LAEUFE = 64;

bool istLeerraum(XMLCh c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

} // namespace

void Feldtext::anhaengen(const XMLCh* zeichen, XMLSize_t laenge, const UniversalStringTranscoder& transcoder) {
    XMLSize_t i = 0;
    for (; m_nurLeerraum && i < laenge; ++i) {
        const XMLCh c = zeichen[i];
        // The cast loses nothing, since only the four ASCII white space characters ever enter a
        // run.
        if (!m_laeufe.empty() && c == static_cast<XMLCh>(m_laeufe.back().first)) {
            ++m_laeufe.back().second;
        } else if (istLeerraum(c) && m_laeufe.size() < MAX_LAEUFE) {
            m_laeufe.emplace_back(static_cast<char>(c), 1);
        } else {
            // The held runs go out before the rest of the chunk, or the text would lose its order.
            schreibeLaeufe();
            m_nurLeerraum = false;
            break;
        }
    }
    if (i < laenge) {
        transcoder.appendUtf8(m_text, zeichen + i, laenge - i);
    }
}

void Feldtext::schreibeLaeufe() {
    for (const Lauf& lauf : m_laeufe) {
        m_text.append(lauf.second, lauf.first);
    }
    m_laeufe.clear();
}

void Feldtext::leeren() {
    m_text.clear();
    m_laeufe.clear();
    m_nurLeerraum = true;
}

const std::string& Feldtext::text() {
    schreibeLaeufe();
    return m_text;
}

} // namespace sorvikrules_52_0
