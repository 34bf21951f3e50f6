// Writes a statement envelope in which every field of the chosen sections is
// filled, built from the form's own metadata so that most values fit their
// field's format: a load for the formal check, the reader and the writer.
// (tools/gen_payload.py writes statements that keep the rules quiet, or break
// named ones.)
//
//   gen_full_payload [--partners N] [--rows R] [--sections ZARU,AVZARU,SZ,SE,AVSE,ER,LuF] [-o FILE]
//
// Each per-partner section (SE, AVSE, ER) is written once per partner, each
// item list with R rows; the other sections once.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/payload/PayloadGenerator.h"

int main(int argc, char** argv)
{
    oska::tools::PayloadOptions options;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "gen_full_payload: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--partners")
            options.partners = std::atoi(next().c_str());
        else if (a == "--rows")
            options.rows = std::atoi(next().c_str());
        else if (a == "--sections") {
            options.sections.clear();
            std::stringstream s(next());
            for (std::string part; std::getline(s, part, ',');)
                options.sections.insert(part);
        } else if (a == "-o")
            out = next();
        else {
            std::cerr << "usage: gen_full_payload [--partners N] [--rows R] [--sections A,B,...] [-o FILE]\n";
            return 2;
        }
    }
    const std::string text = oska::tools::generatePayload(options);
    if (out.empty()) {
        std::cout << text;
        return 0;
    }
    std::ofstream f(out, std::ios::binary);
    f << text;
    return f ? 0 : 2;
}
