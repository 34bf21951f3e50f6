/*
 * Hands out host services through factory functions that all work on one installed environment. A
 * lookup by id yields a function pointer; calling it reads the global pointer again, checks that
 * the service is offered and builds a small adapter bound to the environment. The adapters read
 * their answers from the environment and report back to it through its record methods, which share
 * one mutex. Install the environment before looking up factories other than the logger's, and keep
 * it alive as long as an adapter made from it is in use.
 */
#include "host/standin/StandInEnvironment.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace oska::host {
namespace iface = plugin2::iface;

namespace {

// Does not own the environment. Being atomic covers only the exchange of the pointer, not the
// lifetime of the object behind it.
std::atomic<StandInEnvironment*> g_current{nullptr};

// Copies the settings when it is created, so a later change to the environment's map reaches only
// objects made after it.
class MapSettings : public iface::ISettings {
public:
    explicit MapSettings(StandInEnvironment& env) : env_(env), values_(env.settings) {}

    // An unset text setting is an empty text, as a host's settings store answers it.
    int32_t getString(const std::string& key, std::string& value) const override
    {
        // Noted before the lookup, so that keys without a value are listed too.
        env_.recordSettingRead(key);
        auto it = values_.find(key);
        value = it == values_.end() ? std::string() : it->second;
        return 0;
    }

    // Returns 0 when a value was read, 1 when the key is unset and 2 when its text is something
    // else. With 1 and 2 the caller's value stays as it was, so a default set beforehand survives.
    // The comparison is exact: "TRUE" gives 2.
    int32_t getBool(const std::string& key, bool& value) const override
    {
        env_.recordSettingRead(key);
        auto it = values_.find(key);
        if (it == values_.end())
            return 1;
        if (it->second == "true" || it->second == "1")
            value = true;
        else if (it->second == "false" || it->second == "0")
            value = false;
        else
            return 2;
        return 0;
    }

private:
    StandInEnvironment& env_;
    std::map<std::string, std::string> values_;
};

// Plain POSIX file access; paths are used as given. A read that fails says why in a host log
// line of level 4 and leaves the text as it was.
class PosixFileSystem : public iface::IFileSystem {
public:
    explicit PosixFileSystem(StandInEnvironment& env) : env_(env) {}
    void setPfad(const std::string& path) override { path_ = path; }
    std::string getPfad() const override { return path_; }
    bool leseInhalt(std::string& inhalt) override
    {
        std::string text;
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        int reason = fd < 0 ? errno : 0;
        char buffer[1 << 16];
        // The conditions run from left to right, so a failed open never gets to read, and n is
        // used only after it was set. A read of 0 bytes is the end of the file. An interrupted
        // read leaves reason at 0 and is simply tried again; other errors end the loop.
        for (ssize_t n; fd >= 0 && reason == 0 && (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
            if (n > 0)
                text.append(buffer, static_cast<std::size_t>(n));
            else if (errno != EINTR)
                reason = errno;
        }
        // The error number is already saved in reason, so close may change errno without spoiling
        // the message below.
        if (fd >= 0)
            ::close(fd);
        if (reason != 0) {
            env_.logger.log(4, "cannot read " + path_ + ": " + std::strerror(reason));
            return false;
        }
        // Reached only after the whole file was read, so a read that breaks off midway never hands
        // over partial text.
        inhalt = std::move(text);
        return true;
    }
    bool pruefeZugriff(int32_t mode) override
    {
        // Only mode 2 asks for write access; every other value asks merely whether the path
        // exists.
        return ::access(path_.c_str(), mode == 2 ? W_OK : F_OK) == 0;
    }
    bool legeAn() override
    {
        // O_EXCL makes the call fail when the path already exists, so an existing file is never
        // opened or emptied here. The process's umask can narrow the 0644.
        int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }
    void schliesse(int32_t) override {}

private:
    StandInEnvironment& env_;
    std::string path_;
};

class ForwardingProgress : public iface::IProgressReporter {
public:
    explicit ForwardingProgress(StandInEnvironment& env) : env_(env) {}
    void meldeFortschritt(int32_t phase, uint32_t current, uint32_t total) override
    {
        env_.recordProgress({phase, current, total});
    }

private:
    StandInEnvironment& env_;
};

// Reads the environment's table at each question, so unlike the settings, permissions changed
// later take effect at once.
class PermissionTable : public iface::IHersteller {
public:
    explicit PermissionTable(const StandInEnvironment& env) : env_(env) {}
    void setHerstellerId(const std::string& id) override { selected_ = id; }
    bool hatBerechtigung(int32_t permission) override
    {
        // With permissions {5: {"A"}} and "A" selected, 5 gives true and 6 gives false. Using find
        // instead of operator[] keeps an unknown number from being added, and the const reference
        // requires it.
        auto it = env_.permissions.find(permission);
        return it != env_.permissions.end() && it->second.count(selected_) > 0;
    }

private:
    const StandInEnvironment& env_;
    std::string selected_;
};

// The answer does not depend on the key: each key is recorded, then the configured result is
// returned.
class FixedKeyChecker : public iface::IPublicKeyChecker {
public:
    explicit FixedKeyChecker(StandInEnvironment& env) : env_(env) {}
    int32_t pruefeSchluessel(const std::string& decodedKey) override
    {
        env_.recordCheckedKey(decodedKey);
        return env_.publicKeyResult;
    }

private:
    StandInEnvironment& env_;
};

StandInEnvironment* env() { return g_current.load(); }

// Factories may be cached by the caller, so each asks for the environment anew.
template <class Interface, class Impl, class... Args>
void* makeFor(int32_t id, Args&&... args)
{
    // Read once into a local, so that the null test, the offer test and the construction all use
    // the same environment.
    StandInEnvironment* e = env();
    if (!e || !e->offers(id))
        return nullptr;
    // The cast to the interface comes before the conversion to void*, because the receiver can
    // only cast back to the type the pointer had then. The object is new and passes to the caller.
    return static_cast<Interface*>(new Impl(*e, std::forward<Args>(args)...));
}

void* makeSettings(iface::IHostContext*) { return makeFor<iface::ISettings, MapSettings>(iface::FACTORY_SETTINGS); }
void* makeFileSystem(iface::IHostContext*)
{
    return makeFor<iface::IFileSystem, PosixFileSystem>(iface::FACTORY_FILESYSTEM);
}
void* makeProgress(iface::IHostContext*)
{
    return makeFor<iface::IProgressReporter, ForwardingProgress>(iface::FACTORY_PROGRESS);
}
void* makeKeyChecker(iface::IHostContext*)
{
    return makeFor<iface::IPublicKeyChecker, FixedKeyChecker>(iface::FACTORY_PUBLIC_KEY);
}
void* makeHersteller(iface::IHostContext*)
{
    return makeFor<iface::IHersteller, PermissionTable>(iface::FACTORY_HERSTELLER);
}
// Unlike the other factories this one returns a member of the environment, so the caller must not
// delete it.
void* makeLogger(iface::IHostContext*)
{
    StandInEnvironment* e = env();
    return e && e->offers(iface::FACTORY_LOGGER) ? static_cast<iface::IHostLogger*>(&e->logger) : nullptr;
}

} // namespace

StandInEnvironment::StandInEnvironment()
    : offered_{iface::FACTORY_SETTINGS, iface::FACTORY_FILESYSTEM, iface::FACTORY_PROGRESS,
               iface::FACTORY_PUBLIC_KEY, iface::FACTORY_HERSTELLER, iface::FACTORY_LOGGER}
{
}

// Keeps the global pointer from outliving the object it points to.
StandInEnvironment::~StandInEnvironment() { uninstall(); }

void StandInEnvironment::install() { g_current.store(this); }

void StandInEnvironment::uninstall()
{
    // The exchange clears the pointer only if it still names this environment: if B was installed
    // after A, destroying A leaves B in place. On a mismatch it writes the found value into its
    // first argument, hence the local copy.
    StandInEnvironment* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

StandInEnvironment* StandInEnvironment::current() { return g_current.load(); }

void StandInEnvironment::recordProgress(const ProgressReport& report)
{
    const std::lock_guard<std::mutex> lock(recordMutex_);
    progress.push_back(report);
}

void StandInEnvironment::recordCheckedKey(const std::string& key)
{
    const std::lock_guard<std::mutex> lock(recordMutex_);
    checkedKeys.push_back(key);
}

void StandInEnvironment::recordSettingRead(const std::string& key)
{
    const std::lock_guard<std::mutex> lock(recordMutex_);
    settingsRead_.insert(key);
}

// Returns a copy made under the lock, so the caller can walk through it while other threads go on
// recording.
std::set<std::string> StandInEnvironment::settingsRead() const
{
    const std::lock_guard<std::mutex> lock(recordMutex_);
    return settingsRead_;
}

// The set is not covered by recordMutex_, so change the offers only while no request runs.
// Repeating a call has no further effect.
void StandInEnvironment::offer(int32_t factoryId, bool offered)
{
    if (offered)
        offered_.insert(factoryId);
    else
        offered_.erase(factoryId);
}

bool StandInEnvironment::offers(int32_t factoryId) const { return offered_.count(factoryId) > 0; }

} // namespace oska::host

namespace oska::plugin2::iface {

FactoryFunc getFactoryFuncById(int32_t id)
{
    // The logger factory is always there; it answers the installed environment's logger.
    if (id == FACTORY_LOGGER)
        return &host::makeLogger;
    host::StandInEnvironment* e = host::StandInEnvironment::current();
    if (!e || !e->offers(id))
        return nullptr;
    switch (id) {
    case FACTORY_SETTINGS: return &host::makeSettings;
    case FACTORY_FILESYSTEM: return &host::makeFileSystem;
    case FACTORY_PROGRESS: return &host::makeProgress;
    case FACTORY_PUBLIC_KEY: return &host::makeKeyChecker;
    case FACTORY_HERSTELLER: return &host::makeHersteller;
    // An id that was offered but has no case here still yields null, for example after offer(99,
    // true).
    default: return nullptr;
    }
}

} // namespace oska::plugin2::iface
