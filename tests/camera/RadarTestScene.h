#pragma once
// A level with the radar rig, a player carrying the radar's anchor, and a
// task target whose RadarObjectScript waits until the target is shown.
#include "camera/RadarObjectScript.h"
#include "camera/RadarScript.h"
#include "platform/data/Assets.h"
#include "platform/data/Template.h"
#include "platform/physics/Layers.h"
#include "platform/testing/Harness.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace game::testing {

struct RadarScene {
    plat::testing::Harness h;
    std::shared_ptr<plat::Assets> assets = plat::Assets::create(GB_SOURCE_ASSETS);
    plat::SceneObject& player = h.object("Player");
    plat::SceneObject& anchor = h.object("Anchor", &player.transform());
    plat::SceneObject& target = h.object("Target");
    RadarScript* radar = nullptr;
    RadarObjectScript* goal = nullptr;

    RadarScene() {
        radar = &h.spawn<RadarScript>("Radar", [&](RadarScript& r) {
            r.radarPrefab = plat::Template(assets, "prefabs/radar/blip.json");
            r.switchDistance = 50;
        });
        target.setActive(false);
    }

    // The target at `at`, shown through its RadarObjectScript (on an object of its own).
    void registerTarget(plat::Vec3 at, plat::Vec3 euler = {}) {
        target.transform().setPosition(at);
        target.transform().setEulerAngles(euler);
        goal = &h.spawn<RadarObjectScript>("Goal", [&](RadarObjectScript& g) {
            g.helpTrans = plat::Ref<plat::Transform>(anchor.transform());
            g.targetObjs = plat::Ref<plat::SceneObject>(target);
        });
        h.frames(1);
    }
    plat::SceneObject& blip() { return *radar->radarObjecs[0]; }
    plat::SceneObject& border() { return *radar->borderObjects[0]; }
    static int layer(const char* name) { return plat::Layers::nameToLayer(name); }
    static bool shown(plat::SceneObject& mark) { return mark.layer() == layer("Radar"); }
    static bool hidden(plat::SceneObject& mark) { return mark.layer() == layer("Invisible"); }
};

}  // namespace game::testing
