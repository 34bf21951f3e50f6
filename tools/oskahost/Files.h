#pragma once
// Whole-file reads and writes of the command-line host; failures throw std::ios_base::failure
// with the system's reason ("cannot read FILE: No such file or directory").

#include <functional>
#include <ostream>
#include <string>

namespace oska::oskahost {

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
// The file written as `write` streams it.
void writeFile(const std::string& path, const std::function<void(std::ostream&)>& write);
// Makes the folder and its parents where they are missing; fails unless files can be made in it.
void makeWritableFolder(const std::string& path);
// The folder of the running executable.
std::string exeDir();

} // namespace oska::oskahost
