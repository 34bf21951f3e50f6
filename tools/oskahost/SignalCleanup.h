#pragma once
// The temporary files of the run, removed when SIGINT, SIGTERM or SIGHUP ends it; the process
// then ends by that signal, as the shell expects. The names are kept in a fixed table, so the
// handler only reads memory and unlinks. SIGKILL cannot be handled: it leaves them.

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

} // namespace oska::oskahost
