/*
 * Checks the trigger overlap test against Bullet's contact test and against distances worked out
 * by hand. The random test draws two shapes and two poses, asks TriggerOverlap about slightly
 * shrunken and slightly enlarged copies, and compares the true-size answer with BulletReference
 * when those two agree. The second test pins down exact touching and which shape pairs are
 * accepted.
 */
#include "platform/physics/TriggerOverlap.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace plat {
namespace {

// Bullet's own answer: any contact point with depth, from its full narrow phase.
struct BulletReference {
    // Declaration order matters: dispatcher and world take addresses of members above them, which
    // must be built earlier and destroyed later.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};

    struct Hit : btCollisionWorld::ContactResultCallback {
        bool any = false;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet can also report points at zero or positive distance for shapes that are
            // merely close, so depth has to be strictly negative.
            if (cp.getDistance() < 0) any = true;
            return 0;
        }
    };
    bool overlap(btCollisionShape& a, const btTransform& ta, btCollisionShape& b, const btTransform& tb) {
        btCollisionObject oa, ob;
        oa.setCollisionShape(&a);
        oa.setWorldTransform(ta);
        ob.setCollisionShape(&b);
        ob.setWorldTransform(tb);
        Hit hit;
        world.contactPairTest(&oa, &ob, hit);
        return hit.any;
    }
};

// A sphere takes its radius from size.x() alone; for a box all three components are half extents.
std::unique_ptr<btCollisionShape> shape(bool box, btVector3 size, btScalar grow) {
    if (box) return std::make_unique<btBoxShape>(size * grow);
    return std::make_unique<btSphereShape>(size.x() * grow);
}

TEST(TriggerOverlapTest, AgreesWithBulletsNarrowPhaseWhereTheAnswerIsClear) {
    BulletReference bullet;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1, 1), size(0.2f, 1.5f);
    auto pose = [&] {
        btQuaternion q(btVector3(u(rng), u(rng), u(rng) + 0.01f).normalized(), u(rng) * SIMD_PI);
        return btTransform(q, btVector3(u(rng), u(rng), u(rng)) * 2.f);
    };
    int checked[2] = {0, 0};  // apart, overlapping
    for (int n = 0; n < 3000; ++n) {
        // The two remainders mix all four pairings: n = 12 gives two spheres, 3 sphere-box, 4
        // box-sphere and 1 two boxes.
        bool boxA = n % 3 != 0, boxB = n % 4 != 0;
        btVector3 sa(size(rng), size(rng), size(rng)), sb(size(rng), size(rng), size(rng));
        btTransform ta = pose(), tb = pose();
        // Near-touching poses are left out: Bullet's answer there depends on its tolerances.
        auto small = [&](bool box, btVector3 s) { return shape(box, s, 0.98f); };
        auto big = [&](bool box, btVector3 s) { return shape(box, s, 1.02f); };
        bool inner = TriggerOverlap::overlap(*small(boxA, sa), ta, *small(boxB, sb), tb);
        bool outer = TriggerOverlap::overlap(*big(boxA, sa), ta, *big(boxB, sb), tb);
        // Spheres of radius 1 with centres 2.01 apart miss at 0.98 (radii sum 1.96) but hit at
        // 1.02 (2.04), so such a pair is skipped.
        if (inner != outer) continue;
        auto a = shape(boxA, sa, 1), b = shape(boxB, sb, 1);
        ASSERT_TRUE(TriggerOverlap::handles(*a, *b));
        EXPECT_EQ(TriggerOverlap::overlap(*a, ta, *b, tb), inner) << n;
        EXPECT_EQ(bullet.overlap(*a, ta, *b, tb), inner)
            << n << (boxA ? " box" : " sphere") << (boxB ? "-box" : "-sphere");
        ++checked[inner];
    }
    // Without these floors the test could pass while skipping nearly every pose or seeing one kind
    // of answer.
    EXPECT_GT(checked[0], 300);
    EXPECT_GT(checked[1], 300);
}

TEST(TriggerOverlapTest, FacesThatOnlyTouchDoNotOverlapAndOtherShapesAreNotHandled) {
    btBoxShape a({1, 1, 1}), b({0.5f, 0.5f, 0.5f});
    btSphereShape s(0.5f);
    btTransform at = btTransform::getIdentity();
    // Half extent 1 plus 0.5, as box or radius, puts contact at x = 1.5; at 1.49 the depth is
    // 0.01.
    struct Case {
        btCollisionShape* other;
        float x;
        bool overlap;
    } cases[] = {{&b, 1.5f, false}, {&b, 1.49f, true}, {&s, 1.5f, false}, {&s, 1.49f, true}};
    for (auto& c : cases)
        EXPECT_EQ(TriggerOverlap::overlap(a, at, *c.other, btTransform(btQuaternion::getIdentity(), {c.x, 0, 0})),
                  c.overlap)
            << c.x;
    btCapsuleShape capsule(0.5f, 1);
    EXPECT_FALSE(TriggerOverlap::handles(a, capsule));
    EXPECT_TRUE(TriggerOverlap::handles(s, a));
}

}  // namespace
}  // namespace plat
