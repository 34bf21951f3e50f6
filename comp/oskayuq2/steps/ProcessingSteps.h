#pragma once
// The processing of one request as a tree of steps at three scopes: the whole
// request, one payload block, and one declaration block.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "comp/oskayuq2/base/StatusCodes.h"
#include "comp/oskayuq2/payload/YUQErklDaten.h"
#include "host/iface/PluginServices.h"

namespace oska::yuq2 {

// What every step receives beside the request: the host context handle and the
// host's tax-number definitions.
struct ProcessingContext {
    plugin2::iface::IHostContext* hostContext;
    plugin2::iface::ISteuernummerDefinitionen* steuernummerDefinitionen;
};

class IProcessingStep {
public:
    virtual ~IProcessingStep() = default;
    [[nodiscard]] virtual int32_t process(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                                          plugin2::iface::IResultSink& sink) = 0;
    virtual uint32_t countSteps(const std::string& typeName) const;
};

class INutzdatenProcessingStep {
public:
    virtual ~INutzdatenProcessingStep() = default;
    [[nodiscard]] virtual int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQDaten& block,
                                          const ProcessingContext& context, plugin2::iface::IResultSink& sink) = 0;
    virtual uint32_t countSteps(const std::string& typeName) const;
};

class IErklProcessingStep {
public:
    virtual ~IErklProcessingStep() = default;
    [[nodiscard]] virtual int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQErklDaten& block,
                                          const ProcessingContext& context, plugin2::iface::IResultSink& sink) = 0;
    virtual uint32_t countSteps(const std::string& typeName) const;
};

// 1 when the object's run-time class is `typeName` (qualified, e.g. "oska::yuq2::CheckKuvoDaten").
uint32_t zaehleEigenenTyp(const void* object, const std::type_info& type, const std::string& typeName);

// Children in order, owned; runs stay with the derived lists.
template <class Step>
class Composite : public Step {
public:
    void add(std::unique_ptr<Step> child) { children_.push_back(std::move(child)); }
    void add(Step* child) { children_.emplace_back(child); }
    uint32_t countSteps(const std::string& typeName) const override
    {
        uint32_t n = 0;
        for (const auto& c : children_)
            n += c->countSteps(typeName);
        return n;
    }

protected:
    // Runs the children until one answers a code that stops the run.
    template <class... Args>
    [[nodiscard]] int32_t runChildren(Args&... args)
    {
        int32_t code = 0;
        for (const auto& c : children_) {
            code = combineProcessingResult(code, c->process(args...));
            if (!isProcessingOk(code))
                break;
        }
        return code;
    }

private:
    std::vector<std::unique_ptr<Step>> children_;
};

class ProcessingSteps : public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(std::string name) : name_(std::move(name)) {}
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                                  plugin2::iface::IResultSink& sink) override;

private:
    std::string name_;
};

// An unnamed list writes no begin and end lines.
class NutzdatenProcessingSteps : public Composite<INutzdatenProcessingStep> {
public:
    explicit NutzdatenProcessingSteps(std::string name = {}) : name_(std::move(name)) {}
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;

private:
    std::string name_;
};

class ErklProcessingSteps : public Composite<IErklProcessingStep> {
public:
    explicit ErklProcessingSteps(std::string name) : name_(std::move(name)) {}
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQErklDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;

private:
    std::string name_;
};

// Runs a declaration step on a block that is a declaration; 610001017 otherwise.
class ErklProcessingStepAdapter : public INutzdatenProcessingStep {
public:
    explicit ErklProcessingStepAdapter(std::unique_ptr<IErklProcessingStep> inner) : inner_(std::move(inner)) {}
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;
    uint32_t countSteps(const std::string& typeName) const override;

private:
    std::unique_ptr<IErklProcessingStep> inner_;
};

// Runs a block step on every payload block of the request, reporting progress.
class LoopNutzdaten : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> inner) : inner_(std::move(inner)) {}
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                                  plugin2::iface::IResultSink& sink) override;
    uint32_t countSteps(const std::string& typeName) const override;

private:
    std::unique_ptr<INutzdatenProcessingStep> inner_;
};

// The request's payload as this plug-in's list, or null after logging the inconsistency.
YUQNutzdatenListe* nutzdatenDerAnfrage(plugin2::iface::IProcessingRequest& request);

} // namespace oska::yuq2
