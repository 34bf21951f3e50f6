// Read, write, read again: a payload that the plug-in reads and writes back must read
// back to the same values (same identifiers, same texts, same order).

#include <cstdio>
#include <map>

#include "comp/oskayuq2/adapters/MetaAccess.h"
#include "comp/oskayuq2/payload/NutzdatenIO.h"
#include "comp/oskayuq2/payload/NutzdatenTiefe.h"
#include "comp/oskayuq2/payload/YUQErklDaten.h"
#include "fuzz/FuzzSupport.h"
#include "rules-runtime/core/interfaces/IDatenIterator.h"
#include "rules-runtime/core/interfaces/IIdentifier.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/meta/xml/IXMLWriter.h"

namespace {

namespace rt = sorvikrules_52_0;
using Werte = std::vector<std::tuple<std::string, std::vector<int32_t>, std::string>>;

// The values the writer writes: those of fields the form models and keeps. Values under a
// container's name and transient fields are left out by design.
Werte geschriebeneWerte(const oska::yuq2::YUQDaten& block, const rt::IMetaDatenartVZApp& meta)
{
    Werte w;
    std::unique_ptr<rt::IDatenIterator> it(block.createIterator());
    for (; it->hasNext(); it->next()) {
        const rt::IIdentifier& id = *it->getIdentifier();
        const rt::IMetaFeld* feld = oska::yuq2::findeMetaFeld(meta, id.getName());
        const bool* transient = feld ? oska::yuq2::jaNeinWert(feld->getWert("TransientField")) : nullptr;
        if (feld && !(transient && *transient))
            w.emplace_back(id.getName(), id.getIndizes(), it->getWert());
    }
    return w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace oska;
    static const rt::IXMLReader* reader = yuq2::getXmlReader(fuzz::formMeta());
    static const rt::IXMLWriter* writer = yuq2::getXmlWriter(fuzz::formMeta());
    static const std::size_t maxTiefe = yuq2::erlaubteTiefen(fuzz::formMeta()).nutzdaten;
    fuzz::forgetRecords();

    const std::string eingabe = fuzz::text(data, size);
    yuq2::YUQEErklDaten erste;
    if (yuq2::readXml(nullptr, eingabe.data(), eingabe.size(), 1, *reader, erste, maxTiefe) != 0)
        return 0;
    std::string inhalt;
    fuzz::QuietLogger logger;
    rt::XMLWriterModus modus;
    modus.escape = true;
    try {
        writer->write(inhalt, erste, {}, &erste.getKuvoDaten(), modus, logger);
    } catch (const std::exception&) {
        return 0; // refused by the writer (a field the form does not model, gaps): the write's failure status
    }
    const std::string wieder = "<Nutzdaten>" + inhalt + "</Nutzdaten>";
    yuq2::YUQEErklDaten zweite;
    const int32_t status = yuq2::readXml(nullptr, wieder.data(), wieder.size(), 1, *reader, zweite, maxTiefe);
    if (status != 0 || geschriebeneWerte(erste, fuzz::formMeta()) != geschriebeneWerte(zweite, fuzz::formMeta())) {
        std::fprintf(stderr, "written payload reads back differently (status %d):\n%s\n", status, wieder.c_str());
        __builtin_trap();
    }
    return 0;
}
