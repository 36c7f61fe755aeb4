/*
 * Drives the free-mode script on a small hand-built yard instead of the authored scene. The
 * fixture creates its slots, control sets and cameras switched off, open() spawns the script over
 * them and runs a frame, and shown() turns the resulting active flags into one string to compare.
 * The tests also write and read static state in Selection, SliderHandler and GamePlayScript, and a
 * choice that decides the opening slot has to be set before open().
 */
#include "frontend/FreeModeScript.h"

#include <gtest/gtest.h>

#include "MenuTestKit.h"
#include "machines/SliderHandler.h"
#include "platform/core/Log.h"
#include "platform/packages/ThirdPersonCharacter.h"
#include "platform/world/Scene.h"
#include "play/GamePlayScript.h"
#include "store/Selection.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;
using namespace menutest;

namespace {

// Four slots: the truck (vehicle 0) with its own set, the transport truck
// (vehicle 4) on the drive set, the digger (vehicle 3) on the drive set and
// its arm sliders, and the hero on foot with its own camera.
struct Yard {
    // Declared first, so it exists before the constructor body builds objects in it. The raw
    // pointers below only refer to those objects and own nothing.
    Harness h;
    FreeModeScript* fm = nullptr;
    std::vector<SceneObject*> slots;
    SceneObject *truckSet, *driveSet, *armSet, *heroSet, *carCam, *heroCam, *loading;
    ThirdPersonCharacter* walker = nullptr;
    Text* caption = nullptr;

    Yard() {
        // The home test ends by loading MainMenu by name, so a scene of that name has to be known.
        defineEmptyScenes({"MainMenu"});
        truckSet = &obj(h, "TruckSet", false);
        driveSet = &obj(h, "DriveSet", false);
        armSet = &obj(h, "ArmSet", false);
        heroSet = &obj(h, "HeroSet", false);
        carCam = &obj(h, "CarCam", false);
        heroCam = &obj(h, "HeroCam", false);
        loading = &obj(h, "Loading", false);
        caption = &text(h, "Caption");
        slot("Truck", 0, {truckSet});
        slot("Transporter", 4, {driveSet});
        slot("Digger", 3, {driveSet, armSet});
        slot("Hero", -1, {heroSet}, true);
        // Taken from the back of the list, so the hero must stay the last slot added before this
        // line.
        walker = &slots.back()->add<ThirdPersonCharacter>();
        walker->readAxes = false;
    }

    // The order of the calls fixes the list position: truck 0, transporter 1, digger 2, hero 3.
    // That is separate from the vehicle index, which is 4 for the transporter and -1 for the hero.
    void slot(const std::string& name, int index, std::initializer_list<SceneObject*> controls, bool hero = false) {
        auto& o = obj(h, name, false);
        auto& s = o.add<FreeModeSlot>();
        s.Label = name;
        s.vehicleIndex = index;
        s.isHero = hero;
        for (auto* c : controls) s.Controls.push_back(Ref<SceneObject>(*c));
        s.Camera = Ref<SceneObject>(hero ? *heroCam : *carCam);
        slots.push_back(&o);
    }

    void open() {
        fm = &h.spawn<FreeModeScript>("FreeMode", [&](FreeModeScript& f) {
            for (auto* s : slots) f.Slots.push_back(Ref<FreeModeSlot>(*s->get<FreeModeSlot>()));
            f.NameText = Ref<Text>(*caption);
            f.Loading = Ref<SceneObject>(*loading);
        });
        h.frames(1);
    }

    // The slots, control sets and cameras that show now, by name.
    std::string shown() const {
        // Names come out in a fixed order, slots before control sets before cameras, whatever
        // order they were switched on in. A space follows each name, which is why the expected
        // strings end in one.
        std::string out;
        for (auto* o : slots)
            if (o->activeSelf()) out += o->name + " ";
        for (auto* o : {truckSet, driveSet, armSet, heroSet, carCam, heroCam})
            if (o->activeSelf()) out += o->name + " ";
        return out;
    }
};

TEST(FreeModeScriptTest, OpensOnTheVehicleOrSuperheroChosenLast) {
    struct Case {
        int previousNum;
        bool superHero;
        const char* label;
    } cases[] = {
        {0, false, "Truck"},       {3, false, "Digger"},
        {4, false, "Transporter"}, {12, false, "Truck"},  // a vehicle without a slot: the first slot
        {3, true, "Hero"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.previousNum) + (c.superHero ? " superhero" : ""));
        Yard y;
        // The number is matched with a slot's vehicleIndex, not with its list position: 3 opens
        // the digger at position 2, and 4 the transporter at position 1. The superhero flag
        // outranks it, since the last case also has 3 but opens the hero.
        Selection::PreviousNum = c.previousNum;
        Selection::IsSuperHero = c.superHero;
        y.open();
        EXPECT_EQ(y.caption->text, c.label);
        EXPECT_EQ(y.h.at(c.label).activeSelf(), true);
        EXPECT_EQ(y.fm->current, y.fm->StartSlot());
    }
}

TEST(FreeModeScriptTest, NextShowsEachSlotWithOnlyItsOwnControlsAndWrapsRound) {
    Yard y;
    y.open();
    EXPECT_EQ(y.shown(), "Truck TruckSet CarCam ");
    const char* steps[] = {
        "Transporter DriveSet CarCam ",
        // A set two slots share stays on across the switch.
        "Digger DriveSet ArmSet CarCam ",
        "Hero HeroSet HeroCam ",
        "Truck TruckSet CarCam ",
    };
    for (const char* want : steps) {
        y.fm->NextClicked();
        y.h.frames(1);
        EXPECT_EQ(y.shown(), want);
    }
    // The loop ended back on the truck, so this moves to the transporter and the hero button then
    // has to jump over the digger. No frame runs before the checks: the switch must take effect
    // within the call.
    y.fm->NextClicked();
    y.fm->HeroClicked();
    EXPECT_EQ(y.shown(), "Hero HeroSet HeroCam ");
    EXPECT_EQ(y.caption->text, "Hero");
}

TEST(FreeModeScriptTest, SwitchingLetsGoOfWhatTheLastSlotHeld) {
    Yard y;
    y.open();
    // Both values are static, so without a reset on the switch they would go on acting on the next
    // machine.
    SliderHandler::Slider8Val = 1.f;
    GamePlayScript::isPressureBrake = true;
    y.fm->NextClicked();
    EXPECT_EQ(*SliderHandler::Slider8Val, 0.f);
    EXPECT_FALSE(*GamePlayScript::isPressureBrake);

    // The hero walks on the stick while it is held ...
    y.fm->HeroClicked();
    y.fm->HeroForward(true);
    y.fm->HeroLeft(true);
    EXPECT_EQ(y.walker->moveZ, 1.f);
    EXPECT_EQ(y.walker->moveX, -1.f);
    // Letting go of left clears the sideways axis. Forward is deliberately not released, so the
    // switch below happens while it is still held.
    y.fm->HeroLeft(false);
    EXPECT_EQ(y.walker->moveX, 0.f);
    // ... and stands when it comes back after a switch with the stick still down.
    y.fm->NextClicked();
    y.fm->HeroClicked();
    EXPECT_EQ(y.walker->moveZ, 0.f);
}

TEST(FreeModeScriptTest, ASlotOutsideTheListIsLoggedAndChangesNothing) {
    Yard y;
    y.open();
    // Moves off the first slot, so that a bad index falling back to slot 0 would show up as a
    // change.
    y.fm->NextClicked();
    Log::clear();
    // The values lie just before the list, just past its end (four slots, so 3 is the last valid
    // index) and far outside it.
    for (int bad : {-1, 4, 99}) {
        y.fm->SelectSlot(bad);
        EXPECT_EQ(y.fm->current, 1);
        EXPECT_EQ(y.shown(), "Transporter DriveSet CarCam ");
    }
    EXPECT_TRUE(Log::contains("FreeModeScript: no slot 99 of 4"));
}

TEST(FreeModeScriptTest, HomeShowsTheLoadingOverlayAndLoadsTheMainMenuTwoSecondsLater) {
    Yard y;
    y.open();
    Selection::ischoicemode = true;
    y.fm->HomeClicked();
    y.h.frames(1);
    EXPECT_TRUE(y.loading->activeSelf());
    EXPECT_FALSE(*Selection::ischoicemode);
    // The two checks bracket the delay: one frame plus 1.8 s is still short of 2 s, and a further
    // 0.3 s takes it past.
    y.h.runFor(1.8);
    EXPECT_FALSE(Scenes::isLoaded("MainMenu"));
    y.h.runFor(0.3);
    EXPECT_TRUE(Scenes::isLoaded("MainMenu"));
}

TEST(FreeModeScriptTest, TheControllerOwnsTheHudButNeverStartsALevelOrItsClock) {
    Yard y;
    // Left over from a level finished before.
    GamePlayScript::GameStart = true;
    GamePlayScript::GameComplete = true;
    GamePlayScript::currentTime = 12.f;
    auto& level = obj(y.h, "Level", false);
    // No level times: a level start would fault on the first one.
    auto& controller = level.add<GamePlayScript>();
    // Spawned directly instead of through open(), because the controller has to be wired in as
    // well. One slot is enough here.
    y.fm = &y.h.spawn<FreeModeScript>("FreeMode", [&](FreeModeScript& f) {
        f.Controller = Ref<GamePlayScript>(controller);
        f.Slots.push_back(Ref<FreeModeSlot>(*y.slots[0]->get<FreeModeSlot>()));
    });
    // Three seconds would be ample for a running level clock to move away from 12. The level
    // object has to be switched on while its controller component stays disabled, yet is still the
    // shared instance.
    y.h.runFor(3);
    EXPECT_TRUE(level.activeSelf());
    EXPECT_FALSE(controller.enabled());
    EXPECT_EQ((*GamePlayScript::instance).get(), &controller);
    EXPECT_FALSE(*GamePlayScript::GameStart);
    EXPECT_FALSE(*GamePlayScript::GameComplete);
    EXPECT_EQ(*GamePlayScript::currentTime, 12.f);
    EXPECT_FALSE(Log::contains("fault"));
}

}  // namespace
