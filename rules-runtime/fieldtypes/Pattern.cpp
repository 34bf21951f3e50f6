/*
 * Wraps PCRE2 so that a pattern is compiled once and then run over texts by short-lived matchers.
 * A pattern owns its compiled code, and a matcher owns the match data sized from that code, which
 * a successful find fills and group reads. The cache hands out references to patterns it keeps,
 * guarded by a mutex.
 */
#include "rules-runtime/fieldtypes/Pattern.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace sorvikrules_52_0 {

namespace {

// The patterns rely on ANYCRLF newlines; the library default may differ, so it is
// set explicitly. The context is built once, only read afterwards and freed at exit.
pcre2_compile_context* kompilierKontext() {
    static const std::unique_ptr<pcre2_compile_context, void (*)(pcre2_compile_context*)> kontext(
        [] {
            pcre2_compile_context* k = pcre2_compile_context_create(nullptr);
            if (k != nullptr) {
                pcre2_set_newline(k, PCRE2_NEWLINE_ANYCRLF);
            }
            // A null context is accepted by pcre2_compile, which then falls back to the library
            // defaults.
            return k;
        }(),
        pcre2_compile_context_free);
    return kontext.get();
}

} // namespace

Pattern::Pattern(const std::string& muster, uint32_t zusatzOptionen) {
    int fehler = 0;
    PCRE2_SIZE fehlerOffset = 0;
    m_code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(muster.c_str()), PCRE2_ZERO_TERMINATED,
                           PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF | zusatzOptionen, &fehler,
                           &fehlerOffset, kompilierKontext());
    if (m_code == nullptr) {
        throw std::runtime_error("Pattern " + muster + " nicht valide");
    }
}

// Each copy gets compiled code of its own, so both destructors can free theirs independently.
Pattern::Pattern(const Pattern& other) : m_code(other.m_code ? pcre2_code_copy(other.m_code) : nullptr) {}

Pattern::Pattern(Pattern&& other) noexcept : m_code(std::exchange(other.m_code, nullptr)) {}

// The parameter is already a copy or a moved value; after the swap it carries the old code and
// frees it on return.
Pattern& Pattern::operator=(Pattern other) noexcept {
    std::swap(m_code, other.m_code);
    return *this;
}

Pattern::~Pattern() {
    if (m_code != nullptr) {
        pcre2_code_free(m_code);
    }
}

Pattern::Matcher::Matcher(const Pattern& pattern, std::string text)
    : m_text(std::move(text)), m_pattern(pattern),
      m_matchData(pattern.code() ? pcre2_match_data_create_from_pattern(pattern.code(), nullptr) : nullptr) {}

Pattern::Matcher::~Matcher() {
    if (m_matchData != nullptr) {
        pcre2_match_data_free(m_matchData);
    }
}

bool Pattern::Matcher::find() {
    if (m_matchData == nullptr || m_offset > m_text.size()) {
        return false;
    }
    const int rc = pcre2_match(m_pattern.code(), reinterpret_cast<PCRE2_SPTR>(m_text.data()), m_text.size(),
                               static_cast<PCRE2_SIZE>(m_offset), 0, m_matchData, nullptr);
    // Negative codes cover both no match and errors, such as a subject that is not valid UTF-8.
    // Zero would mean too few offset pairs, which match data created from the pattern rules out.
    if (rc < 1) {
        return false;
    }
    m_treffer = true;
    m_offset = pcre2_get_ovector_pointer(m_matchData)[1];
    return true;
}

// Restarts at offset 0, so an earlier find on the same matcher does not influence the result.
bool Pattern::Matcher::matches() {
    m_offset = 0;
    if (!find()) {
        return false;
    }
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m_matchData);
    return ov[0] == 0 && ov[1] == m_text.size();
}

std::string Pattern::Matcher::group(uint32_t i) const {
    if (!m_treffer || i >= groupCount()) {
        return std::string();
    }
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m_matchData);
    const PCRE2_SIZE start = ov[2 * i];
    const PCRE2_SIZE ende = ov[2 * i + 1];
    // A group in an alternative that was not taken has unset offsets, which must not reach substr.
    if (start == PCRE2_UNSET || ende == PCRE2_UNSET || ende < start) {
        return std::string();
    }
    return m_text.substr(start, ende - start);
}

uint32_t Pattern::Matcher::groupCount() const {
    return m_matchData ? pcre2_get_ovector_count(m_matchData) : 0;
}

PatternCache& PatternCache::instance() {
    static PatternCache cache;
    return cache;
}

const Pattern& PatternCache::get(const std::string& muster) {
    // The lock also covers compilation, so two threads cannot compile the same text twice. The
    // returned reference outlives the lock because a rehash of an unordered_map does not move its
    // elements and no entry is removed.
    std::lock_guard<std::mutex> sperre(m_mutex);
    auto it = m_patterns.find(muster);
    if (it == m_patterns.end()) {
        it = m_patterns.emplace(muster, Pattern(muster)).first;
    }
    return it->second;
}

bool passtGanz(const Pattern& pattern, const std::string& wert) {
    Pattern::Matcher m(pattern, wert);
    return m.matches();
}

} // namespace sorvikrules_52_0
