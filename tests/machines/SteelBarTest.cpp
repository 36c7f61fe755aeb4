/*
 * Follows a steel bar from the hook to its slot: a pick point attaches to the hook and frees the
 * bar, and a bar that reaches a "barPos" slot is fixed there, loses its physics parts and is
 * counted. The helpers build a bar hinged to its pick point and a slot with a marker, and the
 * tests jump the kinematic bodies about instead of simulating a crane. Four kinds of bar share
 * this path and differ in pose, counting, cleanup and the time they need in the slot. Fixing
 * destroys objects, so a test that reads them afterwards must take a Keep beforehand. The last
 * test reads real level files and checks that their slots cancel the seating turn.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TaskRig.h"
#include "machines/ObjectsManager.h"
#include "machines/SliderHandler.h"
#include "machines/SteelBar.h"
#include "machines/SteelBarForTruck.h"
#include "machines/SteelBarPickPoint.h"
#include "machines/SteelBarRoof.h"
#include "machines/TrainBar.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Assets.h"
#include "platform/physics/HingeJoint.h"
#include "play/Tags.h"

using namespace plat;
using namespace game;
using game::testing::TaskRig;

namespace {

// Plain pointers into the scene. Once the bar is fixed, script, pp, pick and pickMarker refer to
// destroyed things and must not be used any more.
struct Bar {
    SceneObject* bar = nullptr;
    SceneObject* pick = nullptr;
    SceneObject* pickMarker = nullptr;
    SteelBar* script = nullptr;
    SteelBarPickPoint* pp = nullptr;
};

// A resting bar 3 units long with its pick point 0.6 above it, hinged to it.
template <class T = SteelBar>
Bar makeBar(TaskRig& r, const std::string& name, Vec3 at) {
    Bar b;
    b.pick = &r.body(name + "Pick", "Untagged", at + Vec3{0, 0.6f, 0}, {0.3f, 0.3f, 0.3f}, true);
    b.pick->add<AudioSource>();
    // Created before the marker, which puts PickMarker second among the pick's children.
    r.h.object("Ring", &b.pick->transform());
    b.pickMarker = &r.h.object("PickMarker", &b.pick->transform());
    b.bar = &r.h.object(name);
    b.bar->transform().setPosition(at);
    auto& rb = b.bar->add<RigidBody>();
    // Kinematic, so the bar neither falls nor swings until it is hooked; hooking turns this off.
    rb.setKinematic(true);
    b.bar->add<BoxCollider>().size = {3, 0.2f, 0.2f};
    auto& joint = b.bar->add<HingeJoint>();
    joint.connectedBody = Ref<RigidBody>(b.pick->get<RigidBody>());
    // The anchor in the bar's own space is the place of the pick point, 0.6 above the bar's
    // centre, so the hinge starts without strain.
    joint.anchor = {0, 0.6f, 0};
    b.pp = &b.pick->add<SteelBarPickPoint>();
    b.pp->rb = Ref<RigidBody>(rb);
    // The pick point copies these two into slider numbers 13 and 10 when it is hooked. Neither is
    // 0, so the copy can be told from the starting value.
    b.pp->slider13val = 0.5f;
    b.pp->slider10val = -0.5f;
    // T must derive from SteelBar; that is also why looking for a SteelBar on the bar finds each
    // of the variants.
    b.script = &b.bar->add<T>();
    b.script->Pickpoint = Ref<Transform>(b.pick->transform());
    return b;
}

// A "barPos" slot with its marker as first child.
SceneObject& makeSlot(TaskRig& r, const std::string& name, Vec3 at) {
    // Half a unit longer than the bar along x, so a bar at the centre lies wholly inside.
    auto& slot = r.zone(name, "barPos", at, {3.5f, 1, 1});
    r.marker(slot);
    return slot;
}

// Teleports a (kinematic) bar into its slot.
void moveInto(Bar& b, Vec3 at) { b.bar->transform().setPosition(at); }

// A quaternion and its negative are the same rotation, hence the absolute value. The limit of
// 0.9999 lets through a difference of about 1.6 degrees.
bool sameRotation(Quat a, Quat b) { return std::abs(Quat::dot(a, b)) > 0.9999f; }

}  // namespace

TEST(SteelBarPickPointTest, HookTakesOneBarAndLocksTheHookSliderFourSeconds) {
    TaskRig r;
    Bar one = makeBar(r, "Bar1", {0, 0, 0});
    Bar two = makeBar(r, "Bar2", {4, 0, 0});
    // Waits high above both bars so that it touches neither pick point during the first frames.
    auto& hook = r.body("Hook", "bucket", {0, 8, 0}, {0.4f, 0.4f, 0.4f}, true);
    r.h.frames(2);

    hook.transform().setPosition({0, 0.6f, 0});
    r.h.frames(2);
    EXPECT_TRUE(r.gp->SteelBarConnect);
    EXPECT_EQ(one.pick->transform().parent(), &hook.transform());
    EXPECT_LT(one.pick->transform().localPosition().length(), 1e-5f);
    // The bar now hangs from the hook by its hinge and is moved by physics.
    EXPECT_FALSE(one.bar->get<RigidBody>()->kinematic());
    EXPECT_FALSE(one.pp->enabled());
    EXPECT_FALSE(one.pickMarker->activeSelf());
    EXPECT_EQ(one.pick->get<AudioSource>()->playCount(), 1);
    EXPECT_FALSE(r.hukSlider->interactable);
    EXPECT_EQ(*SliderHandler::Slider13Val, 0.5f);
    EXPECT_EQ(*SliderHandler::Slider10Val, -0.5f);

    // A second pick point touched while a bar hangs does nothing.
    hook.transform().setPosition({4, 0.6f, 0});
    r.h.frames(3);
    EXPECT_EQ(two.pick->transform().parent(), nullptr);
    EXPECT_TRUE(two.bar->get<RigidBody>()->kinematic());
    EXPECT_TRUE(two.pickMarker->activeSelf());

    // Unlocked 4 s after hooking, although the pick point is disabled.
    r.h.runFor(3.8);
    EXPECT_FALSE(r.hukSlider->interactable);
    // The frames run since hooking count towards the 4 s, so 3.8 s more still falls short and this
    // last step passes the mark.
    r.h.runFor(0.2);
    EXPECT_TRUE(r.hukSlider->interactable);
}

TEST(SteelBarTest, CountsOnEnteringTheSlotAndFixesTheBarThere) {
    TaskRig r(2);
    Bar one = makeBar(r, "Bar1", {0, 0, 0});
    Bar two = makeBar(r, "Bar2", {0, 0, 6});
    auto& slot1 = makeSlot(r, "Slot1", {10, 0, 0});
    auto& slot2 = makeSlot(r, "Slot2", {10, 0, 6});
    r.h.frames(1);
    EXPECT_EQ(r.text("TotalobjectsCounterText"), " / 2");
    EXPECT_TRUE(r.gp->CountObjectPanel->activeSelf());
    // Stands in for a bar on the hook and a partly filled bar on the screen, so that the resets on
    // fixing can be seen.
    r.gp->SteelBarConnect = true;
    r.gp->Stonefiller->setFillAmount(0.6f);
    // Fixing destroys the pick point; the Keep lets its destroyed flag be read later.
    Keep<SceneObject> pick1(*one.pick);

    // A glancing touch is enough.
    moveInto(one, {8.5f, 0, 0});
    // The slot reaches from x 8.25 to 11.75 and the bar at 8.5 from 7 to 10, so they overlap by
    // 1.75 although the bar's centre is far from the slot's.
    r.h.frames(2);
    EXPECT_EQ(r.count(), 1);
    EXPECT_EQ(r.text("objectsCounter"), "1");
    EXPECT_EQ(one.bar->transform().parent(), &slot1.transform());
    EXPECT_LT(one.bar->transform().localPosition().length(), 1e-5f);
    EXPECT_TRUE(sameRotation(one.bar->transform().localRotation(), Quat::euler({90, 0, 0})));
    // With body, hinge and script gone the bar is plain scenery and cannot be counted a second
    // time.
    EXPECT_EQ(one.bar->get<RigidBody>(), nullptr);
    EXPECT_EQ(one.bar->get<HingeJoint>(), nullptr);
    EXPECT_EQ(one.bar->get<SteelBar>(), nullptr);
    EXPECT_TRUE(pick1->destroyed());
    EXPECT_EQ(slot1.transform().child(0).object().get<MeshRenderer>(), nullptr);
    // Without its volume the slot cannot take another bar.
    EXPECT_EQ(slot1.get<BoxCollider>(), nullptr);
    EXPECT_FALSE(r.gp->SteelBarConnect);
    EXPECT_EQ(r.fill("Stonefiller"), 0.f);
    EXPECT_FALSE(GamePlayScript::GameComplete);

    // Staying on in the slot does not count again; the second bar completes.
    r.h.frames(5);
    EXPECT_EQ(r.count(), 1);
    moveInto(two, {10, 0, 6});
    r.h.frames(2);
    EXPECT_EQ(r.count(), 2);
    EXPECT_EQ(two.bar->transform().parent(), &slot2.transform());
    EXPECT_TRUE(GamePlayScript::GameComplete);
}

TEST(SteelBarTest, VariantsDifferOnlyAsTheirTableRowSays) {
    // What one kind of bar should leave behind. The Euler angles are relative to the slot, the
    // count is the level controller's own, and the three flags tell whether the bar hangs under
    // the slot and whether the slot or its marker is destroyed.
    struct Case {
        SteelBar::Kind kind;
        const char* totalText;
        // The rig starts each case with 3; the train bar replaces that with 4, the others keep it.
        int totalAfterStart;
        // The roof bar leaves the controller's count at 0.
        int countAfterFix;
        Vec3 slotEuler;
        bool childOfSlot;
        bool slotGone;
        bool markerObjectGone;
    };
    const Case cases[] = {
        {SteelBar::Kind::Plain, " / 3", 3, 1, {90, 0, 0}, true, false, false},
        {SteelBar::Kind::ForTruck, "/ 3", 3, 1, {-90, 0, -90}, false, true, false},  // the manager's text
        {SteelBar::Kind::Roof, " /3", 3, 0, {90, 0, 0}, true, false, true},
        {SteelBar::Kind::Train, "4", 4, 1, {0, 0, 0}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A new level for each case, since fixing uses up the bar and the slot.
        TaskRig r(3);
        // Truck and roof bars also report to the object manager (total 3 as well).
        if (c.kind == SteelBar::Kind::ForTruck || c.kind == SteelBar::Kind::Roof) {
            r.h.spawn<ObjectsManager>("ObjectsManager", [&](ObjectsManager& m) {
                m.TotalObjectsCount = 3;
                for (int i = 0; i < 3; ++i)
                    m.Objects.push_back(Ref<SceneObject>(r.h.object("Load" + std::to_string(i))));
            });
        }
        Bar b;
        // The script type is a template argument and must be known when compiling, so the kind is
        // turned into a type here.
        switch (c.kind) {
            case SteelBar::Kind::Plain: b = makeBar<SteelBar>(r, "Bar", {0, 0, 0}); break;
            case SteelBar::Kind::ForTruck: b = makeBar<SteelBarForTruck>(r, "Bar", {0, 0, 0}); break;
            case SteelBar::Kind::Roof: b = makeBar<SteelBarRoof>(r, "Bar", {0, 0, 0}); break;
            case SteelBar::Kind::Train: b = makeBar<TrainBar>(r, "Bar", {0, 0, 0}); break;
        }
        auto& slot = makeSlot(r, "Slot", {10, 0, 0});
        // With an unturned slot a pose relative to the world would look the same as one relative
        // to the slot; 30 degrees tells them apart.
        slot.transform().setEulerAngles({0, 30, 0});
        // Held so that their destroyed flags stay readable.
        Keep<SceneObject> slotHeld(slot), marker(slot.transform().child(0).object());
        r.h.frames(1);
        EXPECT_EQ(r.text("TotalobjectsCounterText"), c.totalText);
        EXPECT_EQ(r.gp->TotalCount, c.totalAfterStart);

        // A full bar at the start spares the kinds that have to fill it first, so all four are
        // fixed within the same few frames.
        r.gp->Stonefiller->setFillAmount(1);
        // Read before the move because the truck kind destroys the slot.
        Quat slotWorld = slot.transform().rotation();
        Keep<SceneObject> pick(*b.pick);
        moveInto(b, {10, 0, 0});
        r.h.frames(6);
        EXPECT_EQ(r.count(), c.countAfterFix);
        EXPECT_EQ(b.bar->get<SteelBar>(), nullptr);
        EXPECT_EQ(b.bar->get<RigidBody>(), nullptr);
        EXPECT_TRUE(pick->destroyed());
        // The truck kind loses its slot, so its bar has to be a root object or it would be
        // destroyed along with it.
        EXPECT_EQ(b.bar->transform().parent(), c.childOfSlot ? &slotHeld->transform() : nullptr);
        // The bar keeps the slot pose when made a root object.
        EXPECT_TRUE(sameRotation(b.bar->transform().rotation(), slotWorld * Quat::euler(c.slotEuler)));
        EXPECT_EQ(slotHeld->destroyed(), c.slotGone);
        // The marker is a child of the slot and goes with it even when the kind does not remove
        // the marker itself.
        EXPECT_EQ(marker->destroyed(), c.markerObjectGone || c.slotGone);
        // Where the marker object survives, just its renderer is taken away.
        if (!c.markerObjectGone && !c.slotGone) {
            EXPECT_EQ(marker->get<MeshRenderer>(), nullptr);
        }
    }
}

TEST(SteelBarRoofTest, NeedsAboutOnePointFourSecondsInTheSlotAndDrainsAway) {
    TaskRig r(2);
    r.h.spawn<ObjectsManager>("ObjectsManager", [&](ObjectsManager& m) {
        m.TotalObjectsCount = 2;
        for (int i = 0; i < 2; ++i) m.Objects.push_back(Ref<SceneObject>(r.h.object("Load" + std::to_string(i))));
    });
    Bar b = makeBar<SteelBarRoof>(r, "Bar", {0, 0, 0});
    makeSlot(r, "Slot", {10, 0, 0});
    r.h.frames(1);

    moveInto(b, {10, 0, 0});
    r.h.runFor(0.5);
    EXPECT_TRUE(b.script->ispark);
    // 0.35 after 0.5 s is a rate of 0.7 per second, so an empty bar needs 1 / 0.7 = 1.43 s.
    EXPECT_NEAR(r.fill("Stonefiller"), 0.35f, 0.03f);
    moveInto(b, {0, 0, 0});
    r.h.runFor(0.25);
    EXPECT_FALSE(b.script->ispark);
    // It drains at the same rate: 0.25 s outside takes off 0.175.
    EXPECT_NEAR(r.fill("Stonefiller"), 0.175f, 0.03f);

    // Back in: resumes from the drained value, full 1.18 s later.
    moveInto(b, {10, 0, 0});
    r.h.runFor(1.1);
    // From 0.175 the missing 0.825 takes 1.18 s, so after 1.1 s the bar must still be loose, and
    // the 0.15 s that follow bring it over.
    ASSERT_NE(b.bar->get<SteelBar>(), nullptr);
    r.h.runFor(0.15);
    EXPECT_EQ(b.bar->get<SteelBar>(), nullptr);
    EXPECT_EQ(r.fill("Stonefiller"), 0.f);
}

TEST(TrainBarTest, KeepsFillingAfterLeavingAndFixesAtOnceInTheNextSlotStay) {
    TaskRig r;
    Bar b = makeBar<TrainBar>(r, "Bar", {0, 0, 0});
    makeSlot(r, "Slot", {10, 0, 0});
    r.h.frames(1);
    // The rig asked for 2; the train bar has set its own total.
    EXPECT_EQ(r.gp->TotalCount, 4);

    moveInto(b, {10, 0, 0});
    // A short visit is enough to start the filling.
    r.h.frames(3);
    moveInto(b, {0, 0, 0});
    r.h.runFor(2);
    // Unlike the roof bar, this one keeps its flag and goes on filling after it has left the slot.
    EXPECT_TRUE(b.script->ispark);
    EXPECT_EQ(r.fill("Stonefiller"), 1.f);
    // A full bar alone fixes nothing; that takes a stay in the slot.
    EXPECT_EQ(r.count(), 0);

    // The fourth count completes a total of 4.
    r.gp->CheckCount();
    r.gp->CheckCount();
    r.gp->CheckCount();
    // Three counts made by hand stay below the total, so the completion further down must come
    // from the bar itself.
    EXPECT_FALSE(GamePlayScript::GameComplete);
    moveInto(b, {10, 0, 0});
    // No waiting time is needed because the bar was filled outside.
    r.h.frames(2);
    EXPECT_EQ(r.count(), 4);
    EXPECT_TRUE(GamePlayScript::GameComplete);
}

// A brick pallet is seated in its slot as a bar is (turned by the slot rotation);
// the crane levels' slots turn that back, so every pallet comes to rest flat.
TEST(SteelBarTest, BrickPalletsComeToRestFlatInEveryCraneLevelSlot) {
    // Taken from the variant table, so the level files are checked against the angles the code
    // really uses.
    const Quat seat = Quat::euler(SteelBar::variantOf(SteelBar::Kind::Plain).slotEuler);
    auto assets = Assets::create(GB_SOURCE_ASSETS);
    for (const char* file :
         {"levels/third/08.json", "levels/third/09.json", "levels/classic/29.json", "levels/classic/30.json"}) {
        auto doc = assets->document(file);
        ASSERT_TRUE(doc.ok()) << file;
        int slots = 0;
        // A std::function because the lambda calls itself for the children. Each call gets the
        // rotation built up by the parents.
        std::function<void(const Json&, Quat)> walk = [&](const Json& o, Quat parent) {
            Quat q = parent;
            // Parent first, then the object's own Euler angles; an object without a rotation
            // passes its parent's on unchanged.
            if (auto r = o.find("rotation"); r != o.end()) q = parent * Quat::euler((*r)[0], (*r)[1], (*r)[2]);
            if (o.value("tag", "") == Tags::barPos) {
                ++slots;
                // The seat turn is applied first, then the slot's. A slot without a turn would lay
                // the up axis on its side and give y 0; a slot turned -90 degrees about x undoes
                // the seat and gives 1. A turn about the vertical makes no difference.
                Vec3 up = (q * seat) * Vec3{0, 1, 0};
                EXPECT_GT(up.y, 0.999f) << file << " " << o.value("name", "");
            }
            if (auto c = o.find("children"); c != o.end())
                for (const Json& child : *c) walk(child, q);
        };
        walk(*doc.value(), Quat::identity());
        // Guards against a pass with nothing checked, should the tag or the layout of the file
        // change.
        EXPECT_GE(slots, 2) << file;
    }
}
