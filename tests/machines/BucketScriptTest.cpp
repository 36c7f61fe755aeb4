/*
 * Checks that a bucket touching a sand spot counts one pick-up, and that five of them complete the
 * level. Each spot is a trigger zone with its own BucketScript; contact raises the shared
 * gp->sandCount, spawns a puff and fills the bucket's sand, and the spot removes itself about two
 * seconds later.
 */
#include "machines/BucketScript.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/SphereCollider.h"
#include "platform/world/World.h"

using game::BucketScript;
using game::testing::EarthworksRig;

namespace {
struct SandSpots : EarthworksRig {
    std::shared_ptr<plat::Assets> lib = plat::Assets::create(GB_SOURCE_ASSETS);
    plat::SceneObject* inBucket = nullptr;
    plat::SceneObject* bucket = nullptr;
    SandSpots() {
        plat::Assets::setCurrent(lib);
        plat::SceneLoader::install(lib);
        inBucket = &h.object("BucketSand");
        // Height 0 makes the bucket look empty, so the sand added by one pick-up can be read
        // straight from y.
        inBucket->transform().setLocalScale({1, 0, 1});
        bucket = &tool("Bucket", "bucket");
        bucket->setActive(true);
    }
    plat::SceneObject& spot(const std::string& name, float x) {
        auto& s = zone(name, "Untagged", {x, 0, 0}, {1, 1, 1});
        // Inactive until its script is wired, or the zone could react without particles or sand.
        s.setActive(false);
        // The spot's first child, which the test reaches as child(0).
        auto& mark = h.object("Mark", &s.transform());
        mark.add<plat::SphereCollider>().setTrigger(true);
        auto& b = s.add<BucketScript>();
        b.sandParticles = plat::Template(lib, "prefabs/effects/sand-burst.json");
        b.Sand = *inBucket;
        s.setActive(true);
        return s;
    }
};
}  // namespace

TEST(BucketScriptTest, EachSpotIsOnePickUpThatPuffsShrinksAndGoes) {
    SandSpots r;
    auto& first = r.spot("Spot1", 0);
    r.h.frames(1);
    r.bucket->transform().setPosition({0, 0, 0});
    r.h.frames(2);
    EXPECT_EQ(r.gp->sandCount, 1);
    EXPECT_TRUE(r.active("StoneFillerBg"));
    // Both the spot's collider and its mark's go off at once, so a bucket that stays there can't
    // be counted twice.
    EXPECT_FALSE(first.get<plat::BoxCollider>()->enabled());
    EXPECT_FALSE(first.transform().child(0).object().get<plat::SphereCollider>()->enabled());
    auto* puff = r.h.world().findFirst<plat::ParticleSystem>();
    ASSERT_NE(puff, nullptr);
    // The puff appears 0.3 above the spot, which lies at height 0.
    EXPECT_NEAR(puff->transform().position().y, 0.3f, 1e-5f);
    r.run(1.1);
    EXPECT_NEAR(r.inBucket->transform().localScale().y, 0.2f, 1e-5f);
    // 2.1 s after the pick-up the spot is gone.
    r.run(1);
    EXPECT_TRUE(first.destroyed());
    // Staying on the spot's place counts nothing more; five spots complete the level.
    for (int i = 2; i <= 5; ++i) {
        r.spot("Spot" + std::to_string(i), static_cast<float>(i) * 5);
        // Lets the new spot start before the bucket arrives. Spots are 5 units apart and 1 wide,
        // so the bucket leaves one before it meets the next.
        r.h.frames(1);
        r.bucket->transform().setPosition({static_cast<float>(i) * 5, 0, 0});
        r.h.frames(2);
    }
    EXPECT_EQ(r.gp->sandCount, 5);
    EXPECT_EQ(r.completions(), 1);
}
