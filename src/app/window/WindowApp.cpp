/*
 * Brings up fonts, SDL, the GL window, the renderer and audio in turn, then builds a World around
 * them and runs frames until a limit, a close or a quit request. Locals are declared so that
 * destruction runs backwards: the World goes first, at the end of its inner block, and SDL shuts
 * down after the window. A failure during start-up returns 1 at once; one found at the end only
 * turns a code of 0 into 1.
 */
#include "app/window/WindowApp.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <ctime>

#include "app/window/FontBake.h"
#include "app/window/GameWindow.h"
#include "app/window/SceneRenderer.h"
#include "app/window/SdlAudioMixer.h"
#include "app/window/SdlHaptics.h"
#include "app/window/SessionRecorder.h"
#include "app/window/StartupTrace.h"
#include "app/window/WindowSubsystem.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Quality.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Shell.h"
#include "platform/ui/UiDriver.h"

namespace plat {
namespace {
constexpr double kFrame = 1.0 / 60;  // seconds

// Resident memory now and at its peak, in MB (0 where the system does not say).
void residentMb(double& now, double& peak) {
    now = peak = 0;
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) == 0) peak = static_cast<double>(u.ru_maxrss) / 1024.0;  // kB on Linux
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        long pages = 0, resident = 0;
        // The second field counts resident pages, so 25600 pages of 4096 bytes give 100 MB.
        if (std::fscanf(f, "%ld %ld", &pages, &resident) == 2)
            now = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
        std::fclose(f);
    }
}

void logFrameSummary(const FrameStats::Summary& s) {
    double rss = 0, peak = 0;
    residentMb(rss, peak);
    // The heap's share: what is allocated, and what malloc holds free.
    struct mallinfo2 mi = mallinfo2();
    // Large blocks that malloc maps on their own are counted apart from its arenas, so both are
    // added to get the memory in use.
    double heapUsed = static_cast<double>(mi.uordblks + mi.hblkhd) / (1024.0 * 1024.0);
    double heapFree = static_cast<double>(mi.fordblks) / (1024.0 * 1024.0);
    char line[360];
    std::snprintf(line, sizeof line,
                  "window: last %zu frames: work per frame mean %.2f ms, p50 %.2f, p95 %.2f, max %.2f; %.1f fps; "
                  "cpu %.2f ms per frame (%.2f cores); resident %.0f MB (peak %.0f; heap %.0f MB in use, %.0f free)",
                  s.frames, s.meanMs, s.p50Ms, s.p95Ms, s.maxMs, s.fps, s.cpuMsPerFrame, s.cores, rss, peak, heapUsed,
                  heapFree);
    log(line);
}

// The destructor also runs on early returns, and since runWindow declares this before the window,
// SDL_Quit comes after the window is gone.
struct SdlVideo {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~SdlVideo() { SDL_Quit(); }
};
}  // namespace

int runWindow(const WindowOptions& o, Services services, const std::function<bool(World&)>& setup) {
    StartupTrace trace(o.processStart);
    // Baked on a worker while SDL starts and the GL context is made.
    auto fonts = FontBake::start(o.assetsDir);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SdlVideo video;
    if (!video.ok) {
        log(std::string("window: SDL video does not start: ") + SDL_GetError());
        return 1;
    }
    trace.mark("SDL");
    auto window = GameWindow::open({"Groundbreak", o.width, o.height, o.assetsDir}, std::move(fonts));
    if (!window) return 1;
    trace.mark("window");
    SceneRenderer renderer;
    if (!renderer.init()) return 1;
    trace.mark("renderer");
    // An explicit level wins; the driver is looked at only when no level is given and
    // driverQuality is on.
    if (o.quality >= 0)
        Quality::setLevel(o.quality);
    else if (o.driverQuality && window->softwareRenderer())
        Quality::setDefaultLevel(Quality::softwareLevel());
    log("window: quality " + std::to_string(Quality::level()) + " (" +
        Quality::names()[static_cast<std::size_t>(Quality::level())] + ")");
    auto mixer = std::make_shared<SdlAudioMixer>(o.assetsDir);
    mixer->open();
    services.audio = mixer;
    services.haptics = std::make_shared<SdlHaptics>();
    trace.mark("audio");
    // Copied now because services is moved into the World below, while the shell is read in the
    // frame loop and the settings after it.
    auto settings = services.settings;
    auto shell = services.shell;

    bool capture = !o.screenshotPath.empty();
    // One step length serves the fixed clock, the pacing and the count of frames that make up
    // o.seconds.
    double step = o.fixedDt > 0 ? o.fixedDt : kFrame;
    std::unique_ptr<Clock> clock;
    if (capture || o.fixedDt > 0)
        clock = std::make_unique<FixedClock>(step);
    else
        clock = std::make_unique<RealClock>();
    int code = 0;
    {
        World world(std::move(services), std::move(clock), o.world);
        // The subsystem borrows the window, the renderer and the mixer; all three are declared
        // outside this block and so outlive it.
        auto& ws =
            world.addSubsystem(std::make_unique<WindowSubsystem>(world, *window, renderer, mixer.get(), o.assetsDir));
        InputSystem::of(world).addSource(ws.input());
        PhysicsWorld::of(world);
        SessionRecorder* recorder = nullptr;
        if (!o.recordPath.empty()) {
            // Before the UI driver: it hit-tests the frame's presses before they act.
            recorder = &world.addSubsystem(std::make_unique<SessionRecorder>(world));
            ws.setRecorder(recorder);
        }
        UiDriver::of(world);
        ws.setFpsOverlay(o.fpsOverlay);
        ws.setPacing(o.paced && !capture ? step : 0);
        // Paced frames also wait for the display's refresh where the driver has it (not under Xvfb).
        window->setVsync(o.paced && !capture && o.fixedDt <= 0);
        if (setup && !setup(world)) return 1;
        trace.mark("world");
        if (!o.startScene.empty() && !world.loadNow(o.startScene)) return 1;
        trace.mark("scene");
        // The callback holds trace by reference, which works because trace outlives the World that
        // owns the callback.
        ws.setFirstPresent([&trace] {
            trace.mark("first frame");
            char total[96], when[64];
            std::snprintf(total, sizeof total, "window: first frame shown %.1f ms after start (", trace.totalMs());
            // The wall clock too, for timing from before the process existed (scripts/bench-startup).
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            // Nanoseconds are cut to microseconds and padded to six digits, so 5000000 ns prints
            // as .005000.
            std::snprintf(when, sizeof when, ") at unix time %lld.%06ld", static_cast<long long>(now.tv_sec),
                          now.tv_nsec / 1000);
            log(total + trace.line() + when);
        });

        if (o.drive) {
            code = o.drive(world, ws);
        } else {
            // Whole frames, rounded up: 0.51 s at 1/60 s is 30.6, so 31 frames. The small
            // subtraction keeps a quotient a hair above 30 from becoming 31. A total of -1 means
            // no limit.
            long total = o.seconds > 0 ? std::lround(std::ceil(o.seconds / step - 1e-9)) : -1;
            if (capture && total < 1) total = 1;
            for (long n = 0; total < 0 || n < total; ++n) {
                // Asked for before the last frame runs, because that frame's present() takes the
                // picture.
                if (capture && n == total - 1) ws.requestScreenshot(o.screenshotPath);
                world.frame();
                // Exit, or declining the privacy question, asks the shell to quit:
                // leave the loop so the settings below are saved on the way out.
                if (ws.closeRequested() || (shell && shell->quitRequested())) break;
            }
            // Leaving the loop before the last frame means no picture was taken, which counts as a
            // failure too.
            if (capture && !(ws.screenshotTaken() && ws.screenshotOk())) code = 1;
        }
        logFrameSummary(ws.frameStats().summary(o.summaryFrames));
        if (recorder && !recorder->save(o.recordPath) && code == 0) code = 1;
    }
    // Runs after the World is destroyed, so a setting changed while its parts shut down would
    // still be saved.
    if (settings) settings->commit();
    return code;
}

}  // namespace plat
