// Compiles patterns with PCRE2 and walks their matches, with the library's handles owned by Regex
// and RegexIterator and freed in their destructors. Each next() searches from offset, records the
// text ranges before and after the match and moves offset on; the group methods then read the
// match data of that latest search, so they are meaningful only after first(), next() or
// matchesWhole() returned true. The width macro has to stand before pcre2.h, which uses it to map
// its names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "util/Regex.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include <pcre2.h>

namespace oska::util {

namespace {

// Line ends are CR, LF or CRLF whatever the library was built with.
pcre2_compile_context* compileContext()
{
    // Built once on first use and shared by all patterns. If creation fails it stays null, and
    // pcre2_compile then uses its defaults.
    static const std::unique_ptr<pcre2_compile_context, void (*)(pcre2_compile_context*)> context(
        [] {
            pcre2_compile_context* c = pcre2_compile_context_create(nullptr);
            if (c) {
                pcre2_set_newline(c, PCRE2_NEWLINE_ANYCRLF);
                pcre2_set_bsr(c, PCRE2_BSR_UNICODE);
            }
            return c;
        }(),
        pcre2_compile_context_free);
    return context.get();
}

} // namespace

Regex::Regex(const std::string& pattern, bool utf, std::uint32_t options)
{
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // The pattern is passed as a zero-terminated string, so it ends at its first NUL byte.
    code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED,
                         options | (utf ? PCRE2_UTF : 0u), &errorCode, &errorOffset, compileContext());
    if (!code)
        throw std::runtime_error("Pattern " + pattern + " nicht valide");
}

Regex::~Regex()
{
    pcre2_code_free(code);
    code = nullptr;
}

// The match data is sized from the pattern, so it has room for every capture group.
RegexIterator::RegexIterator(const Regex& regex, const std::string& subject)
    : subject(&subject), regex(&regex),
      matchData(pcre2_match_data_create_from_pattern(regex.getCode(), nullptr))
{
    if (!matchData)
        throw std::bad_alloc();
}

RegexIterator::~RegexIterator() { pcre2_match_data_free(matchData); }

bool RegexIterator::first()
{
    offset = 0;
    return next();
}

bool RegexIterator::next()
{
    // An offset equal to the size is still searched, because a pattern may match the empty text at
    // the end. Only the step past such a match, to size + 1, ends the walk.
    if (offset > subject->size())
        return false;
    const int rc = pcre2_match(regex->getCode(), reinterpret_cast<PCRE2_SPTR>(subject->data()), subject->size(),
                               offset, 0, matchData, nullptr);
    // Negative results cover both "no match" and a matching error; either one ends the iteration.
    if (rc < 1)
        return false;
    const MatchRange r = groupRange(0);
    prefixRange = {offset, r.start};
    suffixRange = {r.end, 0};
    // An empty match would be found again at the same offset: move on by
    // one character so the iteration always ends.
    offset = r.end;
    if (r.start == r.end) {
        ++offset;
        std::uint32_t optionBits = 0;
        pcre2_pattern_info(regex->getCode(), PCRE2_INFO_ALLOPTIONS, &optionBits);
        if (optionBits & PCRE2_UTF) {
            // In UTF mode the offset must not stop inside a character. After an empty match before
            // "é" (C3 A9) it goes from 0 to 1, sees the continuation byte A9 and moves on to 2.
            while (offset < subject->size() && (static_cast<unsigned char>((*subject)[offset]) & 0xC0) == 0x80)
                ++offset;
        }
    }
    return true;
}

std::uint32_t RegexIterator::groupCount() const { return pcre2_get_ovector_count(matchData); }

MatchRange RegexIterator::groupRange(std::uint32_t n) const
{
    // An unknown group gives {0, 0}, whereas a known group that took no part in the match gives
    // PCRE2_UNSET for both ends; callers must test for that before using the offsets.
    if (n >= groupCount())
        return {};
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData);
    return {ovector[2 * n], ovector[2 * n + 1]};
}

std::string RegexIterator::group(std::uint32_t n) const
{
    const MatchRange r = groupRange(n);
    if (r.start == PCRE2_UNSET || r.start > subject->size() || n >= groupCount())
        return {};
    return subject->substr(r.start, r.end - r.start);
}

std::string RegexIterator::prefix() const
{
    const std::size_t start = std::min(prefixRange.start, subject->size());
    // The end is never allowed before the start, as the unsigned difference would otherwise wrap
    // to a huge length.
    const std::size_t end = std::max(start, std::min(prefixRange.end, subject->size()));
    return subject->substr(start, end - start);
}

std::string RegexIterator::suffix() const
{
    return subject->substr(std::min(suffixRange.start, subject->size()));
}

bool RegexIterator::matchesWhole()
{
    offset = 0;
    if (!next())
        return false;
    // Only the first match counts, not whether some other one could cover everything: "a|ab" on
    // "ab" finds "a" and gives false. The cursor has moved afterwards.
    const MatchRange r = groupRange(0);
    return r.start == 0 && r.end == subject->size();
}

std::string getUnicodeVersion()
{
    // With a null buffer the call returns the length including the terminating zero: for "14.0.0"
    // that is 7, and the text returned below has 6 characters.
    const int needed = pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, nullptr);
    if (needed < 0)
        throw std::runtime_error("getUnicodeVersion: Buffersize nicht korrekt");
    std::vector<PCRE2_UCHAR> buffer(static_cast<std::size_t>(needed) + 1, 0);
    const int rc = pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, buffer.data());
    if (rc < 0 || needed < 1)
        throw std::runtime_error("getUnicodeVersion: Fehler in Funktionsaufruf");
    return std::string(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(needed) - 1);
}

} // namespace oska::util
