#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/reflect/Reflection.h"
#include "platform/script/PlayScript.h"

namespace plat {

class Assets;
class World;
class SceneObject;

// Runs a play script against a world, frame by frame on the world's clock.
//
//   start | load SCENE               the start scene / a scene by name (the load frame runs)
//   wait S | frames N                advance S seconds of unscaled clock time (whole frames) / N frames
//   click|press|release ADDR         UI controls (through ScriptDriver)
//   slider ADDR V | drag ADDR DX DY N
//   axis NAME V | key down|up|tap KEY
//   call TYPE.OP [ARG]               static operation, or on the first live TYPE
//   set TYPE.FIELD V                 field or static by reflection; TYPE.list[2], TYPE.rec.x too
//   pref set KEY int|float V
//   ads next earned|skipped|failed|unavailable
//   expect EXPR | until EXPR [timeout S]   (until: default 10 s)
//   screenshot FILE                  saved by the window's hook; skipped (with a note) headless
//   include FILE                     the lines of FILE (relative to this script's folder) in place
// Addresses are object paths ("UI/HUD/Start") or reflected references
// ("ChoicemodeSelection.buttons[2]"). Failed expectations print
// "FILE:LINE: expect EXPR: actual VALUE"; the last line is "N passed, N failed".
// run() gives 0 when every expectation held, 1 when one failed, 2 for a bad
// script or bad data (unknown command, type, field or address; a refused scene).
class ScriptRunner {
public:
    struct Options {
        std::string file = "script";  // names the script in messages
        std::string startScene;
    };
    ScriptRunner(World& world, std::shared_ptr<Assets> assets, std::ostream& out, Options options);
    // What `screenshot FILE` calls: saves the picture of the world as it is
    // (no frame runs), "" when saved, else why not. Unset: skipped with a note.
    void setScreenshotHook(std::function<std::string(const std::string& file)> hook) { screenshot_ = std::move(hook); }

    int run(const PlayScript& script);
    int runText(std::string_view text);

    int passed() const noexcept { return passed_; }
    int failed() const noexcept { return failed_; }

private:
    struct Bad {
        std::string what;
    };
    struct Eval {
        bool holds = false;
        std::string actual;
    };
    void execute(const PlayCommand& c);
    void runStart(const PlayCommand& c);
    void runLoad(const PlayCommand& c);
    void runWait(const PlayCommand& c);
    void runFrames(const PlayCommand& c);
    void runControl(const PlayCommand& c);
    void runSlider(const PlayCommand& c);
    void runDrag(const PlayCommand& c);
    void runAxis(const PlayCommand& c);
    void runKey(const PlayCommand& c);
    void runCall(const PlayCommand& c);
    void runSet(const PlayCommand& c);
    void runPrefSet(const PlayCommand& c);
    void runAdsNext(const PlayCommand& c);
    void runExpect(const PlayCommand& c);
    void runUntil(const PlayCommand& c);
    void runScreenshot(const PlayCommand& c);
    // "FILE:LINE: " of the command.
    std::string where(const PlayCommand& c) const;
    // A failed step ("" is none): counted and printed with its line.
    void failStep(const PlayCommand& c, const std::string& why);
    // The driver hook, or the script is bad: the layer is not built in.
    template <class Hook>
    const Hook& need(const PlayCommand& c, const Hook& hook, const char* layer) const;

    Eval evaluate(const PlayExpr& e);
    std::string readText(SceneObject& o);
    float readFill(SceneObject& o);
    void loadScene(const std::string& name);
    // A wait at a tiny --fixed-dt could otherwise ask for billions of frames.
    static constexpr double kMaxStepFrames = 1e8;
    void step(long long frames);
    long long framesFor(double seconds) const;
    SceneObject& address(std::string_view addr);
    Json readReflected(std::string_view addr);
    void writeReflected(std::string_view addr, const Json& value);
    void callReflected(std::string_view addr, const PlayToken* arg);
    [[noreturn]] void bad(std::string what) const { throw Bad{std::move(what)}; }

    World& world_;
    std::shared_ptr<Assets> assets_;
    std::ostream& out_;
    Options options_;
    std::function<std::string(const std::string&)> screenshot_;
    ValueContext ctx_;
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace plat
