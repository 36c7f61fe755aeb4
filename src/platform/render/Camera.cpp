/*
 * Converts a camera's culling mask to and from layer names, and picks the main camera. Both
 * setters replace the whole mask through maskOf, and both getters list names through namedLayers,
 * which skips layers without a name.
 */
#include "platform/render/Camera.h"

#include "platform/core/Log.h"
#include "platform/physics/Layers.h"

#include "platform/world/World.h"

namespace plat {

namespace {
unsigned maskOf(const std::vector<std::string>& names) {
    unsigned bits = 0;
    for (const auto& n : names) {
        int l = Layers::nameToLayer(n);
        if (l < 0) {
            log("Camera: no layer named '" + n + "'");
            continue;
        }
        bits |= 1u << l;
    }
    return bits;
}

std::vector<std::string> namedLayers(unsigned mask, bool set) {
    std::vector<std::string> out;
    for (int l = 0; l < Layers::kCount; ++l) {
        std::string n = Layers::layerToName(l);
        if (!n.empty() && (((mask >> l) & 1u) != 0) == set) out.push_back(n);
    }
    return out;
}
}  // namespace

std::vector<std::string> Camera::drawnLayers() const { return namedLayers(static_cast<unsigned>(cullingMask), true); }

void Camera::setDrawnLayers(const std::vector<std::string>& names) { cullingMask = static_cast<int>(maskOf(names)); }

std::vector<std::string> Camera::hiddenLayers() const { return namedLayers(static_cast<unsigned>(cullingMask), false); }

// Inverting leaves unnamed layers drawn, whereas setDrawnLayers clears them. Hiding only layer 5
// gives ~0x20, or 0xFFFFFFDF; an empty list gives -1, which draws everything.
void Camera::setHiddenLayers(const std::vector<std::string>& names) { cullingMask = static_cast<int>(~maskOf(names)); }

Camera* Camera::main() {
    auto* w = World::currentOrNull();
    if (!w) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : w->findAll<Camera>()) {
        if (!c->enabled()) continue;
        if (c->object().compareTag("MainCamera")) return c;
        // Strict comparison keeps the earlier camera on equal depth; the loop continues because a
        // later tagged one still wins.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

}  // namespace plat
