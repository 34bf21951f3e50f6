#pragma once
// The temporary files and folders of the run, removed when a signal ends it: every signal whose
// default action ends the process; the process then ends by that signal, as the shell expects.
// The names are kept in a fixed table, so the handler only reads memory, unlinks and reads a
// folder's entries. SIGKILL cannot be handled: it leaves them.

#include <csignal>
#include <string>

namespace oska::oskahost {

// Installs the handlers on every signal that still has its default action: one the process was
// started ignoring stays ignored, one a runtime already handles (a sanitizer's) stays its.
void removeTemporaryFilesOnSignal();

// A temporary file's or folder's name in the table for as long as this lives (absolute, so that it
// is found from wherever the handler runs); a folder is removed with the files in it. A full table
// or an overlong name is kept out of it: the file is then only removed as usual, not on a signal.
// Make, list, unlist and rename or remove the file while the signals are held (SignalsHeld), so
// that a file and its entry come and go together.
class SignalCleanupEntry {
public:
    enum Kind { FILE, FOLDER };
    explicit SignalCleanupEntry(const std::string& path, Kind kind = FILE);
    ~SignalCleanupEntry();
    SignalCleanupEntry(const SignalCleanupEntry&) = delete;
    SignalCleanupEntry& operator=(const SignalCleanupEntry&) = delete;

private:
    int slot_;
};

// The signals that end a run wait while this lives: a name is never listed while another
// process's file may bear it, nor after this run renamed or removed its file.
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
