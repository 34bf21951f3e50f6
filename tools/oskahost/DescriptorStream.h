#pragma once
// An output stream on an open file descriptor that keeps the system's reason of a failed write:
// the first write that fails throws FileError ("cannot write NAME: No space left on device")
// from the stream, so the work stops there instead of running on into a lost output.

#include <ostream>
#include <streambuf>
#include <string>

namespace oska::oskahost {

class DescriptorBuffer : public std::streambuf {
public:
    // `named`: the file as the message names it. The descriptor stays the caller's.
    DescriptorBuffer(int fd, std::string named);
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void writeOut();

    int fd_;
    std::string named_;
    char buffer_[1 << 16];
};

class DescriptorStream : public std::ostream {
public:
    DescriptorStream(int fd, std::string named);

private:
    DescriptorBuffer buffer_;
};

} // namespace oska::oskahost
