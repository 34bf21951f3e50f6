/*
 * Keeps the names of temporary files in a fixed table that a signal handler can walk without
 * allocating or locking. An entry claims a slot, fills it and then marks it ready; the handler
 * removes what the ready slots name and raises the signal again with its default action. The same
 * set of signals decides where the handler is installed, what it blocks while it runs and what
 * SignalsHeld holds back.
 */
#include "tools/oskahost/SignalCleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>

namespace oska::oskahost {
namespace {

// A print holds its folder of records; validate and schema one file.
constexpr int SLOTS = 8;
// CLAIMED covers the time in which the path is being copied: no other entry takes the slot, and
// the handler passes over it.
enum SlotState : int { FREE, CLAIMED, READY };

struct Slot {
    std::atomic<int> state{FREE};
    SignalCleanupEntry::Kind kind = SignalCleanupEntry::FILE;
    char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the states");

Slot slots[SLOTS];

// Every signal whose default action ends the process, but SIGKILL (and SIGSTOP, which stops it).
const sigset_t& endingSignals()
{
    static const sigset_t set = [] {
        sigset_t s;
        sigemptyset(&s);
        for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV,
                        SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,
                        SIGPWR, SIGSYS})
            sigaddset(&s, sig);
        // SIGRTMIN and SIGRTMAX are not constants in glibc, so the real-time signals are added in
        // a loop.
        for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig)
            sigaddset(&s, sig);
        return s;
    }();
    return set;
}

// The folder's entries and then the folder, with calls that a signal handler may make.
void removeFolder(const char* path)
{
    // O_NOFOLLOW makes the open fail if a symbolic link stands at the path, so the files behind a
    // link are not touched.
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        alignas(8) static char entries[4096];
        long n;
        // Each pass reads the entries that are left, from the start.
        while ((n = ::syscall(SYS_getdents64, fd, entries, sizeof entries)) > 0) {
            bool removed = false;
            for (long at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
                // The records differ in length, so each one tells where the next begins.
                at += entry->d_reclen;
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    removed |= ::unlinkat(fd, entry->d_name, 0) == 0;
            }
            // A pass that removed nothing ends the loop: unlinkat without flags leaves subfolders
            // in place, and reading them again would never finish.
            if (!removed || ::lseek(fd, 0, SEEK_SET) != 0)
                break;
        }
        ::close(fd);
    }
    ::rmdir(path);
}

extern "C" void removeAndEnd(int signal)
{
    for (Slot& slot : slots) {
        if (slot.state.load() != READY)
            continue;
        if (slot.kind == SignalCleanupEntry::FOLDER)
            removeFolder(slot.path);
        else
            ::unlink(slot.path);
    }
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    // Delivered as the handler returns and unblocks it: the process ends by this signal.
    ::raise(signal);
}

} // namespace

void removeTemporaryFilesOnSignal()
{
    struct sigaction handler {};
    handler.sa_handler = removeAndEnd;
    handler.sa_flags = SA_RESTART;
    // A second ending signal waits in this thread until the handler has returned, so it does not
    // cut the removal short.
    handler.sa_mask = endingSignals();
    for (int s = 1; s < NSIG; ++s) {
        struct sigaction before {};
        // The flags are tested before sa_handler, which is valid only without SA_SIGINFO.
        if (sigismember(&endingSignals(), s) == 1 && ::sigaction(s, nullptr, &before) == 0 &&
            !(before.sa_flags & SA_SIGINFO) && before.sa_handler == SIG_DFL)
            ::sigaction(s, &handler, nullptr);
    }
}

SignalCleanupEntry::SignalCleanupEntry(const std::string& path, Kind kind) : slot_(-1)
{
    std::error_code error;
    const std::string absolute = std::filesystem::absolute(path, error).string();
    // The limit includes the terminating zero: with a PATH_MAX of 4096, a path of 4095 bytes still
    // fits.
    if (error || absolute.size() >= PATH_MAX)
        return;
    for (int i = 0; i < SLOTS; ++i) {
        // Set anew for each slot, as a failed exchange overwrites it with the state it found.
        int free = FREE;
        if (!slots[i].state.compare_exchange_strong(free, CLAIMED))
            continue;
        slots[i].kind = kind;
        std::memcpy(slots[i].path, absolute.c_str(), absolute.size() + 1);
        // Stored last, so that the handler never reads a half-copied path.
        slots[i].state.store(READY);
        slot_ = i;
        return;
    }
}

SignalCleanupEntry::~SignalCleanupEntry()
{
    if (slot_ >= 0)
        slots[slot_].state.store(FREE);
}

// The earlier mask is kept and put back, so an inner hold that ends leaves an outer one in force.
SignalsHeld::SignalsHeld() { ::pthread_sigmask(SIG_BLOCK, &endingSignals(), &before_); }

SignalsHeld::~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

} // namespace oska::oskahost
