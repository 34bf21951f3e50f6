/*
 * Decodes, steps over, encodes and checks UTF-8 sequences of one to three bytes. Lead bytes are
 * told apart by their high bits, and the scanning loops carry a byte position forward until it
 * reaches the text's size. nextCodePoint checks the continuation bytes, while nextCodePointPos and
 * lastCodePointStart go by lead bytes alone, so on ill-formed text they can place a boundary
 * elsewhere.
 */
#include "util/utf8str/Utf8Codec.h"

#include "util/utf8str/AppendCodePoint.h"

namespace oska::util::utf8str {

namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
bool isTwoByteLead(unsigned char b) { return (b & 0xE0) == 0xC0; }
bool isThreeByteLead(unsigned char b) { return (b & 0xF0) == 0xE0; }

unsigned char byteAt(const std::string& text, std::size_t pos)
{
    return static_cast<unsigned char>(text[pos]);
}

} // namespace

CodePoint nextCodePoint(std::size_t& pos, const std::string& text)
{
    if (pos >= text.size()) {
        pos = npos;
        return invalidCodePoint;
    }
    const unsigned char lead = byteAt(text, pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    CodePoint value = 0;
    if (isTwoByteLead(lead)) {
        length = 2;
        value = lead & 0x1F;
    } else if (isThreeByteLead(lead)) {
        length = 3;
        value = lead & 0x0F;
    } else {  // continuation byte, four-byte lead or invalid byte
        ++pos;
        return invalidCodePoint;
    }
    // The last byte of the sequence must lie inside the text: at pos 4 with length 3 in a text of
    // 6 bytes, 4 + 3 - 1 = 6 is out of range. Only the lead byte is skipped, so decoding resumes
    // at the byte after it.
    if (pos + length - 1 >= text.size()) {
        ++pos;
        return invalidCodePoint;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = byteAt(text, pos + i);
        if (!isContinuation(b)) {
            ++pos;
            return invalidCodePoint;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x02, then 0x82, then 0x20AC.
        value = static_cast<CodePoint>((value << 6) + (b & 0x3F));
    }
    pos += length;
    return value;
}

std::size_t nextCodePointPos(std::size_t pos, const std::string& text)
{
    if (pos >= text.size())
        return npos;
    // The result can lie past the end when the text stops inside a sequence, so it has to be
    // clamped before it serves as a cut position.
    const unsigned char lead = byteAt(text, pos);
    if (isTwoByteLead(lead))
        return pos + 2;
    if (isThreeByteLead(lead))
        return pos + 3;
    return pos + 1;
}

std::size_t lastCodePointStart(std::size_t end, const std::string& text)
{
    const std::size_t e = end == npos ? text.size() : end;
    if (e == 0 || text.empty())
        return npos;
    // A last byte below 0x80 is a character by itself. Otherwise a lead byte is looked for two,
    // then three bytes back, and if neither fits, the last byte stands alone.
    if (e < 2 || byteAt(text, e - 1) < 0x80)
        return e - 1;
    if (isTwoByteLead(byteAt(text, e - 2)))
        return e - 2;
    if (e >= 3 && isThreeByteLead(byteAt(text, e - 3)))
        return e - 3;
    return e - 1;
}

void appendUtf8(std::string& out, CodePoint c)
{
    appendCodePoint(out, c);
}

void writeUtf8(std::ostream& out, CodePoint c)
{
    std::string bytes;
    appendUtf8(bytes, c);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::size_t lengthUtf8(const std::string& text)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // One undecodable sequence discards the count so far and switches the measure to bytes.
        if (nextCodePoint(pos, text) == invalidCodePoint)
            return text.size();
        ++count;
    }
    return count;
}

bool isValidUtf8(const std::string& text, std::size_t* errorPos)
{
    if (errorPos)
        *errorPos = npos;
    if (text.empty())
        return true;
    // Counts the continuation bytes still due. For E2 82 AC it goes 2, 1, 0; a value above 0 after
    // the loop means that the text stops inside a sequence.
    int expected = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char b = byteAt(text, i);
        bool ok = true;
        if (expected > 0) {
            ok = isContinuation(b);
            --expected;
        } else if (b >= 0x80) {
            if (isTwoByteLead(b))
                expected = 1;
            else if (isThreeByteLead(b))
                expected = 2;
            else
                ok = false;
        }
        if (!ok) {
            if (errorPos)
                *errorPos = i;
            return false;
        }
    }
    if (errorPos)
        *errorPos = text.size() - 1;
    return expected == 0;
}

bool isDigitChar(char16_t c) { return c >= u'0' && c <= u'9'; }

bool isAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

bool isAsciiLetterOrDigit(char16_t c) { return isAsciiLetter(c) || isDigitChar(c); }

} // namespace oska::util::utf8str
