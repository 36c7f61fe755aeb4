/*
 * Bucket contact drives three things together: a trail, the particles and the shared task bar.
 * Entry creates the trail that the stay and exit handlers then use, so entry has to come first.
 * Each stay step also checks the bar and ends the level when it reads full.
 */
#include "machines/MudScript.h"

#include "platform/physics/Collider.h"
#include "platform/world/SceneObject.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {

namespace {
constexpr float kStep = 0.0004f;     // bar per physics step in motion
constexpr float kMinSpeed = 1.f;     // units per second
constexpr float kAboveSpot = 0.03f;  // trail height over the spot
}  // namespace

// Replaces a filler set in the scene, so the level controller must exist by this object's first
// frame.
void MudScript::onStart() { filler = GamePlayScript::instance->Stonefiller; }

void MudScript::onTriggerEnter(plat::Collider& other) {
    if (!other.object().compareTag(Tags::bucket)) return;
    trail = plat::instantiate(trailObj).require<plat::TrailRenderer>();
}

void MudScript::onTriggerStay(plat::Collider& other) {
    if (!other.object().compareTag(Tags::bucket)) return;
    plat::Vec3 b = other.transform().position();
    trail->transform().setPosition({b.x, transform().position().y + kAboveSpot, b.z});
    trail->emitting = true;
    particles->play();
    // The speed is that of rb, not of the bucket: a bucket resting on the spot adds nothing while
    // rb stands still.
    if (rb->speed() > kMinSpeed) filler->setFillAmount(filler->fillAmount() + kStep);
    // The flag is set before the call, so later steps with a full bar do not complete the level
    // again.
    if (filler->fillAmount() == 1.f && !complete) {
        complete = true;
        GamePlayScript::instance->ShowGameComplete();
    }
}

void MudScript::onTriggerExit(plat::Collider& other) {
    if (!other.object().compareTag(Tags::bucket)) return;
    trail->emitting = false;
    particles->stop();
}

void MudScript::describe(plat::Schema<MudScript>& s) {
    s.field("trailObj", &MudScript::trailObj);
    s.field("trail", &MudScript::trail);
    s.field("filler", &MudScript::filler);
    s.field("rb", &MudScript::rb);
    s.field("particles", &MudScript::particles);
    s.field("complete", &MudScript::complete);
}

GB_COMPONENT(MudScript);

}  // namespace game
