/*
 * Runs the saw from one flag: CutTreeFun sets checkStatus and switches blade and sound at once,
 * and onUpdate then eases the two animation values up or down from frame to frame. Separately,
 * touching a tree's spot starts a routine that moves the body there and turns the camera. The
 * component publishes itself through the static instance when it is created.
 */
#include "machines/CutTreeScript.h"

#include "platform/math/Mathf.h"
#include "platform/packages/OrbitCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"
#include "sound/SoundManager.h"

namespace game {
using namespace plat;

namespace {
constexpr float kTextureScroll = 5.f;  // texture lengths per second of play
constexpr float kCameraYaw = -190.f;   // degrees, looking at the tree from the side
}  // namespace

// The latest one created replaces any earlier instance.
void CutTreeScript::onCreate() { instance = Keep<CutTreeScript>(*this); }

void CutTreeScript::onStart() { chainsawVal = 0; }

void CutTreeScript::CutTreeFun(bool status) {
    checkStatus = status;
    Ref<SoundManager> sm = SoundManager::Instance();
    if (status) {
        sm->TreeCutter->play();
        Cutter->setActive(true);
    } else {
        Cutter->setActive(false);
        sm->TreeCutter->stop();
    }
}

// Looks the layer up by name and throws when it is missing, so a wrongly set up controller shows
// on the first update instead of leaving the pose silently unweighted.
int CutTreeScript::treeLayer() const {
    int layer = characterAnim->layerIndex("Tree");
    if (layer < 0) throw Fault("the character's animation controller has no layer \"Tree\"");
    return layer;
}

void CutTreeScript::onUpdate() {
    World& w = World::current();
    float dt = w.delta();
    if (checkStatus) {
        // Taken from the total simulation time and not summed up, so at 2 s it is 10 however long
        // the saw has run; after a pause in cutting the texture resumes at a jumped offset.
        offset = static_cast<float>(w.simTime()) * kTextureScroll;
        cutterMat->material().setTextureOffset("_MainTex", {offset, 0});
        // From rest the saw's timeline is full after about 0.67 s and the pose reaches its 0.5
        // after 0.5 s; a release midway runs back from the values reached.
        chainsawVal = M::clamp(chainsawVal + kSawRate * dt, 0.f, 1.f);
        characterVal = M::clamp(characterVal + kPoseRate * dt, 0.f, kPoseMax);
    } else {
        characterVal = M::clamp(characterVal - kPoseRate * dt, 0.f, kPoseMax);
        chainsawVal = M::clamp(chainsawVal - kSawRate * dt, 0.f, 1.f);
    }
    // Written in idle frames too, since the run-down after a release happens while checkStatus is
    // false.
    chainSawAnim->scrub(0, chainsawVal);
    characterAnim->setLayerWeight(treeLayer(), characterVal);
}

void CutTreeScript::onTriggerEnter(Collider& other) {
    SceneObject& spot = other.object();
    if (!spot.compareTag(Tags::plant)) return;
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.Fading();
    startRoutine(placing(Ref<SceneObject>(spot)), "placing");
    spot.setActive(false);
    gp.Sprint(false);
    gp.ActiveTreeHand();
}

Routine<> CutTreeScript::placing(Ref<SceneObject> spot) {
    // The spot has been deactivated by now but not destroyed by onTriggerEnter, so its pose can
    // still be read.
    co_await seconds(0.4f);
    RigidBody& rb = object().require<RigidBody>();
    rb.setPosition(spot->transform().position());
    rb.setRotation(spot->transform().rotation());
    // Kinematic only after the pose is set; from here physics forces do not push the body off the
    // spot.
    rb.setKinematic(true);
    // The camera turns 0.6 s after the touch, counting both waits.
    co_await seconds(0.2f);
    // A machine driven from its own camera rig has no orbit camera to turn.
    if (auto* cam = World::current().findFirst<OrbitCamera>()) cam->TurnTo(kCameraYaw);
}

void CutTreeScript::describe(Schema<CutTreeScript>& s) {
    s.staticField("instance", &instance);
    s.field("Cutter", &CutTreeScript::Cutter);
    s.field("cutterMat", &CutTreeScript::cutterMat);
    s.field("offset", &CutTreeScript::offset);
    s.field("checkStatus", &CutTreeScript::checkStatus);
    s.field("chainSawAnim", &CutTreeScript::chainSawAnim);
    s.field("characterAnim", &CutTreeScript::characterAnim);
    s.field("chainsawVal", &CutTreeScript::chainsawVal);
    s.field("characterVal", &CutTreeScript::characterVal);
    s.op("CutTreeFun", &CutTreeScript::CutTreeFun);
}
GB_COMPONENT(CutTreeScript);

}  // namespace game
