#pragma once
#include <cstddef>

namespace plat {

// The GL driver's shader compiler (LLVM, for the software rasteriser) is a
// large library whose code runs only while the driver builds shader variants:
// its start-up alone leaves tens of MB of its code resident. Once a scene's
// variants are built, those pages can go back to the page cache; code needed
// again later faults back in from there. Only unmodified code mappings are
// touched, so nothing the process wrote is lost. Returns the bytes of the
// mappings released (0 where there is no such library).
std::size_t releaseShaderCompilerPages();

}  // namespace plat
