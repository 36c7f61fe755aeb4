/*
 * Supplies the easing curve and starts value tweens by handing shared state to the current
 * timeline.
 */
#include "platform/time/Tween.h"

#include <cmath>

#include "platform/core/Fault.h"
#include "platform/core/Object.h"
#include "platform/math/Mathf.h"
#include "platform/time/Timeline.h"

namespace plat {

float easeValue(Ease e, float t) {
    t = M::clamp01(t);
    switch (e) {
        case Ease::Linear: return t;
        // At t = 1 the formula gives 1 - 2^-10, about 0.99902, so the end is pinned to 1.
        case Ease::OutExpo: return t >= 1.f ? 1.f : 1.f - std::exp2(-10.f * t);
    }
    return t;
}

TweenHandle tweenValue(Object& owner, float from, float to, float seconds) {
    auto s = std::make_shared<TweenState>();
    s->owner = owner.weak_from_this();
    s->from = from;
    s->to = to;
    s->duration = seconds;
    auto* timeline = Timeline::current();
    if (!timeline) throw Fault("tweenValue: no world is running");
    // The timeline and the returned handle share one state, so ease() or onUpdate() chained
    // afterwards still reaches it.
    timeline->addTween(s);
    return TweenHandle(s);
}

}  // namespace plat
