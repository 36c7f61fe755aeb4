/*
 * Holds the hammer state that other classes reach through statics: whether a swing can hit now,
 * and how many temples are broken.
 */
#include "hero/HammerAnim.h"

#include "platform/reflect/Reflection.h"
#include "play/Describe.h"

namespace game {
using namespace plat;

void HammerAnim::onCreate() { instance = Keep<HammerAnim>(*this); }

void HammerAnim::onStart() {
    TempleAreaPanel->setActive(true);
    // The count is static and outlives the component, so it must be cleared for each new level.
    DestroyCount = 0;
}

// Changing DestroyCount does not refresh the text, so call this after each change.
void HammerAnim::UpdateCount() { count->text = std::to_string(*DestroyCount); }

void HammerAnim::describe(Schema<HammerAnim>& s) {
    GB_STATIC(s, instance);
    GB_STATIC(s, IsHit);
    GB_STATIC(s, DestroyCount);
    GB_FIELD(s, TempleAreaPanel);
    GB_FIELD(s, count);
    GB_OP(s, HitTrue);
    GB_OP(s, HitFalse);
    GB_OP(s, UpdateCount);
}
GB_COMPONENT(HammerAnim);

}  // namespace game
