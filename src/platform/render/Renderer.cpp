/*
 * Picks which material a renderer uses: its private copy wins over the shared one, and assigning a
 * shared material drops the private copy along with its edits.
 */
#include "platform/render/Renderer.h"

namespace plat {

Material& Renderer::material() {
    if (!own_) own_ = shared_ ? std::make_unique<Material>(*shared_) : std::make_unique<Material>();
    return *own_;
}

Material& Renderer::sharedMaterial() {
    // Once a private copy exists, edits made here reach no other renderer.
    if (own_) return *own_;
    if (!shared_) shared_ = std::make_shared<Material>();
    return *shared_;
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    own_.reset();
    shared_ = std::move(m);
}

Color Renderer::drawnColor() const {
    const Material* m = drawnMaterial();
    if (!m) return color;
    return {color.r * m->color.r, color.g * m->color.g, color.b * m->color.b, color.a * m->color.a};
}

}  // namespace plat
