#pragma once
// The plug-in loaded as the host loads it (dlopen with the XML platform initialised), with a
// stand-in environment installed for each test.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <memory>

#include "host/iface/PluginServices.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"

namespace oska::yuq2::testing {

class LoadedPlugin : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Xerces comes up before the library is opened and goes down after it is closed, so code
        // the plug-in runs while loading or unloading still finds it initialised.
        xercesc::XMLPlatformUtils::Initialize();
        handle = ::dlopen(OSKA_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << ::dlerror();
    }
    static void TearDownTestSuite()
    {
        if (handle)
            ::dlclose(handle);
        xercesc::XMLPlatformUtils::Terminate();
    }
    template <class Fn>
    static Fn get(const char* name)
    {
        auto fn = reinterpret_cast<Fn>(::dlsym(handle, name));
        // Non-fatal because ASSERT_NE cannot be used in a function that returns a value.
        EXPECT_NE(fn, nullptr) << name;
        return fn;
    }
    void SetUp() override { env.install(); }

    std::unique_ptr<plugin2::iface::ISorvikDataProcessingService> dataProcessing()
    {
        return std::unique_ptr<plugin2::iface::ISorvikDataProcessingService>(
            get<oska_get_dataprocessing_service_fn>("oska_plugin_get_dataprocessing_service_zaru")(
                new host::StandInHostContext));
    }

    static inline void* handle = nullptr;
    host::StandInEnvironment env;
};

} // namespace oska::yuq2::testing
