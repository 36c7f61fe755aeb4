#include "platform/services/SystemShell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace plat {
namespace {

// The opener's full path, looked up before fork (only async-signal-safe calls
// may run between fork and exec). "" when it is nowhere on PATH.
std::string findProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* env = std::getenv("PATH");
    std::string path = env && env[0] ? env : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        std::string dir = path.substr(start, end - start);
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

}  // namespace

SystemShell::SystemShell(bool headless, std::string opener) : headless_(headless), opener_(std::move(opener)) {}

bool SystemShell::openUrl(std::string_view url) {
    if (!admitUrl(url)) return false;
    std::string arg(url);
    if (headless_) {
        log("shell: open " + arg + " (headless: not opened)");
        return true;
    }
    std::string program = findProgram(opener_);
    if (program.empty()) {
        log("shell: cannot open " + arg + ": " + opener_ + " was not found");
        return false;
    }
    char* argv[] = {program.data(), arg.data(), nullptr};

    // The grandchild reports a failed exec through this pipe; a successful exec
    // closes it (O_CLOEXEC), so the parent reads EOF.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        log("shell: cannot open " + arg + ": " + std::strerror(errno));
        return false;
    }
    pid_t child = ::fork();
    if (child < 0) {
        int e = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        log("shell: cannot open " + arg + ": " + std::strerror(e));
        return false;
    }
    if (child == 0) {
        // Fork twice so the opener is adopted by init and never left a zombie.
        pid_t grandchild = ::fork();
        if (grandchild > 0) _exit(0);
        if (grandchild == 0) {
            int nul = ::open("/dev/null", O_RDONLY);
            if (nul > 0) {
                ::dup2(nul, 0);
                ::close(nul);
            }
            ::execv(argv[0], argv);
        }
        int e = errno;
        if (::write(fds[1], &e, sizeof e) < 0) _exit(126);
        _exit(grandchild < 0 ? 126 : 127);
    }
    ::close(fds[1]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    while ((n = ::read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    ::close(fds[0]);
    if (n == static_cast<ssize_t>(sizeof err)) {
        log("shell: cannot open " + arg + ": starting " + program + " failed: " + std::strerror(err));
        return false;
    }
    log("shell: open " + arg);
    return true;
}

void SystemShell::quit() {
    log("shell: quit");
    quit_ = true;
}

}  // namespace plat
