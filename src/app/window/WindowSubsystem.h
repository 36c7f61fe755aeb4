#pragma once
#include <memory>
#include <string>

#include "app/window/FrameStats.h"
#include "app/window/SceneRenderer.h"
#include "app/window/SdlInputSource.h"
#include "app/window/UiPainter.h"
#include "platform/world/Subsystem.h"

namespace plat {

class GameWindow;
class SdlAudioMixer;
class World;

// The window as an engine part: sampleInput() pumps SDL's events, present()
// draws the world, the UI and the overlays, takes a requested screenshot from
// the back buffer and swaps.
class WindowSubsystem final : public Subsystem {
public:
    WindowSubsystem(World& world, GameWindow& window, SceneRenderer& renderer, SdlAudioMixer* mixer,
                    std::string assetsDir);
    // What the input system polls (register it after this subsystem, so events are pumped first).
    std::shared_ptr<SdlInputSource> input() const { return input_; }

    void sampleInput() override;
    void present() override;
    void endOfFrame() override;

    bool closeRequested() const noexcept { return closeRequested_; }
    // Saved in the next present(); the result in screenshotOk().
    void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    bool screenshotTaken() const noexcept { return screenshotTaken_; }
    bool screenshotOk() const noexcept { return screenshotOk_; }
    void setFpsOverlay(bool on) noexcept { fpsOverlay_ = on; }
    FrameStats& frameStats() noexcept { return stats_; }
    SceneRenderer& renderer() noexcept { return renderer_; }
    const RenderStats& lastRender() const noexcept { return lastRender_; }

private:
    void drawFpsOverlay();

    World& world_;
    GameWindow& window_;
    SceneRenderer& renderer_;
    SdlAudioMixer* mixer_;
    std::shared_ptr<SdlInputSource> input_;
    UiPainter painter_;
    FrameStats stats_;
    RenderStats lastRender_;
    std::string screenshotPath_;
    bool screenshotTaken_ = false;
    bool screenshotOk_ = false;
    bool closeRequested_ = false;
    bool fpsOverlay_ = false;
};

}  // namespace plat
