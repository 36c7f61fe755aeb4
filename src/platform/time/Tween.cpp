#include "platform/time/Tween.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/world/World.h"

namespace plat {

float easeValue(Ease e, float t) {
    t = M::clamp01(t);
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::OutExpo:
            return t >= 1.f ? 1.f : 1.f - std::exp2(-10.f * t);
    }
    return t;
}

TweenHandle tweenValue(SceneObject& owner, float from, float to, float seconds) {
    auto s = std::make_shared<TweenState>();
    s->owner = std::static_pointer_cast<SceneObject>(owner.shared_from_this());
    s->from = from;
    s->to = to;
    s->duration = seconds;
    World::current().addTween(s);
    return TweenHandle(s);
}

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
