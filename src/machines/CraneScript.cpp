/*
 * Steps the parking bar and then the joints each frame, while trigger callbacks decide when the
 * crane is parked or placed. The stay callback sets ispark and the exit clears it; onUpdate passes
 * that flag to ParkZone and stores the result in filler, which the stay callback reads back to end
 * the level. onStart has to run first, because it fetches filler and sets the hand speed. Variants
 * differ through table_ and through the virtual deadBand, handSpeed and enterVolume.
 */
#include "machines/CraneScript.h"

#include "machines/CraneJoint.h"
#include "machines/SliderHandler.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/ParkZone.h"
#include "play/Tags.h"

namespace game {

using plat::Collider;
using plat::Keep;
using plat::Transform;

// Both booms turn at 15 degrees per second, the first within [-55, 0] and the second within [-60,
// 20]. The three false flags leave the hand unreversed, limited by HandMin and HandMax, and let
// parking take the zone's height.
CraneScript::CraneScript() : CraneScript(Table{0.1f, 15.f, -55.f, 0.f, 15.f, -60.f, 20.f, false, false, false}) {}
CraneScript::CraneScript(const Table& t) : table_(t) {}

void CraneScript::onStart() {
    // This and smoothVal are static, so a starting crane resets them for all instances. With a
    // dead band of 0, any nonzero value of sliders 3 to 5 moves its joint.
    sliderValue = 0.f;
    smoothVal = 30.f;
    auto& gp = *GamePlayScript::instance;
    gp->HideAllControls();
    gp->CraneControls->setActive(true);
    gp->CraneHandSlider->setActive(isHand);
    filler = gp->filler;
}

void CraneScript::onUpdate() {
    float dt = plat::Time::delta();
    // The ParkZone lives for one frame only; progress is carried over in the bar's own fill amount
    // and in ispark.
    ParkZone bar(table_.parkRate);
    bar.ispark = ispark;
    filler->setFillAmount(bar.step(filler->fillAmount(), dt));
    moveJoints(dt);
}

void CraneScript::moveJoints(float dt) {
    float s = deadBand();
    // Turret: slider right turns it left, within +-90 degrees.
    if (*SliderHandler::Slider6Val > 0) CraneJoint::yaw(*CraneCenter, -15.f * dt, -90.f, 90.f);
    if (*SliderHandler::Slider6Val < 0) CraneJoint::yaw(*CraneCenter, 15.f * dt, -90.f, 90.f);
    // Booms: slider up raises them (negative pitch lifts the tip).
    if (*SliderHandler::Slider3Val > s)
        CraneJoint::pitch(*Arm1, -table_.arm1Speed * dt, table_.arm1Min, table_.arm1Max);
    if (*SliderHandler::Slider3Val < -s)
        CraneJoint::pitch(*Arm1, table_.arm1Speed * dt, table_.arm1Min, table_.arm1Max);
    if (*SliderHandler::Slider4Val > s)
        CraneJoint::pitch(*Arm2, -table_.arm2Speed * dt, table_.arm2Min, table_.arm2Max);
    if (*SliderHandler::Slider4Val < -s)
        CraneJoint::pitch(*Arm2, table_.arm2Speed * dt, table_.arm2Min, table_.arm2Max);
    // Hand: the standard crane turns it against the booms for the same slider sign.
    float lo = table_.fixedHandLimits ? -40.f : HandMin;
    float hi = table_.fixedHandLimits ? 90.f : HandMax;
    // At 30 degrees per second a 0.02 s frame gives 0.6, which slider 5 up adds to the pitch; with
    // handReversed the step is -0.6 and the same slider lowers the pitch.
    float step = handSpeed() * dt * (table_.handReversed ? -1.f : 1.f);
    if (*SliderHandler::Slider5Val > s) CraneJoint::pitch(*CraneHand, step, lo, hi);
    if (*SliderHandler::Slider5Val < -s) CraneJoint::pitch(*CraneHand, -step, lo, hi);
}

void CraneScript::onTriggerEnter(Collider& other) { enterVolume(other); }

void CraneScript::enterVolume(Collider& other) {
    if (!other.object().compareTag(Tags::plant)) return;
    (*GamePlayScript::instance)->Fading();
    // The routine gets a Keep because it reads the spot's transform half a second later, when the
    // spot is already inactive.
    startRoutine(Placing(Keep<Transform>(other.transform())), "Placing");
    plat::SceneObject& spot = other.object();
    spot.setActive(false);
    // The spot's minimap marker (a platform package component) goes with it.
    for (auto& c : spot.components())
        if (!c->destroyed() && c->typeName().find("Minimap") != std::string::npos) plat::World::current().destroy(*c);
}

plat::Routine<> CraneScript::Placing(Keep<Transform> spot) {
    co_await plat::seconds(0.5f);
    snapTo(spot->position(), spot->rotation());
    // Set once the pose is written, so that forces and gravity no longer move the crane off the
    // spot.
    object().require<plat::RigidBody>().setKinematic(true);
    CraneJoint::turnCameraRig(90.f);
}

void CraneScript::onTriggerStay(Collider& other) {
    if (!other.object().compareTag(Tags::park)) return;
    ispark = true;
    // Reads the fill last written by onUpdate; anything short of exactly 1 waits for a later step.
    if (filler->fillAmount() == 1.f) parkAtFull(other);
}

void CraneScript::onTriggerExit(Collider& other) {
    if (other.object().compareTag(Tags::park)) ispark = false;
}

void CraneScript::parkAtFull(Collider& zone) {
    plat::Vec3 p = zone.transform().position();
    // With keepOwnHeight, a zone at (4, 0, 9) and a crane at height 1.2 give (4, 1.2, 9).
    if (table_.keepOwnHeight) p.y = transform().position().y;
    snapTo(p, zone.transform().rotation());
    object().require<plat::RigidBody>().setKinematic(true);
    zone.object().setActive(false);
    // ispark is still true at this point; with the component disabled, onUpdate does not fill the
    // bar again after it is emptied.
    setEnabled(false);
    filler->setFillAmount(0.f);
    (*GamePlayScript::instance)->ShowGameComplete();
}

// A dynamic body owns its pose, so a teleport goes through it.
void CraneScript::snapTo(plat::Vec3 p, plat::Quat r) {
    // A crane without a body is placed through its transform alone; otherwise both receive the
    // same pose.
    if (auto* rb = object().get<plat::RigidBody>()) {
        rb->setPosition(p);
        rb->setRotation(r);
    }
    transform().setPosition(p);
    transform().setRotation(r);
}

// table_ is not registered, so its numbers come from the constructor and not from scene data.
void CraneScript::describe(plat::Schema<CraneScript>& s) {
    s.field("CraneCenter", &CraneScript::CraneCenter).field("Arm1", &CraneScript::Arm1);
    s.field("Arm2", &CraneScript::Arm2).field("CraneHand", &CraneScript::CraneHand);
    s.field("HandMin", &CraneScript::HandMin).field("HandMax", &CraneScript::HandMax);
    s.field("filler", &CraneScript::filler).field("ispark", &CraneScript::ispark);
    s.field("isHand", &CraneScript::isHand);
    s.staticField("sliderValue", &CraneScript::sliderValue).staticField("smoothVal", &CraneScript::smoothVal);
}

GB_COMPONENT(CraneScript);

}  // namespace game
