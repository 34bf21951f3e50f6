/*
 * Shows a PDF name written by the plug-in as UTF-8. The configured path is cut into the fixed
 * pieces around the ticket, the ticket's length follows from the sizes, and a rebuilt name
 * confirms the match. Then only the ticket is converted; a name that does not match is converted
 * whole.
 */
#include "tools/oskahost/PdfName.h"

#include <iconv.h>

#include <vector>

#include "util/FilePath.h"
#include "util/platform/Iconv.h"

namespace oska::oskahost {

namespace {

constexpr const char* REPLACEMENT = "\xEF\xBF\xBD";
constexpr const char* TICKET_MARK = "%t";

std::string fromWindows1252(const std::string& text)
{
    const util::platform::Iconv cd = util::platform::openIconv("UTF-8", util::platform::kWindows1252);
    std::string result;
    // Converting byte by byte confines a failure to one replacement character. If the converter
    // could not be opened, each byte becomes one, plain ASCII included.
    for (char byte : text) {
        char out[4];
        char* in = &byte;
        char* to = out;
        std::size_t inLeft = 1, outLeft = sizeof out;
        if (cd && ::iconv(static_cast<iconv_t>(cd.get()), &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1))
            result.append(out, to);
        else
            result += REPLACEMENT;
    }
    return result;
}

// What the plug-in keeps of the configured path around the ticket: the text between the
// ticket marks, else the path up to the stem (with "_") and the extension.
std::vector<std::string> piecesAroundTheTicket(const util::FilePath& pfad)
{
    const std::string& text = pfad.str();
    std::vector<std::string> pieces;
    if (text.find(TICKET_MARK) != std::string::npos) {
        std::size_t from = 0;
        // "a%tb%t.pdf" gives "a", "b" and ".pdf". There is one piece more than there are marks, so
        // ticketBetween, which divides by that difference, never divides by zero.
        for (std::size_t at; (at = text.find(TICKET_MARK, from)) != std::string::npos; from = at + 2)
            pieces.push_back(text.substr(from, at - from));
        pieces.push_back(text.substr(from));
        return pieces;
    }
    util::FilePath verzeichnis, stamm, endung;
    pfad.split(verzeichnis, stamm, endung);
    return {(verzeichnis / (stamm.str() + "_")).str(), endung.str()};
}

// The ticket when `written` is the pieces with one ticket between each two of them.
bool ticketBetween(const std::string& written, const std::vector<std::string>& pieces, std::string& ticket)
{
    std::size_t fixed = 0;
    for (const std::string& p : pieces)
        fixed += p.size();
    const std::size_t tickets = pieces.size() - 1;
    // The size test comes first because the unsigned subtraction would wrap. With pieces "a_" and
    // ".pdf", the name "a_123.pdf" leaves 9 - 6 = 3 bytes for one ticket.
    if (written.size() < fixed || (written.size() - fixed) % tickets != 0)
        return false;
    const std::size_t length = (written.size() - fixed) / tickets;
    ticket = written.substr(pieces[0].size(), length);
    std::string built = pieces[0];
    for (std::size_t i = 1; i < pieces.size(); ++i)
        built += ticket + pieces[i];
    // Fitting lengths prove nothing yet; the comparison also demands that the pieces match and
    // that each ticket is the same.
    return built == written;
}

} // namespace

std::string pdfNameAsUtf8(const std::string& written, const std::string& configured)
{
    const util::FilePath pfad(configured);
    if (written == pfad.str())
        return written;
    const std::vector<std::string> pieces = piecesAroundTheTicket(pfad);
    std::string ticket;
    if (!ticketBetween(written, pieces, ticket))
        return fromWindows1252(written);
    // The pieces are UTF-8 already; converting them too would turn "ä" into "Ã¤".
    const std::string shown = fromWindows1252(ticket);
    std::string text = pieces[0];
    for (std::size_t i = 1; i < pieces.size(); ++i)
        text += shown + pieces[i];
    return text;
}

} // namespace oska::oskahost
