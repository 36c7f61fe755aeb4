#pragma once
// A level for machine tests: the controller with its HUD (LevelFixture), a
// "park" volume and a machine body that is moved into and out of it by hand.
#include <string>

#include "../play/GamePlayScriptTest.h"
#include "machines/SliderHandler.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"

namespace game::testing {

// Sets slider number `index` (1-13) of the machine panel.
inline void setSlider(int index, float value) { SliderHandler::number(index) = value; }

struct MachineRig : LevelFixture {
    plat::SceneObject* zone = nullptr;
    plat::SceneObject* machine = nullptr;
    plat::RigidBody* body = nullptr;

    MachineRig() {
        zone = &volume("ParkSpot", "park", {0, 0, 0});
        zone->transform().setEulerAngles({0, 90, 0});
    }

    // A trigger volume with a tag.
    plat::SceneObject& volume(const std::string& name, const std::string& tag, plat::Vec3 at) {
        auto& o = h.object(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        auto& b = o.add<plat::BoxCollider>();
        b.size = {2, 2, 2};
        b.setTrigger(true);
        return o;
    }

    // The machine, away from the zone, with a kinematic body (moved by hand),
    // a solid box and a vehicle controller; `configure` runs before its first frame.
    template <class T>
    T& spawnMachine(const std::function<void(T&)>& configure = {}) {
        auto& o = h.object("Machine");
        o.setActive(false);
        o.transform().setPosition({-10, 0, 0});
        body = &o.add<plat::RigidBody>();
        body->setGravity(false);
        o.add<plat::BoxCollider>();
        o.add<plat::VehicleController>();
        T& m = o.add<T>();
        if (configure) configure(m);
        o.setActive(true);
        machine = &o;
        return m;
    }

    void moveIn() { machine->transform().setPosition({0, 0, 0}); }
    void moveOut() { machine->transform().setPosition({-10, 0, 0}); }
    // Runs `seconds` of frames (64 per second).
    void run(double seconds) { h.runFor(seconds); }
    int completions() {
        int n = 0;
        for (auto& e : h.analytics().events) n += e.status == plat::Analytics::Status::Complete;
        return n;
    }
};

}  // namespace game::testing
