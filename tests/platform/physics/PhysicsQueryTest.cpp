/*
 * Casts rays and overlap spheres into a small scene of flat terrain with a truck standing on it.
 * The fixture builds the scene and runs one frame; the tests add a trigger zone or a ball where
 * needed, run another frame and then query. Expected hits follow from the heights in the fixture:
 * ground at y = 2, truck from y = 2 to y = 3.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/testing/Harness.h"

using namespace plat;
using Harness = plat::testing::Harness;

namespace {

// Flat terrain 2 m high (100 x 20 x 100 at the origin) and a 2 x 1 x 4 truck body resting at y = 2.5 under (50, 50).
struct TruckOnTerrain {
    Harness h;
    SceneObject* ground = nullptr;
    SceneObject* truck = nullptr;
    TruckOnTerrain() {
        auto data = std::make_shared<TerrainData>(65, Vec3{100, 20, 100});
        // Heights are fractions of the terrain's 20 m, so 0.1 gives ground at y = 2. The patch has
        // 65 rows of 65 samples to match the resolution and cover the whole terrain.
        TerrainData::Patch flat(65, std::vector<float>(65, 0.1f));
        data->setHeights(0, 0, flat);
        ground = &h.object("Ground");
        ground->setLayer(Layers::nameToLayer("Terrain"));
        ground->add<TerrainCollider>().setData(data);
        truck = &h.object("Truck");
        truck->setLayer(Layers::nameToLayer("Vehicle"));
        truck->transform().setPosition({50, 2.5f, 50});
        truck->add<RigidBody>().setKinematic(true);
        truck->add<BoxCollider>().size = {2, 1, 4};
        h.frames(1);
    }
};

}  // namespace

TEST(PhysicsQuery, RayMasksAgainstVehicleOnTerrain) {
    TruckOnTerrain s;
    struct Case {
        const char* name;
        LayerMask mask;
        const char* hitObject;  // nullptr: no hit
        float hitY;
    };
    const LayerMask terrain = Layers::mask({"Terrain"}), vehicle = Layers::mask({"Vehicle"});
    // Where the mask lets both through, the nearer surface wins: from y = 15 the truck's top is 12
    // m away and the ground 13 m.
    for (auto c :
         {Case{"all layers", Layers::kAll, "Truck", 3.f}, Case{"terrain only", terrain, "Ground", 2.f},
          Case{"vehicle only", vehicle, "Truck", 3.f}, Case{"both", terrain | vehicle, "Truck", 3.f},
          Case{"an unused layer", Layers::mask({"Water"}), nullptr, 0.f}, Case{"empty mask", 0u, nullptr, 0.f}}) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        bool got = Physics::raycast({50, 15, 50}, Vec3::down(), &hit, 100.f, c.mask);
        ASSERT_EQ(got, c.hitObject != nullptr);
        // On a miss there is no collider to look at, so the checks on the hit are left out.
        if (!got) continue;
        EXPECT_EQ(hit.collider->object().name, c.hitObject);
        EXPECT_NEAR(hit.point.y, c.hitY, 1e-3f);
        EXPECT_NEAR(hit.distance, 15.f - c.hitY, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
    }
    // Off the truck the same all-layers ray meets the ground.
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({20, 15, 20}, Vec3::down(), &hit));
    EXPECT_EQ(hit.collider->object().name, "Ground");
    // The ground has a collider but no RigidBody, so the hit carries no body.
    EXPECT_EQ(hit.body, nullptr);
}

TEST(PhysicsQuery, RayDistanceTriggersAndStartingInside) {
    TruckOnTerrain s;
    auto& zone = s.h.object("Zone");
    zone.transform().setPosition({50, 6, 50});
    zone.add<BoxCollider>().setTrigger(true);
    s.h.frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({50, 15, 50}, Vec3::down(), &hit));
    EXPECT_EQ(hit.collider->object().name, "Zone");
    // The last argument leaves out triggers, so the ray goes through the zone and meets the truck
    // below.
    ASSERT_TRUE(Physics::raycast({50, 15, 50}, Vec3::down(), &hit, Physics::kInfinity, Layers::kAll, false));
    EXPECT_EQ(hit.collider->object().name, "Truck");
    // Too short to reach the zone's top at y = 6.5.
    EXPECT_FALSE(Physics::raycast({50, 15, 50}, Vec3::down(), &hit, 8.4f));
    // Starting inside the zone, and inside the truck: each is passed through.
    ASSERT_TRUE(Physics::raycast({50, 6, 50}, Vec3::down(), &hit));
    EXPECT_EQ(hit.collider->object().name, "Truck");
    ASSERT_TRUE(Physics::raycast({50, 2.5f, 50}, Vec3::down(), &hit));
    EXPECT_EQ(hit.collider->object().name, "Ground");
    // "Ignore Raycast" objects are skipped by the default mask.
    zone.setLayer(Layers::kIgnoreRaycast);
    s.h.frames(1);
    ASSERT_TRUE(Physics::raycast({50, 15, 50}, Vec3::down(), &hit));
    EXPECT_EQ(hit.collider->object().name, "Truck");
}

TEST(PhysicsQuery, OverlapSphereFindsTouchingCollidersInCreationOrder) {
    TruckOnTerrain s;
    auto& ball = s.h.object("Ball");
    ball.transform().setPosition({53, 3, 50});
    ball.add<SphereCollider>().setTrigger(true);
    s.h.frames(1);
    auto names = [](const std::vector<Collider*>& v) {
        std::vector<std::string> out;
        for (auto* c : v) out.push_back(c->object().name);
        return out;
    };
    // The truck's nearest point (51, 3, 50) and the ball's centre are both 1.12 m from the
    // sphere's centre, within 1.2, so distance can't decide the order. The ground lies 1.5 m below
    // and stays out.
    EXPECT_EQ(names(Physics::overlapSphere({52, 3.5f, 50}, 1.2f)), (std::vector<std::string>{"Truck", "Ball"}));
    EXPECT_EQ(names(Physics::overlapSphere({52, 3.5f, 50}, 1.2f, Layers::mask({"Vehicle"}))),
              (std::vector<std::string>{"Truck"}));
    EXPECT_EQ(names(Physics::overlapSphere({52, 3.5f, 50}, 1.2f, Layers::kAll, false)),
              (std::vector<std::string>{"Truck"}));
    // Only 0.5 m above the ground, the 1 m sphere reaches it; at y = 8 the gap is 6 m and nothing
    // is found.
    EXPECT_EQ(names(Physics::overlapSphere({20, 2.5f, 20}, 1.f)), (std::vector<std::string>{"Ground"}));
    EXPECT_TRUE(Physics::overlapSphere({20, 8, 20}, 1.f).empty());
}
