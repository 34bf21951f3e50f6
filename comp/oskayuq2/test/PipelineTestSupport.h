#pragma once
// A stand-in host for driving processing steps in-process: the installed
// environment, one request with its payload list, the result sink and the
// tax-number definitions of host/data.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comp/oskayuq2/steps/ProcessingSteps.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"

namespace oska::yuq2::testing {

class PipelineHost {
public:
    PipelineHost()
        : definitionen(host::JsonSteuernummerDefinitionen::fromFile(std::string(OSKA_SOURCE_DIR) +
                                                                    "/host/data/steuernummer-definitionen.json"))
    {
        env.install();
    }
    // A host made inside another hands the factories back to the outer one.
    ~PipelineHost()
    {
        env.uninstall();
        if (aeussere_)
            aeussere_->install();
    }
    PipelineHost(const PipelineHost&) = delete;
    PipelineHost& operator=(const PipelineHost&) = delete;

    // The request's payload list, created on first use.
    YUQNutzdatenListe& liste()
    {
        if (!request.getNutzdaten())
            request.setNutzdaten(YUQNutzdatenListe::create().release());
        return *dynamic_cast<YUQNutzdatenListe*>(request.getNutzdaten());
    }
    template <class Block = YUQEErklDaten>
    Block& addBlock(const std::string& ticket)
    {
        auto* block = new Block;
        block->setNutzdatenTicket(ticket);
        liste().add(block);
        return *block;
    }
    host::StandInParameters& parameter() { return request.parameters; }

    // Texts of the logged lines at `level`, in order.
    std::vector<std::string> zeilen(uint32_t level) const
    {
        std::vector<std::string> out;
        for (const auto& l : env.logger.lines)
            if (l.level == level)
                out.push_back(l.text);
        return out;
    }
    std::vector<int32_t> inhaltsfehler() const
    {
        std::vector<int32_t> out;
        for (const auto& e : sink.contentErrors)
            out.push_back(e.fehlernummer);
        return out;
    }

private:
    host::StandInEnvironment* aeussere_ = host::StandInEnvironment::current();

public:
    host::StandInEnvironment env;
    host::StandInHostContext hostContext;
    host::JsonSteuernummerDefinitionen definitionen;
    host::StandInRequest request;
    host::RecordingResultSink sink;
    ProcessingContext context{&hostContext, &definitionen};
};

} // namespace oska::yuq2::testing
