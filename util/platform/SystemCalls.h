#pragma once

#include <string>

namespace oska::util::platform {

// The raw operating-system calls the platform layer needs. Each call answers 0
// or the errno value of the failure. Tests put their own implementation in
// place with ScopedSystemCalls to drive the error paths.
class ISystemCalls {
public:
    virtual ~ISystemCalls() = default;
    // stat(2) on a native ('/'-separated) path.
    virtual int statPath(const std::string& nativePath, bool& isDirectory) = 0;
    virtual int currentDirectory(std::string& out) = 0;
    // Null when the variable is not set.
    virtual const char* environment(const char* name) = 0;
    virtual int executablePath(std::string& out) = 0;
    // The file of the loaded object that contains the address.
    virtual int modulePath(const void* address, std::string& out) = 0;
};

// The calls in force: the POSIX implementation unless a test replaced it.
ISystemCalls& systemCalls();

// Replaces the calls in force for its lifetime (tests only; not thread-safe).
class ScopedSystemCalls {
public:
    explicit ScopedSystemCalls(ISystemCalls& replacement);
    ~ScopedSystemCalls();
    ScopedSystemCalls(const ScopedSystemCalls&) = delete;
    ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;

private:
    ISystemCalls* previous_;
};

} // namespace oska::util::platform
