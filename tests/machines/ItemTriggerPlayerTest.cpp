/*
 * Swings a wrecking ram into a building piece by piece and checks what one strike does: the piece
 * comes loose, is resized, raises dust and costs the building one health, until the building
 * breaks. Site wires the ram's script to the building's health, and hit() performs one full
 * strike, so each call is a separate contact.
 */
#include "machines/ItemTriggerPlayer.h"

#include <gtest/gtest.h>

#include "PropRig.h"
#include "hero/BuildingHealth.h"

using namespace plat;
using namespace game;
using game::testing::PropRig;

namespace {

// A building of five pieces (Health 5, MinHealth 2), each with its dust as
// first child, and a wrecking ram (a kinematic trigger on a machine).
struct Site : PropRig {
    SceneObject* building = nullptr;
    BuildingHealth* health = nullptr;
    SceneObject* ram = nullptr;
    ItemTriggerPlayer* striker = nullptr;

    Site() {
        building = &breakable("Building", 5, {0, 3, 10}, "Untagged");
        for (int i = 0; i < 5; ++i) {
            auto& d = h.object("Dust", &building->transform().child(i));
            d.add<ParticleSystem>().playOnEnable = false;
        }
        health = &building->add<BuildingHealth>();
        health->Health = 5;
        health->MinHealth = 2;
        building->setActive(true);
        auto& machine = h.object("Wrecker");
        machine.transform().setPosition({0, 1, -10});
        ram = &body("Ram", "Untagged", {0, 1, -10}, {0.5f, 0.5f, 0.5f}, true, &machine.transform());
        // Off while the script gets its sizes, dust and health, so it cannot start half
        // configured.
        ram->setActive(false);
        striker = &ram->add<ItemTriggerPlayer>();
        striker->MinSize = 0.3f;
        striker->MaxSize = 0.6f;
        striker->DestroyParti = dust;
        striker->buildingHealth = Ref<Component>(*health);
        ram->setActive(true);
        h.frames(1);
    }
    // The index counts only the pieces still attached: a piece knocked off leaves the parent and
    // the later ones move up.
    SceneObject& piece(int i) { return building->transform().child(i).object(); }
    void hit(SceneObject& p) {
        ram->transform().setPosition(p.transform().position());
        h.frames(2);
        // Taking the ram back ends the contact, so the next hit() enters anew even at the same
        // place.
        ram->transform().setPosition({0, 1, -10});
        h.frames(1);
    }
};

}  // namespace

TEST(ItemTriggerPlayerTest, APieceIsKnockedOffOnceAndTheFourthCollapsesTheBuilding) {
    Site s;
    // Held directly, because after the hit piece(0) is already another piece, and this one is
    // destroyed later in the test.
    Keep<SceneObject> first(s.piece(0));
    ParticleSystem& puff = *first->transform().child(0).object().get<ParticleSystem>();
    s.hit(*first);
    EXPECT_EQ(first->tag(), "Untagged");
    EXPECT_FALSE(first->get<RigidBody>()->kinematic());
    EXPECT_EQ(first->get<RigidBody>()->constraints(), RigidBody::None);
    EXPECT_EQ(first->transform().parent(), nullptr);
    float size = first->transform().localScale().x;
    EXPECT_GE(size, 0.3f);
    EXPECT_LE(size, 0.6f);
    // One random size is used for all three axes, so the piece becomes a cube between the two
    // limits.
    EXPECT_EQ(first->transform().localScale(), (Vec3{size, size, size}));
    EXPECT_TRUE(puff.isPlaying());
    EXPECT_TRUE(s.striker->ParticelEffect);
    EXPECT_EQ(s.health->Health, 4);
    EXPECT_EQ(s.impacts(), 1);
    EXPECT_GT(s.gp->CamShake->stress(), 0.f);

    // The loose piece touched again counts nothing.
    s.hit(*first);
    EXPECT_EQ(s.health->Health, 4);
    EXPECT_EQ(s.impacts(), 1);
    s.h.runFor(2.5);
    EXPECT_TRUE(first->destroyed());

    for (int k = 2; k <= 4; ++k) {
        // Index 0 is a fresh piece each time. Health goes 3, 2, 1: at 2, equal to MinHealth, the
        // building still stands, and it breaks only below that.
        s.hit(s.piece(0));
        EXPECT_EQ(s.health->Broken, k == 4) << "after piece " << k;
    }
    EXPECT_EQ(s.health->Health, 1);
}
