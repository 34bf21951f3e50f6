#pragma once
// Factory lookup of the host client library: by id, a function that makes a
// host object for a host context, or none when the host does not offer it.

#include <cstdint>

#include "host/iface/HostObjects.h"

namespace oska::plugin2::iface {

enum FactoryId : int32_t {
    FACTORY_SETTINGS = 1,      // ISettings, owned by the caller
    FACTORY_FILESYSTEM = 3,    // IFileSystem, owned by the caller
    FACTORY_PROGRESS = 4,      // IProgressReporter, owned by the caller
    FACTORY_PUBLIC_KEY = 6,    // IPublicKeyChecker, owned by the caller
    FACTORY_HERSTELLER = 7,    // IHersteller, owned by the caller
    FACTORY_LOGGER = 8,        // IHostLogger, owned by the host; called with no context
};

// The object behind the returned pointer is the interface that the id names.
using FactoryFunc = void* (*)(IHostContext* context);

FactoryFunc getFactoryFuncById(int32_t id);

// Convenience: look up the factory of `id` and make its object, or null.
template <class T>
T* makeHostObject(int32_t id, IHostContext* context)
{
    FactoryFunc f = getFactoryFuncById(id);
    return f ? static_cast<T*>(f(context)) : nullptr;
}

} // namespace oska::plugin2::iface
