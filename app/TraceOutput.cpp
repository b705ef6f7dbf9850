#include "app/TraceOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>

namespace aqar {

namespace {

// Buffered writes to a file descriptor it owns. A failed write (a full disk) fails the stream
// and drops what follows, so the run ends and reports it.
class FdBuffer : public std::streambuf {
  public:
    explicit FdBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    ~FdBuffer() override {
        Drain();
        ::close(fd_);
    }
    FdBuffer(const FdBuffer&) = delete;
    FdBuffer& operator=(const FdBuffer&) = delete;

  protected:
    int overflow(int c) override {
        if (!Drain()) return traits_type::eof();
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override { return Drain() ? 0 : -1; }

  private:
    bool Drain() {
        for (const char* at = pbase(); !failed_ && at < pptr();) {
            const ssize_t n = ::write(fd_, at, static_cast<std::size_t>(pptr() - at));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) failed_ = true;
            at += n > 0 ? n : 0;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return !failed_;
    }

    int fd_;
    bool failed_ = false;
    char buffer_[1 << 16];
};

class FdStream : public std::ostream {
  public:
    explicit FdStream(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

  private:
    FdBuffer buffer_;
};

std::string CannotWrite(const std::string& path, const std::string& why) {
    return "cannot write the trace to '" + path + "': " + why;
}

}  // namespace

std::unique_ptr<std::ostream> OpenTraceOutput(const std::string& path, std::string& error) {
    if (path == "-") return std::make_unique<std::ostream>(std::cout.rdbuf());
    constexpr const char* kNotAFile = "a pipe or socket; give a file, or - for standard output";
    // Non-blocking, so opening a pipe without a reader fails at once (ENXIO) instead of waiting.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = CannotWrite(path, errno == ENXIO ? kNotAFile : std::strerror(errno));
        return nullptr;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !(S_ISREG(status.st_mode) || S_ISCHR(status.st_mode))) {
        ::close(fd);
        error = CannotWrite(path, kNotAFile);
        return nullptr;
    }
    // Plain blocking writes from here on: a terminal would refuse them with EAGAIN otherwise.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return std::make_unique<FdStream>(fd);
}

}  // namespace aqar
