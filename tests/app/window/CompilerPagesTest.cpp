/*
 * Measures how much LLVM code is resident before and after a release, then opens a window to force
 * shader building again. The rendered box proves the released pages still work, and the final
 * count shows that some came back. The order matters, since each measurement is compared with the
 * state the previous step left.
 */
#include "app/window/CompilerPages.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/window/WindowApp.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/world/Scene.h"

namespace plat {
namespace {

// kB of the shader compiler's code now resident in this process.
long compilerCodeResidentKb() {
    FILE* f = std::fopen("/proc/self/smaps", "r");
    // An unreadable smaps counts as 0, which makes the test skip.
    if (!f) return 0;
    long total = 0;
    bool inCode = false;
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        unsigned long a = 0, b = 0;
        char perms[8] = {};
        long kb = 0;
        // Only a mapping's first line yields all three fields; it decides whether the Rss line
        // that follows is counted. Just the private executable mappings of libLLVM qualify.
        if (std::sscanf(line, "%lx-%lx %7s", &a, &b, perms) == 3)  // a mapping's first line
            inCode = std::strcmp(perms, "r-xp") == 0 && std::strstr(line, "/libLLVM");
        else if (inCode && std::sscanf(line, "Rss: %ld", &kb) == 1)
            total += kb;
    }
    std::fclose(f);
    return total;
}

TEST(CompilerPagesTest, ReleasedCompilerCodeComesBackWhenTheDriverBuildsShadersAgain) {
    long before = compilerCodeResidentKb();  // the driver is loaded for the whole test run
    if (before == 0) GTEST_SKIP() << "the GL driver here compiles without LLVM";
    EXPECT_GT(releaseShaderCompilerPages(), 0u);
    EXPECT_LT(compilerCodeResidentKb(), before / 2);

    // A new window builds its shaders from the released code: the picture is still right.
    Scenes::define("CompilerPagesBox", [](World& w) -> Status {
        auto& cam = w.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.add<Camera>();
        cam.transform().setPosition({0, 0, -4});
        auto& box = w.createObject("Box");
        box.add<MeshRenderer>().color = {0xF2 / 255.f, 0xB7 / 255.f, 0x05 / 255.f};
        box.transform().setLocalScale({3, 3, 3});
        return success();
    });
    WindowOptions o;
    o.startScene = "CompilerPagesBox";
    o.screenshotPath = (std::filesystem::temp_directory_path() / "gb-compiler-pages.png").string();
    o.seconds = 0.05;
    // Removing an old picture ensures that the one loaded below comes from this run.
    std::filesystem::remove(o.screenshotPath);
    ASSERT_EQ(runWindow(o, Services{}), 0);
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(o.screenshotPath.c_str(), &w, &h, &n, 3);
    ASSERT_TRUE(px);
    // Centre pixel at three bytes each, as the load forces three channels. For 640 by 480 the
    // offset is (240 * 640 + 320) * 3 = 461760.
    const unsigned char* c = px + (static_cast<std::size_t>(h / 2) * w + w / 2) * 3;
    // The box colour has red 237 and green 178 above blue; the smaller margins leave room for
    // shading.
    EXPECT_GT(c[0], c[2] + 80) << int(c[0]) << "," << int(c[1]) << "," << int(c[2]);  // the yellow box
    EXPECT_GT(c[1], c[2] + 40);
    stbi_image_free(px);
    EXPECT_GT(compilerCodeResidentKb(), 0);
}

}  // namespace
}  // namespace plat
