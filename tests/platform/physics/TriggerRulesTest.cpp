/*
 * Runs small scenes through the test harness and compares the exact sequence of trigger callbacks
 * with an expected list. A Rig builds trigger volumes and a kinematic machine, and Recorder
 * components append one line per callback to the Rig's shared log. Each table case moves, disables
 * or retags objects between frames, so both the number of lines and their order are part of the
 * rule being tested. A separate test checks the time step that callbacks see.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"

using namespace plat;

namespace {

// Writes "<who> enter|stay|exit <other>:<other's tag at call time>".
class Recorder : public Behaviour {
public:
    // Must be set before the first callback, because note() dereferences it unchecked; Rig::record
    // does this.
    std::vector<std::string>* out = nullptr;
    float lastDelta = 0;

protected:
    void onTriggerEnter(Collider& c) override { note("enter", c); }
    void onTriggerStay(Collider& c) override { note("stay", c); }
    void onTriggerExit(Collider& c) override { note("exit", c); }

private:
    void note(const char* what, Collider& c) {
        // Sampled inside the callback, since the value of Time::delta() during the physics step is
        // what the step test needs.
        lastDelta = Time::delta();
        out->push_back(object().name + " " + what + " " + c.object().name + ":" + c.object().tag());
    }
};

// The harness and log belong to one Rig, and the raw pointers refer to objects made through that
// harness. They stay null until a case calls build() or sets them itself.
struct Rig {
    plat::testing::Harness h;
    std::vector<std::string> log;
    SceneObject* zone = nullptr;
    BoxCollider* zoneBox = nullptr;
    SceneObject* mover = nullptr;
    RigidBody* body = nullptr;

    // Makes a trigger box without a body. With the default size of 2, a volume at the origin spans
    // -1 to 1 on each axis.
    SceneObject& volume(const std::string& name, Vec3 at, Vec3 size = {2, 2, 2}) {
        auto& o = h.object(name);
        o.setTag("park");
        o.transform().setPosition(at);
        auto& b = o.add<BoxCollider>();
        b.size = size;
        b.setTrigger(true);
        return o;
    }
    // A kinematic machine with a solid box, parked far away.
    SceneObject& machine(const std::string& name) {
        auto& o = h.object(name);
        o.setTag("Player");
        o.transform().setPosition({-10, 0, 0});
        auto& rb = o.add<RigidBody>();
        // Kinematic, so the cases place it by setting its transform instead of letting forces move
        // it.
        rb.setKinematic(true);
        o.add<BoxCollider>();
        body = &rb;
        return o;
    }
    Recorder& record(SceneObject& o) {
        auto& r = o.add<Recorder>();
        r.out = &log;
        return r;
    }
    // Only the mover gets a Recorder, so the zone's side of each event goes unlogged unless a case
    // calls record(*s.zone) as well.
    void build() {
        zone = &volume("Zone", {0, 0, 0});
        zoneBox = zone->get<BoxCollider>();
        mover = &machine("Mover");
        record(*mover);
    }
    void moveTo(float x) { mover->transform().setPosition({x, 0, 0}); }
};

using Steps = std::function<void(Rig&)>;

struct Case {
    const char* name;
    Steps run;
    std::vector<std::string> expected;
};

}  // namespace

TEST(TriggerRules, Table) {
    const std::vector<Case> cases = {
        {"enter once, stay each later step, leave on exit",
         [](Rig& s) {
             s.build();
             // This frame runs with the two apart and must log nothing. The next three give enter,
             // stay, stay; after the move to 10, the first frame gives the exit and the second
             // nothing.
             s.h.frames(1);
             s.moveTo(0);
             s.h.frames(3);
             s.moveTo(10);
             s.h.frames(2);
         },
         {"Mover enter Zone:park", "Mover stay Zone:park", "Mover stay Zone:park", "Mover exit Zone:park"}},
        {"deactivating the volume ends its callbacks without a leave",
         [](Rig& s) {
             s.build();
             s.moveTo(0);
             s.h.frames(2);
             // The two frames before this account for the enter and the stay; the three after it
             // must add nothing, not even an exit.
             s.zone->setActive(false);
             s.h.frames(3);
         },
         {"Mover enter Zone:park", "Mover stay Zone:park"}},
        {"disabling the volume's collider ends its callbacks without a leave",
         [](Rig& s) {
             s.build();
             s.moveTo(0);
             s.h.frames(2);
             s.zoneBox->setEnabled(false);
             s.h.frames(3);
         },
         {"Mover enter Zone:park", "Mover stay Zone:park"}},
        {"destroying the volume ends its callbacks without a leave",
         [](Rig& s) {
             s.build();
             s.moveTo(0);
             s.h.frames(2);
             destroy(*s.zone);  // takes effect at the end of this frame, after its step
             s.h.frames(3);
         },
         {"Mover enter Zone:park", "Mover stay Zone:park", "Mover stay Zone:park"}},
        {"re-activation while overlapping enters again",
         [](Rig& s) {
             s.build();
             s.moveTo(0);
             s.h.frames(2);
             s.zone->setActive(false);
             // One frame while inactive is enough to forget the pair, so the overlap after
             // re-activation begins with a new enter rather than another stay.
             s.h.frames(1);
             s.zone->setActive(true);
             s.h.frames(2);
         },
         {"Mover enter Zone:park", "Mover stay Zone:park", "Mover enter Zone:park", "Mover stay Zone:park"}},
        {"a disabled behaviour still receives them",
         [](Rig& s) {
             s.build();
             s.mover->get<Recorder>()->setEnabled(false);
             s.moveTo(0);
             s.h.frames(2);
         },
         {"Mover enter Zone:park", "Mover stay Zone:park"}},
        {"tags are read at call time: retagging stops matches at once",
         [](Rig& s) {
             s.build();
             s.moveTo(0);
             s.h.frames(2);
             // The collider pair does not change here, so the event is still a stay; just the tag
             // after the colon differs.
             s.zone->setTag("Untagged");
             s.h.frames(1);
         },
         {"Mover enter Zone:park", "Mover stay Zone:park", "Mover stay Zone:Untagged"}},
        {"both sides hear it: the volume's object and the body's object",
         [](Rig& s) {
             s.build();
             // With recorders on both objects, the log also fixes the order: the volume's object
             // hears the event before the body's object.
             s.record(*s.zone);
             s.moveTo(0);
             s.h.frames(1);
         },
         {"Zone enter Mover:Player", "Mover enter Zone:park"}},
        {"a trigger on a child reaches the body's object",
         [](Rig& s) {
             s.zone = &s.volume("Zone", {0, 0, 0});
             s.zone->setTag("park");
             auto& m = s.machine("Machine");
             // With the machine's own box off, the probe is the one collider that can cause the
             // event.
             m.get<BoxCollider>()->setEnabled(false);
             auto& probe = s.volume("Probe", {-10, 0, 0}, {1, 1, 1});
             probe.setTag("bucket");
             // The probe starts at -10 like the machine. The expected enter relies on parenting
             // keeping its world position: were -10 kept as a local offset, the probe would end at
             // -10 after the machine moves to 0.
             probe.transform().setParent(&m.transform());
             s.record(m);
             s.h.frames(1);
             m.transform().setPosition({0, 0, 0});
             s.h.frames(1);
         },
         {"Machine enter Zone:park"}},
        {"no body on either side: no events",
         [](Rig& s) {
             // Neither object gets a RigidBody, and even with recorders on both sides the log must
             // stay empty.
             s.zone = &s.volume("Zone", {0, 0, 0});
             auto& wall = s.h.object("Wall");
             wall.add<BoxCollider>();
             s.record(wall);
             s.record(*s.zone);
             s.h.frames(3);
         },
         {}},
        {"in one step: leave, then enter, then stay",
         [](Rig& s) {
             s.build();
             s.volume("Next", {3, 0, 0});
             // Along x, Zone spans -1 to 1, Next 2 to 4 and Area -2.5 to 5.5. Going from 0 to 3
             // therefore leaves the first, enters the second and remains inside the third.
             s.volume("Area", {1.5f, 0, 0}, {8, 2, 2});
             s.moveTo(0);
             s.h.frames(2);
             // Drops the enters and stays from the starting position, leaving just the events of
             // the single step under test.
             s.log.clear();
             s.moveTo(3);
             s.h.frames(1);
         },
         {"Mover exit Zone:park", "Mover enter Next:park", "Mover stay Area:park"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Rig for each case keeps objects, overlaps and log lines from leaking into the
        // next one.
        Rig s;
        c.run(s);
        EXPECT_EQ(s.log, c.expected);
    }
}

TEST(TriggerRules, FrameTimeInsideCallbacksIsTheStep) {
    // Frame and step differ on purpose: a frame is 0.05 s and a step 0.015625 s, so a callback
    // that saw the frame's time would fail the comparison below.
    plat::testing::Harness::Options o;
    o.frame = 1.0 / 20;
    o.world.physicsStep = 1.0 / 64;
    plat::testing::Harness h(o);
    std::vector<std::string> log;
    auto& zone = h.object("Zone");
    zone.add<BoxCollider>().setTrigger(true);
    auto& m = h.object("Mover");
    m.add<RigidBody>().setKinematic(true);
    m.add<BoxCollider>();
    auto& r = m.add<Recorder>();
    r.out = &log;
    h.frames(1);
    // Tells a callback that never ran, which would leave lastDelta at 0, apart from one that saw
    // the wrong step.
    ASSERT_FALSE(log.empty());
    EXPECT_FLOAT_EQ(r.lastDelta, 1.f / 64);
}
