#pragma once
#include "platform/core/Handle.h"
#include "platform/data/Template.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"

namespace game {

// A spot that a dragged bucket spreads: each entry lays a new trail; while
// the bucket stays, the trail follows it just above the spot and, while the
// measured machine moves faster than 1 unit per second, the task bar rises by
// a fixed 0.0004 per physics step (2500 steps in motion fill it). A full bar
// completes the level once.
class MudScript : public plat::Behaviour {
public:
    plat::Template trailObj;
    plat::Ref<plat::TrailRenderer> trail;
    plat::Ref<plat::Image> filler;  // GamePlayScript.Stonefiller
    plat::Ref<plat::RigidBody> rb;  // the machine whose speed counts
    plat::Ref<plat::ParticleSystem> particles;
    bool complete = false;

    static void describe(plat::Schema<MudScript>& s);
    std::string typeName() const override { return "MudScript"; }

protected:
    void onStart() override;
    void onTriggerEnter(plat::Collider& other) override;
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;
};

}  // namespace game
