#include "app/window/WindowSubsystem.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include <cstdio>

#include "app/window/GameWindow.h"
#include "app/window/SdlAudioMixer.h"
#include "platform/input/InputSystem.h"
#include "platform/world/World.h"

namespace plat {

WindowSubsystem::WindowSubsystem(World& world, GameWindow& window, SceneRenderer& renderer, SdlAudioMixer* mixer,
                                 std::string assetsDir)
    : world_(world),
      window_(window),
      renderer_(renderer),
      mixer_(mixer),
      input_(std::make_shared<SdlInputSource>(window.sdl())),
      painter_(window, std::move(assetsDir)) {}

void WindowSubsystem::sampleInput() {
    if (auto* in = world_.subsystem<InputSystem>()) input_->applyCursor(in->cursorVisible, in->cursorLocked);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        input_->add(e);
        switch (e.type) {
            case SDL_QUIT: closeRequested_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F2 && !e.key.repeat) fpsOverlay_ = !fpsOverlay_;
                break;
            default: break;
        }
    }
}

void WindowSubsystem::present() {
    int w = 0, h = 0;
    window_.drawableSize(w, h);
    lastRender_ = renderer_.draw(world_, w, h);
    window_.beginUi();
    painter_.draw(world_);
    if (fpsOverlay_) drawFpsOverlay();
    window_.endUi();
    if (!screenshotPath_.empty()) {
        screenshotOk_ = window_.saveScreenshot(screenshotPath_);
        screenshotTaken_ = true;
        screenshotPath_.clear();
    }
    window_.swap();
}

void WindowSubsystem::endOfFrame() {
    if (mixer_) mixer_->update();
}

void WindowSubsystem::drawFpsOverlay() {
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    char line[160];
    std::snprintf(line, sizeof line, "%.0f fps   %.2f ms (max %.2f)   %d draws   %d objects", stats_.fps(),
                  stats_.meanWorkMs(), stats_.maxWorkMs(), lastRender_.drawCalls, lastRender_.objects);
    ImFont* f = window_.font(16);
    ImVec2 size = f->CalcTextSizeA(16, 1e9f, 0, line);
    ImVec2 pos{12, 12};
    dl->AddRectFilled({pos.x - 8, pos.y - 6}, {pos.x + size.x + 8, pos.y + size.y + 6}, IM_COL32(0x1E, 0x2A, 0x38, 217),
                      8);
    dl->AddText(f, 16, pos, IM_COL32(255, 255, 255, 255), line);
}

}  // namespace plat
