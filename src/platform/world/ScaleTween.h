#pragma once
#include "platform/math/Vec3.h"
#include "platform/time/Tween.h"

namespace plat {

class Transform;

// Tweens the local scale from its value now to `to`; the object's destruction ends it.
TweenHandle tweenScale(Transform& target, Vec3 to, float seconds = 1.f);

}  // namespace plat
