/*
 * Lays a fading noise shake over the object's local pose. Each late update removes the previous
 * shake, then applies and remembers a new one, so offsets do not pile up.
 */
#include "platform/packages/CameraShake.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/world/Transform.h"

namespace plat {

namespace {
// Smooth noise in [-1, 1]: three incommensurate sines per channel.
float wobble(float t, float seed) {
    return (std::sin(t * 1.0f + seed) + std::sin(t * 2.31f + seed * 1.7f) + std::sin(t * 3.73f + seed * 2.9f)) / 3.f;
}
}  // namespace

void CameraShake::addStress(float amount) { stress_ = M::clamp01(stress_ + amount); }

void CameraShake::takeBack() {
    if (transform().destroyed()) return;  // torn down with its object
    transform().setLocalPosition(transform().localPosition() - offset_);
    // The shake was multiplied on the right, so its inverse must be too.
    transform().setLocalRotation(transform().localRotation() * Quat::euler(angles_).inverse());
    // Clearing both makes a second call harmless, as when onDisable follows a frame without
    // stress.
    offset_ = {};
    angles_ = {};
}

void CameraShake::onLateUpdate() {
    takeBack();
    float dt = Time::delta();
    time_ += dt;
    if (stress_ <= 0.f) return;
    // Squaring softens small shakes: stress 0.5 gives a quarter of the maximum.
    float s = stress_ * stress_;
    float p = time_ * frequency;
    offset_ = Vec3{wobble(p, 1.f), wobble(p, 5.f), wobble(p, 9.f)} * (maxOffset * s);
    angles_ = Vec3{wobble(p, 13.f), wobble(p, 17.f), wobble(p, 21.f)} * (maxAngle * s);
    transform().setLocalPosition(transform().localPosition() + offset_);
    transform().setLocalRotation(transform().localRotation() * Quat::euler(angles_));
    stress_ = std::max(0.f, stress_ - decay * dt);
}

void CameraShake::onDisable() { takeBack(); }

}  // namespace plat
