/*
 * Plays the bomb level through FirstPersonController: standing in a spot fills a bar, a full bar
 * plants the bomb and shows the next spot, and the third bomb shows the detonation point. Reaching
 * that point swaps the models and opens the panel, and destroyBuilding then replaces the intact
 * building with one that collapses through BuildingHealth, which completes the level. The tests
 * move the player by position instead of input. One more test starts the controller with the
 * temple type, where the bomb count stays hidden and HammerAttack plays the swing clip.
 */
#include "hero/FirstPersonController.h"

#include <gtest/gtest.h>

#include "HeroRig.h"
#include "hero/BombScript.h"
#include "hero/BuildingHealth.h"
#include "platform/physics/CapsuleCollider.h"

using namespace plat;
using namespace game;
using game::testing::HeroRig;

namespace {
// Three bomb spots in a row (only the first shown), the detonation point, the
// intact building and the one that collapses.
struct BombLevel : HeroRig {
    FirstPersonController* player = nullptr;
    std::vector<SceneObject*> spots;
    SceneObject *finalPos = nullptr, *goTo = nullptr, *bomb = nullptr, *nuke = nullptr, *boom = nullptr;
    SceneObject *b1 = nullptr, *b2 = nullptr, *countPanel = nullptr;
    std::vector<SceneObject*> planted;

    // Makes an object that starts switched off, so a test can tell when the level code shows it.
    SceneObject& hidden(const std::string& name) {
        auto& o = h.object(name);
        o.setActive(false);
        return o;
    }
    // The level type is a parameter because the controller needs it before the player is switched
    // on; a later change would miss the first frames.
    explicit BombLevel(FirstPersonController::LevelType type = FirstPersonController::LevelType::Bomb) {
        for (int i = 0; i < 3; ++i) {
            auto& s = h.object("Spot" + std::to_string(i));
            s.setTag("bomb");
            s.transform().setPosition({10.f * static_cast<float>(i), 1, 10});
            auto& box = s.add<BoxCollider>();
            // Centred at y = 1, the box spans -0.5 to 2.5 in height and so takes in the player's
            // capsule, which spans 0 to 1.8.
            box.size = {3, 3, 3};
            box.setTrigger(true);
            auto& b = s.add<BombScript>();
            b.Bomb = Ref<SceneObject>(hidden("Bomb" + std::to_string(i)));
            b.Point = Ref<SceneObject>(h.object("Point" + std::to_string(i), &s.transform()));
            s.setActive(i == 0);
            spots.push_back(&s);
        }
        finalPos = &hidden("FinalPosition");
        finalPos->setTag("NukePos");
        finalPos->transform().setPosition({30, 1, 0});
        auto& fb = finalPos->add<BoxCollider>();
        fb.size = {3, 3, 3};
        fb.setTrigger(true);
        goTo = &hidden("GoToPanel");
        bomb = &h.object("BombModel");
        nuke = &hidden("Nuke");
        boom = &hidden("BoomPanel");
        countPanel = &hidden("BombsCountPanel");
        b1 = &h.object("B1");
        b2 = &breakable("B2", 3, {0, 0, 40}, "Building");
        b2->add<BuildingHealth>().DestroyParti = Ref<SceneObject>(hidden("Dust"));
        for (int i = 0; i < 3; ++i) planted.push_back(&h.object("bo" + std::to_string(i + 1)));

        auto& o = h.object("Player");
        // Off until the end of the set-up, so that the controller starts with the references
        // filled in below.
        o.setActive(false);
        o.setTag("Player");
        o.add<RigidBody>().setKinematic(true);
        auto& cap = o.add<CapsuleCollider>();
        cap.radius = 0.3f;
        cap.height = 1.8f;
        cap.center = {0, 0.9f, 0};
        auto& arms = h.object("Arms", &o.transform());
        auto& swing = arms.add<ClipPlayer>();
        swing.clip.name = "Axe Swinging";
        // Otherwise the clip could already play before HammerAttack is called.
        swing.playOnStart = false;
        player = &o.add<FirstPersonController>();
        // Keeps real input out; the tests place the player with standAt.
        player->readInput = false;
        player->levelType = type;
        player->anim = Ref<ClipPlayer>(swing);
        for (auto* s : spots) player->BombsPositions.push_back(Ref<SceneObject>(*s));
        player->bombsCountText = Ref<Text>(h.object("BombsCount").add<Text>());
        player->BombsCountPanel = Ref<SceneObject>(*countPanel);
        auto& ad = h.object("Planted").add<AudioSource>();
        ad.clip = std::make_shared<AudioClip>(AudioClip{"planted", 1.f});
        player->ad = Ref<AudioSource>(ad);
        player->FinalPosition = Ref<SceneObject>(*finalPos);
        player->GoToPanel = Ref<SceneObject>(*goTo);
        player->Bomb = Ref<SceneObject>(*bomb);
        player->Nuke = Ref<SceneObject>(*nuke);
        player->BoomPanel = Ref<SceneObject>(*boom);
        player->B1 = Ref<SceneObject>(*b1);
        player->B2 = Ref<SceneObject>(*b2);
        player->bo1 = Ref<SceneObject>(*planted[0]);
        player->bo2 = Ref<SceneObject>(*planted[1]);
        player->bo3 = Ref<SceneObject>(*planted[2]);
        // Shown first, so that the controller's hiding of it can be seen.
        gp->CarControls->setActive(true);
        o.transform().setPosition({0, 0, 0});
        o.setActive(true);
        // The collapsing building starts hidden; destroyBuilding has to show it.
        b2->setActive(false);
        h.frames(2);
    }
    // Drops the height, so a spot's own position at y = 1 puts the player's feet on y = 0.
    void standAt(Vec3 p) { player->transform().setPosition({p.x, 0, p.z}); }
    float bar() { return gp->filler->fillAmount(); }
};
}  // namespace

TEST(FirstPersonControllerTest, ThreeBombsInTurnThenTheDetonationPointAndTheCollapse) {
    BombLevel r;
    EXPECT_TRUE(r.countPanel->activeSelf());
    EXPECT_FALSE(r.gp->CarControls->activeSelf());
    EXPECT_FALSE(r.gp->CarCam->activeSelf());
    // Each pass waits 4.9 s and then 0.2 s, around the 5 s a bomb takes. A used spot is hidden, so
    // the index and the visible spot move on together.
    for (int i = 0; i < 3; ++i) {
        SceneObject& spot = *r.spots[static_cast<std::size_t>(i)];
        ASSERT_TRUE(spot.activeSelf()) << "spot " << i << " is shown in its turn";
        r.standAt(spot.transform().position());
        r.h.runFor(4.9);
        EXPECT_EQ(r.player->bombCounter, i) << "5 s in the spot plant its bomb";
        r.h.runFor(0.2);
        EXPECT_EQ(r.player->bombCounter, i + 1);
        EXPECT_EQ(r.player->bombsCountText->text, std::to_string(i + 1));
        EXPECT_FALSE(spot.activeSelf());
        EXPECT_TRUE(spot.get<BombScript>()->Bomb->activeSelf());
        EXPECT_FALSE(spot.get<BombScript>()->Point->activeSelf());
        EXPECT_TRUE(r.player->ad->playing());
        EXPECT_LT(r.bar(), 0.01f);
        if (i < 2) {
            EXPECT_TRUE(r.spots[static_cast<std::size_t>(i) + 1]->activeSelf());
            EXPECT_FALSE(r.finalPos->activeSelf());
        }
    }
    EXPECT_TRUE(r.finalPos->activeSelf()) << "the third bomb shows the detonation point";
    EXPECT_TRUE(r.goTo->activeSelf());

    r.standAt({30, 0, 0});
    r.h.frames(3);
    EXPECT_FALSE(r.bomb->activeSelf());
    EXPECT_TRUE(r.nuke->activeSelf());
    EXPECT_TRUE(r.boom->activeSelf());

    r.player->destroyBuilding();  // the detonate control
    EXPECT_FALSE(r.b1->activeSelf());
    EXPECT_TRUE(r.b2->activeSelf());
    for (auto* b : r.planted) EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(r.b2->get<BuildingHealth>()->Broken);
    // Same 4 s delay as a direct DestroyBuilding call on BuildingHealth, since the collapse goes
    // through that component.
    r.h.runFor(3.9);
    EXPECT_EQ(r.completions(), 0);
    r.h.runFor(0.2);
    EXPECT_EQ(r.completions(), 1);
}

TEST(FirstPersonControllerTest, StepingOutDrainsTheBarAtTheSameRate) {
    BombLevel r;
    r.standAt({0, 0, 10});
    r.h.runFor(3);
    // The bar gains 1/5 per second, so 3 s give 0.6; 1 s outside takes 0.2 away and leaves 0.4.
    EXPECT_NEAR(r.bar(), 0.6f, 0.01f);
    r.standAt({0, 0, -5});
    r.h.runFor(1);
    EXPECT_NEAR(r.bar(), 0.4f, 0.01f);
    EXPECT_FALSE(r.player->isreaced);
    r.standAt({0, 0, 10});
    // The missing 0.6 needs 3 s: 2.9 s reach 0.98, and 0.2 s more pass 1.
    r.h.runFor(2.9);
    EXPECT_EQ(r.player->bombCounter, 0);
    r.h.runFor(0.2);
    EXPECT_EQ(r.player->bombCounter, 1) << "3 more seconds from 0.4";
}

TEST(FirstPersonControllerTest, TheTempleLevelKeepsTheBombCountHiddenAndSwingsTheHammer) {
    BombLevel r(FirstPersonController::LevelType::TempleShapes);
    EXPECT_FALSE(r.countPanel->activeSelf());
    EXPECT_FALSE(r.player->anim->isPlaying());
    r.player->HammerAttack();  // the attack control
    EXPECT_TRUE(r.player->anim->isPlaying());
}
