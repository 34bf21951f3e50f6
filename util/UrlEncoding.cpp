/*
 * Turns bytes into percent escapes and back, one byte at a time, so a multi-byte UTF-8 character
 * becomes several escapes.
 */
#include "util/UrlEncoding.h"

#include <stdexcept>

namespace oska::util::utf8str {

namespace {

const std::string& urlEscapeSet() {
    // The '%' has to be in the set, or urlDecode would take a literal percent sign for an escape.
    static const std::string set = "$&+,/:;=?@ #%";
    return set;
}

// Reads up to two characters the way a base-16 stoi does, with its messages.
int parseEscape(const std::string& digits) {
    try {
        return std::stoi(digits, nullptr, 16);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("invalid stoi argument");
    } catch (const std::out_of_range&) {
        throw std::out_of_range("stoi argument out of range");
    }
}

} // namespace

std::string urlEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, because kHex is indexed with the upper four bits: byte 0xC3 gives "%C3".
        auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b <= 0x7F && urlEscapeSet().find(c) == std::string::npos) {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        }
    }
    return out;
}

std::string urlDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            out += text[i++];
            continue;
        }
        // substr stops at the end of the text, so a final '%' yields an empty string, which
        // parseEscape refuses.
        out += static_cast<char>(parseEscape(text.substr(i + 1, 2)) & 0xFF);
        i += 3;
    }
    return out;
}

} // namespace oska::util::utf8str
