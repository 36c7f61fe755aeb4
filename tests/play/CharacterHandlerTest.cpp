/*
 * Checks which hero or vehicle a level places, where it goes and what gets switched on with it.
 * Small JSON templates are written to a temporary folder and opened through Assets, and each test
 * puts them into the script's list inside the spawn callback. The choice itself comes from stored
 * settings and from static Selection fields. Those fields outlive a test case, so each case sets
 * the ones it depends on before spawning.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "../machines/TaskRig.h"
#include "frontend/CharacterSelection.h"
#include "frontend/ProController.h"
#include "frontend/VehicleSelectionScript.h"
#include "platform/data/Assets.h"
#include "platform/packages/CameraShake.h"
#include "platform/packages/OrbitCamera.h"
#include "play/CharacterHandler.h"
#include "play/ProSelectionFinalizer1.h"
#include "play/VehicleManagerScript.h"
#include "store/Selection.h"

using namespace plat;
using namespace game;
using game::testing::TaskRig;
namespace fs = std::filesystem;

namespace {
// Templates "Hero0".."Hero4" and a vehicle slot with a standard and a pro model.
struct Templates {
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("gb-placement-" + std::to_string(::getpid()));
    std::shared_ptr<Assets> assets;
    // Writes the files first and opens the folder as Assets last. Each stream is a temporary that
    // closes at the end of its statement, so the content is on disk by then.
    Templates() {
        fs::create_directories(dir / "t");
        for (int n = 0; n < 5; ++n)
            std::ofstream(dir / "t" / ("hero" + std::to_string(n) + ".json"))
                << R"({ "format": 1, "name": "Hero)" << n << R"(", "tag": "Player" })";
        std::ofstream(dir / "t" / "vehicle.json") << R"({ "format": 1, "name": "Vehicle",
            "children": [ { "name": "Standard", "active": false }, { "name": "Pro", "active": false } ] })";
        assets = Assets::create(dir);
    }
    // Removes the folder with everything in it, including files a test added later.
    ~Templates() { fs::remove_all(dir); }
    Template at(const std::string& name) { return Template(assets, "t/" + name + ".json"); }
};
}  // namespace

TEST(CharacterHandlerTest, ClonesThePlainHeroOrSuperheroPlusOne) {
    struct Case {
        int selected;
        bool superHero;
        bool makeChild;
        const char* clone;
    };
    Templates t;
    // A superhero is taken one place further on: selection 2 gives index 3, "Hero3". Selection 3
    // gives index 4, which is why five templates are needed.
    for (auto c : {Case{0, false, false, "Hero0"}, Case{2, true, true, "Hero3"}, Case{3, true, false, "Hero4"}}) {
        TaskRig r;
        r.h.settings().setInt("SelectedCharacter", c.selected);
        Selection::IsSuperHero = c.superHero;
        auto& holder = r.h.object("Holder");
        // Starts inactive so that the check below proves the script switched it on, which it does
        // even when the clone is not made a child.
        holder.setActive(false);
        r.gp->CarControls->setActive(true);
        auto& ch = r.h.spawn<CharacterHandler>("Characters", [&](CharacterHandler& h) {
            for (int n = 0; n < 5; ++n) h.Characters.push_back(t.at("hero" + std::to_string(n)));
            h.makeChild = c.makeChild;
            h.parent = Ref<Transform>(holder.transform());
        });
        // Read before any frame is run: the clone already exists when spawn returns. The car
        // controls and camera are checked only after one frame.
        EXPECT_EQ(ch.player->name, c.clone);
        EXPECT_EQ(ch.playerNum, c.selected + (c.superHero ? 1 : 0));
        EXPECT_EQ(ch.player->transform().parent(), c.makeChild ? &holder.transform() : nullptr);
        EXPECT_TRUE(holder.activeSelf());
        r.h.frames(1);
        EXPECT_FALSE(r.gp->CarControls->activeSelf());
        EXPECT_FALSE(r.gp->CarCam->activeSelf());
    }
}

TEST(CharacterHandlerTest, SwitchesOnTheHeroAndItsOrbitCameraWhichTakesOverTheShakes) {
    Templates t;
    TaskRig r;
    // This template is inactive by itself, so a clone that came out unchanged would fail the first
    // check.
    std::ofstream(t.dir / "t" / "off.json") << R"({ "format": 1, "name": "Model", "active": false })";
    auto& holder = r.h.object("Holder");
    auto& carShake = r.h.object("CarShake").add<CameraShake>();
    r.gp->CamShake = Ref<CameraShake>(carShake);
    auto& cam = r.h.object("HeroCam");
    cam.setActive(false);
    auto& orbit = cam.add<OrbitCamera>();
    auto& shake = cam.add<CameraShake>();
    auto& ch = r.h.spawn<CharacterHandler>("Characters", [&](CharacterHandler& h) {
        h.Characters.push_back(t.at("off"));
        h.makeChild = true;
        h.parent = Ref<Transform>(holder.transform());
        h.OrbitCamBasic = Ref<SceneObject>(cam);
    });
    EXPECT_TRUE(ch.player->activeSelf()) << "the panel's model is switched off; the level's clone is not";
    EXPECT_TRUE(cam.activeSelf());
    // The camera follows the holder and not the clone itself.
    EXPECT_EQ(orbit.target.tryGet(), &holder.transform());
    r.h.frames(1);
    r.gp->DoShake();
    // CamShake pointed at the car's shake before the spawn. The stress now lands on the hero
    // camera, so the script has replaced that reference.
    EXPECT_GT(shake.stress(), 0.f);
    EXPECT_EQ(carShake.stress(), 0.f);
}

TEST(VehicleManagerScriptTest, PlacesTheChosenVehicleStandardOrPro) {
    struct Case {
        bool owned;
        bool pro;
        const char* shown;
    };
    Templates t;
    // The pro model appears only when the vehicle is owned and the pro version is chosen; if
    // either is missing, the standard one is shown.
    for (auto c : {Case{true, true, "Pro"}, Case{false, true, "Standard"}, Case{true, false, "Standard"}}) {
        TaskRig r;
        Selection::PreviousNum = 2;
        Selection::isProVehicle = c.pro;
        r.h.settings().setInt("Vehicle2Status", c.owned ? 1 : 0);
        auto& point = r.h.object("Point");
        point.transform().setPosition({5, 0, 7});
        auto& m = r.h.spawn<VehicleManagerScript>("VehicleManager", [&](VehicleManagerScript& v) {
            // Only slot 2 holds a real template, matching PreviousNum; the other slots are empty.
            for (int n = 0; n < 4; ++n) v.Vehicles.push_back(n == 2 ? t.at("vehicle") : Template());
            v.VehiclePoint = Ref<Transform>(point.transform());
        });
        r.h.frames(1);
        SceneObject& v = *m.vehicle;
        EXPECT_LT((v.transform().position() - Vec3{5, 0, 7}).length(), 1e-5f);
        EXPECT_EQ(static_cast<int>(v.get<ProSelectionFinalizer1>()->vehicleType), 2);
        EXPECT_EQ(v.transform().find(c.shown)->object().activeSelf(), true) << c.shown;
        // The two flags add up as 0 or 1 each, so a sum of 1 means exactly one model is visible.
        EXPECT_EQ(
            v.transform().find("Standard")->object().activeSelf() + v.transform().find("Pro")->object().activeSelf(),
            1);
    }
}
