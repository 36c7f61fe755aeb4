/*
 * Seeds the settings and the static mode selection, builds the sound service and the level-count
 * holder, and gives tests a fully wired level controller. The constructor prepares what surrounds
 * the controller; spawn() then creates it, with wire() filling its fields, and startPlaying() adds
 * one frame and the start call. Each widget is made under a single HUD object and named after the
 * controller field it fills, so tests read it back by that name through the accessors. The options
 * are read in the constructor and again in wire(), so they are kept for the life of the fixture.
 */
#pragma once
// A small level scene built in code: the sound service, the selection
// hand-over, the HUD widgets the controller touches and the controller itself.
#include <memory>
#include <string>
#include <vector>

#include "frontend/ChoicemodeSelection.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/GamePlayScript.h"
#include "sound/SoundManager.h"
#include "store/Selection.h"

namespace game::testing {

struct LevelOptions {
    std::string mode = "FirstMode";
    int level = 3;
    // Copied into LevelTime by wire(). The default has ten entries while totalLevelCount defaults
    // to 20, so the two are set independently of each other.
    std::vector<float> limits{240, 270, 600, 330, 360, 400, 440, 480, 540, 600};
    int totalLevelCount = 20;
    int cash = 0;
    float sound = 0.7f;
};

class LevelFixture {
public:
    plat::testing::Harness h;
    GamePlayScript* gp = nullptr;
    SoundManager* sm = nullptr;
    plat::AudioSource* music = nullptr;
    plat::AudioSource* nos = nullptr;
    plat::SceneObject* vehicleSound = nullptr;

    // The level is saved under a key that starts with the mode name: the defaults store 3 under
    // "FirstModeC_LevelChoice". The harness is the first member, so it exists before the settings
    // are written, and opts_ is filled before this body runs although it is declared near the end.
    explicit LevelFixture(LevelOptions o = {}) : opts_(std::move(o)) {
        h.settings().setInt("firstTime", 1);
        h.settings().setFloat("sound", opts_.sound);
        h.settings().setInt("Cash", opts_.cash);
        h.settings().setInt(opts_.mode + "C_LevelChoice", opts_.level);
        Selection::choiceModeName = opts_.mode;
        Selection::ischoicemode = true;
        makeSound();
        makeSelection();
        vehicleSound = &h.object("TruckEngine");
        vehicleSound->setTag("mysounds");
    }

    // The controller with every field wired; its first frame runs in the next frame.
    GamePlayScript& spawn() {
        // wire() gets the new controller as its argument because gp is still null, or stale, until
        // spawn returns. A second call would add another set of widgets with the same names under
        // the same HUD.
        gp = &h.spawn<GamePlayScript>("Level", [this](GamePlayScript& g) { wire(g); });
        return *gp;
    }
    // Spawns, runs the first frame and starts play.
    GamePlayScript& startPlaying() {
        spawn();
        // One frame lets the controller do its first-frame work before play is started.
        h.frames(1);
        gp->GameStartFun();
        return *gp;
    }

    // Widgets exist only after spawn(), since wire() makes them. text() and fill() use the
    // component without a null check, so pass them only names made by label() and bar().
    plat::SceneObject& ui(const std::string& name) { return h.at("HUD/" + name); }
    // Reads the widget's own flag, so a hidden parent does not make this false.
    bool active(const std::string& name) { return ui(name).activeSelf(); }
    std::string text(const std::string& name) { return ui(name).get<plat::Text>()->text; }
    float fill(const std::string& name) { return ui(name).get<plat::Image>()->fillAmount(); }
    int cash() { return h.settings().getInt("Cash"); }

private:
    void makeSound() {
        auto& o = h.object("SoundManager");
        // The object stays inactive until its fields are set, so the manager first becomes active
        // with its sources and clips in place. The two child sources are held inactive with it.
        o.setActive(false);
        o.add<plat::AudioSource>();
        music = &h.object("MenuMusic", &o.transform()).add<plat::AudioSource>();
        music->clip = std::make_shared<plat::AudioClip>(plat::AudioClip{"menu", 30.f});
        music->loop = true;
        nos = &h.object("Nos", &o.transform()).add<plat::AudioSource>();
        nos->clip = std::make_shared<plat::AudioClip>(plat::AudioClip{"nos", 5.f});
        sm = &o.add<SoundManager>();
        sm->MainMenuSound = plat::Ref<plat::AudioSource>(*music);
        sm->Nos = plat::Ref<plat::AudioSource>(*nos);
        sm->failedClip = std::make_shared<plat::AudioClip>(plat::AudioClip{"failed", 1.f});
        sm->pausedClip = std::make_shared<plat::AudioClip>(plat::AudioClip{"paused", 0.5f});
        sm->PlantsClip = std::make_shared<plat::AudioClip>(plat::AudioClip{"plants", 0.2f});
        o.setActive(true);
    }
    // The selection screen as it was left: an inactive leftover holding the level count.
    void makeSelection() {
        auto& o = h.object("Selection");
        // Switched off before the component is added, so the selection screen is never active in a
        // level test. The level count reaches the controller through the static instance.
        o.setActive(false);
        auto& sel = o.add<ChoicemodeSelection>();
        sel.totalLevelCount = opts_.totalLevelCount;
        ChoicemodeSelection::instance = plat::Keep<ChoicemodeSelection>(sel);
    }

    // Without a parent the object goes under the HUD, which is where ui() looks. The object is
    // returned so that callers can add a component to it.
    plat::SceneObject& panel(const std::string& name, bool on, plat::Transform* parent = nullptr) {
        auto& o = h.object(name, parent ? parent : &hud().transform());
        o.setActive(on);
        return o;
    }
    plat::Ref<plat::SceneObject> obj(const std::string& name, bool on = false) { return panel(name, on); }
    plat::Ref<plat::Text> label(const std::string& name) { return panel(name, true).add<plat::Text>(); }
    plat::Ref<plat::Image> bar(const std::string& name, float fill) {
        auto& img = panel(name, true).add<plat::Image>();
        // The amount passed here is what fill() returns until the controller changes it.
        img.type = plat::Image::Type::Filled;
        img.setFillAmount(fill);
        return img;
    }
    // Created on first use and then reused, so all widgets share one parent and a fixture that
    // never spawns has no HUD.
    plat::SceneObject& hud() {
        if (!hud_) hud_ = &h.object("HUD");
        return *hud_;
    }

    // Dialogs and result images start hidden, while the map, both cameras and four of the five
    // control sets start shown. The mix lets a test see the controller both show and hide things;
    // changing a starting state here can make such a check pass without the controller doing
    // anything.
    void wire(GamePlayScript& g) {
        g.LevelTime = plat::List<float>(opts_.limits);
        g.TimeText = label("TimeText");
        g.levelText = label("levelText");
        g.CashText = label("CashText");
        g.CompleteTimeText = label("CompleteTimeText");
        g.TotalCoinsText = label("TotalCoinsText");
        g.doubleCoins = panel("doubleCoins", true).add<plat::Button>();
        g.Controls = obj("Controls");
        g.PauseDialouge = obj("PauseDialouge");
        g.CompleteDialog = obj("CompleteDialog");
        g.FailDialog = obj("FailDialog");
        g.completeImg = obj("completeImg");
        g.failedImg = obj("failedImg");
        g.ContinueBtn = obj("ContinueBtn");
        g.FinalPoint = obj("FinalPoint");
        g.Map = obj("Map", true);
        g.MapCam = obj("MapCam", true);
        g.CarCam = obj("CarCam", true);
        g.TimeUpDialouge = obj("TimeUpDialouge");
        g.NoCashimage = obj("NoCashimage");
        g.timeUpbar = bar("timeUpbar", 0);
        g.Loading = obj("Loading");
        g.GameCompleteSound = panel("GameCompleteSound", true).add<plat::AudioSource>();
        g.GameCompleteSound->clip = std::make_shared<plat::AudioClip>(plat::AudioClip{"complete", 2.f});

        g.TruckControls = obj("TruckControls", true);
        g.CraneControls = obj("CraneControls", true);
        g.LifterControls = obj("LifterControls", true);
        g.DiggerControls = obj("DiggerControls", true);
        g.CarControls = obj("CarControls");
        g.filler = bar("filler", 0);
        g.StoneFillerBg = obj("StoneFillerBg");
        g.Stonefiller = bar("Stonefiller", 0);
        g.CountObjectPanel = obj("CountObjectPanel");
        g.objectsCounter = label("objectsCounter");
        g.TotalobjectsCounterText = label("TotalobjectsCounterText");
        g.objText = label("objText");
        g.FadePanel = obj("FadePanel");
        g.TruckHand = obj("TruckHand");
    }

    LevelOptions opts_;
    plat::SceneObject* hud_ = nullptr;
};

}  // namespace game::testing
