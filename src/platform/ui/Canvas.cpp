/*
 * Derives the canvas's pixel scale and reference size from the current screen size on every call.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/input/Screen.h"
#include "platform/world/SceneObject.h"

namespace plat {

Vec2 Canvas::screenSize() const {
    if (screenSize_) return *screenSize_;
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
    Vec2 s = screenSize();
    // Keeps zero or negative sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || s.x <= 0 || s.y <= 0) return 1;
    float m = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
    float lw = std::log2(s.x / referenceResolution.x);
    float lh = std::log2(s.y / referenceResolution.y);
    // A 2560x720 screen with the 1280x720 reference gives lw = 1 and lh = 0; at match 0.5 the
    // factor is 2^0.5, about 1.414.
    return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::size() const { return screenSize() / scaleFactor(); }

bool Canvas::isRoot() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->object().get<Canvas>(); c && c->enabled()) return false;
    return true;
}

}  // namespace plat
