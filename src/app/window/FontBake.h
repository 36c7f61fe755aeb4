#pragma once
#include <future>
#include <memory>
#include <string>

struct ImFontAtlas;
struct ImFont;

namespace plat {

// The UI fonts, rasterised into an atlas on a worker thread while the window
// and its GL context are being made (the atlas needs neither). Regular and
// bold at four sizes; without the DejaVu files, ImGui's built-in font.
class FontBake {
public:
    static constexpr int kSizes = 4;
    static constexpr float kPixels[kSizes] = {16.f, 24.f, 36.f, 56.f};
    struct Fonts {
        std::unique_ptr<ImFontAtlas> atlas;  // built, alpha only; the TTF data already dropped
        ImFont* regular[kSizes]{};
        ImFont* bold[kSizes]{};
        bool trueType = false;
    };

    // Starts the work; touches no ImGui context.
    static FontBake start(const std::string& assetsDir);
    // Waits for the atlas. Once only.
    Fonts take();

private:
    std::future<Fonts> pending_;
};

// What start() runs, on the calling thread.
FontBake::Fonts bakeFonts(const std::string& assetsDir);

}  // namespace plat
