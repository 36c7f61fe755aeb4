#include "camera/RadarScript.h"

#include "platform/physics/Layers.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

namespace {
constexpr const char* kShown = "Radar";
constexpr const char* kHidden = "Invisible";

void putOnLayer(SceneObject& o, const char* name) {
    int layer = Layers::nameToLayer(name);
    if (layer >= 0) o.setLayer(layer);
}

// The turn about the world y axis in q (its twist): no tilt, no roll.
Quat yawOnly(Quat q) {
    Quat t{0, q.y, 0, q.w};
    if (t.y == 0.f && t.w == 0.f) return Quat::identity();  // turned upside down: no yaw to keep
    return t.normalized();
}
}  // namespace

void RadarScript::onCreate() { instance = Keep<RadarScript>(*this); }

void RadarScript::onEnable() { isRadarActive = true; }

Ref<SceneObject> RadarScript::spawnMark(const Transform& at) {
    Vec3 e = at.eulerAngles();
    // Lying flat for the top-down view, turned like the target.
    return Ref<SceneObject>(instantiate(radarPrefab, at.position(), Quat::euler(90, e.y, e.z)));
}

void RadarScript::creatRadarObjects() {
    // A new target replaces the last one: its marks go too, or they would stay
    // on the radar where they were last shown.
    ChangeTrackedObjects();
    const Transform& target = (*trackedObjects)->transform();
    radarObjecs.push_back(spawnMark(target));
    borderObjects.push_back(spawnMark(target));
}

void RadarScript::ChangeTrackedObjects() {
    for (auto& lists : {&radarObjecs, &borderObjects})
        for (auto& mark : *lists)
            if (mark) World::current().destroy(*mark);
    radarObjecs.clear();
    borderObjects.clear();
}

void RadarScript::onUpdate() {
    if (!isRadarActive) return;
    // Nothing to centre on until a target gives its anchor: the radar waits.
    Transform* anchor = helpTransform.get().tryGet();
    if (!anchor) return;
    Transform& rig = transform();
    rig.setPosition(anchor->position());
    rig.setRotation(anchor->parent() ? yawOnly(anchor->parent()->rotation()) : Quat::identity());
    if (!*trackedObjects) return;
    for (int i = 0; i < radarObjecs.size(); ++i) {
        SceneObject& blip = *radarObjecs[i];
        SceneObject& border = *borderObjects[i];
        float d = (blip.transform().position() - anchor->position()).length();
        if (d > switchDistance) {
            anchor->lookAt(blip.transform().position());
            border.transform().setPosition(rig.position() + anchor->forward() * switchDistance);
            putOnLayer(border, kShown);
            putOnLayer(blip, kHidden);
        } else {
            putOnLayer(border, kHidden);
            putOnLayer(blip, kShown);
        }
    }
}

void RadarScript::describe(Schema<RadarScript>& s) {
    using C = RadarScript;
    s.staticField("instance", &instance);
    s.staticField("trackedObjects", &trackedObjects);
    s.staticField("helpTransform", &helpTransform);
    s.field("radarObjecs", &C::radarObjecs);
    s.field("borderObjects", &C::borderObjects);
    s.field("radarPrefab", &C::radarPrefab);
    s.field("switchDistance", &C::switchDistance);
    s.field("isRadarActive", &C::isRadarActive);
    s.op("creatRadarObjects", &C::creatRadarObjects);
    s.op("ChangeTrackedObjects", &C::ChangeTrackedObjects);
}

GB_COMPONENT(RadarScript);

}  // namespace game
