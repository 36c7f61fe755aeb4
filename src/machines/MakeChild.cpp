/*
 * Carries by reparenting: a load tagged "Object" becomes a child of this transform on entry and
 * loses its parent on exit.
 */
#include "machines/MakeChild.h"

#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void MakeChild::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(Tags::Object)) return;
    Transform& load = other.transform();
    load.setParent(&transform());
    if (isSetPosition) {
        load.setLocalPosition({0, 0, 0});
        load.setLocalRotation(Quat::identity());
    }
}

void MakeChild::onTriggerExit(Collider& other) {
    // The load ends with no parent at all; the one it had before entry is not restored.
    if (other.object().compareTag(Tags::Object)) other.transform().setParent(nullptr);
}

void MakeChild::describe(Schema<MakeChild>& s) { s.field("isSetPosition", &MakeChild::isSetPosition); }
GB_COMPONENT(MakeChild);

}  // namespace game
