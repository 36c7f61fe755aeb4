/*
 * Turns contact with the cutter into progress on the level's fill bar and fells the tree once the
 * bar is full. onStart fetches the effects, the bar and the cutter's body through the level's
 * singletons, so these must exist by then. onTriggerStay adds to the bar and, at the end, passes
 * the blade's position on to fell.
 */
#include "machines/TreeScript.h"

#include "machines/CutTreeScript.h"
#include "machines/ObjectsManager.h"
#include "platform/packages/OrbitCamera.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void TreeScript::onStart() {
    GamePlayScript& gp = **GamePlayScript::instance;
    changariyan = Ref<ParticleSystem>(gp.Chingariyan->require<ParticleSystem>());
    woodParticles = Ref<ParticleSystem>(gp.WoodParticles->require<ParticleSystem>());
    healthBar = gp.Stonefiller;
    healthBar->setFillAmount(0);
    player_rigidbody = Ref<RigidBody>((*CutTreeScript::instance)->object().require<RigidBody>());
}

void TreeScript::onTriggerStay(Collider& other) {
    if (felled_ || !other.object().compareTag(Tags::cutter)) return;
    Vec3 blade = other.transform().position();
    changariyan->transform().setPosition(blade);
    changariyan->play();
    // The bar itself is the progress counter: at 0.5 per second, a step of 0.02 s adds 0.01. The
    // tree keeps no count of its own.
    healthBar->setFillAmount(healthBar->fillAmount() + kFillRate * World::current().delta());
    if (healthBar->fillAmount() == 1.f) fell(blade);
}

void TreeScript::fell(Vec3 blade) {
    // Destroying the tree waits for the end of the step; it falls once.
    felled_ = true;
    // Taken out of the tree before destroy, or the trunk would go with its parent and no fall
    // would be seen.
    treebroken->transform().setParent(nullptr);
    woodParticles->transform().setPosition(blade);
    woodParticles->play();
    if (auto* cam = World::current().findFirst<OrbitCamera>()) cam->ResetTurn(kCameraYaw);
    treeAnim->setEnabled(true);
    destroy(object());
    healthBar->setFillAmount(0);
    player_rigidbody->setKinematic(false);
    (*ObjectsManager::instance)->ShowTextTree();
}

void TreeScript::describe(Schema<TreeScript>& s) {
    s.field("changariyan", &TreeScript::changariyan);
    s.field("woodParticles", &TreeScript::woodParticles);
    s.field("healthBar", &TreeScript::healthBar);
    s.field("treeAnim", &TreeScript::treeAnim);
    s.field("treebroken", &TreeScript::treebroken);
    s.field("player_rigidbody", &TreeScript::player_rigidbody);
}
GB_COMPONENT(TreeScript);

}  // namespace game
