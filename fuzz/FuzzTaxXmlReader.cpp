// The tax-XML payload reader alone, with the form's reader, its nesting limit and the
// plug-in's payload model as targets; what it accepts is checked against a second parser
// (fuzz/TaxXmlOracle.h).

#include "comp/oskayuq2/payload/NutzdatenIO.h"
#include "comp/oskayuq2/payload/NutzdatenTiefe.h"
#include "comp/oskayuq2/payload/YUQErklDaten.h"
#include "comp/oskayuq2/payload/YUQKuvoDaten.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/TaxXmlOracle.h"
#include "rules-runtime/meta/xml/SorvikRulesException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    namespace rt = sorvikrules_52_0;
    using namespace oska;
    static const rt::IXMLReader* reader = yuq2::getXmlReader(fuzz::formMeta());
    static const std::size_t maxTiefe = yuq2::erlaubteTiefen(fuzz::formMeta()).nutzdaten;
    yuq2::YUQEErklDaten block;
    yuq2::YuqSteuerungsInformation steuerung;
    yuq2::YUQDaten aliase;
    yuq2::YUQKuvoDaten kuvo;
    rt::XMLReaderDaten ziele;
    ziele.steuerungsInformation = &steuerung;
    ziele.daten = &block;
    ziele.aliasDaten = &aliase;
    ziele.kuvoDaten = &kuvo;
    ziele.maxTiefe = maxTiefe;
    fuzz::QuietLogger logger;
    rt::XMLReaderWarnungen warnungen;
    const std::string payload = fuzz::text(data, size);
    try {
        reader->read(payload, ziele, logger, warnungen);
    } catch (const rt::XMLException&) {
        // A refused payload: the reading error the plug-in turns into its status.
        return 0;
    } catch (const std::runtime_error&) {
        // The empty payload.
        return 0;
    }
    fuzz::checkAcceptedPayload(payload, block);
    return 0;
}
