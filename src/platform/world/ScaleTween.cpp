#include "platform/world/ScaleTween.h"

#include "platform/core/Handle.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {

TweenHandle tweenScale(Transform& target, Vec3 to, float seconds) {
    Vec3 from = target.localScale();
    Ref<Transform> t(target);
    auto h = tweenValue(target.object(), 0.f, 1.f, seconds);
    h.label("scale tween").onUpdate([t, from, to](float k) {
        // k is exactly 1 on the last update, so the scale lands on `to`.
        t->setLocalScale(k >= 1.f ? to : from + (to - from) * k);
    });
    return h;
}

}  // namespace plat
