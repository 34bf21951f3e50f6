#include "util/xml/XmlAttributeBound.h"

#include "util/utf8str/Utf8Boundary.h"
#include "util/xml/XmlChars.h"

#include <string_view>

namespace oska::util::xml {

namespace {

// How much of a long name the message shows.
constexpr std::size_t kShownNameBytes = 64;

// Where the construct that opens at `at` ends, behind its closing text, or the document's end.
std::size_t behind(std::string_view text, std::size_t at, std::string_view open, std::string_view close)
{
    const std::size_t end = text.find(close, at + open.size());
    return end == std::string_view::npos ? text.size() : end + close.size();
}

} // namespace

std::optional<XmlCrowdedTag> findCrowdedStartTag(const char* document, std::size_t length, std::size_t maximum)
{
    const std::string_view text(document, length);
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        if (rest.rfind("<!--", 0) == 0) {
            at = behind(text, at, "<!--", "-->");
        } else if (rest.rfind("<![CDATA[", 0) == 0) {
            at = behind(text, at, "<![CDATA[", "]]>");
        } else if (rest.rfind("<?", 0) == 0) {
            at = behind(text, at, "<?", "?>");
        } else if (rest.size() < 2 || rest[1] == '/' || rest[1] == '!') {
            ++at;
        } else {
            // A start tag: each attribute has one '=' outside the quoted values.
            std::size_t i = at + 1;
            while (i < length && !endsTagName(text[i]))
                ++i;
            const std::string_view name = text.substr(at + 1, i - at - 1);
            std::size_t attributes = 0;
            for (; i < length && text[i] != '>' && text[i] != '<'; ++i) {
                if (text[i] == '"' || text[i] == '\'') {
                    const std::size_t close = text.find(text[i], i + 1);
                    if (close == std::string_view::npos)
                        return std::nullopt;
                    i = close;
                } else if (text[i] == '=' && ++attributes > maximum) {
                    std::size_t start = i;
                    while (start > at && isXmlSpace(text[start - 1]))
                        --start;
                    while (start > at && !endsTagName(text[start - 1]))
                        --start;
                    return XmlCrowdedTag{std::string(name), start};
                }
            }
            at = i;
        }
    }
    return std::nullopt;
}

std::string describe(const XmlCrowdedTag& tag, std::size_t maximum)
{
    std::string name = tag.name;
    if (name.size() > kShownNameBytes)
        name = name.substr(0, utf8str::sequenceBoundaryAtOrBefore(name, kShownNameBytes)) + "...";
    return "Das Element " + name + " hat mehr als " + std::to_string(maximum) +
           " Attribute (Namensraumdeklarationen mitgezaehlt); mehr liest der Leser an keinem Element";
}

} // namespace oska::util::xml
