/*
 * Checks UTF-8 text against the permitted characters with a state table, 256 entries per state.
 * The table is stored as runs and expanded once, under a mutex, on first use; both the raw table
 * access and the search go through readyTable.
 */
#include "util/utf8str/PermittedCharAutomaton.h"

#include <array>
#include <mutex>

#include "util/utf8str/PermittedCharAutomatonData.h"

namespace oska::util::utf8str {

namespace {

constexpr std::size_t stateCount = detail::permittedCharStateCount;
constexpr std::size_t tableSize = stateCount * 256;

struct ExpandedTable {
    std::array<std::uint8_t, tableSize> entries{};
    std::array<bool, stateCount> accepting{};  // states in which a token may end
    bool filled = false;
};

ExpandedTable& expandedTable()
{
    static ExpandedTable table;
    return table;
}

std::mutex& expansionMutex()
{
    static std::mutex mutex;
    return mutex;
}

void expand(ExpandedTable& table)
{
    std::size_t at = 0;
    // Each run is a value and its repeat count; the bound on `at` keeps surplus runs from writing
    // past the table.
    for (const auto& run : detail::permittedCharRuns)
        for (std::uint8_t i = 0; i < run[1] && at < tableSize; ++i)
            table.entries[at++] = run[0];
    // A state with a complete-reread entry has a finished token behind it, so the text may end
    // there too.
    for (std::size_t s = 0; s < stateCount; ++s)
        for (std::size_t b = 0; b < 256; ++b)
            if (table.entries[s * 256 + b] == permittedCompleteReread)
                table.accepting[s] = true;
    table.filled = true;
}

const ExpandedTable& readyTable()
{
    // The lock covers the expansion only. Callers read the returned table without it, which holds
    // as long as nothing changes the table once filled.
    std::lock_guard<std::mutex> lock(expansionMutex());
    ExpandedTable& table = expandedTable();
    if (!table.filled)
        expand(table);
    return table;
}

} // namespace

const std::uint8_t* getPermittedCharTable() { return readyTable().entries.data(); }

std::size_t permittedCharStateCount() { return stateCount; }

std::optional<std::size_t> findFirstNonPermittedByte(const std::string& text)
{
    const ExpandedTable& table = readyTable();
    std::size_t length = text.size();
    if (length == 0)
        return std::nullopt;
    // One closing NUL is left out of the check; any further NUL goes through the automaton.
    if (text[length - 1] == '\0')
        --length;
    std::size_t state = 0;
    std::size_t offset = 0;
    while (offset < length) {
        const std::uint8_t entry = table.entries[state * 256 + static_cast<unsigned char>(text[offset])];
        if (entry == permittedCompleteReread) {
            // The offset stays, so the same byte is read again as the start of the next token.
            // State 0 must therefore have no such entry, or the loop would not end.
            state = 0;
        } else if (entry == permittedReject) {
            return offset;
        } else {
            state = entry;
            ++offset;
        }
    }
    if (state == 0 || table.accepting[state])
        return std::nullopt;
    // The text stops inside an unfinished token, reported as the position just after the last byte
    // checked.
    return length;
}

} // namespace oska::util::utf8str
