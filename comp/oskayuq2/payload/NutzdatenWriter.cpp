/*
 * Writes the payload blocks back as XML fragments, one after the other into a single string.
 * writeNutzdaten empties the string, fetches the form's XML writer from the metadata and calls
 * writeNutzdatenblock per block. That method writes the frame and the header itself and leaves the
 * content of Nutzdaten to the form's writer. The first failure ends the run with its code.
 */
#include <boost/any.hpp>

#include <memory>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/payload/NutzdatenIO.h"
#include "comp/oskayuq2/base/StatusCodes.h"
#include "comp/oskayuq2/adapters/YuqLoggerAdapter.h"
#include "host/iface/FactoryLookup.h"
#include "rules-runtime/meta/xml/SorvikRulesException.h"
#include "util/MessageText.h"
#include "util/XmlStreamWriter.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;
namespace iface = plugin2::iface;
using util::xml::XmlStreamWriter;

namespace {

template <class T>
const T* objektUnter(const rt::IMetaDatenartVZApp& meta, const char* key)
{
    try {
        // The value form of any_cast throws if another type is stored. The handler turns that into
        // null, so callers see a missing entry and a wrongly typed one alike.
        const boost::any& v = meta.getWert(key);
        return v.empty() ? nullptr : boost::any_cast<const T*>(v);
    } catch (const boost::bad_any_cast&) {
        return nullptr;
    }
}

} // namespace

const rt::IXMLWriter* getXmlWriter(const rt::IMetaDatenartVZApp& meta)
{
    return objektUnter<rt::IXMLWriter>(meta, "XMLWriter");
}

const rt::IXMLReader* getXmlReader(const rt::IMetaDatenartVZApp& meta)
{
    return objektUnter<rt::IXMLReader>(meta, "XMLReader");
}

// Version, ticket and recipient are written even when empty, whereas the manufacturer, the
// supplier and the additional infos are left out if they have no content.
void writeNutzdatenHeader(const YUQDaten& block, XmlStreamWriter& w)
{
    const std::string& ns = nutzdatenHeaderNamespace();
    w.writeStartElement(ns, "NutzdatenHeader");
    w.writeAttribute("version", block.getVersion());
    w.writeTextElement(ns, "NutzdatenTicket", block.getNutzdatenTicket());
    w.writeStartElement(ns, "Empfaenger");
    w.writeAttribute("id", block.getEmpfaengerId());
    w.writeCharacters(block.getEmpfaenger());
    w.writeEndElement();
    // One of the two values is enough for the enclosing element: with a product name but no
    // version, Hersteller holds just ProduktName.
    if (!block.getProduktName().empty() || !block.getProduktVersion().empty()) {
        w.writeStartElement(ns, "Hersteller");
        w.writeTextElementIfNotEmpty(ns, "ProduktName", block.getProduktName());
        w.writeTextElementIfNotEmpty(ns, "ProduktVersion", block.getProduktVersion());
        w.writeEndElement();
    }
    w.writeTextElementIfNotEmpty(ns, "DatenLieferant", block.getDatenLieferant());
    // The test keeps an empty Zusatz element out of the header.
    if (!block.getZusatzInfos().empty()) {
        w.writeStartElement(ns, "Zusatz");
        for (const std::string& info : block.getZusatzInfos())
            w.writeTextElement(ns, "Info", info);
        w.writeEndElement();
    }
    w.writeEndElement();
}

int32_t writeNutzdatenblock(iface::IHostContext* context, const rt::IXMLWriter& writer, const YUQDaten& block,
                            std::string& out, const std::map<std::string, std::string>& zusatz,
                            const rt::XMLWriterModus& modus)
{
    XmlStreamWriter w(&out, "UTF-8", true);
    w.setXmlVersion(modus.version);
    const std::string& ns = nutzdatenHeaderNamespace();
    w.setDefaultNamespace(ns);
    w.setDefaultNamespaceDeclared(true);
    w.writeStartElement(ns, "Nutzdatenblock");
    writeNutzdatenHeader(block, w);
    w.writeStartElement(ns, "Nutzdaten");
    YuqLoggerAdapter logger(context);
    try {
        // The content goes into a string of its own first, so an exception from the form's writer
        // leaves no partial payload in `out`. It is inserted raw because it is markup already;
        // escaping it again would turn its tags into text.
        std::string inhalt;
        writer.write(inhalt, block, zusatz, &block.getKuvoDaten(), modus, logger);
        w.writeRaw(inhalt);
    } catch (const rt::XMLException& e) {
        logText(4, "Fehler beim Erstellen der Nutzdaten: ", e.getMeldung());
        return status::INTERN;
    } catch (const std::exception& e) {
        // The writer refuses a field that the form does not model (an element that the read
        // took in and the formal check reported): a failed write, not a crash of the host.
        logText(4, "Fehler beim Erstellen der Nutzdaten: ", util::quoteForMessage(e.what(), 2 * util::kMessageQuoteLimit));
        return status::INTERN;
    }
    // Nutzdaten and Nutzdatenblock are still open at this point; ending the document closes them
    // both.
    w.writeEndDocument();
    return status::OK;
}

int32_t writeNutzdaten(iface::IHostContext* context, const rt::IMetaDatenartVZApp& meta,
                       const YUQNutzdatenListe* liste, std::string& out)
{
    // Emptied before the checks, so that a refused list does not leave an earlier result in the
    // caller's string.
    out.clear();
    if (!liste || liste->size() == 0) {
        logLine(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        return status::INKONSISTENT;
    }
    std::unique_ptr<iface::IProgressReporter> progress(
        iface::makeHostObject<iface::IProgressReporter>(iface::FACTORY_PROGRESS, context));
    const rt::IXMLWriter* writer = getXmlWriter(meta);
    if (!writer) {
        logLine(4, "XML-Writer konnte nicht gefunden werden");
        return status::INTERN;
    }
    const auto n = static_cast<uint32_t>(liste->size());
    for (uint32_t i = 0; i < n; ++i) {
        if (progress)
            progress->meldeFortschritt(20, i, n);
        rt::XMLWriterModus modus;
        modus.escape = true;
        // The XML version that readNutzdaten stored in the list from the envelope, so the blocks
        // are written under the same rules for characters as they were read.
        modus.version = liste->getXmlVersion();
        const std::map<std::string, std::string> zusatz;
        // `out` is passed on without being emptied, so the blocks line up in list order. After a
        // failure it can still hold the blocks before the failing one; the caller must go by the
        // code.
        if (int32_t code = writeNutzdatenblock(context, *writer, liste->at(i), out, zusatz, modus); code != status::OK)
            return code;
    }
    if (progress)
        progress->meldeFortschritt(20, n, n);
    return status::OK;
}

} // namespace oska::yuq2
