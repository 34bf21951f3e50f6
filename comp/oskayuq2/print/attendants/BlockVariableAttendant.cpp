/*
 * Replaces the markers in block texts with payload values and container indices. processContext
 * only queues contexts whose text holds a marker, since it gets no format state; the next
 * beginDataField with a local scope works the queue off and writes the new text back into each
 * context. The indices come from the local variables "feld.index.N" and "feld.kennung", names
 * under which PropertyPublisherAttendant publishes in its mapping mode, so they must be set before
 * this attendant sees the field.
 */
#include "comp/oskayuq2/print/attendants/BlockVariableAttendant.h"

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/payload/YUQIdentifier.h"
#include "host/print/iface/FormatFixationExternalClass.h"
#include "util/TextConversions.h"
#include "util/utf8str/Utf8Search.h"
#include "util/PathLevels.h"

namespace oska::print2 {

using yuq2::logLine;
using yuq2::logText;

namespace {

// Only tells whether a text holds a marker of either kind; the two patterns below also capture the
// name, as group 1.
const char* const ERKENNUNG = "(?:\\$[^{.\\$]+.Wert\\$|\\$#[^{.\\$]+\\$)";
const char* const WERT_MUSTER = "\\$([^{.\\$]+)\\.Wert\\$";
const char* const INDEX_MUSTER = "\\$#([^{.\\$]+)\\$";
const std::string BLOCK_TEXT = "block.text";

const std::string& indexPrefix()
{
    static const std::string prefix("feld.index.");
    return prefix;
}

// Depth 0 reads "feld.index.0"; a variable that is not set counts as index 1.
int32_t index(const FormatStateVariables& lokal, std::size_t tiefe)
{
    int32_t wert = 1;
    if (!lokal.getIntVariable(indexPrefix() + oska::util::toString(static_cast<unsigned int>(tiefe)), wert))
        return 1;
    return wert;
}

// Walks the markers of one pattern through a text, each marker once: the search
// goes on behind every replacement, so a replacement that holds a marker is left as it is.
class Ersetzung {
public:
    // Keeps references to the pattern and the text, so both must outlive this object; rest_ is a
    // copy, which lets text_ be rewritten during the search.
    Ersetzung(const oska::util::Regex& muster, std::string& text) : muster_(muster), text_(text), rest_(text) {}

    // The name of the next marker; false when none is left.
    bool naechste(std::string& name)
    {
        oska::util::RegexIterator it(muster_, rest_);
        if (!it.first())
            return false;
        name = it.group(1);
        vorher_ = it.prefix();
        nachher_ = it.suffix();
        return true;
    }

    void ersetze(const std::string& durch)
    {
        // For "A $X.Wert$ B" and the replacement "7", erledigt_ becomes "A 7", rest_ becomes " B"
        // and the text reads "A 7 B". Needs a preceding naechste() that returned true, which sets
        // vorher_ and nachher_.
        erledigt_ += vorher_ + durch;
        rest_ = nachher_;
        text_ = erledigt_ + rest_ + anhang_;
    }

    void haengeAn(const std::string& text)
    {
        // The addition is kept apart from rest_, so it lands at the very end of the text and is
        // not searched for markers.
        anhang_ += text;
        text_ = erledigt_ + rest_ + anhang_;
    }

private:
    const oska::util::Regex& muster_;
    std::string& text_;
    std::string rest_;
    std::string erledigt_;
    std::string vorher_;
    std::string nachher_;
    std::string anhang_;
};

} // namespace

BlockVariableAttendant::BlockVariableAttendant()
    : erkennung_(std::make_unique<oska::util::Regex>(ERKENNUNG, true)),
      wertMuster_(std::make_unique<oska::util::Regex>(WERT_MUSTER, true)),
      indexMuster_(std::make_unique<oska::util::Regex>(INDEX_MUSTER, true))
{
}

BlockVariableAttendant::~BlockVariableAttendant() = default;

void BlockVariableAttendant::processContext(const void*, BaseIntrusivePtr<FormatContext> context)
{
    std::string text;
    if (!context || !context->getStringVariable(BLOCK_TEXT, text) || text.empty())
        return;
    oska::util::RegexIterator it(*erkennung_, text);
    if (it.first())
        offen_.push_back(context);
}

void BlockVariableAttendant::beginDataField(FormatState* state, const void*, BaseIntrusivePtr<DataField>)
{
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (!state || !state->getScopeVariables(lokal, FormatState::SCOPE_LOCAL)) {
        logLine(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
        return;
    }
    while (!offen_.empty()) {
        // Contexts are taken from the back, the latest first, and leave the queue before they are
        // filled, so each queued entry is used once.
        const BaseIntrusivePtr<FormatContext> context = offen_.back();
        offen_.pop_back();
        BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
        if (!findDataSetService(state, service) || !service->getPrintDaten()) {
            logLine(4, "Es kann kein Steuerfallobjekt im BasicIteratorAttendant ermittelt werden.");
            return;
        }
        fuelle(*state, *lokal, *service->getPrintDaten(), *context);
    }
}

void BlockVariableAttendant::fuelle(FormatState&, FormatStateVariables& lokal, plugin2::iface::IPrintDaten& daten,
                                    FormatContext& context) const
{
    std::string text;
    context.getStringVariable(BLOCK_TEXT, text);
    // Values go first: the index pass searches the whole text again and so also sees index markers
    // that came in with a value.
    ersetzeWerte(lokal, daten, context, text);
    ersetzeIndizes(lokal, context, text);
}

void BlockVariableAttendant::ersetzeWerte(FormatStateVariables& lokal, plugin2::iface::IPrintDaten& daten,
                                          FormatContext& context, std::string& text) const
{
    Ersetzung ersetzung(*wertMuster_, text);
    std::string name;
    while (ersetzung.naechste(name)) {
        std::string pfad = name;
        // A name with a leading slash is a full path; another one is relative and gets the
        // context's "kontext" in front.
        if (!oska::util::utf8str::startsWith(name, "/")) {
            std::string kontext;
            if (!context.getStringVariable("kontext", kontext))
                logText(4, "Kein Kontext für Variablenersetzung im Blocktext vorhanden! (", name, ")");
            pfad = kontext + "/" + name;
        }
        // The key needs one index per path level. With 3 levels the list is "feld.index.0",
        // "feld.index.1" and a fixed 1 for the last level; with one level it is just {1}.
        const std::size_t n = std::max<std::size_t>(1, oska::util::pathLevels(pfad));
        std::vector<int32_t> indizes;
        for (std::size_t d = 0; d + 1 < n; ++d)
            indizes.push_back(index(lokal, d));
        indizes.push_back(1);
        const yuq2::YUQIdentifier id(pfad, indizes);
        const std::string anzeige = daten.getOberflaechenwert(pfad, daten.getWert(&id));
        if (anzeige.empty()) {
            logText(4, "Kein Wert für Variablenersetzung im Blocktext vorhanden! (", pfad, ")");
            // Ends the whole pass: this marker and those behind it stay in the text, while earlier
            // replacements are already stored in the context.
            break;
        }
        ersetzung.ersetze(anzeige);
        // For this name the displayed value also serves as the last path part of a second lookup.
        // A hit is added in parentheses at the end of the text, not next to the marker.
        if (name == "Beteiligter") {
            const yuq2::YUQIdentifier partner("/_Beteiligter_/" + anzeige, std::vector<int32_t>{1, 1});
            const std::string partnerText = daten.getWert(&partner);
            if (!partnerText.empty())
                ersetzung.haengeAn(" (" + partnerText + ")");
        }
        context.setStringVariable(BLOCK_TEXT, text);
    }
}

void BlockVariableAttendant::ersetzeIndizes(FormatStateVariables& lokal, FormatContext& context,
                                            std::string& text) const
{
    Ersetzung ersetzung(*indexMuster_, text);
    std::string container;
    while (ersetzung.naechste(container)) {
        std::string kennung;
        lokal.getStringVariable("feld.kennung", kennung);
        // Indices describe the current field, so they fit the marker only if the field's path
        // begins with the container's path; otherwise the pass ends and the marker stays.
        if (!oska::util::utf8str::startsWith(kennung, container)) {
            logText(4, "Indexkontext im Feld passt nicht zum Blockkontext (", container, ")");
            break;
        }
        const std::size_t n = oska::util::pathLevels(container);
        // The container's own index sits at its last level: with 2 levels "feld.index.1" is read.
        // The test for zero keeps the unsigned subtraction from wrapping.
        ersetzung.ersetze(oska::util::toString(index(lokal, n ? n - 1 : 0)));
        context.setStringVariable(BLOCK_TEXT, text);
    }
}

} // namespace oska::print2
