#pragma once
// Letter case in the code page of PDF file names (Windows-1252), as a file system
// that does not tell the case of letters apart compares names.

#include <string>

namespace oska::yuq2 {

// Every upper-case letter of the code page as its lower-case partner (A-Z, À-Þ but ×,
// Š, Œ, Ž, Ÿ); every other byte stays. Two names that give one result name one file.
std::string foldCaseWindows1252(std::string name);

} // namespace oska::yuq2
