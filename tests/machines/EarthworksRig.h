#pragma once
// A level for the sand, road and concrete task tests: the controller with its
// HUD (LevelFixture), static trigger volumes with tags, and kinematic bodies
// that tests move into and out of them by hand.
#include <string>

#include "../play/GamePlayScriptTest.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace game::testing {

struct EarthworksRig : LevelFixture {
    EarthworksRig() { spawn(); }

    // A static trigger volume with a tag.
    plat::SceneObject& zone(const std::string& name, const std::string& tag, plat::Vec3 at,
                            plat::Vec3 size = {2, 2, 2}) {
        auto& o = h.object(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        auto& b = o.add<plat::BoxCollider>();
        b.size = size;
        b.setTrigger(true);
        return o;
    }
    // A kinematic body carrying a trigger volume with a tag, parked far away.
    plat::SceneObject& tool(const std::string& name, const std::string& tag) {
        auto& o = h.object(name);
        o.setActive(false);
        o.setTag(tag);
        o.transform().setPosition(away());
        o.add<plat::RigidBody>().setKinematic(true);
        auto& b = o.add<plat::BoxCollider>();
        b.size = {0.5f, 0.5f, 0.5f};
        b.setTrigger(true);
        return o;
    }
    // An object with a particle system that does not start by itself.
    plat::ParticleSystem& particles(const std::string& name) {
        auto& ps = h.object(name).add<plat::ParticleSystem>();
        ps.playOnEnable = false;
        return ps;
    }
    static plat::Vec3 away() { return {-50, 0, 0}; }
    void run(double seconds) { h.runFor(seconds); }
    int completions() {
        int n = 0;
        for (auto& e : h.analytics().events) n += e.status == plat::Analytics::Status::Complete;
        return n;
    }
};

}  // namespace game::testing
