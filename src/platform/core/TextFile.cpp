/*
 * Reads a whole regular file into a string and refuses one larger than the cap, naming it in
 * errors by the caller's `shown` text. The size is tested twice: from fstat before the buffer is
 * allocated, and again by counting the bytes really read.
 */
#include "platform/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

// Only whole units are shortened: 2097152 gives "2 MB", but 1536 gives "1536 bytes".
std::string describeSize(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

Result<std::string> readTextFile(const std::filesystem::path& path, std::size_t cap, std::string_view shown) {
    using R = Result<std::string>;
    std::string name(shown);
    // Non-blocking, so opening a FIFO does not wait for a writer; the check below refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return R::failure(name + ": no such file");
        return R::failure(name + ": cannot be read (" + std::strerror(errno) + ")");
    }
    // Zeroed, so the folder test below reads a defined mode even when fstat fails.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        bool dir = S_ISDIR(st.st_mode);
        ::close(fd);
        return R::failure(name + (dir ? ": is a folder, not a file" : ": is not a regular file"));
    }
    if (static_cast<unsigned long long>(st.st_size) > cap) {
        ::close(fd);
        return R::failure(name + ": is " + describeSize(static_cast<std::size_t>(st.st_size)) + ", more than the " +
                          describeSize(cap) + " a file may have");
    }
    std::string text;
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    // One byte more than the cap, so a file that grew while we read is still refused.
    while (got <= cap) {
        // A full buffer grows even when the expected size has been read, because only a further
        // read with room left can return 0 for the end of the file.
        if (got == text.size()) text.resize(std::min(cap + 1, text.size() + 65536));
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Taken before close, which may change errno.
            std::string why = std::strerror(errno);
            ::close(fd);
            return R::failure(name + ": cannot be read (" + why + ")");
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > cap) return R::failure(name + ": is more than the " + describeSize(cap) + " a file may have");
    // Cuts off the part of the buffer that no read filled.
    text.resize(got);
    return text;
}

}  // namespace plat
