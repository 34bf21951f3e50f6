/*
 * Converts UTF-8 text to Windows-1252 and puts an underscore in place of each character that the
 * code page lacks. Pure ASCII is returned at once, since both encodings agree on it. Other text is
 * first checked as UTF-8 and then fed to iconv, which is restarted after each character it
 * rejects. When conversion fails as a whole, the caller gets the original text back; this and any
 * replacement show up only in the log, not in the return value.
 */
#include "comp/oskayuq2/adapters/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "util/platform/CodePageConversion.h"
#include "util/platform/Iconv.h"
#include "util/utf8str/Utf8Sequence.h"

namespace oska::yuq2 {

namespace {

constexpr const char* CODEPAGE_NAME = "ANSI";

// False when the text cannot be converted at all.
bool konvertiere(const std::string& text, std::string& ergebnis, bool& ersetzt)
{
    // The UTF-16 result is discarded; the call only proves that the input is well formed. Without
    // it, EILSEQ below could also mean broken bytes.
    std::u16string pruefung;
    if (util::platform::utf8ToUtf16(text, pruefung) != 0)
        return false;
    const util::platform::Iconv offen = util::platform::openIconv(util::platform::kWindows1252, "UTF-8");
    if (!offen)
        return false;
    const auto cd = static_cast<iconv_t>(offen.get());

    std::string eingabe = text;
    char* ein = eingabe.data();
    std::size_t einRest = eingabe.size();
    // Large enough, as each character takes one byte in the code page and at least one in UTF-8.
    std::string ausgabe(text.size() * 2 + 1, '\0');
    char* aus = ausgabe.data();
    std::size_t ausRest = ausgabe.size();
    while (einRest > 0) {
        // On a rejected character iconv leaves the pointers and remaining counts at that
        // character, so the loop can go on from there. For "Łódź", 7 bytes, it stops at the first
        // and last letters and the result is 4 bytes long.
        if (::iconv(cd, &ein, &einRest, &aus, &ausRest) != static_cast<std::size_t>(-1))
            break;
        if (errno != EILSEQ || ausRest == 0)
            return false;
        // The input is valid UTF-8, so this character is one the code page lacks.
        const auto* zeichen = reinterpret_cast<const unsigned char*>(ein);
        const long laenge = util::utf8str::wellFormedSequenceAt(zeichen, einRest, 0);
        // The step is at least 1, so the loop always moves forward.
        const std::size_t n = laenge > 0 ? static_cast<std::size_t>(laenge) : 1;
        ein += n;
        einRest -= n;
        *aus++ = '_';
        --ausRest;
        ersetzt = true;
    }
    ausgabe.resize(ausgabe.size() - ausRest);
    // Assigned only on success, so a failed call leaves ergebnis untouched.
    ergebnis = std::move(ausgabe);
    return true;
}

} // namespace

bool isAscii(const std::string& text)
{
    return std::none_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
}

std::string convertUtf8ToAnsi(const std::string& text)
{
    if (isAscii(text))
        return text;
    std::string ergebnis;
    bool ersetzt = false;
    if (!konvertiere(text, ergebnis, ersetzt)) {
        logText(3, "Konvertierung von UTF-8 in die aktuelle ", CODEPAGE_NAME,
                "-Codepage fehlgeschlagen: Es wird der Originalstring beibehalten");
        return text;
    }
    if (ersetzt)
        logText(3, "Problem bei der Konvertierung von UTF-8 in die aktuelle ", CODEPAGE_NAME,
                "-Codepage: Mindestens ein Zeichen konnte nicht konvertiert werden und wurde durch einen "
                "Unterstrich ersetzt");
    return ergebnis;
}

} // namespace oska::yuq2
