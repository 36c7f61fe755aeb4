#include "app/window/WindowApp.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "app/window/GameWindow.h"
#include "app/window/SceneRenderer.h"
#include "app/window/SdlAudioMixer.h"
#include "app/window/WindowSubsystem.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiDriver.h"
#include "platform/services/SettingsStore.h"

namespace plat {
namespace {
constexpr double kFrame = 1.0 / 60;  // seconds

struct SdlVideo {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~SdlVideo() { SDL_Quit(); }
};
}  // namespace

int runWindow(const WindowOptions& o, Services services, const std::function<bool(World&)>& setup) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SdlVideo video;
    if (!video.ok) {
        log(std::string("window: SDL video does not start: ") + SDL_GetError());
        return 1;
    }
    auto window = GameWindow::open({"Groundbreak", o.width, o.height, o.assetsDir});
    if (!window) return 1;
    SceneRenderer renderer;
    if (!renderer.init()) return 1;
    auto mixer = std::make_shared<SdlAudioMixer>(o.assetsDir);
    mixer->open();
    services.audio = mixer;
    auto settings = services.settings;

    bool capture = !o.screenshotPath.empty();
    std::unique_ptr<Clock> clock;
    if (capture)
        clock = std::make_unique<FixedClock>(kFrame);
    else
        clock = std::make_unique<RealClock>();
    int code = 0;
    {
        World world(std::move(services), std::move(clock), o.world);
        auto& ws = world.addSubsystem(
            std::make_unique<WindowSubsystem>(world, *window, renderer, mixer.get(), o.assetsDir));
        InputSystem::of(world).addSource(ws.input());
        UiDriver::of(world);
        ws.setFpsOverlay(o.fpsOverlay);
        if (setup && !setup(world)) return 1;
        if (!o.startScene.empty() && !world.loadNow(o.startScene)) return 1;

        long total = o.seconds > 0 ? std::lround(std::ceil(o.seconds / kFrame - 1e-9)) : -1;
        if (capture && total < 1) total = 1;
        using Steady = std::chrono::steady_clock;
        auto next = Steady::now();
        auto lastStart = next;
        for (long n = 0; total < 0 || n < total; ++n) {
            if (capture && n == total - 1) ws.requestScreenshot(o.screenshotPath);
            auto start = Steady::now();
            world.frame();
            auto end = Steady::now();
            ws.frameStats().add(std::chrono::duration<double>(end - start).count(),
                                std::chrono::duration<double>(start - lastStart).count());
            lastStart = start;
            if (ws.closeRequested()) break;
            if (!capture) {
                next += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(kFrame));
                auto now = Steady::now();
                if (next > now)
                    std::this_thread::sleep_until(next);
                else if (now - next > std::chrono::milliseconds(100))
                    next = now;  // fell far behind (a stall): do not race to catch up
            }
        }
        auto& fs = ws.frameStats();
        char line[200];
        std::snprintf(line, sizeof line, "window: %zu frames, work per frame mean %.2f ms, p50 %.2f, p95 %.2f, max %.2f",
                      fs.frames(), fs.runMeanMs(), fs.runQuantileMs(0.5), fs.runQuantileMs(0.95),
                      fs.runQuantileMs(1.0));
        log(line);
        if (capture && !(ws.screenshotTaken() && ws.screenshotOk())) code = 1;
    }
    if (settings) settings->commit();
    return code;
}

}  // namespace plat
