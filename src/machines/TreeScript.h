#pragma once
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A tree to fell. While the running saw blade ("cutter") stays in its volume,
// sparks fly at the blade and the level's stone bar rises 0.5 per second;
// full (2 s of contact), the trunk (treebroken) comes loose and its fall
// plays, wood chips fly, the tree's own object goes, the bar is emptied, the
// cutter may move again and the level's object manager counts the tree.
class TreeScript : public plat::Behaviour {
public:
    plat::Ref<plat::ParticleSystem> changariyan;
    plat::Ref<plat::ParticleSystem> woodParticles;
    plat::Ref<plat::Image> healthBar;
    plat::Ref<plat::AnimationController> treeAnim;
    plat::Ref<plat::SceneObject> treebroken;
    plat::Ref<plat::RigidBody> player_rigidbody;

    static constexpr float kFillRate = 0.5f;      // per second of contact
    static constexpr float kCameraYaw = -82.53f;  // degrees, after the fall

    static void describe(plat::Schema<TreeScript>& s);
    std::string typeName() const override { return "TreeScript"; }

protected:
    void onStart() override;
    void onTriggerStay(plat::Collider& other) override;

private:
    void fell(plat::Vec3 blade);
    bool felled_ = false;
};

}  // namespace game
