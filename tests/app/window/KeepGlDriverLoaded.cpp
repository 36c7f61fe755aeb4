// Mesa loads its software GL driver for each window and unloads it when the
// window closes. Memory the driver keeps for its whole life is then reported by
// LeakSanitizer as leaks from an "<unknown module>", which no suppression can
// name. Keeping the driver loaded for the whole test run leaves that memory
// reachable and the module named (see tests/lsan-suppressions.txt).
#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace {
struct KeepGlDriverLoaded {
    KeepGlDriverLoaded() {
        std::string dirs = "/usr/lib/x86_64-linux-gnu/dri:/usr/lib/dri";
        if (const char* env = std::getenv("LIBGL_DRIVERS_PATH"); env && *env) dirs = std::string(env) + ":" + dirs;
        for (std::size_t start = 0; start <= dirs.size();) {
            std::size_t end = dirs.find(':', start);
            if (end == std::string::npos) end = dirs.size();
            std::string lib = dirs.substr(start, end - start) + "/swrast_dri.so";
            if (dlopen(lib.c_str(), RTLD_LAZY | RTLD_NODELETE)) return;
            start = end + 1;
        }
    }
} keep;
}  // namespace
