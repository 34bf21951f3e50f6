#pragma once
// One command of the command-line host. Each command file registers itself, so a new
// command is a new file in this folder and needs no edit of the dispatcher.

#include <stdexcept>
#include <string>
#include <vector>

#include "host/standin/StandInEnvironment.h"
#include "tools/oskahost/Plugin.h"

namespace oska::oskahost {

// A wrong command line: the host prints the message and the usage and exits with 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Exit statuses that a script can rely on.
enum ExitStatus : int {
    EXIT_CLEAN = 0,          // the request ran; for validate: no error found
    EXIT_SERVICE_FAILED = 1, // a service operation failed
    EXIT_USAGE = 2,          // a wrong command line, or a file that cannot be read or written
    EXIT_FINDINGS = 3,       // validate: errors found, or the statement refused before its validation
};

// What a command gets: the loaded plug-in, the host environment and its own arguments
// (after the command name; the common options are taken out already).
struct CommandContext {
    const Plugin& plugin;
    host::StandInEnvironment& env;
    std::string defs;
    std::vector<std::string> args;
};

struct Command {
    const char* name;
    const char* synopsis;  // the arguments, as the usage shows them
    const char* help;      // what `oskahost NAME --help` adds below the synopsis
    int (*run)(CommandContext&);
    // The command's options that take a value: what follows one is its value, even "-h".
    std::vector<std::string> valueOptions;
};

// The value of the option at args[i], which moves i onto it; a usage error when none follows.
const std::string& optionValue(const std::vector<std::string>& args, std::size_t& i);

// Adds the command to the registry; use it as a namespace-scope initialiser.
bool registerCommand(const Command& command);
const std::vector<Command>& commands();

} // namespace oska::oskahost
