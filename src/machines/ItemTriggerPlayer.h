#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/data/Template.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Component.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The striking part of a wrecking level. A building piece ("drop") it touches
// is knocked off once: retagged, made a free rigid body, counted against the
// building's health (`BuildingHealth`, hero levels, reached by name), its dust
// played, scaled to a random size in [MinSize, MaxSize], and removed 2.5 s
// later, with a camera shake and a medium haptic impact.
class ItemTriggerPlayer : public plat::Behaviour {
public:
    float MinSize = 0.5f, MaxSize = 1.f;
    plat::Template DestroyParti;
    plat::Ref<plat::SceneObject> ParticelEffect;
    plat::Ref<plat::Component> buildingHealth;

    static constexpr float kPieceLife = 2.5f;  // seconds
    static constexpr float kEffectLife = 2.f;  // seconds

    static void describe(plat::Schema<ItemTriggerPlayer>& s);
    std::string typeName() const override { return "ItemTriggerPlayer"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
