/*
 * Gathers stream output in a buffer and hands it to a file descriptor, turning a failed write into
 * an exception with the system's reason. Bytes go out when the buffer fills or is flushed;
 * destruction writes nothing, so the user must flush first.
 */
#include "tools/oskahost/DescriptorStream.h"

#include <unistd.h>

#include <cerrno>

#include "tools/oskahost/Files.h"

namespace oska::oskahost {

DescriptorBuffer::DescriptorBuffer(int fd, std::string named) : fd_(fd), named_(std::move(named))
{
    setp(buffer_, buffer_ + sizeof buffer_);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c)
{
    writeOut();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int DescriptorBuffer::sync()
{
    writeOut();
    return 0;
}

void DescriptorBuffer::writeOut()
{
    const char* from = pbase();
    while (from < pptr()) {
        // A write may take fewer bytes than offered; the loop sends the rest.
        const ssize_t n = ::write(fd_, from, static_cast<std::size_t>(pptr() - from));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int reason = n < 0 ? errno : EIO;
            // Emptied before the throw, so a later flush does not send these bytes again.
            setp(buffer_, buffer_ + sizeof buffer_);
            throw fileFailure("cannot write", named_, reason);
        }
        from += n;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
}

DescriptorStream::DescriptorStream(int fd, std::string named) : std::ostream(nullptr), buffer_(fd, std::move(named))
{
    // The base is built before buffer_, so it starts without a buffer and with badbit set. rdbuf
    // clears that bit, which is why it must precede exceptions().
    rdbuf(&buffer_);
    // What the buffer throws leaves the stream as it was thrown.
    exceptions(std::ios::badbit);
}

} // namespace oska::oskahost
