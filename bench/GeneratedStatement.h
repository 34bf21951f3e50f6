#pragma once
// A rule-clean statement of the given number of partners from tools/gen_payload.py, for the
// benchmarks that measure whole requests.

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace oska::bench {

inline std::string generatedStatement(int partners)
{
    const std::string cmd = "python3 '" + std::string(OSKA_SOURCE_DIR) + "/tools/gen_payload.py' --partners " +
                            std::to_string(partners);
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(cmd.c_str(), "r"), ::pclose);
    if (!pipe)
        throw std::runtime_error("cannot run " + cmd);
    std::string text;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe.get())) > 0;)
        text.append(buf, n);
    if (text.empty())
        throw std::runtime_error("no statement from " + cmd);
    return text;
}

} // namespace oska::bench
