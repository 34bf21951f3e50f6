#include "comp/oskayuq2/adapters/ExclusiveFileAccess.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace oska::yuq2 {

bool istExklusivOeffenbar(const std::string& nativePfad)
{
    // No O_CREAT: only an existing file is opened, as the check requires.
    const int fd = ::open(nativePfad.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    const bool frei = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd); // also releases our lock
    return frei;
}

} // namespace oska::yuq2
