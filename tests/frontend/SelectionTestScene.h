/*
 * Builds the level selection and garage screens in code, so tests can run them without a scene
 * file. The constructor sets up what the screens lean on: assets, sound and the ad controller. The
 * add functions then create the level table, the garage and the mode panel one at a time, and
 * build() runs them all and starts the result. The objects live in the harness world, and the
 * struct keeps plain pointers to the parts that tests inspect.
 */
#pragma once
// A selection screen built in code: the sound service, the video controller,
// the level-to-vehicle table, the garage and the mode panel with its grid.
#include <string>

#include "frontend/ChoicemodeSelection.h"
#include "frontend/ProController.h"
#include "frontend/VehicleSelectionScript.h"
#include "monetise/RewardedAdsController.h"
#include "platform/data/Assets.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Canvas.h"
#include "sound/SoundManager.h"

namespace game::testing {

struct SelectionTestScene {
    // Declared first, so it is constructed before the other members and destroyed after them. The
    // pointers below refer to objects in its world.
    plat::testing::Harness h;
    SoundManager* sound = nullptr;
    // This pointer, garage and screen stay null until their add function has run, so a test may
    // only use the parts it has added.
    ProController* pro = nullptr;
    VehicleSelectionScript* garage = nullptr;
    ChoicemodeSelection* screen = nullptr;

    static constexpr int kVehicles = 13;
    static constexpr int kPrice = 5000;  // every pro vehicle in this scene

    SelectionTestScene() {
        plat::Assets::setCurrent(plat::Assets::create(GB_SOURCE_ASSETS));
        // The music source has to exist before the sound service is spawned, since the service's
        // setup takes a reference to it.
        auto& music = h.object("MenuMusic").add<plat::AudioSource>();
        music.clip = std::make_shared<plat::AudioClip>(plat::AudioClip{"menu", 30.f});
        music.loop = true;
        sound = &h.spawn<SoundManager>("SoundManager", [&](SoundManager& s) {
            // The service gets an audio source on its own object, apart from the menu music.
            // One-shot sounds are counted there.
            s.object().add<plat::AudioSource>();
            s.MainMenuSound = plat::Ref<plat::AudioSource>(music);
            s.purchaseSound = std::make_shared<plat::AudioClip>(plat::AudioClip{"purchase", 0.5f});
        });
        auto& ads = h.spawn<RewardedAdsController>("Ads");
        // The screens reach the ad controller through this static, so it is set before any of them
        // is added.
        RewardedAdsController::Instance = plat::Keep<RewardedAdsController>(ads);
    }

    // The parent's transform places the new object below it, so hiding the parent hides the child
    // as well. The active flag set here is the object's own state, which is what activeSelf()
    // reports.
    plat::SceneObject& child(plat::SceneObject& parent, const std::string& name, bool active = true) {
        auto& o = h.object(name, &parent.transform());
        o.setActive(active);
        return o;
    }
    plat::Ref<plat::SceneObject> ref(plat::SceneObject& o) { return plat::Ref<plat::SceneObject>(o); }

    // First mode: 1 Truck, 2 Crane, 3 towercrane, 4 Digger; second mode: 1 Hukcrane.
    void addProController() {
        pro = &h.spawn<ProController>("ProController", [](ProController& p) {
            // The tables are indexed from zero while levels count from one: level 4 of the first
            // mode is entry 3, the digger.
            p.levelTypeFirstMode = {
                {VehicleType::Truck}, {VehicleType::Crane}, {VehicleType::towercrane}, {VehicleType::Digger}};
            p.levelTypeSecondMode = {{VehicleType::Hukcrane}};
        });
    }

    // Vehicle i: statistics (10 + i, 20 + i, 30 + i), price kPrice.
    void addGarage() {
        // The setup function fills in the fields while the garage is being spawned. Its references
        // need objects that already exist, so each part is created as it is assigned.
        garage = &h.spawn<VehicleSelectionScript>("Garage", [&](VehicleSelectionScript& g) {
            auto& root = g.object();
            auto& models = child(root, "SelectionVehicles");
            // Vehicles, VehiclePrices and VS_free are parallel lists that share the vehicle index,
            // so they grow together. Vehicle 3, for example, costs 5000 and has statistics 13, 23
            // and 33. The models start hidden, which leaves it to the garage to show the current
            // one.
            for (int i = 0; i < kVehicles; ++i) {
                g.Vehicles.push_back(ref(child(models, "Vehicle" + std::to_string(i), false)));
                g.VehiclePrices.push_back(kPrice);
                g.VS_free.push_back({10.f + i, 20.f + i, 30.f + i});
            }
            // Must equal the length of the three lists, because the arrows wrap at this number:
            // one step left of vehicle 0 is vehicle 12.
            g.totalVehicles = kVehicles;
            auto& ui = child(root, "Garage_UI");
            auto bar = [&](const char* n) { return plat::Ref<plat::Image>(child(ui, n).add<plat::Image>()); };
            g.AccBar = bar("AccBar");
            g.HandlingBar = bar("HandlingBar");
            g.PowerBar = bar("PowerBar");
            g.AccBarPro = bar("AccBarPro");
            g.HandlingBarPro = bar("HandlingBarPro");
            g.PowerBarPro = bar("PowerBarPro");
            g.cashText = plat::Ref<plat::Text>(child(ui, "Cash").add<plat::Text>());
            g.VehiclePriceText = plat::Ref<plat::Text>(child(ui, "Price").add<plat::Text>());
            g.BuyButton = ref(child(ui, "Buy"));
            g.SelectButton = ref(child(ui, "Select"));
            // Both dialogs start hidden, so a test that finds one active knows that a click opened
            // it.
            g.BuyDialog = ref(child(ui, "BuyDialog", false));
            g.NotEnoughCashDialog = ref(child(ui, "NotEnoughCash", false));
            g.left = ref(child(ui, "Left"));
            g.right = ref(child(ui, "Right"));
            g.LevelLeftRightButtons = ref(child(ui, "LevelArrows"));
            g.VehicleSelectionPanel = ref(child(root, "Panel", false));
            // The interface, the models and the loading view are separate children, because
            // starting a level hides the first two and shows the third.
            g.Garage_UI = ref(ui);
            g.SelectionVehicles = ref(models);
            g.LoadingFreeMode = ref(child(root, "Loading", false));
        });
    }

    // The parts of one level cell, kept as plain pointers so that a test can look at a cell
    // without searching the world by name.
    struct Cell {
        plat::SceneObject* cell;
        plat::Button* button;
        plat::SceneObject* anchor;
        plat::SceneObject* lock;
        plat::SceneObject* video;
    };
    // Zeroed here and filled by addScreen(); before that call the pointers in it are null.
    Cell cells[15]{};
    plat::SceneObject* glow = nullptr;

    // The screen with `levels` levels in each mode; it starts in the next frame.
    ChoicemodeSelection& addScreen(int levels = 10) {
        screen = &h.spawn<ChoicemodeSelection>("Selection", [&](ChoicemodeSelection& s) {
            auto& root = s.object();
            // All three modes get the same number of levels. The grid below has 15 cells whatever
            // this number is, so the default of 10 leaves five cells without a level.
            s.FirstModeLevels = s.SecondModeLevels = s.ThirdModeLevels = levels;
            auto& modes = child(root, "ChoiceModeSelection");
            s.ChoiceModeSelection = ref(modes);
            s.SecondModeLock = ref(child(modes, "SecondModeLock"));
            s.ThirdModeLock = ref(child(modes, "ThirdModeLock"));
            s.NextBtn = ref(child(modes, "Next", false));
            // Only the highlight of the first mode starts shown, in line with the default mode
            // name "FirstMode".
            for (int m = 0; m < 3; ++m) s.Hovers.push_back(ref(child(modes, "Hover" + std::to_string(m), m == 0)));
            // The level grid starts hidden while the mode panel is shown, so the screen opens on
            // the choice of mode.
            auto& grid = child(root, "ChoiceLevels", false);
            s.ChoiceLevels = ref(grid);
            auto& view = child(grid, "Scroll");
            view.add<plat::RectTransform>();
            s.scrollRect = plat::Ref<plat::ScrollView>(view.add<plat::ScrollView>());
            auto& content = child(view, "Content").add<plat::RectTransform>();
            content.sizeDelta = {1200, 300};
            s.rect = plat::Ref<plat::RectTransform>(content);
            // The scroll view and the screen's own rect point to the same content, so a position
            // set through one is seen through the other.
            s.scrollRect->content = s.rect;
            for (int i = 0; i < 15; ++i) {
                // Names count from one and lists from zero: cells[0] is "Cell1", and its button is
                // named "1".
                auto& c = child(content.object(), "Cell" + std::to_string(i + 1));
                auto& b = child(c, std::to_string(i + 1)).add<plat::Button>();
                // The cell is stored before its references are pushed, because the lines below
                // read the anchor, lock and video from it. Locks start shown and video marks
                // hidden.
                cells[i] = {&c, &b, &child(c, "Anchor"), &child(c, "Lock"), &child(c, "Video", false)};
                s.LevelObject.push_back(ref(c));
                s.buttons.push_back(plat::Ref<plat::Button>(b));
                // Levels holds the anchors and LevelObject the whole cells. Both use the same
                // index as the buttons and locks.
                s.Levels.push_back(ref(*cells[i].anchor));
                s.Locks.push_back(ref(*cells[i].lock));
                s.VideoLocks.push_back(ref(*cells[i].video));
            }
            glow = &child(grid, "Glow");
            glow->add<plat::RectTransform>().anchoredPosition = {40, 40};
            s.Glow = plat::Ref<plat::Image>(glow->add<plat::Image>());
            s.D_levelNo = plat::Ref<plat::Text>(child(grid, "LevelNo").add<plat::Text>());
            s.D_Text = plat::Ref<plat::Text>(child(grid, "Story").add<plat::Text>());
            s.loadingonBack = ref(child(root, "Loading", false));
            s.buttonclick = plat::Ref<plat::AudioSource>(child(root, "Click").add<plat::AudioSource>());
            s.CustomInter = ref(child(root, "CustomInter", false));
        });
        return *screen;
    }

    // The whole screen, started.
    void build(int levels = 10) {
        // The controller and the garage come before the screen, so both exist when the screen
        // starts in the frame run at the end.
        addProController();
        addGarage();
        addScreen(levels);
        h.frames(1);
    }
};

}  // namespace game::testing
