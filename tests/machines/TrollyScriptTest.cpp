/*
 * Drives a wheelbarrow through unloading and through loading on a simulated level, checking the
 * scene at fixed moments after it enters a spot. Unloading runs TrollyScript on the machine itself
 * against the rig's zone; loading runs TrollyPoint on a separate volume and tells the machine by
 * its tag. Each run() adds to the time already passed, so the checks form one timeline and a
 * changed step shifts those after it.
 */
#include "machines/TrollyScript.h"

#include <gtest/gtest.h>

#include "MachineRig.h"
#include "machines/TrollyPoint.h"

using game::TrollyPoint;
using game::TrollyScript;
using game::testing::MachineRig;

namespace {
// Stands in for an animation controller: enabled to play.
class Player : public plat::Behaviour {
public:
    std::string typeName() const override { return "Player"; }
};

// The pointers stay null until barrow() has run, so it has to come before any test step that reads
// them.
struct Barrow : MachineRig {
    plat::SceneObject* marker = nullptr;
    plat::SceneObject* finalSand = nullptr;
    plat::SceneObject* bucketSand = nullptr;
    plat::SceneObject* particles = nullptr;
    Player* anim = nullptr;

    // The scene objects are made before spawnMachine, because its setup callback dereferences the
    // stored pointers to fill the script's references.
    TrollyScript& barrow() {
        startPlaying();
        marker = &h.object("Marker", &zone->transform());
        auto& fx = h.object("Anim");
        anim = &fx.add<Player>();
        anim->setEnabled(false);
        finalSand = &h.object("FinalSand");
        finalSand->setActive(false);
        // Starting from zero scale makes the later check for exactly 1 prove that the sand grew.
        finalSand->transform().setLocalScale({0, 0, 0});
        bucketSand = &h.object("BucketSand");
        particles = &h.object("Particles");
        particles->setActive(false);
        return spawnMachine<TrollyScript>([this](TrollyScript& t) {
            t.tire = h.object("Tire").transform();
            t.bucketAnim = *anim;
            t.sandParticles = *particles;
            t.FinalSandObj = *finalSand;
            t.bucketSandObj = *bucketSand;
        });
    }
};
}  // namespace

TEST(TrollyScriptTest, UnloadingSetsTheBarrowDownTipsItAndCompletesAfterThreePointOneSeconds) {
    Barrow r;
    r.barrow();
    r.ui("Controls").setActive(true);
    r.machine->transform().setPosition({0.5f, 0, 0});
    r.h.frames(2);
    EXPECT_FALSE(r.active("Controls"));
    EXPECT_TRUE(r.active("FadePanel"));
    EXPECT_FALSE(r.marker->activeSelf());
    EXPECT_FALSE(r.zone->get<plat::BoxCollider>()->enabled());
    // At 0.45 s the 0.4 s settling step is over, but the tipping has not begun: the body is held
    // on the spot and the animation is still off.
    r.run(0.45);
    EXPECT_TRUE(r.body->kinematic());
    EXPECT_LT(r.machine->transform().position().length(), 1e-4f);
    EXPECT_FALSE(r.anim->enabled());
    r.run(0.7);  // 1.15 s: past 0.4 + 0.2 + 0.5
    EXPECT_TRUE(r.anim->enabled());
    EXPECT_TRUE(r.particles->activeSelf());
    EXPECT_TRUE(r.finalSand->activeSelf());
    EXPECT_EQ(r.completions(), 0);
    // The checks at 3.05 s and 3.15 s enclose the completion time of 3.1 s.
    r.run(1.9);  // 3.05 s
    EXPECT_EQ(r.completions(), 0);
    r.run(0.1);
    EXPECT_EQ(r.completions(), 1);
    // Tweens begun at about 1.1 s end near 6.1 s, and this run reaches 6.15 s.
    r.run(3.0);  // the 5 s scale tweens end exactly on their targets
    EXPECT_EQ(r.finalSand->transform().localScale().x, 1.f);
    EXPECT_EQ(r.bucketSand->transform().localScale().y, 0.f);
}

TEST(TrollyPointTest, LoadingHoldsThePlayerThenBringsInTheUnloadingSpot) {
    MachineRig r;
    r.startPlaying();
    r.ui("Controls").setActive(true);
    auto& finalPoint = r.h.object("FinalPoint");
    finalPoint.setActive(false);
    auto& sand = r.h.object("Sand");
    sand.setActive(false);
    sand.transform().setLocalScale({0, 0, 0});
    auto& anim = r.h.object("CraneAnim").add<Player>();
    anim.setEnabled(false);
    auto& spot = r.volume("LoadSpot", "Untagged", {20, 0, 0});
    // The turned spot shows that the machine takes over its yaw as well as its position.
    spot.transform().setEulerAngles({0, 45, 0});
    auto& marker = r.h.object("Marker", &spot.transform());
    auto& point = spot.add<TrollyPoint>();
    point.FinalPoint = finalPoint;
    point.SandObj = sand;
    point.CraneAnimator = anim;
    r.spawnMachine<Player>();
    r.machine->setTag("Player");
    r.h.frames(1);
    r.machine->transform().setPosition({20.5f, 0, 0});
    r.h.frames(1);
    EXPECT_FALSE(r.active("Controls"));
    EXPECT_TRUE(r.active("FadePanel"));
    EXPECT_FALSE(marker.activeSelf());
    r.run(0.45);
    EXPECT_TRUE(r.body->kinematic());
    EXPECT_LT((r.machine->transform().position() - plat::Vec3{20, 0, 0}).length(), 1e-4f);
    EXPECT_NEAR(r.machine->transform().eulerAngles().y, 45.f, 1e-3f);
    // At 0.65 s the crane is already playing while the sand is still hidden; it shows by 5.35 s.
    r.run(0.2);
    EXPECT_TRUE(anim.enabled());
    EXPECT_FALSE(sand.activeSelf());
    r.run(4.7);  // 5.35 s
    EXPECT_TRUE(sand.activeSelf());
    EXPECT_FALSE(finalPoint.activeSelf());
    // The unloading spot must appear between 6.25 s and 6.35 s, in the same stretch that gives the
    // player back control.
    r.run(0.9);  // 6.25 s
    EXPECT_FALSE(finalPoint.activeSelf());
    r.run(0.1);  // 6.35 s: the loading is over
    EXPECT_TRUE(finalPoint.activeSelf());
    EXPECT_FALSE(spot.activeSelf());
    EXPECT_FALSE(r.body->kinematic());
    EXPECT_TRUE(r.active("Controls"));
    EXPECT_EQ(r.completions(), 0);
}
