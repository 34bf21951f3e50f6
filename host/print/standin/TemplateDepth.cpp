/*
 * Measures how deep the elements of an XML text nest, with a counter in place of recursion, so the
 * check itself cannot run out of stack. A cursor moves over the text, and its skip methods each
 * consume one kind of markup and report false at a fault. The loop at the end picks the method by
 * the character after each '<' and counts start and end tags. It stops at the first element that
 * exceeds the limit, at a fault or at the end of the text.
 */
#include "host/print/standin/TemplateDepth.h"

namespace oska::print2 {

namespace {

// The character classes of the template parser.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// NUL is what at() gives past the end of the text; since no name class accepts it, a skip over
// names ends there.
bool isNameChar(char c) { return c != '\0' && !isSpace(c) && c != '/' && c != '>' && c != '?'; }
bool isAttributeNameChar(char c) { return isNameChar(c) && c != '<' && c != '=' && c != '!'; }

class Scan {
public:
    // The parser reads nothing after a NUL byte.
    explicit Scan(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    char at(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
    // compare() throws if the position lies past the end, so this may be asked only while at()
    // still sees a character, as skipDeclaration does with its '!'.
    bool startsWith(std::string_view s) const { return text_.compare(pos_, s.size(), s) == 0; }
    void skip(std::size_t n) { pos_ += n; }
    template <typename Pred>
    void skipWhile(Pred pred)
    {
        while (pred(at()))
            ++pos_;
    }
    // Moves to just behind the end mark, or stays where it is and answers false if the mark does
    // not follow.
    bool skipPast(std::string_view end)
    {
        const std::size_t found = text_.find(end, pos_);
        if (found == std::string_view::npos)
            return false;
        pos_ = found + end.size();
        return true;
    }

    // After "<!": a comment, CDATA, the document type or another declaration.
    bool skipDeclaration()
    {
        if (startsWith("!--")) {
            skip(3);
            return skipPast("-->");
        }
        if (startsWith("![CDATA[")) {
            skip(8);
            return skipPast("]]>");
        }
        // The blank after the eight characters is part of the test and of the skip, hence 9.
        // Without it the text is taken as another declaration that ends at the next '>'.
        if (startsWith("!DOCTYPE") && isSpace(at(8))) {
            skip(9);
            return skipDoctype();
        }
        skip(1);
        return skipPast(">");
    }

    // After "<" and the element's first name character: its name and attributes up to and
    // including ">" (opened) or "/>" (empty). False at a fault.
    bool skipStartTag(bool& opened)
    {
        skipWhile(isNameChar);
        skipWhile(isSpace);
        while (isAttributeNameChar(at())) {
            skipWhile(isAttributeNameChar);
            skipWhile(isSpace);
            if (at() != '=')
                return false;
            skip(1);
            skipWhile(isSpace);
            const char quote = at();
            if (quote != '"' && quote != '\'')
                return false;
            skip(1);
            // Jumping to the matching quote keeps a '>' or '<' inside an attribute value from
            // being read as markup.
            if (!skipPast(std::string_view(&quote, 1)))
                return false;
            skipWhile(isSpace);
        }
        opened = at() == '>';
        if (opened) {
            skip(1);
            return true;
        }
        if (at() != '/' || at(1) != '>')
            return false;
        skip(2);
        return true;
    }

    // After "</": the end tag up to and including ">".
    bool skipEndTag()
    {
        // The name is not compared with the start tag's; for the depth it is enough that one
        // element closes.
        skipWhile(isNameChar);
        skipWhile(isSpace);
        if (at() != '>')
            return false;
        skip(1);
        return true;
    }

private:
    bool skipDoctype()
    {
        while (at() != '>') {
            if (at() == '\0')
                return false;
            if (at() != '[') {
                skip(1);
                continue;
            }
            skip(1);
            // Counts brackets so that a '>' inside the internal subset does not end the
            // declaration. For "[a[b]]" the count goes 1, 2, 1, 0, and the step after the last
            // bracket leaves the cursor behind it.
            for (int brackets = 1; brackets > 0; skip(1)) {
                if (at() == '\0')
                    return false;
                brackets += at() == '[' ? 1 : at() == ']' ? -1 : 0;
            }
        }
        skip(1);
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

bool nestsDeeperThan(std::string_view xml, std::size_t limit)
{
    Scan scan(xml);
    std::size_t depth = 0;
    while (true) {
        // Outside the root only blanks may stand between nodes; inside, text runs to the next '<'.
        if (depth == 0)
            scan.skipWhile(isSpace);
        else
            scan.skipWhile([](char c) { return c != '<' && c != '\0'; });
        if (scan.at() != '<')
            return false;
        scan.skip(1);
        bool ok = true;
        // Without an open element an end tag falls through to the fault branch, which also keeps
        // the unsigned depth from wrapping below zero.
        if (depth > 0 && scan.at() == '/') {
            scan.skip(1);
            ok = scan.skipEndTag();
            --depth;
        } else if (scan.at() == '?') {
            ok = scan.skipPast("?>");
        } else if (scan.at() == '!') {
            ok = scan.skipDeclaration();
        } else if (isNameChar(scan.at())) {
            bool opened = false;
            ok = scan.skipStartTag(opened);
            // An empty element such as <c/> adds no level. With a limit of 2, <a><b><c> answers
            // true at c, while <a><b><c/> does not.
            if (ok && opened && ++depth > limit)
                return true;
        } else {
            ok = false;
        }
        if (!ok)
            return false;
    }
}

} // namespace oska::print2
