#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GamePlayScriptTest.h"
#include "platform/core/Log.h"
#include "platform/packages/CameraShake.h"
#include "platform/packages/OrbitCamera.h"
#include "platform/packages/ThirdPersonCharacter.h"
#include "platform/world/Scene.h"
#include "play/Forward.h"
#include "play/GamePlayScript.h"

using namespace game;
using namespace plat;
using game::testing::LevelFixture;
using game::testing::LevelOptions;

namespace {
constexpr double kFrame = 1.0 / 64;
// Adding 0.5 before the cut to int rounds to the nearest frame, so a tiny error in the division
// cannot lose one: 1.5 s gives 96.
int framesFor(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

// Stand-ins for classes of later packages, registered under their real names
// only while a test runs and only when the real class is not in this build.
std::vector<std::string>& calls() {
    // Built on first use and kept for the whole run, so a test that reads it has to clear it
    // first.
    static std::vector<std::string> c;
    return c;
}

// N does nothing but make separate types. Each one then has its own static instance, as three
// unrelated classes would.
template <int N>
struct FakePower : Behaviour {
    static inline ProcessStatic<Keep<FakePower>> instance;
    std::string name;
    void Shoot(bool status) { calls().push_back(name + ".Shoot(" + (status ? "true" : "false") + ")"); }
    std::string typeName() const override { return name; }
};
using FakeBeam = FakePower<0>;
using FakeBrake = FakePower<1>;
using FakeMud = FakePower<2>;
// An empty behaviour that serves as the owner of routines started by a test.
struct Caller : Behaviour {};
struct FakeHero : Behaviour {
    static inline ProcessStatic<Keep<FakeHero>> instance;
    float speed = 5, MaxSpeed = 6, IncreaseSpeed = 2;
    std::string typeName() const override { return "HeroMovement"; }
};
struct FakeFly : Behaviour {
    static inline ProcessStatic<Keep<FakeFly>> instance;
    void SpeedUp() { calls().push_back("FlyModeSuperHero.SpeedUp"); }
    std::string typeName() const override { return "FlyModeSuperHero"; }
};

// Publishes the two names that a call by name needs: the static instance and the operation.
template <class P>
void describePower(Schema<P>& s) {
    s.staticField("instance", &P::instance);
    s.op("Shoot", &P::Shoot);
}

// Registers a stand-in for the length of a test; afterwards the name stays
// registered but inert (no instance, no operations).
class Stand {
public:
    // Returns false when the name is already registered by something other than a Stand, and then
    // leaves that entry alone. A name taken by an earlier Stand counts as owned and may be
    // registered again.
    template <class T>
    static bool in(const char* name, void (*describe)(Schema<T>&)) {
        if (Reflection::find(name) && !owned().count(name)) return false;  // the real class is here
        owned().insert(name);
        Reflection::registerComponent<T>(name, describe);
        return true;
    }
    template <class T>
    static bool inStatic(const char* name, void (*describe)(Schema<T>&)) {
        if (Reflection::find(name) && !owned().count(name)) return false;
        owned().insert(name);
        TypeInfo info;
        info.name = name;
        Schema<T> s(info);
        describe(s);
        Reflection::add(std::move(info));
        return true;
    }
    // Replaces every owned name with an entry that has only a name. It also runs when a test skips
    // or fails early, so later tests find nothing to call under these names.
    ~Stand() {
        for (auto& n : owned()) {
            TypeInfo inert;
            inert.name = n;
            Reflection::add(std::move(inert));
        }
    }

private:
    // Static, so the names are remembered after a Stand is gone; without that, the inert entries
    // left behind would look like real classes.
    static std::set<std::string>& owned() {
        static std::set<std::string> s;
        return s;
    }
};

// Spawns the component and stores it in its class's static instance, which is where the script
// looks for it.
template <class T>
T& spawnInstance(LevelFixture& f, const char* name) {
    auto& c = f.h.spawn<T>(name);
    T::instance = Keep<T>(c);
    return c;
}
}  // namespace

TEST(GamePlayScriptHudTest, CheckCountCompletesOnlyWhenTheCountMeetsTheTotal) {
    struct Case {
        int total, calls, completions;
    };
    // A total of 0 does not complete, however often it is called. With a total of 3, two calls are
    // too few, the third completes, and calls four to six pay nothing more.
    for (auto c : {Case{0, 5, 0}, Case{3, 2, 0}, Case{3, 3, 1}, Case{3, 6, 1}}) {
        SCOPED_TRACE(std::to_string(c.total) + "/" + std::to_string(c.calls));
        LevelFixture f;
        auto& gp = f.startPlaying();
        gp.TotalCount = c.total;
        GamePlayScript::currentTime = 500.f;  // 100 s used: each completion pays 2100
        for (int i = 0; i < c.calls; ++i) gp.CheckCount();
        EXPECT_EQ(f.text("objectsCounter"), std::to_string(c.calls));
        // Cash shows how often completion ran: a second payout would give 4200.
        EXPECT_EQ(f.cash(), 2100 * c.completions);
    }
}

TEST(GamePlayScriptHudTest, PlantsFunCompletesOnTheHundredthPlant) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    GamePlayScript::currentTime = 500.f;
    for (int i = 0; i < 99; ++i) gp.PlantsFun();
    EXPECT_TRUE(f.active("StoneFillerBg"));
    // 99 plants out of 100 fill the bar to 0.99, within a small tolerance for the float steps.
    EXPECT_NEAR(f.fill("Stonefiller"), 0.99f, 1e-4f);
    EXPECT_FALSE(*GamePlayScript::GameComplete);
    EXPECT_EQ(f.cash(), 0);
    EXPECT_EQ(f.sm->audioSource->oneShotCount(), 99);  // one plants sound per plant

    gp.PlantsFun();
    EXPECT_TRUE(*GamePlayScript::GameComplete);
    EXPECT_EQ(f.cash(), 2100);
    f.h.frames(64);  // the closing tween ends at exactly 1
    EXPECT_EQ(f.fill("Stonefiller"), 1.0f);

    gp.PlantsFun();  // after completion: only the counter and the bar move
    // Plants are counted in sandCount, and the count goes on past 100.
    EXPECT_EQ(gp.sandCount, 101);
    EXPECT_EQ(f.cash(), 2100);
    EXPECT_EQ(f.fill("Stonefiller"), 1.0f);
}

TEST(GamePlayScriptHudTest, SandFunEasesTheBarUpAFifthPerLoadAndCompletesOnTheFifth) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    GamePlayScript::currentTime = 500.f;
    GamePlayScript::GameStart = false;  // hold the clock: 100 s used whenever it completes
    gp.SandFun();
    f.h.frames(32);  // half the tween: 0.2 * (1 - 2^-5)
    EXPECT_FLOAT_EQ(f.fill("Stonefiller"), 0.19375f);
    f.h.frames(32);
    EXPECT_FLOAT_EQ(f.fill("Stonefiller"), 0.2f);
    for (int i = 2; i <= 4; ++i) {
        gp.SandFun();
        f.h.frames(64);
        // 64 frames let each tween finish, so the bar rests at 0.4, 0.6 and 0.8 before the next
        // load.
        EXPECT_FLOAT_EQ(f.fill("Stonefiller"), 0.2f * i);
    }
    EXPECT_EQ(f.cash(), 0);
    // Started here so that the fifth load has something to stop.
    f.nos->play();
    gp.SandFun();  // the fifth load
    EXPECT_TRUE(*GamePlayScript::GameComplete);
    EXPECT_FALSE(f.nos->playing());  // the sprint boost stops
    EXPECT_EQ(f.cash(), 2100);
    f.h.frames(64);
    EXPECT_EQ(f.fill("Stonefiller"), 1.0f);

    gp.SandFun();  // a sixth only starts another tween
    f.h.frames(64);
    EXPECT_EQ(f.cash(), 2100);
    EXPECT_EQ(f.fill("Stonefiller"), 1.0f);
}

TEST(GamePlayScriptHudTest, ALaterMessageShowsOnlyUntilTheEarlierOneClears) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    gp.ShowText("Fill Again...");
    EXPECT_EQ(f.text("objText"), "Fill Again...");
    f.h.frames(framesFor(1));
    // The second message is shown at 1 s, but the first message's timer still clears the text at 2
    // s. "Second" is therefore visible for one second only.
    gp.ShowText("Second");
    f.h.frames(framesFor(1) - 1);
    EXPECT_EQ(f.text("objText"), "Second");
    f.h.frames(1);  // 2 s after the first call
    EXPECT_EQ(f.text("objText"), "");
    // At 3 s the second message's own timer is due; the text is already empty and stays so.
    f.h.frames(framesFor(1));
    EXPECT_EQ(f.text("objText"), "");
}

TEST(GamePlayScriptHudTest, FadeShowsThePanelForOneAndAHalfSeconds) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    gp.Fading();
    EXPECT_TRUE(f.active("FadePanel"));
    // 1.5 s are 96 frames: after 95 the panel is still up, and the next frame hides it.
    f.h.frames(framesFor(1.5) - 1);
    EXPECT_TRUE(f.active("FadePanel"));
    f.h.frames(1);
    EXPECT_FALSE(f.active("FadePanel"));
}

TEST(GamePlayScriptHudTest, HintsBlockEachOtherInTheOrderTheyRan) {
    struct Case {
        const char* first;  // "tap", "tree" or "" before the truck hint
        double gap;         // seconds between the first hint and the truck hint
        bool handShown;
    };
    // A tap hint started 1 s earlier does not block the truck hint, but one started 2 s earlier
    // does. The tree hint blocks it at once, without any gap.
    for (auto c : {Case{"", 0, true}, Case{"tap", 1, true}, Case{"tap", 2, false}, Case{"tree", 0, false}}) {
        SCOPED_TRACE(std::string(c.first) + " " + std::to_string(c.gap));
        LevelFixture f;
        auto& gp = f.startPlaying();
        auto& caller = f.h.spawn<Caller>("Caller");  // the hint runs on the caller
        if (std::string(c.first) == "tap") caller.startRoutine(gp.ActiveTapHand());
        if (std::string(c.first) == "tree") gp.ActiveTreeHand();
        f.h.frames(framesFor(c.gap));
        caller.startRoutine(gp.ActiveTruckHand());
        // No frame is run in between: the routine's first part executes inside startRoutine, so
        // the hand is already visible if it is allowed.
        EXPECT_EQ(f.active("TruckHand"), c.handShown);
        // For the tap cases either value of the flag passes; in the other two cases it must be set
        // by now.
        EXPECT_TRUE(gp.istreehandActive || std::string(c.first) == "tap");
        f.h.frames(framesFor(3));
        EXPECT_FALSE(f.active("TruckHand"));
    }
}

TEST(GamePlayScriptHudTest, TheTruckHandShowsOncePerLevel) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    auto& caller = f.h.spawn<Caller>("Caller");
    caller.startRoutine(gp.ActiveTruckHand());
    f.h.frames(framesFor(3));
    EXPECT_FALSE(f.active("TruckHand"));
    caller.startRoutine(gp.ActiveTruckHand());
    // The first showing has ended by now, so this hand is not merely waiting its turn: the second
    // request is ignored.
    EXPECT_FALSE(f.active("TruckHand"));
}

TEST(GamePlayScriptHudTest, ControlSetsBarsAndTheBrakeFlag) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    gp.HideAllControls();
    for (const char* n : {"TruckControls", "CraneControls", "LifterControls", "DiggerControls"})
        EXPECT_FALSE(f.active(n)) << n;
    gp.ActiveCarControls();
    EXPECT_TRUE(f.active("CarControls"));
    gp.HideCarControls();
    EXPECT_FALSE(f.active("CarControls"));
    // The bar is limited to 1 even when it is given 1.3.
    gp.FillFillerBar(1.3f);
    EXPECT_EQ(f.fill("Stonefiller"), 1.0f);
    gp.FillerFun(0.25f);
    EXPECT_EQ(f.fill("timeUpbar"), 0.25f);

    gp.PressureBrake(true);
    EXPECT_TRUE(*GamePlayScript::isPressureBrake);
    gp.PressureBrake(false);
    EXPECT_FALSE(*GamePlayScript::isPressureBrake);
}

TEST(GamePlayScriptHudTest, TheBrakeFlagOutlivesALevelLoad) {
    LevelFixture f;
    Scenes::define("GamePlay", [](World& w) {
        w.createObject("Level");
        return success();
    });
    auto& gp = f.startPlaying();
    // The flag is set before the load and read after it, when the level that set it has been
    // replaced.
    gp.PressureBrake(true);
    f.h.load("GamePlay");
    EXPECT_TRUE(*GamePlayScript::isPressureBrake);
}

TEST(GamePlayScriptHudTest, ActionsWithNoPowerPresentDoNothing) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    // Drops the lines logged during startup, so that the check below sees only what the six calls
    // write.
    Log::clear();
    gp.Shoot(true);
    gp.RemoveStones();
    gp.CutterFun();
    gp.TreeCutFun(false);
    gp.SpeedUp();
    gp.Sprint(true);
    // The first line is read only when the check fails, and then the log is not empty.
    EXPECT_TRUE(Log::lines().empty()) << Log::lines().front();
    // An unknown class name is reported by false and not by a fault.
    EXPECT_FALSE(forwardToInstance("NoSuchClass", "Shoot", true));
}

TEST(GamePlayScriptHudTest, ShootReachesEachLivePowerInOrder) {
    // Must be alive for the whole test; its destructor takes the registrations back, even after
    // the skip below.
    Stand stand;
    if (!Stand::in<FakeBeam>("MagicBeamScript", describePower<FakeBeam>) ||
        !Stand::in<FakeBrake>("StonesBrakeScript", describePower<FakeBrake>) ||
        !Stand::in<FakeMud>("RoadMudScript", describePower<FakeMud>))
        GTEST_SKIP() << "the real power classes are registered";
    calls().clear();
    LevelFixture f;
    auto& gp = f.startPlaying();
    // Mud is spawned before the beam but called after it, so the order is that of Shoot and not of
    // creation. The brake class is registered without an instance and is passed over.
    spawnInstance<FakeMud>(f, "Mud").name = "RoadMudScript";
    auto& beam = spawnInstance<FakeBeam>(f, "Beam");
    beam.name = "MagicBeamScript";
    gp.Shoot(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"MagicBeamScript.Shoot(true)", "RoadMudScript.Shoot(true)"}));

    // A destroyed instance is gone: nothing is called on it.
    calls().clear();
    plat::destroy(beam.object());
    // Destruction waits for the end of the frame, so one frame has to run before the beam is
    // really gone.
    f.h.frames(1);
    gp.Shoot(false);
    EXPECT_EQ(calls(), (std::vector<std::string>{"RoadMudScript.Shoot(false)"}));
}

TEST(GamePlayScriptHudTest, SpeedUpRaisesTheHeroBelowItsMaximumAndTellsTheFlyer) {
    Stand stand;
    // The plus sign turns the lambda, which captures nothing, into the plain function pointer that
    // Stand::in takes.
    bool hero = Stand::in<FakeHero>(
        "HeroMovement", +[](Schema<FakeHero>& s) {
            s.staticField("instance", &FakeHero::instance);
            s.field("speed", &FakeHero::speed);
            s.field("MaxSpeed", &FakeHero::MaxSpeed);
            s.field("IncreaseSpeed", &FakeHero::IncreaseSpeed);
        });
    bool fly = Stand::in<FakeFly>(
        "FlyModeSuperHero", +[](Schema<FakeFly>& s) {
            s.staticField("instance", &FakeFly::instance);
            s.op("SpeedUp", &FakeFly::SpeedUp);
        });
    if (!hero || !fly) GTEST_SKIP() << "the real hero classes are registered";
    calls().clear();
    LevelFixture f;
    auto& gp = f.startPlaying();
    auto& h = spawnInstance<FakeHero>(f, "Hero");
    spawnInstance<FakeFly>(f, "Flyer");
    gp.SpeedUp();  // 5 < 6: raised by 2, past the maximum
    EXPECT_EQ(h.speed, 7.f);
    gp.SpeedUp();  // 7 is not below 6
    EXPECT_EQ(h.speed, 7.f);
    // The flyer is told on both calls, even on the second, when the hero's speed no longer rises.
    EXPECT_EQ(calls().size(), 2u);
}

TEST(GamePlayScriptHudTest, ShakeAndSprintReachThePlatformPackages) {
    LevelFixture f;
    // With no decay the stress does not drain over time, so the sum of both shakes can be compared
    // exactly.
    auto& rig = f.h.spawn<plat::CameraShake>("CarCamShake", [](plat::CameraShake& c) { c.decay = 0.f; });
    auto& effect = f.h.object("SpeedLines");
    effect.setActive(false);
    f.h.spawn<plat::OrbitCamera>("Orbit", [&](plat::OrbitCamera& o) { o.speedEffect = Ref<SceneObject>(effect); });
    // Uses spawn instead of startPlaying, so that CamShake is set before the first frame runs.
    auto& gp = f.spawn();
    gp.CamShake = Ref<plat::CameraShake>(rig);
    f.h.frames(1);

    gp.DoShake();
    gp.DoShake();
    // Stress adds up over the calls: two shakes together give 0.3.
    EXPECT_FLOAT_EQ(rig.stress(), 0.3f);

    gp.Sprint(true);
    EXPECT_TRUE(*plat::ThirdPersonCharacter::sprint);
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_TRUE(f.nos->playing());
    gp.Sprint(false);
    EXPECT_FALSE(*plat::ThirdPersonCharacter::sprint);
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_FALSE(f.nos->playing());
}

TEST(GamePlayScriptHudTest, ShakeWithoutAReceiverIsAFault) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    // CamShake was not set in this test. The guard catches the resulting fault and logs it, so the
    // test can read it from the log instead of being ended by the exception.
    f.h.world().guard(&gp, "DoShake", [&] { gp.DoShake(); });
    EXPECT_TRUE(Log::contains("fault:"));
}
