#include "machines/CrateScript.h"

#include "machines/ChangeOutline.h"
#include "machines/ObjectsManagerforkLifter.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

namespace {
constexpr float kFillPerStep = 0.003f;
constexpr float kLeaveCost = 0.1f;
}  // namespace

void CrateScript::onStart() { filler = (*GamePlayScript::instance)->Stonefiller; }

void CrateScript::onTriggerEnter(Collider& other) {
    // The arrow goes at the first touch; later touches find it gone.
    if (other.object().compareTag(Tags::Picked) && ArrowToHide) destroy(*ArrowToHide);
}

void CrateScript::onTriggerStay(Collider& other) {
    SceneObject& slot = other.object();
    if (delivered_ || !slot.compareTag(Tags::PipePos)) return;
    filler->setFillAmount(filler->fillAmount() + kFillPerStep);
    if (filler->fillAmount() != 1.f) return;
    Fun(slot);
    slot.setTag(Tags::Untagged);
    transform().setPosition(slot.transform().position());
}

void CrateScript::onTriggerExit(Collider& other) {
    if (delivered_ || !other.object().compareTag(Tags::PipePos)) return;
    filler->setFillAmount(filler->fillAmount() - kLeaveCost);
}

void CrateScript::Fun(SceneObject& slot) {
    // Destroying this component waits for the end of the step; other stays of
    // this step must not deliver it again.
    delivered_ = true;
    object().setTag(Tags::Untagged);
    filler->setFillAmount(0);
    (*GamePlayScript::instance)->CheckCount();
    (*ObjectsManagerforkLifter::instance)->ShowText();
    transform().setParent(nullptr);
    destroy(slot);
    destroy(*this);
}

void CrateScript::describe(Schema<CrateScript>& s) {
    s.field("filler", &CrateScript::filler);
    s.field("changeOutline", &CrateScript::changeOutline);
    s.field("ArrowToHide", &CrateScript::ArrowToHide);
}
GB_COMPONENT(CrateScript);

}  // namespace game
