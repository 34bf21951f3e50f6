/*
 * Parses the envelope once with a fixed set of XPath queries and turns the blocks of the first
 * DatenTeil into one list for the request. When a tax-XML reader is given, a NutzdatenVorleser
 * offers it the payload elements during that parse. The loop over the blocks then either takes
 * such a finished read over or parses the element's text itself, and both ways end in liesInBlock,
 * so targets, warnings and exceptions are handled alike. The request receives the list only after
 * the last block succeeded.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/payload/NutzdatenIO.h"
#include "comp/oskayuq2/payload/NutzdatenVorleser.h"
#include "comp/oskayuq2/base/StatusCodes.h"
#include "comp/oskayuq2/payload/YUQErklDaten.h"
#include "comp/oskayuq2/adapters/YuqLoggerAdapter.h"
#include "host/iface/FactoryLookup.h"
#include "rules-runtime/meta/xml/SorvikRulesException.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlStandaloneElement.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;
namespace iface = plugin2::iface;
using util::xml::XPathQuery;
using util::xml::XmlResultSet;

namespace {

// The absolute paths serve twice: they build the queries and later look up the results, so query
// and lookup must go on using the same constant.
const char* const BLOCK_PFAD = "/Sorvik[1]/DatenTeil[1]/Nutzdatenblock";
const char* const NUTZDATEN_PFAD = "/Sorvik[1]/DatenTeil[1]/Nutzdatenblock/Nutzdaten";
const char* const DATENTEIL_PFAD = "/Sorvik[1]/DatenTeil[1]";
// Relative to NutzdatenHeader. setzeHeader asks for its values with the same spellings, so a path
// changed here has to change there too.
const char* const HEADER_PFADE[] = {"@version",
                                    "NutzdatenTicket[1]",
                                    "Empfaenger[1]",
                                    "Empfaenger[1]/@id",
                                    "Hersteller[1]/ProduktName[1]",
                                    "Hersteller[1]/ProduktVersion[1]",
                                    "DatenLieferant[1]",
                                    "Zusatz/Info"};

XPathQuery anfrage(const char* pfad) { return XPathQuery(pfad, XPathQuery::kUnlimited); }

// The reporter of the host, deleted on every path.
std::unique_ptr<iface::IProgressReporter> progressReporter(iface::IHostContext* context)
{
    // May come back null, which is why the callers test the pointer before they report progress.
    return std::unique_ptr<iface::IProgressReporter>(
        iface::makeHostObject<iface::IProgressReporter>(iface::FACTORY_PROGRESS, context));
}

// Only the first header of a block counts. A block without one keeps the header values it already
// has, and no error is raised.
void setzeHeader(YUQDaten& block, const XmlResultSet& bloecke)
{
    std::vector<XmlResultSet> header = bloecke.getSubResults("NutzdatenHeader");
    if (header.empty())
        return;
    const XmlResultSet& h = header.front();
    block.setNutzdatenTicket(h.getValue("NutzdatenTicket[1]"));
    block.setVersion(h.getValue("@version"));
    block.setEmpfaenger(h.getValue("Empfaenger[1]"));
    block.setEmpfaengerId(h.getValue("Empfaenger[1]/@id"));
    block.setProduktName(h.getValue("Hersteller[1]/ProduktName[1]"));
    block.setProduktVersion(h.getValue("Hersteller[1]/ProduktVersion[1]"));
    block.setDatenLieferant(h.getValue("DatenLieferant[1]"));
    // The path carries no index, so several Info elements are added one after the other in the
    // order of the result.
    for (const std::string& info : h.getValues("Zusatz/Info"))
        block.addZusatzInfo(info);
}

} // namespace

// The header query hangs below the block query, and its fields below the header, so that a value
// found stays tied to its own block instead of landing in one flat list for the whole envelope.
XPathQuery envelopeQueries()
{
    XPathQuery header = anfrage("NutzdatenHeader");
    for (const char* pfad : HEADER_PFADE)
        header.addChild(anfrage(pfad));
    XPathQuery block = anfrage(BLOCK_PFAD);
    block.addChild(header);
    block.addChild(anfrage("Nutzdaten"));
    XPathQuery root;
    root.addChild(block);
    // Asked for its position in the source: readNutzdaten looks up the range of this path and
    // passes it to the request.
    root.addChild(anfrage(DATENTEIL_PFAD));
    return root;
}

// Works in a fixed order: parse the envelope, record the range of the DatenTeil, then fill block
// after block. The first failing block ends the call with its code, and the list built so far is
// destroyed with its unique_ptr.
int32_t readNutzdaten(iface::IHostContext* context, iface::IProcessingRequest& request, const rt::IXMLReader* reader,
                      const NutzdatenTiefen& tiefen)
{
    MethodTrace trace(2, "oska::yuq2::readNutzdaten");
    const XPathQuery queries = envelopeQueries();
    logLine(2, "Lese DatenTeil...");
    // Must stay unchanged until the loop is done: the offset of the DatenTeil, the element starts
    // and the keys of the read-ahead blocks are all addresses within this text.
    const std::string& text = request.getNutzdatenText();
    util::xml::XmlReaderContext envelope;
    envelope.maxDepth = tiefen.envelope;
    // The payload elements go to the tax-XML reader while the envelope is parsed.
    std::unique_ptr<NutzdatenVorleser> vorleser;
    // Without a reader the envelope is still parsed and checked; the missing reader is reported in
    // the loop, after the checks of the block's Nutzdaten element.
    if (reader) {
        vorleser = std::make_unique<NutzdatenVorleser>(context, *reader, tiefen.nutzdaten);
        // The context keeps a raw pointer, so the Vorleser has to outlive the parse. It is needed
        // after that as well, because the loop fetches its blocks from it.
        envelope.subtreeSink = vorleser.get();
        envelope.subtreePath = NUTZDATEN_PFAD;
    }
    const XmlResultSet result = util::xml::XmlReader::read(text.data(), text.size(), queries, "", &envelope, "UTF-8");
    if (result.hasError()) {
        logText(4, "Fehler beim Lesen der XML-Daten: ", result.getErrorMessage());
        return status::XML_LESEFEHLER;
    }
    const char* datenTeil = nullptr;
    std::size_t datenTeilLaenge = 0;
    if (!result.getSourceRange(DATENTEIL_PFAD, datenTeil, datenTeilLaenge)) {
        logLine(4, "Keinen DatenTeil in den XML-Daten gefunden");
        return status::KEIN_DATENTEIL;
    }
    // Stored as an offset, not as a pointer: a DatenTeil that begins 120 bytes into the text is
    // recorded as 120. This happens before the blocks are read, so the range stays set even if one
    // of them fails.
    request.setDatenTeilBereich(static_cast<std::size_t>(datenTeil - text.data()), datenTeilLaenge);

    const std::vector<XmlResultSet> bloecke = result.getSubResults(BLOCK_PFAD);
    if (bloecke.empty()) {
        logLine(4, "Kein Nutzdatenblock in den XML-Daten gefunden");
        return status::XML_LESEFEHLER;
    }
    std::unique_ptr<iface::IProgressReporter> progress = progressReporter(context);
    std::unique_ptr<YUQNutzdatenListe> liste = YUQNutzdatenListe::create();
    liste->setXmlVersion(result.version());
    const auto n = static_cast<uint32_t>(bloecke.size());
    try {
        for (uint32_t i = 0; i < n; ++i) {
            const XmlResultSet& b = bloecke[i];
            // Checked before the range is taken, since the code below looks only at the first
            // Nutzdaten element and would pass over a second one.
            if (b.getCount("Nutzdaten") > 1) {
                logText(4, "Mehrere Nutzdaten-Elemente innerhalb des ", i + 1, ". Nutzdatenblocks gefunden");
                return status::MEHRERE_NUTZDATEN;
            }
            const char* start = nullptr;
            std::size_t laenge = 0;
            const bool mitNutzdaten = b.getElementRange(b.indexOf("Nutzdaten"), 0, start, laenge);
            // The start address is the key under which the Vorleser filed the block. Null means
            // that no read was started there or that it was abandoned, and the text is then parsed
            // below.
            std::unique_ptr<VorgelesenerBlock> vorgelesen = mitNutzdaten && vorleser ? vorleser->nimm(start) : nullptr;
            // A read-ahead block has to be used itself, not a new one, because the targets of its
            // read already point to it.
            std::unique_ptr<YUQEErklDaten> block =
                vorgelesen ? std::move(vorgelesen->block) : std::make_unique<YUQEErklDaten>();
            setzeHeader(*block, b);
            if (!mitNutzdaten) {
                logText(4, "Kein Nutzdaten-Element innerhalb des ", i + 1, ". Nutzdatenblock gefunden");
                return status::XML_LESEFEHLER;
            }
            // With three blocks the calls report 0, 1 and 2 of 3; the closing 3 of 3 follows after
            // the loop.
            if (progress)
                progress->meldeFortschritt(10, i, n);
            if (!reader) {
                logLine(4, "Kein YUQ-Reader vorhanden");
                return status::KEIN_READER;
            }
            logLine(2, "Lese mit YUQ-XML Reader");
            // A prefix bound above the payload element travels with its text, and so does the envelope's version.
            const std::optional<std::string> allein =
                vorgelesen ? std::nullopt
                           : util::xml::standaloneElementText(start, laenge, b.getInheritedNamespaces("Nutzdaten")[0],
                                                              envelope.textForm.version);
            // The adapted text belongs to `allein`, which lives until the end of this pass and so
            // outlasts readXml. Without it, start and length keep pointing into the envelope.
            if (allein) {
                start = allein->data();
                laenge = allein->size();
            }
            const int32_t code = vorgelesen ? uebernimmXml(i + 1, *block, *vorgelesen)
                                            : readXml(context, start, laenge, i + 1, *reader, *block, tiefen.nutzdaten);
            if (code != status::OK)
                return code;
            liste->add(std::move(block));
        }
    } catch (const XmlResultSet::ParseException& e) {
        logText(4, "Fehler beim Einlesen des XML-Daten: ", e.what(), e.xpath);
        return status::XML_LESEFEHLER;
    }
    // Ownership passes to the request here. Releasing earlier would leak the list on one of the
    // error returns above.
    request.setNutzdaten(liste.release());
    if (progress)
        progress->meldeFortschritt(10, n, n);
    return status::OK;
}

namespace {

// The end of every block's read, whoever parsed its payload: the targets into the
// block, the reader's warnings into the log.
int32_t liesInBlock(std::size_t blockNummer, YUQDaten& block, const std::function<Lesestand&()>& lies)
{
    MethodTrace trace(1, "oska::yuq2::readXml");
    logText(1, "nutzdatenIdx=", blockNummer);
    try {
        // Parses now or finishes a read begun earlier, depending on the caller. It runs inside the
        // try so that its exceptions become status codes on both ways.
        Lesestand& stand = lies();
        block.setKuvoDaten(stand.kuvo);
        // The alias values are kept only by a block that is a YUQErklDaten; for another kind they
        // are dropped without a message.
        if (auto* erkl = dynamic_cast<YUQErklDaten*>(&block)) {
            std::unique_ptr<rt::IDatenIterator> it(stand.aliase.createIterator());
            for (; it->hasNext(); it->next())
                erkl->addPrivateKennnummer(*it->getIdentifier(), it->getWert());
        }
        block.setSteuerungWert3(stand.steuerung.getDritterWert());
        logLine(1, "Ende einlesen XML.");
        block.setSteuerungText2(stand.steuerung.getText2());
        block.setSteuerungText1(stand.steuerung.getText1());

        // A single warning is enough to refuse the block, although its targets have been copied by
        // now. They are logged first, so the cause can be found.
        if (!stand.warnungen.empty()) {
            logText(4, "Das Einlesen durch den YUQ-Reader hat ", stand.warnungen.size(), " Fehler geliefert: ");
            for (const auto& [key, meldung] : stand.warnungen)
                logText(4, "Einlesefehler: Code ", key, "; Text \"", meldung, "\"");
            return status::XML_LESEFEHLER;
        }
        return status::OK;
    } catch (const rt::XMLException& e) {
        logText(4, "XMLException aufgetreten, Nachricht: ", e.what());
        return status::XML_LESEFEHLER;
    } catch (const std::bad_alloc&) {
        // Lack of memory is not reported as a reading error; it also passes the handler in
        // readNutzdaten, which takes only ParseException.
        throw;
    } catch (const std::runtime_error& e) {
        logText(4, "Laufzeitfehler aufgetreten, Nachricht: ", e.what());
        return status::LAUFZEITFEHLER;
    }
}

} // namespace

int32_t readXml(iface::IHostContext* context, const char* start, std::size_t length, std::size_t blockNummer,
                const rt::IXMLReader& reader, YUQDaten& block, std::size_t maxTiefe)
{
    // Declared outside the lambda because liesInBlock goes on using the returned reference after
    // the lambda has ended.
    std::unique_ptr<Lesestand> stand;
    return liesInBlock(blockNummer, block, [&]() -> Lesestand& {
        stand = std::make_unique<Lesestand>(context, block, maxTiefe, false);
        logLine(1, "Beginne einlesen XML...");
        // The block's text is read where the envelope holds it; no copy per block.
        reader.read(std::string_view(start, length), stand->ziele, stand->logger, stand->warnungen);
        return *stand;
    });
}

int32_t uebernimmXml(std::size_t blockNummer, YUQDaten& block, VorgelesenerBlock& vorgelesen)
{
    return liesInBlock(blockNummer, block, [&]() -> Lesestand& {
        logLine(1, "Beginne einlesen XML...");
        // Released before the read is finished, so the held-back lines come after the start
        // message and before whatever beende logs.
        vorgelesen.stand->logger.gibFrei();
        vorgelesen.lesung->beende();
        return *vorgelesen.stand;
    });
}

} // namespace oska::yuq2
