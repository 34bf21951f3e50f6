// Writes a statement envelope in which every field of the chosen sections is
// filled, built from the form's own metadata so that most values fit their
// field's format: a load for the formal check, the reader and the writer.
// (tools/gen_payload.py writes statements that keep the rules quiet, or break
// named ones.)
//
//   gen_full_payload [--partners N] [--rows R] [--sections A,B,...] [-o FILE]
//
// Each per-partner section (SE, AVSE, ER) is written once per partner, each
// item list with R rows; the other sections once. Exit status 0, or 2 on a
// wrong command line or a file that cannot be written.

#include <boost/algorithm/string/join.hpp>
#include <boost/program_options.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/payload/PayloadGenerator.h"

namespace po = boost::program_options;

namespace {

constexpr int kUsageError = 2;

std::set<std::string> sectionsFrom(const std::string& list)
{
    const std::vector<std::string> known = oska::tools::payloadSections();
    std::set<std::string> sections;
    std::stringstream s(list);
    for (std::string part; std::getline(s, part, ',');) {
        if (std::find(known.begin(), known.end(), part) == known.end())
            throw po::error("unknown section '" + part + "' in --sections; the sections are " +
                            boost::algorithm::join(known, ","));
        sections.insert(part);
    }
    if (sections.empty())
        throw po::error("--sections names no section");
    return sections;
}

void atLeast(const char* option, int least, int value)
{
    if (value < least)
        throw po::error(std::string(option) + " must be " + std::to_string(least) + " or more, not " +
                        std::to_string(value));
}

} // namespace

int main(int argc, char** argv)
{
    oska::tools::PayloadOptions options;
    const std::string defaultSections = boost::algorithm::join(options.sections, ",");
    std::string sections;
    std::string out;
    po::options_description desc("usage: gen_full_payload [OPTION]...\n"
                                 "Writes a statement envelope with every field of the chosen sections filled.\n"
                                 "Options");
    desc.add_options()
        ("help,h", "show this help and exit")
        ("partners", po::value<int>(&options.partners)->default_value(options.partners)->value_name("N"),
         "partners, each with the sections SE, AVSE and ER")
        ("rows", po::value<int>(&options.rows)->default_value(options.rows)->value_name("R"),
         "rows of each item list, 1 or more")
        ("sections", po::value<std::string>(&sections)->default_value(defaultSections)->value_name("A,B,..."),
         ("sections to write, a comma list of " + boost::algorithm::join(oska::tools::payloadSections(), ",")).c_str())
        ("out,o", po::value<std::string>(&out)->value_name("FILE"), "output file (default standard output)");
    try {
        po::variables_map vm;
        // No positional arguments: a stray word is refused, not ignored.
        po::store(po::command_line_parser(argc, argv).options(desc).positional({}).run(), vm);
        if (vm.count("help")) {
            std::cout << desc;
            return 0;
        }
        po::notify(vm);
        atLeast("--partners", 0, options.partners);
        atLeast("--rows", 1, options.rows);
        options.sections = sectionsFrom(sections);
    } catch (const po::error& e) {
        std::cerr << "gen_full_payload: " << e.what() << "\nTry 'gen_full_payload --help'.\n";
        return kUsageError;
    }

    const std::string text = oska::tools::generatePayload(options);
    if (out.empty()) {
        std::cout << text << std::flush;
        if (!std::cout) {
            std::cerr << "gen_full_payload: cannot write to standard output\n";
            return kUsageError;
        }
        return 0;
    }
    std::ofstream f(out, std::ios::binary);
    f << text;
    f.close();
    if (!f) {
        std::cerr << "gen_full_payload: cannot write " << out << ": " << std::strerror(errno) << "\n";
        return kUsageError;
    }
    return 0;
}
