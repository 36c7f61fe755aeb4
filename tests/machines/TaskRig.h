#pragma once
// A level built in code for the task-zone tests: the level controller with
// its HUD (tests/play/GamePlayScriptTest.h), a hook slider, and helpers for
// trigger volumes and kinematic bodies that tests move by hand.
#include <memory>
#include <string>

#include "../play/GamePlayScriptTest.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Slider.h"

namespace game::testing {

class TaskRig : public LevelFixture {
public:
    plat::Slider* hukSlider = nullptr;

    explicit TaskRig(int totalCount = 2, LevelOptions o = {}) : LevelFixture(std::move(o)) {
        spawn();
        auto& hs = h.object("HukSlider");
        hukSlider = &hs.add<plat::Slider>();
        gp->HukSlider = plat::Ref<plat::SceneObject>(hs);
        gp->CirclePointer = plat::Ref<plat::SceneObject>(h.object("CirclePointer"));
        gp->CirclePointer->setActive(false);
        gp->TotalCount = totalCount;
        sm->ConnectHuk = std::make_shared<plat::AudioClip>(plat::AudioClip{"connect", 0.3f});
    }

    // A static trigger volume with a tag.
    plat::SceneObject& zone(const std::string& name, const std::string& tag, plat::Vec3 at,
                            plat::Vec3 size = {1, 1, 1}) {
        auto& o = h.object(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        auto& b = o.add<plat::BoxCollider>();
        b.size = size;
        b.setTrigger(true);
        return o;
    }
    // A kinematic body with a solid (or trigger) box, moved by the test.
    plat::SceneObject& body(const std::string& name, const std::string& tag, plat::Vec3 at,
                            plat::Vec3 size = {0.5f, 0.5f, 0.5f}, bool trigger = false,
                            plat::Transform* parent = nullptr) {
        auto& o = h.object(name, parent);
        o.setTag(tag);
        o.transform().setPosition(at);
        o.add<plat::RigidBody>().setKinematic(true);
        auto& b = o.add<plat::BoxCollider>();
        b.size = size;
        b.setTrigger(trigger);
        return o;
    }
    // A slot marker: the slot's first child with a drawn box.
    plat::SceneObject& marker(plat::SceneObject& slot) {
        auto& m = h.object("Marker", &slot.transform());
        m.add<plat::MeshRenderer>();
        return m;
    }
    int count() const { return gp->count; }
};

}  // namespace game::testing
