/*
 * Follows a vehicle from behind, or rides on its hood with the camera as a child of an anchor. The
 * hood flag decides which: the chase view eases towards a wanted point each late update, while the
 * hood view leaves position to the parent. Entering and leaving the hood are a pair, since leaving
 * restores the field of view that entering saved.
 */
#include "platform/packages/VehicleCameraRig.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/packages/HoodViewListener.h"
#include "platform/packages/PickCamera.h"
#include "platform/packages/VehicleController.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace plat {

Transform* VehicleCameraRig::followed() const {
    if (auto* t = target.tryGet()) return t;
    auto* v = VehicleController::activePlayer();
    return v ? &v->transform() : nullptr;
}

// t is the share of the gap to close: 1 puts the camera in place at once, 0.25 goes a quarter of
// the way. The look direction is not eased.
void VehicleCameraRig::place(float t) {
    Transform* cam = pickCamera(*this, camera.tryGet());
    Transform* tgt = followed();
    if (!cam || !tgt) return;
    float yaw = tgt->eulerAngles().y + (useExtraYaw ? extraYaw : 0.f) + orbitYaw;
    Vec3 back = Quat::euler(0, yaw, 0) * Vec3::back();
    Vec3 wanted = tgt->position() + back * chaseDistance + Vec3{0, chaseHeight, 0};
    cam->setPosition(M::lerp(cam->position(), wanted, t));
    cam->lookAt(tgt->position() + Vec3{0, lookHeight, 0});
}

void VehicleCameraRig::snap() {
    if (!hood_) place(1.f);
}

void VehicleCameraRig::onLateUpdate() {
    float dt = Time::delta();
    // Runs before the view is chosen, so the orbit angle carries over between views.
    if (*rotating) orbitYaw = M::wrapAngle(orbitYaw + rotateSpeed * dt);
    if (hood_) {
        Transform* cam = pickCamera(*this, camera.tryGet());
        if (cam && allowOrbitInHood) cam->setLocalRotation(Quat::euler(0, orbitYaw, 0));
        return;
    }
    // Frame-rate independent easing: the gap shrinks by e^(-followRate x dt) per frame.
    place(1.f - std::exp(-followRate * dt));
}

void VehicleCameraRig::enterHoodView(Transform& anchor) {
    Transform* cam = pickCamera(*this, camera.tryGet());
    if (!cam) return;
    hood_ = true;
    cam->setParent(&anchor, false);
    cam->setLocalPosition(Vec3::zero());
    cam->setLocalRotation(Quat::identity());
    if (auto* c = cam->object().get<Camera>()) {
        // Must come before the overwrite. ChangeView enters only from outside the hood view, so
        // there this is the chase value.
        savedFov_ = c->fieldOfView;
        c->fieldOfView = hoodFieldOfView;
    }
    // Listeners in component order: every fixShake first, then every checkIfOrbit.
    std::vector<Ref<Component>> listeners;
    // Handles are collected first because a listener may add or remove components; each is checked
    // again before its call.
    for (auto& c : anchor.object().components())
        if (dynamic_cast<HoodViewListener*>(c.get())) listeners.emplace_back(*c);
    for (auto& l : listeners)
        if (auto* h = dynamic_cast<HoodViewListener*>(l.tryGet())) h->fixShake();
    for (auto& l : listeners)
        if (auto* h = dynamic_cast<HoodViewListener*>(l.tryGet())) h->checkIfOrbit();
}

void VehicleCameraRig::exitHoodView() {
    if (!hood_) return;
    // Cleared before the camera lookup, so the rig leaves the hood view even when no camera is
    // found.
    hood_ = false;
    Transform* cam = pickCamera(*this, camera.tryGet());
    if (!cam) return;
    cam->setParent(nullptr, true);
    if (auto* c = cam->object().get<Camera>()) c->fieldOfView = savedFov_;
}

void VehicleCameraRig::ChangeView() {
    if (hood_) {
        exitHoodView();
    } else if (auto* a = hoodAnchor.tryGet()) {
        enterHoodView(*a);
    } else {
        log("VehicleCameraRig: no hoodAnchor for the hood view on " + path());
    }
}

}  // namespace plat
