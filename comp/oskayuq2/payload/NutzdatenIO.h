#pragma once
// Reading the payload envelope into payload blocks, and writing the blocks back.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "comp/oskayuq2/payload/NutzdatenTiefe.h"
#include "comp/oskayuq2/payload/YUQDaten.h"
#include "host/iface/PluginServices.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/meta/xml/IXMLReader.h"
#include "rules-runtime/meta/xml/IXMLWriter.h"

namespace oska::util::xml {
class XmlStreamWriter;
class XPathQuery;
}

namespace oska::yuq2 {

// Finds the blocks of the envelope, reads each header and lets the tax-XML
// reader fill each block; hands the list to the request. Raises nothing for bad input.
// A document nested deeper than `tiefen` allows is refused as a reading error.
[[nodiscard]] int32_t readNutzdaten(plugin2::iface::IHostContext* context, plugin2::iface::IProcessingRequest& request,
                                    const sorvikrules_52_0::IXMLReader* reader, const NutzdatenTiefen& tiefen);

// Reads the text of one Nutzdaten element into the block.
[[nodiscard]] int32_t readXml(plugin2::iface::IHostContext* context, const char* start, std::size_t length,
                              std::size_t blockNummer, const sorvikrules_52_0::IXMLReader& reader, YUQDaten& block,
                              std::size_t maxTiefe);

// What readNutzdaten asks of the envelope: every block of the first DatenTeil with each value of its
// header and its payload, and the DatenTeil's own range.
util::xml::XPathQuery envelopeQueries();

struct VorgelesenerBlock;
// Takes over the read of a block's payload done while the envelope was parsed, as readXml ends one.
[[nodiscard]] int32_t uebernimmXml(std::size_t blockNummer, YUQDaten& block, VorgelesenerBlock& vorgelesen);

// Writes one Nutzdatenblock element per block into `out` (emptied first).
[[nodiscard]] int32_t writeNutzdaten(plugin2::iface::IHostContext* context,
                                     const sorvikrules_52_0::IMetaDatenartVZApp& meta, const YUQNutzdatenListe* liste,
                                     std::string& out);

const sorvikrules_52_0::IXMLWriter* getXmlWriter(const sorvikrules_52_0::IMetaDatenartVZApp& meta);
const sorvikrules_52_0::IXMLReader* getXmlReader(const sorvikrules_52_0::IMetaDatenartVZApp& meta);

[[nodiscard]] int32_t writeNutzdatenblock(plugin2::iface::IHostContext* context,
                                          const sorvikrules_52_0::IXMLWriter& writer, const YUQDaten& block,
                                          std::string& out, const std::map<std::string, std::string>& zusatz,
                                          const sorvikrules_52_0::XMLWriterModus& modus);

void writeNutzdatenHeader(const YUQDaten& block, util::xml::XmlStreamWriter& writer);

} // namespace oska::yuq2
