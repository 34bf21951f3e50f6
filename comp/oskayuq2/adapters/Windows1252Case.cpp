/*
 * Folds a name byte by byte through a fixed mapping that does not depend on the process locale.
 */
#include "comp/oskayuq2/adapters/Windows1252Case.h"

namespace oska::yuq2 {

namespace {

unsigned char lowerCase(unsigned char c)
{
    // Ä (0xC4) becomes ä (0xE4); × (0xD7) is left out because adding 0x20 would turn it into ÷
    // (0xF7).
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A; // Š š
    case 0x8C: return 0x9C; // Œ œ
    case 0x8E: return 0x9E; // Ž ž
    case 0x9F: return 0xFF; // Ÿ ÿ
    default: return c;
    }
}

} // namespace

std::string foldCaseWindows1252(std::string name)
{
    for (char& c : name)
        c = static_cast<char>(lowerCase(static_cast<unsigned char>(c)));
    return name;
}

} // namespace oska::yuq2
