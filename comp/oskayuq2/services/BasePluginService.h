#pragma once
// Common base of the four host services: keeps, and finally deletes, the host context.

#include "host/iface/PluginServices.h"

namespace oska::yuq2 {

template <class Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(plugin2::iface::IHostContext* context) : context_(context) {}
    ~BasePluginService() override
    {
        delete context_;
        context_ = nullptr;
    }
    BasePluginService(const BasePluginService&) = delete;
    BasePluginService& operator=(const BasePluginService&) = delete;

    plugin2::iface::IHostContext* getHostContext2() const override { return context_; }
    plugin2::iface::IHostContext* getHostContext() const override { return context_; }

private:
    plugin2::iface::IHostContext* context_;
};

} // namespace oska::yuq2
