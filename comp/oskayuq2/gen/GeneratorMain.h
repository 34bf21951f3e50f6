#pragma once
// The main of a build-time generator: write what `generate` returns to the one file named on the
// command line. A failed generation or write leaves no file behind, so the build does not take
// a half-written one for current.

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

namespace oska::yuq2::gen {

// 0 on success, 1 when generating or writing failed, 2 on a wrong command line.
template <typename Generate>
int generatorMain(int argc, char** argv, const char* outputName, Generate generate)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " " << outputName << "\n";
        return 2;
    }
    try {
        const std::string text = generate();
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::cerr << argv[0] << ": cannot write " << argv[1] << "\n";
            std::remove(argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}

} // namespace oska::yuq2::gen
