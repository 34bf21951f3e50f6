#include "util/xml/XmlDeclaration.h"

#include "util/utf8str/CaseMapping.h"
#include "util/utf8str/Utf8Codec.h"
#include "util/utf8str/Utf8Edit.h"
#include "util/xml/XmlChars.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace oska::util::xml {

namespace {

// How the first characters are written: bytes per character, their order and where they begin.
struct CharacterForm {
    std::size_t start = 0;
    std::size_t width = 1;
    bool bigEndian = true;
    bool readable = true; // false for EBCDIC, whose declaration is left to the parser
};

bool startsWith(const unsigned char* bytes, std::size_t length, const char* prefix, std::size_t size)
{
    return length >= size && std::memcmp(bytes, prefix, size) == 0;
}

// By the byte-order mark, else by the bytes of "<" or "<?" in each form (XML 1.0, appendix F).
CharacterForm characterForm(const unsigned char* bytes, std::size_t length)
{
    struct Signature {
        const char* bytes;
        std::size_t size;
        CharacterForm form;
    };
    static const Signature kSignatures[] = {
        {"\x00\x00\xFE\xFF", 4, {4, 4, true}},  {"\xFF\xFE\x00\x00", 4, {4, 4, false}},
        {"\xEF\xBB\xBF", 3, {3, 1, true}},      {"\xFE\xFF", 2, {2, 2, true}},
        {"\xFF\xFE", 2, {2, 2, false}},         {"\x00\x00\x00\x3C", 4, {0, 4, true}},
        {"\x3C\x00\x00\x00", 4, {0, 4, false}}, {"\x00\x3C\x00\x3F", 4, {0, 2, true}},
        {"\x3C\x00\x3F\x00", 4, {0, 2, false}}, {"\x4C\x6F\xA7\x94", 4, {0, 1, true, false}},
    };
    for (const Signature& s : kSignatures)
        if (startsWith(bytes, length, s.bytes, s.size))
            return s.form;
    return CharacterForm();
}

// The declaration's characters up to its first '>', as long as they are ASCII.
std::string declarationText(const unsigned char* bytes, std::size_t length, const CharacterForm& form)
{
    std::string text;
    for (std::size_t at = form.start; at + form.width <= length; at += form.width) {
        unsigned long unit = 0;
        for (std::size_t k = 0; k < form.width; ++k) {
            const unsigned char b = bytes[at + (form.bigEndian ? k : form.width - 1 - k)];
            unit = (unit << 8) | b;
        }
        if (unit == 0 || unit >= 0x80)
            break;
        text += static_cast<char>(unit);
        if (unit == '>' || (text.size() == 5 && text != "<?xml"))
            break;
    }
    return text;
}

// Reads the declaration's pseudo-attributes in the grammar's order, as far as they follow it.
class DeclarationScanner {
public:
    explicit DeclarationScanner(std::string text) : text_(std::move(text)) {}

    void read(XmlDocumentStart& start)
    {
        if (text_.compare(0, 5, "<?xml") != 0)
            return;
        at_ = 5;
        start.version = attribute("version");
        if (start.version)
            start.encoding = attribute("encoding");
    }

private:
    std::optional<std::string> attribute(const char* name)
    {
        const std::size_t from = at_;
        if (skipSpace() == 0 || text_.compare(at_, std::strlen(name), name) != 0)
            return reset(from);
        at_ += std::strlen(name);
        skipSpace();
        if (at_ >= text_.size() || text_[at_] != '=')
            return reset(from);
        ++at_;
        skipSpace();
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\''))
            return reset(from);
        const std::size_t close = text_.find(text_[at_], at_ + 1);
        if (close == std::string::npos)
            return reset(from);
        std::string value = text_.substr(at_ + 1, close - at_ - 1);
        at_ = close + 1;
        return value;
    }
    std::size_t skipSpace()
    {
        const std::size_t from = at_;
        while (at_ < text_.size() && isXmlSpace(text_[at_]))
            ++at_;
        return at_ - from;
    }
    std::optional<std::string> reset(std::size_t at)
    {
        at_ = at;
        return std::nullopt;
    }

    std::string text_;
    std::size_t at_ = 0;
};

// The parser takes any version that begins with "1." for a later 1.x and reads on, so a
// value that runs over the declaration's end into the document passes it. Where a version
// that does so leaves VersionNum ('1.' [0-9]+); none where it keeps to it, or where the
// parser refuses the declaration itself.
std::optional<std::size_t> versionFault(const unsigned char* bytes, std::size_t length, std::size_t at)
{
    const auto skipSpace = [&] {
        const std::size_t from = at;
        while (at < length && isXmlSpace(static_cast<char>(bytes[at])))
            ++at;
        return at - from;
    };
    const auto take = [&](const char* text) {
        const std::size_t size = std::strlen(text);
        if (!startsWith(bytes + at, length - at, text, size))
            return false;
        at += size;
        return true;
    };
    if (!take("<?xml") || skipSpace() == 0 || !take("version"))
        return std::nullopt;
    skipSpace();
    if (!take("="))
        return std::nullopt;
    skipSpace();
    if (at >= length || (bytes[at] != '"' && bytes[at] != '\''))
        return std::nullopt;
    const unsigned char quote = bytes[at++];
    const std::size_t value = at;
    if (!take("1."))
        return std::nullopt;
    while (at < length && utf8str::isDigitChar(bytes[at]))
        ++at;
    const bool closes = std::memchr(bytes + value, quote, length - value) != nullptr;
    if (!closes || (at > value + 2 && at < length && bytes[at] == quote))
        return std::nullopt;
    return at;
}

// The first NEL or LS (in UTF-8) inside a declaration that starts at `at`.
std::optional<std::size_t> declarationLineEnd(const unsigned char* bytes, std::size_t length, std::size_t at)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes), length);
    if (text.compare(at, 5, "<?xml") != 0)
        return std::nullopt;
    const std::size_t end = std::min(text.find("?>", at), length);
    const std::size_t found = std::min(text.find("\xC2\x85", at), text.find("\xE2\x80\xA8", at));
    return found < end ? std::optional<std::size_t>(found) : std::nullopt;
}

} // namespace

XmlDocumentStart readDocumentStart(const char* buffer, std::size_t length)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer);
    const CharacterForm form = characterForm(bytes, length);
    XmlDocumentStart start;
    start.singleByteForm = form.width == 1 && form.readable;
    start.unitWidth = form.width;
    start.bigEndian = form.bigEndian;
    start.markLength = form.start;
    if (form.readable)
        DeclarationScanner(declarationText(bytes, length, form)).read(start);
    if (start.singleByteForm) {
        start.versionFault = versionFault(bytes, length, std::min(form.start, length));
        start.declarationLineEnd = declarationLineEnd(bytes, length, std::min(form.start, length));
    }
    return start;
}

std::string normalizedEncodingName(const std::string& name)
{
    return utf8str::trimString(utf8str::toLowerUtf8(name), utf8str::whitespaceChars);
}

bool isUtf8Name(const std::string& encodingName)
{
    const std::string name = normalizedEncodingName(encodingName);
    return name == "utf-8" || name == "utf8";
}

bool decodesAsUtf8(const XmlDocumentStart& start, const std::string& forcedEncoding)
{
    if (!forcedEncoding.empty())
        return isUtf8Name(forcedEncoding);
    return start.singleByteForm && (!start.encoding || isUtf8Name(*start.encoding));
}

std::size_t utf8TextStart(const XmlDocumentStart& start) { return start.singleByteForm ? start.markLength : 0; }

} // namespace oska::util::xml
