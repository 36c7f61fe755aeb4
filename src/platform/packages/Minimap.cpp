/*
 * Keeps the map object above its target and, when asked, searches the current world for the
 * markers near it.
 */
#include "platform/packages/Minimap.h"

#include "platform/packages/MinimapMarker.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace plat {

std::vector<MinimapMarker*> Minimap::markers() const {
    std::vector<MinimapMarker*> out;
    World* w = World::currentOrNull();
    if (!w) return out;
    Transform* t = target.tryGet();
    for (auto* m : w->findAll<MinimapMarker>()) {
        if (t) {
            Vec3 d = m->transform().position() - t->position();
            // Height is left out, so a marker far above or below still counts; one exactly at the
            // range is kept.
            if (Vec3{d.x, 0, d.z}.length() > range) continue;
        }
        out.push_back(m);
    }
    return out;
}

void Minimap::onLateUpdate() {
    Transform* t = target.tryGet();
    // Without a target the map stays where it last was.
    if (!t) return;
    transform().setPosition(t->position() + Vec3{0, height, 0});
    float yaw = rotateWithTarget ? t->eulerAngles().y : 0.f;
    transform().setRotation(Quat::euler(90, yaw, 0));  // looking straight down, top of the map ahead
}

}  // namespace plat
