#pragma once
// The plug-in, loaded like the host client library loads it, and its exports.

#include <dlfcn.h>

#include <string>

#include "tools/oskahost/Files.h"

namespace oska::oskahost {

class Plugin {
public:
    explicit Plugin(const std::string& path)
    {
        handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_)
            throw FileError(std::string("cannot load the plug-in: ") + ::dlerror());
    }
    ~Plugin()
    {
        if (handle_)
            ::dlclose(handle_);
    }
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // An export the host needs; its absence is a broken plug-in file.
    template <class Fn>
    Fn get(const char* name) const
    {
        void* sym = ::dlsym(handle_, name);
        if (!sym)
            throw FileError(std::string("the plug-in has no export ") + name);
        return reinterpret_cast<Fn>(sym);
    }
    // An optional export; null when the plug-in lacks it.
    template <class Fn>
    Fn find(const char* name) const
    {
        return reinterpret_cast<Fn>(::dlsym(handle_, name));
    }

private:
    void* handle_ = nullptr;
};

} // namespace oska::oskahost
