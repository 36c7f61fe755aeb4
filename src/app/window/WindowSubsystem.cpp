/*
 * Connects SDL, ImGui and the renderer to the World's frame through four hooks: pumping events,
 * acting on Esc, drawing and swapping, then measuring and sleeping. The hooks hand work to each
 * other through members: a press seen while pumping is kept for uiEvents(), and a requested
 * screenshot or first-frame callback waits for present() and is cleared once served. The time
 * points set at the end of one frame are the start of the next one's figures.
 */
#include "app/window/WindowSubsystem.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <time.h>

#include <cstdio>
#include <thread>

#include "app/window/CompilerPages.h"
#include "app/window/GameWindow.h"
#include "app/window/SdlAudioMixer.h"
#include "app/window/SessionRecorder.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/World.h"

namespace plat {
namespace {
// The remainder at which a release starts, so with a period of 300 it happens at frames 30, 330,
// 630 and so on after a load. It must stay below the period or it would never match.
constexpr int kCompilerIdleFrames = 30;
constexpr int kCompilerReleaseEvery = 300;
bool isMouse(const SDL_Event& e) {
    return e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
           e.type == SDL_MOUSEWHEEL;
}
// CPU time of the whole process over all its threads, as a running total; it can grow faster than
// the wall clock.
double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
bool isKey(const SDL_Event& e) { return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT; }

SceneObject* parentOf(SceneObject& o) { return o.transform().parent() ? &o.transform().parent()->object() : nullptr; }
// An object counts as within itself, and a null object is within nothing.
bool within(SceneObject* o, const SceneObject& ancestor) {
    for (; o; o = parentOf(*o))
        if (o == &ancestor) return true;
    return false;
}
}  // namespace

WindowSubsystem::WindowSubsystem(World& world, GameWindow& window, SceneRenderer& renderer, SdlAudioMixer* mixer,
                                 std::string assetsDir)
    : world_(world),
      window_(window),
      renderer_(renderer),
      mixer_(mixer),
      input_(std::make_shared<SdlInputSource>(window.sdl())),
      painter_(window, std::move(assetsDir)) {}

void WindowSubsystem::sampleInput() {
    // The clocks start at the first frame and not at construction, so set-up and the first scene
    // load before it do not count as a slow frame.
    if (!started_) {
        started_ = true;
        workStart_ = lastEnd_ = next_ = Steady::now();
    }
    if (auto* in = world_.subsystem<InputSystem>()) input_->applyCursor(in->cursorVisible, in->cursorLocked);
    // Only an open inspector may keep the pointer or the keys from the game.
    const ImGuiIO& io = ImGui::GetIO();
    // Read once before the loop, so opening or closing the inspector with F1 changes the routing
    // only from the next call on.
    bool uiMouse = inspector_.open && io.WantCaptureMouse, uiKeys = inspector_.open && io.WantCaptureKeyboard;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        bool toGame = !(uiMouse && isMouse(e)) && !(uiKeys && isKey(e));
        // A button let go over the inspector still reaches the game, so nothing stays held.
        if (e.type == SDL_MOUSEBUTTONUP || e.type == SDL_KEYUP) toGame = true;
        if (toGame) input_->add(e);
        switch (e.type) {
            case SDL_QUIT: closeRequested_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
                break;
            case SDL_KEYDOWN:
                // Without this a held F1 or F2 would toggle over and over.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F2) fpsOverlay_ = !fpsOverlay_;
                if (e.key.keysym.sym == SDLK_F1) inspector_.open = !inspector_.open;
                if (e.key.keysym.sym == SDLK_ESCAPE && toGame) escapePressed_ = true;
                break;
            default: break;
        }
    }
}

// Several Esc presses in one frame make one click, and a press that finds no button is dropped,
// not kept for later.
void WindowSubsystem::uiEvents() {
    if (escapePressed_) pressEscape();
    escapePressed_ = false;
}

void WindowSubsystem::pressEscape() {
    auto* ui = world_.subsystem<UiDriver>();
    if (!ui) return;
    auto order = ui->drawOrder();
    // The draw order runs back to front, so walking it in reverse meets the top-most button first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        SceneObject& o = *it->object;
        if (o.tag() != "EscapeButton") continue;
        auto* b = o.get<Button>();
        if (!b || !b->enabled() || !b->usable()) continue;
        Rect r = it->screenRect;
        // The button's centre stands for the whole button: a rect at (100, 20) of 60 by 40 is
        // tested at (130, 40). The hit may be a child such as its label, hence the climb through
        // the parents; no hit at all also skips the button.
        SceneObject* top = ui->hitTest({r.x + r.width / 2, r.y + r.height / 2});
        if (!within(top, o)) continue;  // under a dialog
        if (recorder_) recorder_->noteClick(o);
        ui->click(o);
        return;
    }
}

// Later calls paint over earlier ones, so the world lies under the widgets. The drawing that uses
// ImGui has to stay between beginUi() and endUi().
void WindowSubsystem::drawFrame() {
    int w = 0, h = 0;
    window_.drawableSize(w, h);
    lastRender_ = renderer_.draw(world_, w, h);
    window_.beginUi();
    painter_.draw(world_);
    if (world_.loadPending()) drawLoadingPanel();
    inspector_.draw(world_);
    if (fpsOverlay_) drawFpsOverlay();
    window_.endUi();
}

void WindowSubsystem::present() {
    if (closeRequested_) return;  // a script may run on without a window to show
    drawFrame();
    // Must come before the swap, after which the back buffer's contents are no longer defined. A
    // failed save still counts as taken, so callers check both flags.
    if (!screenshotPath_.empty()) {
        screenshotOk_ = window_.saveScreenshot(screenshotPath_);
        screenshotTaken_ = true;
        screenshotPath_.clear();
    }
    window_.swap();
    // The next frame starts with the load: get this picture on screen first.
    if (world_.loadPending()) glFinish();
    // Half a second into a scene its shaders are built: the compiler's code can
    // go, and again every few seconds after, for what new sights needed. The walk
    // of the mappings takes milliseconds, so it runs beside the frames, one at a time.
    if (world_.loadPending())
        framesSinceLoad_ = 0;
    else if (++framesSinceLoad_ % kCompilerReleaseEvery == kCompilerIdleFrames &&
             (!compilerRelease_.valid() ||
              compilerRelease_.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
        compilerRelease_ = std::async(std::launch::async, releaseShaderCompilerPages);
    if (firstPresent_) {
        // Waits until the GPU has finished, so the time the callback reports covers the drawing
        // itself. The callback is moved out before it runs, so it may set a new one.
        glFinish();
        auto f = std::move(firstPresent_);
        firstPresent_ = nullptr;
        f();
    }
}

// Goes around present(): a pending screenshot request, the first-frame callback and the count of
// frames since a load are left alone.
bool WindowSubsystem::captureNow(const std::string& path) {
    drawFrame();
    bool ok = window_.saveScreenshot(path);
    window_.swap();
    return ok;
}

void WindowSubsystem::endOfFrame() {
    if (mixer_) mixer_->update();
    auto now = Steady::now();
    // The first figure is work without the pacing sleep, the second the full interval between
    // frame ends with it. A frame that works 4 ms and is paced to 16.7 ms adds about 4 and 16.7.
    stats_.add(std::chrono::duration<double>(now - workStart_).count(),
               std::chrono::duration<double>(now - lastEnd_).count(), processCpuSeconds());
    lastEnd_ = now;
    if (pace_ > 0) {
        // The due time advances from the last due time, not from now, so small delays do not add
        // up. At 16.7 ms pacing, a frame ending at 20 ms does not sleep, and the next is still due
        // at 33.3 ms.
        next_ += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(pace_));
        if (next_ > now)
            std::this_thread::sleep_until(next_);
        else if (now - next_ > std::chrono::milliseconds(100))
            next_ = now;  // fell far behind (a stall): do not race to catch up
    }
    // Taken after the sleep, which keeps the wait out of the next frame's work time.
    workStart_ = Steady::now();
}

void WindowSubsystem::drawLoadingPanel() {
    // A scene showing its own loading screen needs no second one.
    if (auto* ui = world_.subsystem<UiDriver>())
        for (auto& e : ui->drawOrder())
            if (e.object->name.starts_with("Loading")) return;
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    ImVec2 size = ImGui::GetIO().DisplaySize;
    // Sizes below are in units of a 720-high screen; at a height of 1440 k is 2 and the text is 72
    // pixels high.
    float k = size.y / 720.f;  // reference 1280 × 720
    const char* text = "Loading...";
    ImFont* f = window_.font(36 * k, true);
    ImVec2 ts = f->CalcTextSizeA(36 * k, 1e9f, 0, text);
    ImVec2 c{size.x / 2, size.y / 2};
    // Half the panel's size: the text plus a margin of 40 each side, but at least 160. At k = 1 a
    // text 180 wide would give 130, so 160 is used; one 300 wide gives 190.
    ImVec2 half{std::max(ts.x / 2 + 40 * k, 160 * k), 50 * k};
    dl->AddRectFilled({0, 0}, size, IM_COL32(0, 0, 0, 70));
    dl->AddRectFilled({c.x - half.x, c.y - half.y}, {c.x + half.x, c.y + half.y}, IM_COL32(0x1E, 0x2A, 0x38, 217),
                      12 * k);
    dl->AddRectFilled({c.x - half.x + 24 * k, c.y + half.y - 14 * k}, {c.x + half.x - 24 * k, c.y + half.y - 8 * k},
                      IM_COL32(0xF2, 0xB7, 0x05, 255), 3 * k);
    // Raised by 6 units from the centre to leave room for the bar along the panel's bottom edge.
    dl->AddText(f, 36 * k, {c.x - ts.x / 2, c.y - ts.y / 2 - 6 * k}, IM_COL32(255, 255, 255, 255), text);
}

void WindowSubsystem::drawFpsOverlay() {
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    char line[160];
    // The timings end with the previous frame, since endOfFrame() adds this one later; the draw
    // and object counts are this frame's own.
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
