#include "app/window/FontBake.h"

#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace plat {
namespace {
std::string findFont(const std::string& assetsDir, const char* file) {
    std::vector<std::string> dirs;
    if (!assetsDir.empty()) dirs.push_back(assetsDir + "/fonts/");
    dirs.push_back("/usr/share/fonts/truetype/dejavu/");
    for (auto& d : dirs) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(d + file, ec)) return d + file;
    }
    return {};
}

std::vector<char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

FontBake FontBake::start(const std::string& assetsDir) {
    FontBake b;
    b.pending_ = std::async(std::launch::async, [assetsDir] { return bakeFonts(assetsDir); });
    return b;
}

FontBake::Fonts FontBake::take() { return pending_.get(); }

FontBake::Fonts bakeFonts(const std::string& assetsDir) {
    FontBake::Fonts f;
    f.atlas = std::make_unique<ImFontAtlas>();
    std::string regularPath = findFont(assetsDir, "DejaVuSans.ttf");
    std::string boldPath = findFont(assetsDir, "DejaVuSans-Bold.ttf");
    if (boldPath.empty()) boldPath = regularPath;
    // Each file read once and shared by its four sizes; freed once the atlas is built.
    std::vector<char> regular = regularPath.empty() ? std::vector<char>{} : readAll(regularPath);
    std::vector<char> bold = boldPath == regularPath ? std::vector<char>{} : readAll(boldPath);
    std::vector<char>& boldData = bold.empty() ? regular : bold;
    if (!regular.empty() && !boldData.empty()) {
        // One sample per texel across: a third of the baking and of the
        // atlas's memory; at these sizes the letters look the same.
        ImFontConfig cfg;
        cfg.OversampleH = 1;
        cfg.PixelSnapH = true;
        cfg.FontDataOwnedByAtlas = false;
        for (int i = 0; i < FontBake::kSizes; ++i) {
            f.regular[i] = f.atlas->AddFontFromMemoryTTF(regular.data(), static_cast<int>(regular.size()),
                                                         FontBake::kPixels[i], &cfg);
            f.bold[i] = f.atlas->AddFontFromMemoryTTF(boldData.data(), static_cast<int>(boldData.size()),
                                                      FontBake::kPixels[i], &cfg);
        }
    }
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    f.trueType = f.regular[0] && f.bold[0] && f.atlas->Build();
    if (!f.trueType) {
        f.atlas->Clear();
        ImFont* plain = f.atlas->AddFontDefault();
        for (int i = 0; i < FontBake::kSizes; ++i) f.regular[i] = f.bold[i] = plain;
    }
    f.atlas->GetTexDataAsAlpha8(&pixels, &w, &h);
    f.atlas->ClearInputData();  // the TTF data and build settings: the glyphs are in the atlas now
    return f;
}

}  // namespace plat
