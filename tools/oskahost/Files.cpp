#include "tools/oskahost/Files.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace oska::oskahost {

namespace {

// The failure with the reason the last system call left in errno.
std::ios_base::failure failure(const char* what, const std::string& path)
{
    const int reason = errno != 0 ? errno : EIO;
    return std::ios_base::failure(what + path, std::error_code(reason, std::generic_category()));
}

} // namespace

std::string readFile(const std::string& path)
{
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in)
        throw failure("cannot read ", path);
    std::string text;
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
        text.append(buffer, n);
    // A folder opens, but its read fails.
    if (std::ferror(in.get()))
        throw failure("cannot read ", path);
    return text;
}

void writeFile(const std::string& path, const std::string& text)
{
    writeFile(path, [&](std::ostream& out) { out << text; });
}

void writeFile(const std::string& path, const std::function<void(std::ostream&)>& write)
{
    errno = 0;
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw failure("cannot write ", path);
    write(out);
    out.close();
    if (!out)
        throw failure("cannot write ", path);
}

void makeWritableFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throw std::ios_base::failure("cannot write " + path, error);
    errno = 0;
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        throw failure("cannot write ", path);
}

std::string exeDir()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    std::string p(buf, static_cast<std::size_t>(n));
    return p.substr(0, p.rfind('/'));
}

} // namespace oska::oskahost
