#pragma once
// An open file descriptor that is closed when it goes out of scope.

#include <unistd.h>

namespace oska::oskahost {

struct OwnedDescriptor {
    int fd;
    ~OwnedDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace oska::oskahost
