#include "rules-q41-2021/frame/test/RuleRowSearch.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string_view>

namespace oska_q41_2021 {

namespace {

void blank(std::string& code, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < code.size(); ++i)
        if (code[i] != '\n') code[i] = ' ';
}

// Whether the line break at `at` is spliced to the line before it: a backslash ends that line
// (blanks after it allowed, as GCC and clang allow them with a warning).
bool spliced(const std::string& code, std::size_t at) {
    std::size_t i = at;
    while (i > 0 && (code[i - 1] == ' ' || code[i - 1] == '\t' || code[i - 1] == '\r')) --i;
    return i > 0 && code[i - 1] == '\\';
}

bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The end of the raw string literal whose quote stands at `quote` (R"delim(...)delim", with an
// encoding prefix or none), or npos where the quote opens no raw string.
std::size_t rawStringEnd(const std::string& code, std::size_t quote) {
    std::size_t start = quote;
    while (start > 0 && identifierChar(code[start - 1])) --start;
    const std::string prefix = code.substr(start, quote - start);
    if (prefix != "R" && prefix != "u8R" && prefix != "uR" && prefix != "UR" && prefix != "LR")
        return std::string::npos;
    const std::size_t open = code.find('(', quote + 1);
    if (open == std::string::npos) return std::string::npos;
    const std::string close = ")" + code.substr(quote + 1, open - quote - 1) + "\"";
    const std::size_t end = code.find(close, open + 1);
    return end == std::string::npos ? code.size() : end + close.size();
}

// Comments and raw string literals blanked; a line comment runs on over spliced lines.
void blankCommentsAndRawStrings(std::string& code) {
    char literal = 0;  // the quote of the literal we are in
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (literal != 0) {
            if (code[i] == '\\')
                ++i;
            else if (code[i] == literal || code[i] == '\n')
                literal = 0;
        } else if (code[i] == '"' && rawStringEnd(code, i) != std::string::npos) {
            const std::size_t end = rawStringEnd(code, i);
            blank(code, i, end);
            i = end - 1;
        } else if (code[i] == '"' || code[i] == '\'') {
            literal = code[i];
        } else if (code.compare(i, 2, "//") == 0) {
            std::size_t end = i;
            while (end < code.size() && (code[end] != '\n' || spliced(code, end))) ++end;
            blank(code, i, end);
            i = end;
        } else if (code.compare(i, 2, "/*") == 0) {
            const std::size_t close = code.find("*/", i + 2);
            const std::size_t end = close == std::string::npos ? code.size() : close + 2;
            blank(code, i, end);
            i = end - 1;
        }
    }
}

// The name of a preprocessor directive ("if", "ifdef", "endif", ...) and the rest of its line;
// an empty name for a line that is none.
std::pair<std::string, std::string> directiveOf(std::string_view line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string_view::npos) return {};
    std::size_t end = i;
    while (end < line.size() && identifierChar(line[end])) ++end;
    std::string_view rest = line.substr(end);
    const std::size_t first = rest.find_first_not_of(" \t\r");
    rest = first == std::string_view::npos ? std::string_view{} : rest.substr(first);
    return {std::string(line.substr(i, end - i)), std::string(rest.substr(0, rest.find_last_not_of(" \t\r") + 1))};
}

// The lines of every `#if 0` block blanked, up to its #else, #elif or #endif; conditions nested in
// it are skipped whole.
void blankIfZeroBlocks(std::string& code) {
    std::size_t depth = 0;  // inside a block that is not compiled: 1 and one per nested condition
    for (std::size_t start = 0; start < code.size();) {
        std::size_t end = code.find('\n', start);
        if (end == std::string::npos) end = code.size();
        const auto [name, rest] = directiveOf(std::string_view(code).substr(start, end - start));
        if (depth == 0) {
            if (name == "if" && rest == "0") depth = 1;
        } else if (name.rfind("if", 0) == 0) {
            ++depth;
        } else if (name == "endif") {
            --depth;
        } else if (depth == 1 && (name == "else" || name.rfind("elif", 0) == 0)) {
            depth = 0;
        } else {
            blank(code, start, end);
        }
        start = end + 1;
    }
}

}  // namespace

std::string codeOf(std::string code) {
    blankCommentsAndRawStrings(code);
    blankIfZeroBlocks(code);
    return code;
}

TableCode::TableCode(std::string text) : code(std::move(text)), shape(code) {
    std::vector<std::size_t> open;
    char literal = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (literal != 0) {
            if (c == '\\' && i + 1 < code.size())
                shape[i] = shape[i + 1] = ' ', ++i;
            else if (c == literal)
                literal = 0;
            else
                shape[i] = ' ';
        } else if (c == '"' || c == '\'') {
            literal = c;
        } else if (c == '{') {
            open.push_back(i);
        } else if (c == '}' && !open.empty()) {
            braces.emplace_back(open.back(), i);
            open.pop_back();
        }
    }
    // pairs close inner before outer, so those around a place come innermost first
}

namespace {

// Whether the text between two braces is only a list of braced elements: a table, not a row.
bool onlyBracedElements(std::string_view inner) {
    int depth = 0;
    bool any = false;
    for (char c : inner) {
        if (c == '{')
            ++depth, any = true;
        else if (c == '}')
            --depth;
        else if (depth == 0 && c != ',' && !std::isspace(static_cast<unsigned char>(c)))
            return false;
    }
    return any;
}

// The text literals of a piece of code, unescaped.
std::vector<std::string> literalsIn(const std::string& code) {
    std::vector<std::string> found;
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it)
        found.push_back(std::regex_replace((*it)[1].str(), std::regex(R"(\\(.))"), "$1"));
    return found;
}

// Whether a row is the rule's own: it names the rule's reported field, or a text of its message.
bool rowOf(const std::string& row, const engine::RegelBeschreibung& r) {
    for (const std::string& text : literalsIn(row))
        if (text == r.feld || (text.size() >= 12 && r.meldung.find(text) != std::string::npos)) return true;
    return false;
}

// Whether `fits(open, close)` holds for an element of a table (an initializer with no statement in
// it) around the place, its braces' positions; the elements are asked innermost first.
template <typename Fits>
bool anyTableElementAround(const TableCode& tables, std::size_t at, Fits fits) {
    for (const auto& [open, close] : tables.braces) {
        if (open > at || close < at) continue;
        const std::string_view inner(tables.shape.data() + open + 1, close - open - 1);
        if (inner.find(';') != std::string_view::npos) break;  // a block, not a table
        if (!onlyBracedElements(inner) && fits(open, close)) return true;
    }
    return false;
}

// Whether the place lies in a row of the rule: an element of a table that names the rule's field or
// a text of its message. A row's inner lists (of numbers, of columns) are part of the row.
bool inItsRow(const TableCode& tables, std::size_t at, const engine::RegelBeschreibung& r) {
    return anyTableElementAround(tables, at, [&](std::size_t open, std::size_t close) {
        return rowOf(tables.code.substr(open, close - open + 1), r);
    });
}

// The statement around the place: from the end of the one before it (or the brace that opens its
// block) to its ';'.
std::string statementAround(const TableCode& tables, std::size_t at) {
    const std::size_t before = tables.shape.find_last_of(";{}", at);
    const std::size_t start = before == std::string::npos ? 0 : before + 1;
    const std::size_t end = std::min(tables.shape.find(';', at), tables.shape.size());
    return tables.code.substr(start, end - start);
}

// Whether the rule's whole name, as a literal, stands in a row: in an element of a table (the name
// says whose row it is), or in a statement that builds the row, naming the rule's field or a text
// of its message.
bool nameInItsRow(const TableCode& tables, std::size_t quote, const engine::RegelBeschreibung& r) {
    return anyTableElementAround(tables, quote, [](std::size_t, std::size_t) { return true; }) ||
           rowOf(statementAround(tables, quote), r);
}

bool isDigit(const std::string& code, std::size_t at) {
    return at < code.size() && std::isdigit(static_cast<unsigned char>(code[at]));
}

}  // namespace

bool standsInItsRow(const TableCode& tables, const std::string& token, const engine::RegelBeschreibung& r) {
    const std::string& code = tables.code;
    const std::string name = '"' + r.name + '"';
    for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1))
        if (nameInItsRow(tables, at, r)) return true;
    if (token == r.name) return false;
    for (std::size_t at = code.find(token); at != std::string::npos; at = code.find(token, at + 1)) {
        if ((at > 0 && isDigit(code, at - 1)) || isDigit(code, at + token.size())) continue;  // inside a longer number
        if (inItsRow(tables, at, r)) return true;
    }
    return false;
}

}  // namespace oska_q41_2021
