/*
 * Implements the system calls on POSIX and keeps one process-wide pointer to the implementation in
 * force. systemCalls() reads that pointer on each call, so a ScopedSystemCalls takes effect at
 * once for later callers. Failures come back as errno values, and the output is set only on
 * success.
 */
#include "util/platform/SystemCalls.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace oska::util::platform {

namespace {

class PosixSystemCalls final : public ISystemCalls {
public:
    int statPath(const std::string& nativePath, bool& isDirectory) override {
        struct stat st {};
        if (::stat(nativePath.c_str(), &st) != 0) return errno;
        isDirectory = S_ISDIR(st.st_mode);
        return 0;
    }

    int currentDirectory(std::string& out) override {
        std::vector<char> buffer(256);
        // ERANGE means the buffer is too small, so it doubles from 256 to 512 and so on; other
        // errors end the loop.
        while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
            if (errno != ERANGE) return errno;
            buffer.resize(buffer.size() * 2);
        }
        out = buffer.data();
        return 0;
    }

    const char* environment(const char* name) override { return std::getenv(name); }

    int executablePath(std::string& out) override {
        std::vector<char> buffer(256);
        for (;;) {
            ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
            if (n < 0) return errno;
            // readlink neither terminates the text nor reports truncation. A completely filled
            // buffer may therefore hold a cut path and is retried at twice the size.
            if (static_cast<size_t>(n) < buffer.size()) {
                out.assign(buffer.data(), static_cast<size_t>(n));
                return 0;
            }
            buffer.resize(buffer.size() * 2);
        }
    }

    int modulePath(const void* address, std::string& out) override {
        Dl_info info {};
        // dladdr does not report through errno, so a fixed code stands for an address in no loaded
        // object.
        if (::dladdr(address, &info) == 0 || info.dli_fname == nullptr) return ENOENT;
        // The main program is reported by the name it was started with, which
        // may be relative or empty; its true file comes from the kernel.
        Dl_info mainInfo {};
        void* self = ::dlopen(nullptr, RTLD_NOW | RTLD_NOLOAD);
        bool isMainProgram = info.dli_fname[0] == '\0';
        if (self != nullptr) {
            // This finds main only if the executable exports it; otherwise the empty-name test
            // alone decides.
            void* mainSymbol = ::dlsym(self, "main");
            // Equal base addresses mean that both addresses lie in the same loaded object.
            if (mainSymbol != nullptr && ::dladdr(mainSymbol, &mainInfo) != 0)
                isMainProgram = isMainProgram || mainInfo.dli_fbase == info.dli_fbase;
            ::dlclose(self);
        }
        if (isMainProgram) return executablePath(out);
        out = info.dli_fname;
        return 0;
    }
};

PosixSystemCalls& posixCalls() {
    static PosixSystemCalls calls;
    return calls;
}

std::atomic<ISystemCalls*>& current() {
    // Created on first use, so it also works when called during static initialization elsewhere.
    static std::atomic<ISystemCalls*> calls {&posixCalls()};
    return calls;
}

} // namespace

ISystemCalls& systemCalls() { return *current().load(); }

// Nested replacements must end in reverse order, since each restores the pointer it found. The
// replacement must live at least as long as this object.
ScopedSystemCalls::ScopedSystemCalls(ISystemCalls& replacement) : previous_(current().exchange(&replacement)) {}
ScopedSystemCalls::~ScopedSystemCalls() { current().store(previous_); }

} // namespace oska::util::platform
