#pragma once
#include <memory>
#include <string>

#include "app/window/FontBake.h"

struct SDL_Window;
struct ImFont;

namespace plat {

// The SDL window with its GL 3.3 core context and Dear ImGui set up on it.
// SDL's video subsystem must be initialised before open().
class GameWindow {
public:
    struct Config {
        std::string title = "Groundbreak";
        int width = 1280, height = 720;
        std::string assetsDir;
    };
    // Null (with the reason logged) when no window or context can be made.
    // `fonts` may still be baking: the window waits for them after making its GL context.
    static std::unique_ptr<GameWindow> open(const Config& config, FontBake fonts);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* sdl() const noexcept { return window_; }
    // Pixels of the GL framebuffer (may differ from window points on high-DPI screens).
    void drawableSize(int& w, int& h) const;
    void beginUi();
    void endUi();
    // The back buffer as a PNG; call after drawing and before swap().
    bool saveScreenshot(const std::string& path) const;
    void swap();
    // The baked UI font nearest above `pixels` (regular or bold), never null.
    ImFont* font(float pixels, bool bold = false) const;
    bool trueTypeFont() const noexcept { return fonts_.trueType; }
    // A rasteriser on the CPU (no GPU): fill rate is what each frame pays for.
    bool softwareRenderer() const noexcept { return software_; }
    // Waits for the display's refresh in swap() where the driver can; false where it cannot.
    bool setVsync(bool on);

private:
    GameWindow() = default;
    void uploadFontAtlas();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool imgui_ = false;
    bool software_ = false;
    FontBake::Fonts fonts_;  // outlives the ImGui context that borrows its atlas
    unsigned fontTexture_ = 0;
};

}  // namespace plat
