#pragma once
// The tax-XML reader fed by the envelope's parse: each block's payload is read while
// the envelope is parsed, and taken over when the block's turn comes, so the payload
// is parsed once and the log reads as if the block's text had been parsed then.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/oskayuq2/adapters/YuqLoggerAdapter.h"
#include "comp/oskayuq2/payload/YUQErklDaten.h"
#include "comp/oskayuq2/payload/YUQKuvoDaten.h"
#include "rules-runtime/meta/xml/IXMLReader.h"
#include "util/xml/XmlSubtreeSink.h"

namespace oska::yuq2 {

// The runtime's logger, holding back what is written until it is released.
class AufgeschobenerLogger : public sorvikrules_52_0::ILogger {
public:
    AufgeschobenerLogger(plugin2::iface::IHostContext* context, bool aufschieben);

    // Writes what was held back and from now on writes straight.
    void gibFrei();

    void debug(const std::string& text) override { schreibe(&ILogger::debug, text); }
    void info(const std::string& text) override { schreibe(&ILogger::info, text); }
    void trace(const std::string& text) override { schreibe(&ILogger::trace, text); }
    void warn(const std::string& text) override { schreibe(&ILogger::warn, text); }
    void error(const std::string& text) override { schreibe(&ILogger::error, text); }
    void fatal(const std::string& text) override { schreibe(&ILogger::fatal, text); }
    bool isDebugEnabled() const override { return ziel_.isDebugEnabled(); }
    bool isInfoEnabled() const override { return ziel_.isInfoEnabled(); }
    bool isTraceEnabled() const override { return ziel_.isTraceEnabled(); }
    bool isWarnEnabled() const override { return ziel_.isWarnEnabled(); }
    bool isErrorEnabled() const override { return ziel_.isErrorEnabled(); }
    bool isFatalEnabled() const override { return ziel_.isFatalEnabled(); }

private:
    using Methode = void (ILogger::*)(const std::string&);
    void schreibe(Methode methode, const std::string& text);

    YuqLoggerAdapter ziel_;
    bool aufschieben_;
    std::vector<std::pair<Methode, std::string>> zurueckgehalten_;
};

// The targets of one block's read besides the block itself, its logger and warnings.
struct Lesestand {
    Lesestand(plugin2::iface::IHostContext* context, YUQDaten& block, std::size_t maxTiefe, bool aufschieben);
    Lesestand(const Lesestand&) = delete;
    Lesestand& operator=(const Lesestand&) = delete;

    YuqSteuerungsInformation steuerung;
    YUQDaten aliase;
    YUQKuvoDaten kuvo;
    sorvikrules_52_0::XMLReaderDaten ziele;
    AufgeschobenerLogger logger;
    sorvikrules_52_0::XMLReaderWarnungen warnungen;
};

// A block whose payload was read while the envelope was parsed.
struct VorgelesenerBlock {
    std::unique_ptr<YUQEErklDaten> block = std::make_unique<YUQEErklDaten>();
    std::unique_ptr<Lesestand> stand;
    std::unique_ptr<sorvikrules_52_0::IXMLLesung> lesung;
    bool vollstaendig = false;
};

// Starts a read for every payload element the envelope's parse hands over.
class NutzdatenVorleser : public util::xml::XmlSubtreeSink {
public:
    NutzdatenVorleser(plugin2::iface::IHostContext* context, const sorvikrules_52_0::IXMLReader& reader,
                      std::size_t maxTiefe);

    XERCES_CPP_NAMESPACE::ContentHandler* openSubtree(const char* elementStart) override;
    void closeSubtree() override;
    void failSubtree(std::exception_ptr error) override;
    void abandonSubtree() override;

    // The block read whole for the payload element that starts there, or null: its text is still to be read.
    std::unique_ptr<VorgelesenerBlock> nimm(const char* elementStart);

private:
    plugin2::iface::IHostContext* context_;
    const sorvikrules_52_0::IXMLReader& reader_;
    std::size_t maxTiefe_;
    std::map<const char*, std::unique_ptr<VorgelesenerBlock>> bloecke_;
    const char* offen_ = nullptr;
};

} // namespace oska::yuq2
