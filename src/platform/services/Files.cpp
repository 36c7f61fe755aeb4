/*
 * Reads, replaces, appends to and deletes files below one data directory using POSIX calls and
 * std::filesystem. Each operation on a name first goes through resolve, which refuses unsuitable
 * names and joins the rest to the directory. Replacing a file goes through a temporary file and a
 * rename, while appending works on the target itself. System errors come back as text in a Status
 * or Result.
 */
#include "platform/services/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace plat {
namespace fs = std::filesystem;

namespace {

// Reads errno, so it must be called before another system call can change it.
std::string why() { return std::strerror(errno); }

// Reads the whole file into `out`; "" or the reason it failed.
template <class Buffer>
std::string readAll(const fs::path& path, Buffer& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return why();
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal can interrupt the read before any data arrives; that is no error, so the read
        // is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved before close, which may set errno itself.
            std::string err = why();
            ::close(fd);
            return err;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return {};
}

// write may take fewer bytes than asked. If 6 of 10 are taken, p moves on by 6 and the loop writes
// the other 4. A size of 0 succeeds without a write.
bool writeAll(int fd, const void* data, std::size_t size) {
    auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Folders that already exist are no error. The parent has to be there first because open with
// O_CREAT creates only the file.
Status makeParent(const fs::path& path, std::string_view name) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return failure("cannot create the folder for " + std::string(name) + ": " + ec.message());
    return success();
}

}  // namespace

Files::Files(fs::path dir) : dir_(std::move(dir)) {}

Result<fs::path> Files::resolve(std::string_view name) const {
    using R = Result<fs::path>;
    std::string shown = "\"";
    // Cut at the first NUL so the message stays printable; without one, find gives npos and the
    // whole name is kept.
    shown.append(name.substr(0, name.find('\0'))).append("\"");
    if (name.empty()) return R::failure("empty file name");
    // The system calls take C strings, so a NUL would make them act on a shorter name than the one
    // checked.
    if (name.find('\0') != std::string_view::npos) return R::failure("file name " + shown + " contains a NUL");
    // Joining an absolute path with the / operator would discard dir_ altogether.
    if (name.front() == '/')
        return R::failure("file name " + shown + " is absolute; names stay inside the data directory");
    if (name.back() == '/') return R::failure("file name " + shown + " names a folder, not a file");
    std::size_t start = 0;
    // Whole parts between slashes are compared, so "a..b" is a fine name. For "a/.." the first
    // part is "a", start becomes 2, and the second part ".." is refused.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..")
            return R::failure("file name " + shown + " leaves the data directory");
        start = end + 1;
    }
    return R(dir_ / fs::path(std::string(name)));
}

bool Files::exists(std::string_view name) const {
    auto path = resolve(name);
    std::error_code ec;
    // A refused name, a folder or a lookup error gives false; passing ec keeps the lookup from
    // throwing.
    return path.ok() && fs::is_regular_file(path.value(), ec);
}

Result<std::string> Files::readText(std::string_view name) const {
    auto path = resolve(name);
    if (!path) return Result<std::string>::failure(path.error());
    std::string text;
    std::string err = readAll(path.value(), text);
    if (!err.empty()) return Result<std::string>::failure("cannot read " + path.value().string() + ": " + err);
    return text;
}

Result<std::vector<std::uint8_t>> Files::readBytes(std::string_view name) const {
    using R = Result<std::vector<std::uint8_t>>;
    auto path = resolve(name);
    if (!path) return R::failure(path.error());
    std::vector<std::uint8_t> bytes;
    std::string err = readAll(path.value(), bytes);
    if (!err.empty()) return R::failure("cannot read " + path.value().string() + ": " + err);
    return bytes;
}

Status Files::writeText(std::string_view name, std::string_view text) {
    return writeAtomic_(name, text.data(), text.size());
}

Status Files::writeBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    return writeAtomic_(name, bytes.data(), bytes.size());
}

// Readers see either the old contents or the new, because the rename swaps the complete file in at
// once. Any failure before that leaves the target as it was.
Status Files::writeAtomic_(std::string_view name, const void* data, std::size_t size) {
    auto path = resolve(name);
    if (!path) return failure(path.error());
    const fs::path& target = path.value();
    if (auto st = makeParent(target, name); !st) return st;

    // Same folder as the target, so the rename cannot cross file systems.
    std::string tmp = target.string() + ".tmp-" + std::to_string(::getpid());
    // The process id in the name keeps two processes apart, and O_TRUNC clears a leftover from an
    // earlier process with the same id.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failure("cannot write " + target.string() + ": " + why());
    // The data is flushed before the rename, or a system crash could leave the new name on
    // contents that never reached the disk.
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    std::string err = ok ? std::string() : why();
    // close can report a late write error. It counts only when all went well so far, so the first
    // reason is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = why();
    }
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = why();
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return failure("cannot write " + target.string() + ": " + err);
    }
    return success();
}

// Adds the text exactly as given, with no line end, and may need several writes; appendLine is the
// one that keeps lines whole.
Status Files::appendText(std::string_view name, std::string_view text) {
    auto path = resolve(name);
    if (!path) return failure(path.error());
    if (auto st = makeParent(path.value(), name); !st) return st;
    int fd = ::open(path.value().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return failure("cannot append to " + path.value().string() + ": " + why());
    bool ok = writeAll(fd, text.data(), text.size());
    std::string err = ok ? std::string() : why();
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = why();
    }
    if (!ok) return failure("cannot append to " + path.value().string() + ": " + err);
    return success();
}

Status Files::appendLine(std::string_view name, std::string_view line) {
    auto path = resolve(name);
    if (!path) return failure(path.error());
    if (auto st = makeParent(path.value(), name); !st) return st;
    const std::string shown = path.value().string();
    // Opened for reading too, because the last byte is looked at below.
    int fd = ::open(path.value().c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return failure("cannot append to " + shown + ": " + why());
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failure("cannot append to " + shown + ": not a regular file");
    }
    std::string text;
    // Starts as a newline so that an empty file, or a failed look at the last byte, adds no extra
    // line break.
    char last = '\n';
    // If the file ends in a partial line, a newline closes it first: appending "x" then writes
    // "\nx\n".
    if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') text += '\n';
    text.append(line);
    text += '\n';
    ssize_t n;
    do {
        // The line goes out in one write, since O_APPEND places each write at the end and a second
        // one could land after another process's text.
        n = ::write(fd, text.data(), text.size());
    } while (n < 0 && errno == EINTR);
    std::string err;
    if (n < 0) {
        err = why();
    } else if (static_cast<std::size_t>(n) != text.size()) {
        err = "the disk took only " + std::to_string(n) + " of " + std::to_string(text.size()) + " bytes";
        // Take the piece back, so the file still ends with a whole line.
        if (::ftruncate(fd, st.st_size) != 0) err += " (and the piece could not be taken back: " + why() + ")";
    }
    if (::close(fd) != 0 && err.empty()) err = why();
    if (!err.empty()) return failure("cannot append to " + shown + ": " + err);
    return success();
}

Status Files::remove(std::string_view name) {
    auto path = resolve(name);
    if (!path) return failure(path.error());
    std::error_code ec;
    // A file that does not exist is no error here, so deleting it twice succeeds.
    fs::remove(path.value(), ec);
    if (ec) return failure("cannot delete " + path.value().string() + ": " + ec.message());
    return success();
}

fs::path Files::defaultDataDir() {
    // A relative XDG_DATA_HOME is passed over, since it would depend on the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "groundbreak";
    fs::path home;
    if (const char* env = std::getenv("HOME"); env && env[0]) {
        home = env;
    } else {
        struct passwd pw {};
        struct passwd* found = nullptr;
        char buf[4096];
        // getpwuid_r returns 0 even when the user has no entry, so found is checked as well.
        // pw_dir points into buf, so home takes its copy before buf goes out of scope. Without an
        // entry the current directory is used.
        if (::getpwuid_r(::getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir)
            home = found->pw_dir;
        else
            home = fs::path(".");
    }
    return home / ".local/share/groundbreak";
}

}  // namespace plat
