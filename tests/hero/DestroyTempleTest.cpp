/*
 * Checks the temple level from the hammer swing to the level's completion. A trigger on the hammer
 * head hits a piece, which lowers its temple's Health; a temple that falls below its floor breaks,
 * raises DestroyCount and updates the count text, and the third one completes the level.
 * HammerAnim decides whether a swing counts, so HitTrue has to come before a strike that should
 * have effect. DestroyCount belongs to the class rather than to one hammer, so the temples share
 * it.
 */
#include "hero/DestroyTemple.h"

#include <gtest/gtest.h>

#include "HeroRig.h"
#include "hero/HammerAnim.h"
#include "hero/HammerTrigger.h"
#include "platform/packages/CameraShake.h"

using namespace plat;
using namespace game;
using game::testing::HeroRig;
using game::testing::ScratchPrefabs;

namespace {
// Three temples of two pieces each (Health 2, floor 1: the second piece
// breaks a temple), the hammer with its head, a shaking camera.
struct TempleLevel : HeroRig {
    ScratchPrefabs prefabs;
    std::vector<DestroyTemple*> temples;
    HammerAnim* hammer = nullptr;
    SceneObject* head = nullptr;
    SceneObject* panel = nullptr;
    CameraShake* shake = nullptr;
    TempleLevel() {
        shake = &h.object("Cam").add<CameraShake>();
        gp->CamShake = Ref<CameraShake>(*shake);
        for (int i = 0; i < 3; ++i) {
            auto& t = breakable("Temple" + std::to_string(i), 2, {10.f * static_cast<float>(i), 0, 5}, "Temple");
            auto& dust = h.object("Dust" + std::to_string(i));
            dust.setActive(false);
            auto& d = t.add<DestroyTemple>();
            // The first loss gives 1, which is not below the floor of 1; the second gives 0 and
            // breaks the temple.
            d.Health = 2;
            d.MinHealth = 1;
            // Equal bounds leave one possible size, so the tests can compare it exactly.
            d.MinSize = d.MaxSize = 0.5f;
            d.DestroyParti = Ref<SceneObject>(dust);
            d.TransparentObj = Ref<SceneObject>(h.object("Glass" + std::to_string(i)));
            t.setActive(true);
            temples.push_back(&d);
        }
        panel = &h.object("TempleAreaPanel");
        panel->setActive(false);
        auto& arms = h.object("Arms");
        // Off while the parts are added, so HammerAnim and HammerTrigger start with their
        // references set.
        arms.setActive(false);
        hammer = &arms.add<HammerAnim>();
        hammer->TempleAreaPanel = Ref<SceneObject>(*panel);
        hammer->count = Ref<Text>(h.object("Count").add<Text>());
        head = &h.object("Head", &arms.transform());
        head->transform().setPosition({0, 0.5f, -5});
        head->add<RigidBody>().setKinematic(true);
        auto& box = head->add<BoxCollider>();
        box.size = {0.4f, 0.4f, 0.4f};
        box.setTrigger(true);
        head->add<HammerTrigger>().DestroyParti = prefabs.make("Hit");
        arms.setActive(true);
        h.frames(2);
    }
    SceneObject& piece(int temple, int i) {
        return temples[static_cast<std::size_t>(temple)]->transform().child(i).object();
    }
    // Swings the head into a piece and back out.
    void strike(SceneObject& p) {
        // The frames at each place let physics see the head enter and then leave. Without the way
        // back, a second strike on the same piece would bring no new entry.
        head->transform().setPosition(p.transform().position());
        h.frames(2);
        head->transform().setPosition({0, 0.5f, -5});
        h.frames(2);
    }
};
}  // namespace

TEST(DestroyTempleTest, TheFirstFrameShowsTheCountOutOfThreeAndTheTemplePanel) {
    TempleLevel r;
    EXPECT_EQ(r.gp->TotalobjectsCounterText->text, "/ 3");
    EXPECT_TRUE(r.gp->CountObjectPanel->activeSelf());
    EXPECT_TRUE(r.panel->activeSelf());
    // Another test raises this shared count to 4, so a value carried over from it would fail here.
    EXPECT_EQ(*HammerAnim::DestroyCount, 0);
    EXPECT_FLOAT_EQ(r.temples[0]->size, 0.5f);
}

TEST(DestroyTempleTest, OnlyTheHittingPartOfTheSwingKnocksAPieceOff) {
    TempleLevel r;
    SceneObject& p = r.piece(0, 1);
    r.strike(p);
    EXPECT_EQ(p.tag(), "drop") << "IsHit is off: nothing happens";
    EXPECT_EQ(r.temples[0]->Health, 2);

    r.hammer->HitTrue();  // the swing clip's event
    r.strike(p);
    EXPECT_EQ(p.tag(), "Untagged");
    EXPECT_FALSE(p.get<RigidBody>()->kinematic());
    EXPECT_EQ(p.transform().parent(), nullptr);
    EXPECT_EQ(p.transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(r.temples[0]->Health, 1);
    EXPECT_FALSE(r.temples[0]->Broken);
    EXPECT_GT(r.shake->stress(), 0.05f) << "the hit shakes the camera";
    auto* hit = r.head->get<HammerTrigger>();
    // Must exist first, or the check for its removal below would prove nothing.
    ASSERT_TRUE(hit->ParticelEffect);
    r.h.runFor(1);
    EXPECT_FALSE(hit->ParticelEffect) << "the hit effect goes after 1 s";
    EXPECT_TRUE(p.destroyed()) << "and so does the piece";
}

TEST(DestroyTempleTest, TheThirdTempleCompletesTheLevelOnce) {
    TempleLevel r;
    for (int t = 0; t < 3; ++t) {
        // Called directly, without the hammer: Health goes 2, 1, 0.
        r.temples[static_cast<std::size_t>(t)]->UpdateHealth({});
        r.temples[static_cast<std::size_t>(t)]->UpdateHealth({});
        EXPECT_TRUE(r.temples[static_cast<std::size_t>(t)]->Broken);
        EXPECT_TRUE(r.h.at("Dust" + std::to_string(t)).activeSelf());
        EXPECT_EQ(r.hammer->count->text, std::to_string(t + 1));
        EXPECT_EQ(r.completions(), t == 2 ? 1 : 0);
    }
    EXPECT_FALSE(r.temples[0]->get<BoxCollider>()->enabled());
    EXPECT_FALSE(r.piece(2, 0).get<RigidBody>()->kinematic());
    // Measured from the last break, so 3.6 s covers the latest removal.
    r.h.runFor(3.6);
    EXPECT_EQ(r.temples[2]->transform().childCount(), 0) << "pieces go 2 to 3.5 s later";

    // A fourth temple breaking after the third pays nothing more.
    auto& extra = r.breakable("Temple3", 1, {40, 0, 5}, "Temple");
    auto& dust = r.h.object("Dust3");
    auto& d = extra.add<DestroyTemple>();
    d.DestroyParti = Ref<SceneObject>(dust);
    extra.setActive(true);
    r.h.frames(1);
    // Skips the health countdown; the count rises to 4 while the completions stay at 1.
    d.BreakTemple();
    EXPECT_EQ(*HammerAnim::DestroyCount, 4);
    EXPECT_EQ(r.completions(), 1);
}
