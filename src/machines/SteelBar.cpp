/*
 * Takes a steel bar from its first frame to its place in a slot, steered by the row of constants
 * its Kind selects. onStart picks up the shared fill bar and writes the counter text. A slot
 * contact then reaches fixInSlot either on entry or, in rows with fixOnStay, from a stay that
 * finds the fill bar full. In those rows onUpdate moves the fill bar through zone_ until the bar
 * is fixed. The fill bar and SteelBarConnect are shared through GamePlayScript, so fixing resets
 * both for the next bar.
 */
#include "machines/SteelBar.h"

#include "machines/ObjectsManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

namespace {
using V = SteelBar::Variant;
// clang-format off
//                                 total              onStay rate  drains roof   slot rotation   markerObj truck
const V kPlain    {V::Total::SpacedSlash, false, 0.f,  false, false, {90, 0, 0},   false, false};
const V kForTruck {V::Total::None,        false, 0.f,  false, false, {-90, 0, -90}, false, true};
// At 0.7 per second an empty fill bar needs about 1.4 s of parking (1 / 0.7).
const V kRoof     {V::Total::Slash,       true,  0.7f, true,  true,  {90, 0, 0},   true,  false};
const V kTrain    {V::Total::FixedFour,   true,  0.7f, false, false, {0, 0, 0},    false, false};
// clang-format on

// Total of the TrainBar and upper-floor levels.
constexpr int kFixedTotal = 4;
}  // namespace

// Plain leaves the switch and shares the final return, so a value outside the enum also gets the
// plain row.
const SteelBar::Variant& SteelBar::variantOf(Kind k) {
    switch (k) {
        case Kind::ForTruck: return kForTruck;
        case Kind::Roof: return kRoof;
        case Kind::Train: return kTrain;
        case Kind::Plain: break;
    }
    return kPlain;
}

// The rows have static storage, so the pointer kept here stays valid for the life of the bar.
SteelBar::SteelBar(Kind k) : variant_(&variantOf(k)), zone_(variantOf(k).rate) { zone_.risingOnly = !variant_->drains; }

void SteelBar::onStart() {
    GamePlayScript& gp = **GamePlayScript::instance;
    filler = gp.Stonefiller;
    switch (variant_->total) {
        case Variant::Total::SpacedSlash:
            gp.TotalobjectsCounterText->text = " / " + std::to_string(gp.TotalCount);
            break;
        case Variant::Total::Slash: gp.TotalobjectsCounterText->text = " /" + std::to_string(gp.TotalCount); break;
        case Variant::Total::FixedFour:
            // This row writes the shared total as well as the text; the slash rows only read it.
            gp.TotalCount = kFixedTotal;
            gp.TotalobjectsCounterText->text = std::to_string(kFixedTotal);
            break;
        case Variant::Total::None: return;  // the object manager owns the counter
    }
    gp.CountObjectPanel->setActive(true);
}

void SteelBar::onUpdate() {
    if (variant_->rate == 0.f || fixed_) return;
    zone_.ispark = ispark;
    filler->setFillAmount(zone_.step(filler->fillAmount(), Time::delta()));
}

void SteelBar::onTriggerEnter(Collider& other) {
    if (variant_->fixOnStay || fixed_ || !other.object().compareTag(Tags::barPos)) return;
    fixInSlot(other.object());
}

void SteelBar::onTriggerStay(Collider& other) {
    if (!variant_->fixOnStay || fixed_ || !other.object().compareTag(Tags::barPos)) return;
    bool full = zone_.stay(filler->fillAmount());
    // Raised before the full test acts, because fixInSlot clears it again; the other way round a
    // fixed bar would stay marked as parked.
    ispark = true;
    if (full) fixInSlot(other.object());
}

void SteelBar::onTriggerExit(Collider& other) {
    if (!variant_->drains || !other.object().compareTag(Tags::barPos)) return;
    ispark = false;
}

void SteelBar::fixInSlot(SceneObject& slot) {
    fixed_ = true;
    GamePlayScript& gp = **GamePlayScript::instance;
    if (variant_->countsRoof)
        (*ObjectsManager::instance)->ShowTextRoof();
    else
        gp.CheckCount();

    // The parent comes first: the zero position and slotEuler are local values and describe a pose
    // in the slot only once the slot is the parent.
    transform().setParent(&slot.transform());
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalEulerAngles(variant_->slotEuler);

    // The bar stops swinging: no gravity, then joint and body go (at the end of the step).
    if (auto* rb = object().get<RigidBody>()) {
        rb->setGravity(false);
        rb->setKinematic(false);
    }
    if (auto* joint = object().get<HingeJoint>()) destroy(*joint);
    if (auto* rb = object().get<RigidBody>()) destroy(*rb);

    filler->setFillAmount(0);
    ispark = false;
    zone_.ispark = false;
    destroy(Pickpoint->object());

    // The marker is found by position, so it has to stay the slot's first child in the scene.
    SceneObject& marker = slot.transform().child(0).object();
    if (variant_->removeMarkerObject)
        destroy(marker);
    else
        destroy(marker.require<MeshRenderer>());
    destroy(slot.require<BoxCollider>());

    if (!variant_->forTruck) {
        // Only this component goes; the bar object stays in the scene as a child of the slot.
        destroy(*this);
        gp.SteelBarConnect = false;
        return;
    }
    gp.SteelBarConnect = false;
    (*ObjectsManager::instance)->ShowText();
    // The bar has been the slot's child since the reparenting above, so it must become a root
    // first or it would be destroyed along with the slot.
    transform().setParent(nullptr);
    destroy(slot);
    destroy(*this);
}

void SteelBar::describe(Schema<SteelBar>& s) {
    s.field("filler", &SteelBar::filler);
    s.field("ispark", &SteelBar::ispark);
    s.field("Pickpoint", &SteelBar::Pickpoint);
}
GB_COMPONENT(SteelBar);

}  // namespace game
