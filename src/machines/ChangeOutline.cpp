/*
 * Pulses an outline's width while its two flags allow it, and switches the whole object off when a
 * collider tagged Tags::Picked enters its trigger.
 */
#include "machines/ChangeOutline.h"

#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void ChangeOutline::onStart() { outline = Ref<OutlineEffect>(object().get<OutlineEffect>()); }

void ChangeOutline::onUpdate() {
    if (!isChange || isPicked) return;
    float t = static_cast<float>(World::current().simTime());
    // The width is 1 at 0 s, 2.5 at 0.5 s, 4 at 1 s and 2.5 again at 1.5 s. When a flag stops the
    // pulse, this code leaves the last width in place.
    outline->width = M::lerp(1.f, 4.f, M::pingPong(t, 1.f));
}

void ChangeOutline::onTriggerEnter(Collider& other) {
    if (other.object().compareTag(Tags::Picked)) object().setActive(false);
}

void ChangeOutline::describe(Schema<ChangeOutline>& s) {
    s.field("isChange", &ChangeOutline::isChange);
    s.field("isPicked", &ChangeOutline::isPicked);
    s.field("outline", &ChangeOutline::outline);
}
GB_COMPONENT(ChangeOutline);

}  // namespace game
