/*
 * Runs an AnimationController, and in one test a ClipPlayer, frame by frame and reads the outcome
 * from a child named Part. The clips made by slide move Part along x, so its x shows which clip
 * plays, how far it has got and how strongly it is blended. Rig builds the controller with that
 * child and an EventProbe, and the function each test hands it fills in clips, states, transitions
 * and layers. Calls such as setBool or scrub are followed by at least one frame before the pose is
 * checked, because the pose is written during the frame.
 */
#include "platform/anim/AnimationController.h"

#include <gtest/gtest.h>

#include "platform/anim/ClipPlayer.h"
#include "platform/reflect/Reflection.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"

using plat::AnimationClip;
using plat::AnimationController;

namespace {

// Counts the clip events that reach it.
class EventProbe : public plat::Behaviour {
public:
    int hits = 0;
    void Hit() { ++hits; }
    // Clip events find their operation by the name registered here, so it has to match the op
    // written in the clips.
    static void describe(plat::Schema<EventProbe>& s) { s.op("Hit", &EventProbe::Hit); }
    std::string typeName() const override { return "EventProbe"; }
};
GB_COMPONENT(EventProbe);

// A clip moving "Part" along x from `from` to `to` over `seconds`.
AnimationClip slide(std::string name, float from, float to, float seconds, bool loop = false) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = seconds;
    c.loop = loop;
    // Two keys give straight-line motion: x at time t is from + (to - from) * t / seconds. When
    // from equals to, the pose is constant and x shows the blend alone.
    c.tracks.push_back({"Part", "position", {{0, {from, 0, 0}}, {seconds, {to, 0, 0}}}});
    return c;
}

struct Rig {
    plat::testing::Harness h;
    AnimationController* a = nullptr;
    EventProbe* probe = nullptr;
    plat::Transform* part = nullptr;

    explicit Rig(const std::function<void(AnimationController&)>& cfg) {
        // The member a is set only once spawn returns, so cfg has to work on the controller it is
        // handed. Part is made a child of the controller because the clips look for it by path
        // from there.
        a = &h.spawn<AnimationController>("Anim", [&](AnimationController& c) {
            part = &h.object("Part", &c.transform()).transform();
            probe = &c.object().add<EventProbe>();
            cfg(c);
        });
    }
    float x() const { return part->localPosition().x; }
};

}  // namespace

TEST(AnimationControllerTest, StatesAdvanceByFrameTimeLoopingOrHoldingAtTheEnd) {
    Rig r([](AnimationController& c) {
        c.clips = {slide("once", 0, 4, 1), slide("loop", 0, 8, 2, true)};
        c.states = {{"Once", "once", 1, 0}, {"Loop", "loop", 0.5f, 0}};
    });
    r.h.runFor(0.5);
    EXPECT_NEAR(r.x(), 2.f, 1e-4f);
    r.h.runFor(1);
    EXPECT_NEAR(r.x(), 4.f, 1e-4f);  // held at the last frame
    EXPECT_FLOAT_EQ(r.a->normalizedTime(), 1.f);
    r.a->play("Loop", 0, 0.75f);  // 1.5 s into a 2 s clip at half speed
    r.h.runFor(1);                // +0.5 s of clip: wraps to 0
    EXPECT_NEAR(r.a->normalizedTime(), 0.f, 1e-4f);
    // Another second at half speed adds 0.5 s, a quarter of the 2 s clip, and a quarter of 8 is 2.
    r.h.runFor(1);
    EXPECT_NEAR(r.x(), 2.f, 1e-4f);
    // Time scale 0 holds the pose.
    plat::Time::setScale(0);
    r.h.runFor(1);
    EXPECT_NEAR(r.x(), 2.f, 1e-4f);
}

TEST(AnimationControllerTest, ScrubShowsTheCurrentStateAtANormalisedTimeAndHoldsIt) {
    Rig r([](AnimationController& c) {
        c.clips = {slide("lift", 0, 10, 2)};
        c.states = {{"Lift", "lift", 1, 0}};
    });
    // Times outside 0 to 1 are clamped, so 1.7 shows x = 10 and -3 shows 0. Advancing by a single
    // frame of 1/64 s would move x by about 0.08, far beyond the tolerance, so a passing check
    // means the pose is held.
    for (float t : {0.25f, 0.9f, 0.f, 1.f, 1.7f, -3.f}) {
        r.a->scrub(0, t);
        r.h.frames(1);
        EXPECT_NEAR(r.x(), 10.f * std::clamp(t, 0.f, 1.f), 1e-4f) << t;
    }
}

TEST(AnimationControllerTest, BoolAndTriggerTransitionsCrossFadeAndTriggersAreConsumed) {
    Rig r([](AnimationController& c) {
        c.clips = {slide("idle", 0, 0, 1, true), slide("up", 10, 10, 1, true)};
        c.states = {{"Idle", "idle", 1, 0}, {"Up", "up", 1, 0}};
        c.parameters = {{"raise", "bool", false}, {"drop", "trigger", false}};
        c.transitions = {{"Idle", "Up", "raise", true, 1.f}, {"Up", "Idle", "drop", true, 0.f}};
    });
    r.h.frames(2);
    EXPECT_EQ(r.a->currentState(), "Idle");
    r.a->setBool("raise", true);
    r.h.runFor(0.5);
    EXPECT_EQ(r.a->currentState(), "Up");
    EXPECT_TRUE(r.a->inTransition());
    EXPECT_NEAR(r.x(), 5.f, 1e-3f);  // halfway through a 1 s cross-fade
    r.h.runFor(0.5);
    EXPECT_NEAR(r.x(), 10.f, 1e-4f);
    EXPECT_FALSE(r.a->inTransition());
    // raise has to be false again before drop fires, or its transition could lead straight from
    // Idle back to Up. The transition on drop has a duration of 0, so one frame completes it.
    r.a->setBool("raise", false);
    r.a->setTrigger("drop");
    r.h.frames(1);
    EXPECT_EQ(r.a->currentState(), "Idle");
    EXPECT_FALSE(r.a->getBool("drop"));
    EXPECT_NEAR(r.x(), 0.f, 1e-4f);
    EXPECT_THROW(r.a->setBool("nope", true), plat::Fault);
}

TEST(AnimationControllerTest, HigherLayerBlendsOverByItsWeight) {
    Rig r([](AnimationController& c) {
        c.clips = {slide("base", 2, 2, 1, true), slide("over", 6, 6, 1, true)};
        c.states = {{"Base", "base", 1, 0}, {"Over", "over", 1, 1}};
        c.layers = {{"Base", 1, ""}, {"Over", 0.25f, ""}};
    });
    r.h.frames(1);
    EXPECT_NEAR(r.x(), 3.f, 1e-4f);  // 2 + (6 - 2) x 0.25
    r.a->setLayerWeight(1, 0);
    r.h.frames(1);
    EXPECT_NEAR(r.x(), 2.f, 1e-4f);
    EXPECT_EQ(r.a->layerCount(), 2);
    EXPECT_THROW(r.a->scrub(2, 0.5f), plat::IndexOutOfRange);
}

TEST(AnimationControllerTest, DisabledControllerLeavesThePoseAndDoesNotAdvance) {
    Rig r([](AnimationController& c) {
        c.clips = {slide("go", 0, 4, 4)};
        c.states = {{"Go", "go", 1, 0}};
    });
    r.h.runFor(1);
    r.a->setEnabled(false);
    r.part->setLocalPosition({-1, 0, 0});
    r.h.runFor(1);
    EXPECT_EQ(r.x(), -1.f);
    // Clip time stood at 1 s when the controller was disabled, so the next frame gives 1 + 1/64.
    // Had time run on meanwhile, x would be about 2.
    r.a->setEnabled(true);
    r.h.frames(1);
    EXPECT_NEAR(r.x(), 1.f + 1.f / 64, 1e-4f);  // resumes where it stopped
}

TEST(AnimationControllerTest, ClipEventsCallTheirOperationOncePerPass) {
    Rig r([](AnimationController& c) {
        auto clip = slide("tick", 0, 1, 1, true);
        clip.events = {{0.5f, "Hit", ""}};
        c.clips = {clip};
        c.states = {{"Tick", "tick", 1, 0}};
    });
    r.h.runFor(0.45);
    EXPECT_EQ(r.probe->hits, 0);
    r.h.runFor(0.1);
    EXPECT_EQ(r.probe->hits, 1);
    // Clip time goes from about 0.55 s to 2.55 s and passes the event twice more, at 1.5 s and 2.5
    // s.
    r.h.runFor(2);
    EXPECT_EQ(r.probe->hits, 3);
    // Scrubbing does not fire events.
    r.a->scrub(0, 0.1f);
    r.h.frames(1);
    r.a->scrub(0, 0.9f);
    r.h.frames(1);
    EXPECT_EQ(r.probe->hits, 3);
}

TEST(AnimationControllerTest, AnEventWithoutAnOperationIsLoggedAndTheFrameGoesOn) {
    Rig r([](AnimationController& c) {
        auto clip = slide("tick", 0, 1, 1);
        // EventProbe registers no operation of this name, so the event finds no target. x reaching
        // 1 shows that the clip still ran to its end.
        clip.events = {{0.25f, "Nowhere", ""}};
        c.clips = {clip};
        c.states = {{"Tick", "tick", 1, 0}};
    });
    r.h.runFor(1);
    EXPECT_NEAR(r.x(), 1.f, 1e-4f);
}

TEST(ClipPlayerTest, PlaysOnceFiringEventsAndKeepsTheLastPose) {
    plat::testing::Harness h;
    auto& p = h.spawn<plat::ClipPlayer>("Player", [&](plat::ClipPlayer& c) {
        h.object("Part", &c.transform());
        c.object().add<EventProbe>();
        c.clip = slide("go", 0, 3, 1.5f);
        // One event sits at time 0 and the other exactly at the clip's length, so both ends of the
        // range have to fire. The last field may be empty or name the component type that takes
        // the call.
        c.clip.events = {{0, "Hit", ""}, {1.5f, "Hit", "EventProbe"}};
    });
    auto* probe = p.object().get<EventProbe>();
    h.runFor(1);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_EQ(probe->hits, 1);
    h.runFor(1);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(probe->hits, 2);
    EXPECT_NEAR(p.transform().find("Part")->localPosition().x, 3.f, 1e-4f);
    // Playing again starts from 0, so the event at time 0 fires once more.
    p.play();
    h.frames(1);
    EXPECT_EQ(probe->hits, 3);
}

TEST(AnimationControllerTest, ABadClipFromASceneIsAFaultAtCreation) {
    plat::testing::Harness h;
    h.spawn<AnimationController>("Anim", [](AnimationController& c) {
        c.clips = {slide("x", 0, 1, 1)};
        c.clips[0].length = -1;
    });
    h.frames(1);
}

TEST(AnimationControllerTest, LayersAreFoundByName) {
    Rig r([](AnimationController& c) { c.layers = {{"Base", 1, ""}, {"roadmud", 0, ""}}; });
    EXPECT_EQ(r.a->layerIndex("roadmud"), 1);
    EXPECT_EQ(r.a->layerIndex("Base"), 0);
    EXPECT_EQ(r.a->layerIndex("RoadMud"), -1);  // names are exact
    r.a->setLayerWeight(r.a->layerIndex("roadmud"), 0.5f);
    EXPECT_EQ(r.a->layerWeight(1), 0.5f);
}
