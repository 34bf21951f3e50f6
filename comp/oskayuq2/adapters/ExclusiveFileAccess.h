#pragma once
// Whether an existing file can be opened for reading and writing with nobody
// else holding it: open it with an exclusive, non-blocking lock and close it at once.

#include <string>

namespace oska::yuq2 {

// False when the file is missing, cannot be opened for reading and writing,
// or another open holds an exclusive lock on it. `nativePfad` uses '/' separators.
bool istExklusivOeffenbar(const std::string& nativePfad);

} // namespace oska::yuq2
