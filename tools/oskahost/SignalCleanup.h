#pragma once
// The temporary files of the run, removed when SIGINT, SIGTERM or SIGHUP ends it; the process
// then ends by that signal, as the shell expects. The names are kept in a fixed table, so the
// handler only reads memory and unlinks. SIGKILL cannot be handled: it leaves them.

#include <csignal>
#include <string>

namespace oska::oskahost {

// Installs the handlers; a signal that the process was started ignoring stays ignored.
void removeTemporaryFilesOnSignal();

// A temporary file's name in the table for as long as this lives (absolute, so that it is found
// from wherever the handler runs). A full table or an overlong name is kept out of it: the file
// is then only removed as usual, not on a signal.
class SignalCleanupEntry {
public:
    explicit SignalCleanupEntry(const std::string& path);
    ~SignalCleanupEntry();
    SignalCleanupEntry(const SignalCleanupEntry&) = delete;
    SignalCleanupEntry& operator=(const SignalCleanupEntry&) = delete;

private:
    int slot_;
};

// SIGINT, SIGTERM and SIGHUP wait while this lives, so that a file and its entry in the table
// come and go together: a name is never listed while another process's file may bear it.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

} // namespace oska::oskahost
