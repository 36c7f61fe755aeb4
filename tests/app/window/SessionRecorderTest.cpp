/*
 * Plays a short scripted session in a real window, records it to a text script, replays that
 * script without a window and compares the two outcomes. buildRecordMe makes the same scene for
 * both runs; Player feeds it SDL events in the first run, and the recorded script takes Player's
 * place in the second. Tally sits in the scene and copies its counts through the global gOut, so
 * gOut has to point at the right EndState before a run starts and that EndState has to outlive the
 * run. Both runs need the same fixed step, because the distance moved is summed from frame times.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/window/WindowApp.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/script/ScriptRunner.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/Scene.h"

namespace plat {
namespace {

// A boom of -1 means that Tally never got as far as copying a frame, since the slider's value is
// written over it in the late phase.
struct EndState {
    int clicks = 0, pauses = 0, heldFrames = 0, jumps = 0;
    float boom = -1, x = 0;
    std::uint64_t frames = 0, clickFrame = 0, jumpFrame = 0;  // when things happened
};
// Results leave the world through this pointer because the world is gone by the time the test
// compares them. Null switches the copying off.
EndState* gOut = nullptr;

// What the player's input does in the test scene, copied out every frame.
class Tally final : public Behaviour {
public:
    EndState s;
    // buildRecordMe fills in both pointers before the first frame; the update methods use them
    // unchecked.
    HoldButton* gas = nullptr;
    Slider* boom = nullptr;

protected:
    void onUpdate() override {
        if (gas->isHeld()) ++s.heldFrames;
        if (Input::getKeyDown(KeyCode::Space)) {
            ++s.jumps;
            s.jumpFrame = World::current().frameCount();
        }
        // The sum depends on the frame time as well as on the key, so a replay with another step
        // or another number of held frames ends at a different x.
        s.x += Input::getAxis("Horizontal") * World::current().delta();
    }
    // Copying in the late phase picks up what this frame's onUpdate counted. The last frame to run
    // therefore leaves the final state in gOut.
    void onLateUpdate() override {
        s.boom = boom->value();
        s.frames = World::current().frameCount();
        if (gOut) *gOut = s;
    }
};

SceneObject& control(World& w, const char* name, Transform& parent, const char* anchor, Vec2 pos, Vec2 size) {
    auto& o = w.createObject(name, &parent);
    auto& rt = o.add<RectTransform>();
    rt.setAnchorPreset(anchor);
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    o.add<Image>();
    return o;
}

Status buildRecordMe(World& w) {
    auto& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.add<Camera>();
    auto& ui = w.createObject("UI");
    ui.add<Canvas>();
    auto& tally = w.createObject("Tally").add<Tally>();
    auto& go = control(w, "Go", ui.transform(), "middle-centre", {0, 0}, {200, 80});
    // Capturing tally by reference is sound after this function returns: tally is itself a
    // reference, so the lambda refers to the component in the world and not to a local variable.
    go.add<Button>().onClick.add([&tally] {
        ++tally.s.clicks;
        tally.s.clickFrame = World::current().frameCount();
    });
    tally.gas = &control(w, "Gas", ui.transform(), "bottom-left", {40, 40}, {110, 110}).add<HoldButton>();
    auto& boom = control(w, "Boom Arm", ui.transform(), "middle-right", {-30, 0}, {60, 260});
    tally.boom = &boom.add<Slider>();
    tally.boom->direction = Slider::Direction::BottomToTop;
    auto& pause = control(w, "Pause", ui.transform(), "top-right", {-16, -16}, {64, 64});
    // With this tag the Esc key clicks the button. Player never presses the mouse here, so a pause
    // counted in the test can have come from Esc alone.
    pause.setTag("EscapeButton");
    pause.add<Button>().onClick.add([&tally] { ++tally.s.pauses; });
    return success();
}

// Pushes SDL events as a player's mouse and keyboard would, frame by frame
// (each is pumped at the start of the next frame).
class Player final : public Behaviour {
protected:
    // The counter goes up first, so the first update is step 1 and the steps match the world's
    // frame numbers. An event pushed in step n takes effect in frame n + 1: gas goes down in step
    // 20 and up in step 30, which holds it in frames 21 to 30, ten in all. Control positions are
    // read from the live layout, so the paths must exist in the scene.
    void onUpdate() override {
        ++n_;
        Vec2 go = centre("UI/Go"), gas = centre("UI/Gas");
        Rect boom = World::current().findPath("UI/Boom Arm")->get<RectTransform>()->screenRect();
        switch (n_) {
            case 5: mouse(SDL_MOUSEBUTTONDOWN, go); break;
            case 6: mouse(SDL_MOUSEBUTTONUP, go); break;  // a click
            case 8: mouse(SDL_MOUSEBUTTONDOWN, go); break;
            case 9: mouse(SDL_MOUSEMOTION, {go.x, go.y + 200}); break;
            case 10: mouse(SDL_MOUSEBUTTONUP, {go.x, go.y + 200}); break;  // let go elsewhere: no click
            case 12: key(SDL_KEYDOWN, SDLK_d); break;
            case 14: key(SDL_KEYDOWN, SDLK_SPACE); break;
            case 15: key(SDL_KEYUP, SDLK_SPACE); break;
            case 20: mouse(SDL_MOUSEBUTTONDOWN, gas); break;
            case 30: mouse(SDL_MOUSEBUTTONUP, gas); break;
            case 40: key(SDL_KEYUP, SDLK_d); break;
            // The drag climbs the 260-high slider: 20, then 90, then 160 above its bottom edge,
            // and the release is at 190. As a share of the height 160 / 260 is about 0.62, which
            // is why the test can ask for more than 0.6.
            case 45: mouse(SDL_MOUSEBUTTONDOWN, {boom.x + 30, boom.y + boom.height - 20}); break;
            case 46: mouse(SDL_MOUSEMOTION, {boom.x + 30, boom.y + boom.height - 90}); break;
            case 48: mouse(SDL_MOUSEMOTION, {boom.x + 30, boom.y + 100}); break;
            case 50: mouse(SDL_MOUSEBUTTONUP, {boom.x + 30, boom.y + 70}); break;
            case 60: key(SDL_KEYDOWN, SDLK_ESCAPE); break;
            case 61: key(SDL_KEYUP, SDLK_ESCAPE); break;
            default: break;
        }
    }

private:
    static Vec2 centre(const char* path) {
        Rect r = World::current().findPath(path)->get<RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // SDL_Event is a union, so the position must go into the member that belongs to the type:
    // motion for moves, button for presses and releases. SDL_PushEvent copies the event, so a
    // local one will do.
    static void mouse(Uint32 type, Vec2 p) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(p.x);
            e.motion.y = static_cast<int>(p.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
        }
        SDL_PushEvent(&e);
    }
    static void key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    }
    int n_ = 0;
};

// A file that cannot be opened gives an empty string, which then fails the searches for script
// lines. Binary mode keeps the line ends as they were written.
std::string readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(SessionRecorderTest, AWindowSessionReplaysHeadlessToTheSameEndState) {
    Scenes::define("RecordMe", buildRecordMe);
    EndState played;
    gOut = &played;
    WindowOptions o;
    // 1/64 is exact in binary, so frame times add up without rounding and 80.0 / 64 seconds comes
    // to exactly 80 frames.
    o.fixedDt = 1.0 / 64;
    o.paced = false;
    o.seconds = 80.0 / 64;
    o.recordPath = (std::filesystem::temp_directory_path() / "gb-recorded.play").string();
    ASSERT_EQ(runWindow(o, Services{},
                        [](World& w) {
                            if (!w.loadNow("RecordMe")) return false;
                            // Player is added beside the loaded scene and not inside
                            // buildRecordMe. Otherwise the replay, which builds the scene by name,
                            // would push its own events on top of the script's.
                            w.createObject("Player").add<Player>();
                            return true;
                        }),
              0);
    // The session itself: one click (the second press was let go elsewhere),
    // Esc clicked the pause button, the hold, the slider and the keys arrived.
    EXPECT_EQ(played.clicks, 1);
    EXPECT_EQ(played.pauses, 1);
    EXPECT_EQ(played.heldFrames, 10);
    EXPECT_EQ(played.jumps, 1);
    // The d key is down in frames 13 to 40, 28 frames or about 0.44 s, so a full axis would move x
    // by about 0.44. The bound asks just for a clear movement.
    EXPECT_GT(played.x, 0.2f);
    EXPECT_GT(played.boom, 0.6f);
    EXPECT_EQ(played.frames, 80u);

    std::string script = readAll(o.recordPath);
    for (const char* line :
         {"load RecordMe\n", "click UI/Go\n", "press UI/Gas\n", "release UI/Gas\n", "press \"UI/Boom Arm\"\n",
          "release \"UI/Boom Arm\"\n", "key tap Space  # Jump +\n", "key down d  # Horizontal +\n",
          "key up d  # Horizontal +\n", "click UI/Pause\n", "key tap Escape  # Cancel +\n", "expect scene RecordMe\n"})
        EXPECT_NE(script.find(line), std::string::npos) << "no " << line << " in\n" << script;
    // First and last match being the same place means a single click line: the press that was let
    // go elsewhere must not be recorded as a second click.
    EXPECT_EQ(script.find("click UI/Go"), script.rfind("click UI/Go")) << script;

    // Replayed by the headless runner on the same clock.
    EndState replayed;
    // Redirected before the replay world exists, so that played keeps the window session's
    // numbers.
    gOut = &replayed;
    {
        testing::Harness h;
        Scenes::define("RecordMe", buildRecordMe);  // the harness starts from a clean process
        InputSystem::of(h.world());
        PhysicsWorld::of(h.world());
        UiDriver::of(h.world());
        std::ostringstream out;
        ScriptRunner runner(h.world(), nullptr, out, {"recorded.play", ""});
        EXPECT_EQ(runner.runText(script), 0) << out.str();
        EXPECT_EQ(runner.failed(), 0) << out.str();
    }
    // The harness has gone out of scope here; clearing the pointer keeps a later Tally from
    // writing into this test's locals.
    gOut = nullptr;
    EXPECT_EQ(replayed.clicks, played.clicks);
    EXPECT_EQ(replayed.pauses, played.pauses);
    EXPECT_EQ(replayed.heldFrames, played.heldFrames);
    EXPECT_EQ(replayed.jumps, played.jumps);
    EXPECT_FLOAT_EQ(replayed.x, played.x);
    EXPECT_FLOAT_EQ(replayed.boom, played.boom);
    EXPECT_EQ(replayed.frames, played.frames);
    // At the same moments: keys in the same frame (the jump pushed in frame
    // 14's update is pumped in 15's input); a scripted click runs between
    // frames, right before the frame whose UI phase took the real one.
    EXPECT_EQ(played.jumpFrame, 15u);
    EXPECT_EQ(replayed.jumpFrame, played.jumpFrame);
    // The release is pushed in frame 6 and pumped in frame 7, while the replayed click runs when
    // the counter still stands at 6.
    EXPECT_EQ(played.clickFrame, 7u);
    EXPECT_EQ(replayed.clickFrame, 6u);
}

}  // namespace
}  // namespace plat
