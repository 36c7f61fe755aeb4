#include "app/window/CompilerPages.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstring>

namespace plat {

std::size_t releaseShaderCompilerPages() {
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return 0;
    std::size_t released = 0;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long start = 0, end = 0;
        char perms[8] = {};
        if (std::sscanf(line, "%lx-%lx %7s", &start, &end, perms) != 3) continue;
        // Code as loaded from the file (read + execute, private): never written, so always the file's bytes.
        if (std::strcmp(perms, "r-xp") != 0 || !std::strstr(line, "/libLLVM")) continue;
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0) released += end - start;
    }
    std::fclose(maps);
    return released;
}

}  // namespace plat
