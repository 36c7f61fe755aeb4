#pragma once
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "app/window/FrameStats.h"
#include "app/window/ObjectBrowser.h"
#include "app/window/SceneRenderer.h"
#include "app/window/SdlInputSource.h"
#include "app/window/UiPainter.h"
#include "platform/world/Subsystem.h"

namespace plat {

class GameWindow;
class SdlAudioMixer;
class SessionRecorder;
class World;

// The window as an engine part: sampleInput() pumps SDL's events (F1 the
// inspector, F2 the frame-time overlay, Esc the escape button), uiEvents()
// clicks the escape button, present() draws the world, the UI and the
// overlays, takes a requested screenshot from the back buffer and swaps;
// endOfFrame() keeps the frame figures and, when pacing, sleeps to the next
// frame's start.
//
// Esc clicks the top-most active, usable Button tagged "EscapeButton" that
// nothing covers (a dialog over the pause button hides it from Esc).
// While a scene load is pending the frame is drawn with a loading panel
// (unless the scene shows its own "Loading" object) and flushed to the
// screen, so the picture holds while the next frame builds the scene.
class WindowSubsystem final : public Subsystem {
public:
    WindowSubsystem(World& world, GameWindow& window, SceneRenderer& renderer, SdlAudioMixer* mixer,
                    std::string assetsDir);
    // What the input system polls (register it after this subsystem, so events are pumped first).
    std::shared_ptr<SdlInputSource> input() const { return input_; }

    void sampleInput() override;
    void uiEvents() override;
    void present() override;
    void endOfFrame() override;

    bool closeRequested() const noexcept { return closeRequested_; }
    // Saved in the next present(); the result in screenshotOk().
    void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    bool screenshotTaken() const noexcept { return screenshotTaken_; }
    bool screenshotOk() const noexcept { return screenshotOk_; }
    // Draws the world as it is now (no frame runs), saves it and shows it.
    bool captureNow(const std::string& path);
    void setFpsOverlay(bool on) noexcept { fpsOverlay_ = on; }
    ObjectBrowser& inspector() noexcept { return inspector_; }
    // > 0: frames start every `seconds` (the game's own pacing; vsync is not relied on).
    void setPacing(double seconds) noexcept { pace_ = seconds; }
    void setRecorder(SessionRecorder* r) noexcept { recorder_ = r; }
    // Called once, right after the first frame is swapped to the screen.
    void setFirstPresent(std::function<void()> f) { firstPresent_ = std::move(f); }
    FrameStats& frameStats() noexcept { return stats_; }
    SceneRenderer& renderer() noexcept { return renderer_; }
    const RenderStats& lastRender() const noexcept { return lastRender_; }

private:
    using Steady = std::chrono::steady_clock;
    void drawFrame();
    void drawFpsOverlay();
    void drawLoadingPanel();
    void pressEscape();

    World& world_;
    GameWindow& window_;
    SceneRenderer& renderer_;
    SdlAudioMixer* mixer_;
    std::shared_ptr<SdlInputSource> input_;
    UiPainter painter_;
    ObjectBrowser inspector_;
    SessionRecorder* recorder_ = nullptr;
    FrameStats stats_;
    RenderStats lastRender_;
    std::string screenshotPath_;
    bool screenshotTaken_ = false;
    bool screenshotOk_ = false;
    bool closeRequested_ = false;
    bool fpsOverlay_ = false;
    bool escapePressed_ = false;
    double pace_ = 0;
    std::function<void()> firstPresent_;
    bool started_ = false;
    long framesSinceLoad_ = 0;                  // frames shown since the last scene load
    std::future<std::size_t> compilerRelease_;  // the compiler pages' release in flight, if any
    Steady::time_point workStart_, lastEnd_, next_;
};

}  // namespace plat
