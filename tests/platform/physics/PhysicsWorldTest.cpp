#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"

using namespace plat;
using Harness = plat::testing::Harness;

namespace {

SceneObject& ground(Harness& h) {
    auto& g = h.object("Ground");
    g.transform().setPosition({0, -0.5f, 0});
    g.add<BoxCollider>().size = {40, 1, 40};
    return g;
}

SceneObject& box(Harness& h, const std::string& name, Vec3 at, bool kinematic = false) {
    auto& o = h.object(name);
    o.transform().setPosition(at);
    o.add<RigidBody>().setKinematic(kinematic);
    o.add<BoxCollider>();
    return o;
}

std::uint64_t mix(std::uint64_t h, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return (h ^ bits) * 1099511628211ull;
}

// FNV-style hash of every pose bit after 600 steps of a small pile.
std::uint64_t pileHash() {
    Harness h;
    ground(h);
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 40; ++i) {
        auto& b = box(
            h, "Box" + std::to_string(i),
            {static_cast<float>(i % 4) * 0.6f, 1.f + static_cast<float>(i) * 1.1f, static_cast<float>(i % 3) * 0.4f});
        b.transform().setEulerAngles({static_cast<float>(i * 7), static_cast<float>(i * 13), 0});
        boxes.push_back(&b);
    }
    h.frames(600);
    std::uint64_t hash = 1469598103934665603ull;
    for (auto* b : boxes) {
        Vec3 p = b->transform().position();
        Quat q = b->transform().rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) hash = mix(hash, f);
    }
    return hash;
}

// Moves its object along +x at a fixed speed every physics step and notes the
// step at which it first stays in a volume tagged "park".
class Driver : public Behaviour {
public:
    float speed = 4.f;  // m/s
    int steps = 0, enteredAt = -1;
    bool ispark = false;

protected:
    void onFixedUpdate() override {
        ++steps;
        transform().translate({speed * Time::fixedDelta(), 0, 0});
    }
    void onTriggerEnter(Collider& c) override {
        if (c.object().compareTag("park") && enteredAt < 0) enteredAt = steps;
    }
    void onTriggerStay(Collider& c) override {
        if (c.object().compareTag("park")) ispark = true;
    }
};

}  // namespace

TEST(PhysicsWorld, DroppedBoxComesToRestOnTheGround) {
    Harness h;
    ground(h);
    auto& b = box(h, "Crate", {0, 5, 0});
    h.runFor(4);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(b.get<RigidBody>()->speed(), 0.05f);
}

TEST(PhysicsWorld, SameSceneTwiceGivesBitIdenticalPoses) {
    std::uint64_t a = pileHash(), b = pileHash();
    EXPECT_EQ(a, b);
}

TEST(PhysicsWorld, KinematicMachineVolumeReachesParkZone) {
    Harness h;
    auto& zone = h.object("ParkZone");
    zone.setTag("park");
    zone.transform().setPosition({10, 0, 0});
    auto& zb = zone.add<BoxCollider>();
    zb.size = {2, 2, 2};
    zb.setTrigger(true);

    auto& machine = h.object("Truck");
    auto& rb = machine.add<RigidBody>();
    rb.setKinematic(true);
    auto& volume = h.object("Volume", &machine.transform());
    volume.add<BoxCollider>().setTrigger(true);
    auto& d = machine.add<Driver>();
    h.frames(200);
    // Half sizes 0.5 + 1 meet at x = 8.5; at 4 m/s and 64 steps/s that is passed at step 137 (x = 8.5625).
    EXPECT_EQ(d.enteredAt, 137);
    EXPECT_TRUE(d.ispark);
}

TEST(PhysicsWorld, ForceModesChangeVelocityAsStated) {
    struct Case {
        ForceMode mode;
        Vec3 push;
        float expectedVx;  // m/s after one step, 2 kg, no gravity
    };
    for (auto c : {Case{ForceMode::Force, {128, 0, 0}, 1.f}, Case{ForceMode::Impulse, {2, 0, 0}, 1.f},
                   Case{ForceMode::VelocityChange, {1, 0, 0}, 1.f}, Case{ForceMode::Acceleration, {64, 0, 0}, 1.f}}) {
        Harness h;
        auto& o = box(h, "Body", {0, 10, 0});
        auto& rb = *o.get<RigidBody>();
        rb.setMass(2);
        rb.setGravity(false);
        rb.setDrag(0);
        h.frames(1);
        rb.addForce(c.push, c.mode);
        h.frames(1);
        EXPECT_NEAR(rb.velocity().x, c.expectedVx, 1e-4f) << static_cast<int>(c.mode);
        h.frames(2);  // a force lasts one step only
        EXPECT_NEAR(rb.velocity().x, c.expectedVx, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST(PhysicsWorld, FlagsGravityConstraintsAndActivity) {
    Harness h;
    auto& floating = box(h, "NoGravity", {0, 10, 0});
    floating.get<RigidBody>()->setGravity(false);
    auto& pinned = box(h, "Pinned", {3, 10, 0});
    pinned.get<RigidBody>()->setConstraints(RigidBody::FreezePositionY);
    auto& falling = box(h, "Falling", {6, 10, 0});
    h.runFor(1);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 10.f);
    EXPECT_FLOAT_EQ(pinned.transform().position().y, 10.f);
    EXPECT_LT(falling.transform().position().y, 6.f);  // about 10 - g/2

    auto* pw = h.world().subsystem<PhysicsWorld>();
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(pw->bodyCount(), 3);
    falling.setActive(false);
    h.frames(1);
    EXPECT_EQ(pw->bodyCount(), 2);
    float y = falling.transform().position().y;
    h.frames(10);
    EXPECT_EQ(falling.transform().position().y, y);
}

TEST(PhysicsWorld, KinematicBodyPushesDynamicOneAndCanBecomeDynamic) {
    Harness h;
    ground(h);
    auto& pusher = box(h, "Pusher", {-2, 0.5f, 0}, true);
    auto& crate = box(h, "Crate", {0, 0.5f, 0});
    h.runFor(0.5);
    for (int i = 0; i < 64; ++i) {
        pusher.transform().translate({2.f / 64, 0, 0});
        h.frames(1);
    }
    EXPECT_GT(crate.transform().position().x, 0.9f);
    // Released: it falls when lifted and let go.
    pusher.transform().setPosition({-5, 3, 0});
    h.frames(1);
    pusher.get<RigidBody>()->setKinematic(false);
    h.runFor(2);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 0.05f);
}

TEST(PhysicsWorld, BodiesAndJointsComeAndGoAtRunTime) {
    Harness h;
    // A static crate gets a body and falls.
    auto& crate = h.object("Crate");
    crate.transform().setPosition({0, 5, 0});
    crate.add<BoxCollider>();
    h.frames(10);
    EXPECT_FLOAT_EQ(crate.transform().position().y, 5.f);
    crate.add<RigidBody>();
    h.runFor(0.5);
    EXPECT_LT(crate.transform().position().y, 4.f);

    // A bar hangs from a kinematic pick point by a hinge 1 m above it.
    auto& pick = box(h, "Pick", {10, 10, 0}, true);
    pick.get<BoxCollider>()->setEnabled(false);
    auto& bar = box(h, "Bar", {10, 9, 0});
    auto& hinge = bar.add<HingeJoint>();
    hinge.connectedBody = pick.get<RigidBody>();
    hinge.anchor = {0, 1, 0};
    hinge.axis = {0, 0, 1};
    h.runFor(1);
    EXPECT_TRUE(hinge.connected());
    EXPECT_NEAR(bar.transform().position().y, 9.f, 0.02f);
    // Loses its hinge: falls.
    destroy(hinge);
    h.runFor(0.5);
    float fallen = bar.transform().position().y;
    EXPECT_LT(fallen, 8.f);
    // Then its body: stays where it is.
    destroy(*bar.get<RigidBody>());
    h.frames(1);
    float y = bar.transform().position().y;
    h.runFor(0.5);
    EXPECT_EQ(bar.transform().position().y, y);
}

TEST(PhysicsWorld, ABodyTakenAwayUnderAMovingBodyRidesInItsShapeAndComesBackKinematic) {
    // A carried load: its body goes, it is put under a moving body (its box
    // joins that body's shape), then it gets a kinematic body of its own.
    Harness h;
    ground(h);
    auto& carrier = box(h, "Carrier", {0, 2, 0}, true);
    auto& load = box(h, "Load", {5, 0.5f, 0});
    h.runFor(0.5);
    auto* pw = PhysicsWorld::current();
    int bodies = pw->bodyCount();
    destroy(*load.get<RigidBody>());
    load.transform().setParent(&carrier.transform());
    load.transform().setLocalPosition({0, 1.2f, 0});
    h.frames(2);  // the body goes at the end of the step; its box joins the carrier in the next
    EXPECT_EQ(pw->bodyCount(), bodies - 1);
    // Without a body of its own it stands on the carrier: a ray down from above hits it.
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 6, 0}, {0, -1, 0}, &hit));
    EXPECT_EQ(&hit.collider->object(), &load);
    EXPECT_NEAR(hit.point.y, 3.7f, 0.05f);
    EXPECT_EQ(hit.collider->attachedBody(), carrier.get<RigidBody>());

    load.add<RigidBody>().setKinematic(true);
    h.frames(1);
    EXPECT_EQ(pw->bodyCount(), bodies);
    Vec3 onCarrier = load.transform().localPosition();
    for (int i = 0; i < 32; ++i) {
        carrier.transform().translate({0.1f, 0, 0});
        h.frames(1);
    }
    // Kinematic: it rides along, neither falling nor drifting.
    EXPECT_LT((load.transform().localPosition() - onCarrier).length(), 1e-5f);
    EXPECT_NEAR(load.transform().position().x, 3.2f, 1e-3f);
    ASSERT_TRUE(Physics::raycast({3.2f, 6, 0}, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.collider->attachedBody(), load.get<RigidBody>());
}
