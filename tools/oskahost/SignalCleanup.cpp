#include "tools/oskahost/SignalCleanup.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>

namespace oska::oskahost {
namespace {

// A print holds the record being written and the next one opened; validate and schema one file.
constexpr int SLOTS = 8;
enum SlotState : int { FREE, CLAIMED, READY };

struct Slot {
    std::atomic<int> state{FREE};
    char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the states");

Slot slots[SLOTS];
constexpr int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeAndEnd(int signal)
{
    for (Slot& slot : slots)
        if (slot.state.load() == READY)
            ::unlink(slot.path);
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
    sigemptyset(&handler.sa_mask);
    for (int s : SIGNALS)
        sigaddset(&handler.sa_mask, s);
    for (int s : SIGNALS) {
        struct sigaction before {};
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(s, &handler, nullptr);
    }
}

SignalCleanupEntry::SignalCleanupEntry(const std::string& path) : slot_(-1)
{
    std::error_code error;
    const std::string absolute = std::filesystem::absolute(path, error).string();
    if (error || absolute.size() >= PATH_MAX)
        return;
    for (int i = 0; i < SLOTS; ++i) {
        int free = FREE;
        if (!slots[i].state.compare_exchange_strong(free, CLAIMED))
            continue;
        std::memcpy(slots[i].path, absolute.c_str(), absolute.size() + 1);
        slots[i].state.store(READY);
        slot_ = i;
        return;
    }
}

SignalsHeld::SignalsHeld()
{
    sigset_t held;
    sigemptyset(&held);
    for (int s : SIGNALS)
        sigaddset(&held, s);
    ::sigprocmask(SIG_BLOCK, &held, &before_);
}

SignalsHeld::~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }

SignalCleanupEntry::~SignalCleanupEntry()
{
    if (slot_ >= 0)
        slots[slot_].state.store(FREE);
}

} // namespace oska::oskahost
