/*
 * Overrides the chase framing of a vehicle camera rig while enabled and reports whether chosen
 * objects are in the picture. The rig's values are saved on enabling, overwritten at the start
 * and, with `hold`, on every update, then put back on disabling. Separately, the late step
 * projects each active object in keepInView and stores the combined result in inView.
 */
#include "camera/CraneCameraFraming.h"

#include <cmath>

#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/packages/PickCamera.h"
#include "platform/packages/VehicleCameraRig.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace game {
using namespace plat;

void CraneCameraFraming::onEnable() {
    if (auto* r = rig.tryGet())
        before_ = Chase{r->chaseDistance, r->chaseHeight, r->lookHeight, r->extraYaw, r->useExtraYaw};
}

void CraneCameraFraming::onDisable() {
    auto* r = rig.tryGet();
    // Without a saved set there is nothing to restore; clearing it below means each saved set is
    // put back once.
    if (!r || !before_) return;
    r->chaseDistance = before_->distance;
    r->chaseHeight = before_->height;
    r->lookHeight = before_->look;
    r->extraYaw = before_->yaw;
    r->useExtraYaw = before_->useYaw;
    before_.reset();
}

void CraneCameraFraming::onStart() { apply(); }

void CraneCameraFraming::onUpdate() {
    // Re-applied each update so that changes made to the rig by other code do not last.
    if (hold) apply();
}

void CraneCameraFraming::apply() {
    rig->chaseDistance = chaseDistance;
    rig->chaseHeight = chaseHeight;
    rig->lookHeight = lookHeight;
    rig->extraYaw = extraYaw;
    rig->useExtraYaw = true;
}

bool CraneCameraFraming::shows(Vec3 world) const {
    Transform* cam = rig ? pickCamera(*rig, rig->camera.tryGet()) : nullptr;
    if (!cam) return false;
    const auto* c = cam->object().get<Camera>();
    float fov = c ? c->fieldOfView : 60.f;
    float aspect =
        Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 16.f / 9.f;
    Vec3 local = cam->inverseTransformPoint(world);
    // Points nearer than the near plane or behind the camera are rejected before the division by
    // z, which would mirror those behind into view.
    if (local.z <= (c ? c->nearClip : 0.3f)) return false;
    float tanV = std::tan(fov * 0.5f * M::Deg2Rad);
    float u = 0.5f + 0.5f * local.x / (local.z * tanV * aspect);
    float v = 0.5f + 0.5f * local.y / (local.z * tanV);
    return u >= viewMin.x && u <= viewMax.x && v >= viewMin.y && v <= viewMax.y;
}

void CraneCameraFraming::onLateUpdate() {
    // Missing and inactive objects are skipped, so an empty list, or one with nothing active,
    // counts as in view.
    bool all = true;
    for (auto& t : keepInView)
        if (auto* p = t.tryGet(); p && p->object().activeInHierarchy()) all = all && shows(p->position());
    inView = all;
}

void CraneCameraFraming::describe(Schema<CraneCameraFraming>& s) {
    s.field("rig", &CraneCameraFraming::rig);
    s.field("chaseDistance", &CraneCameraFraming::chaseDistance);
    s.field("chaseHeight", &CraneCameraFraming::chaseHeight);
    s.field("lookHeight", &CraneCameraFraming::lookHeight);
    s.field("extraYaw", &CraneCameraFraming::extraYaw);
    s.field("hold", &CraneCameraFraming::hold);
    s.field("keepInView", &CraneCameraFraming::keepInView);
    s.field("viewMin", &CraneCameraFraming::viewMin);
    s.field("viewMax", &CraneCameraFraming::viewMax);
    s.field("inView", &CraneCameraFraming::inView);
}
GB_COMPONENT(CraneCameraFraming);

}  // namespace game
