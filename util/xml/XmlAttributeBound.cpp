/*
 * Finds the first start tag carrying more attributes than allowed, by walking from tag to tag and
 * counting each '=' that stands outside quoted values. The overload for raw bytes settles the text
 * form first and hands over to the scan on XmlTagReading. A hit keeps the name and offsets that
 * describe turns into a message.
 */
#include "util/xml/XmlAttributeBound.h"

#include "util/utf8str/Utf8Boundary.h"

#include <string_view>

namespace oska::util::xml {

namespace {

// How much of a long name the message shows.
constexpr std::size_t kShownNameBytes = 64;

} // namespace

std::optional<XmlCrowdedTag> findCrowdedStartTag(const XmlTagReading& text, std::size_t maximum)
{
    const std::size_t w = text.unitWidth();
    bool root = true;
    for (std::size_t at = text.nextStartTag(text.form().textStart); at != std::string_view::npos;
         at = text.nextStartTag(at)) {
        const std::size_t nameEnd = text.tagNameEnd(at);
        std::size_t attributeStart = text.skipSpace(nameEnd);
        std::size_t attributes = 0;
        std::size_t i = nameEnd;
        for (; i < text.text().size(); i += w) {
            const char c = text.asciiAt(i);
            if (c == '>' || c == '<')
                break;
            // Jumping to the matching quote keeps a '=' or '>' inside a value out of the count. A
            // value that never closes ends the whole search with no result.
            if (c == '"' || c == '\'') {
                i = text.find(c, i + w);
                if (i == std::string_view::npos)
                    return std::nullopt;
                // Kept one attribute ahead: with maximum 1 and <a b="1" c="2">, the second '='
                // reports the offset of c.
                attributeStart = text.skipSpace(i + w);
            } else if (c == '=' && ++attributes > maximum) {
                return XmlCrowdedTag{text.utf8(at + w, nameEnd), at, attributeStart, root};
            }
        }
        root = false;
        at = i;
    }
    return std::nullopt;
}

std::optional<XmlCrowdedTag> findCrowdedStartTag(const char* document, std::size_t length, std::size_t maximum)
{
    const std::string_view text(document, length);
    const std::optional<XmlTextForm> form = textFormOf(text);
    if (!form)
        return std::nullopt;
    return findCrowdedStartTag(XmlTagReading(text, *form), maximum);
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
