#include "platform/render/Camera.h"

#include "platform/world/World.h"

namespace plat {

Camera* Camera::main() {
    auto* w = World::currentOrNull();
    if (!w) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : w->findAll<Camera>()) {
        if (!c->enabled()) continue;
        if (c->object().compareTag("MainCamera")) return c;
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

}  // namespace plat
