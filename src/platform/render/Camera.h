#pragma once
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Behaviour.h"

namespace plat {

// A view into the world from its object's pose, looking along forward (+z).
class Camera : public Behaviour {
public:
    enum class Clear { Sky, SolidColor, DepthOnly };

    float fieldOfView = 60.f;  // vertical, degrees
    float nearClip = 0.3f;     // metres
    float farClip = 1000.f;    // metres
    Clear clear = Clear::Sky;
    Color clearColor{0.529f, 0.710f, 0.878f, 1.f};  // the sky's horizon
    // Bit n set: objects on layer n are drawn. -1 draws every layer.
    int cullingMask = -1;
    // Part of the window drawn into, in 0..1 of its width and height (origin bottom left).
    Rect viewport{0, 0, 1, 1};
    // When set, the camera draws into this HUD element's rectangle instead of
    // `viewport`, and not at all while the element is hidden.
    Ref<RectTransform> viewportRect;
    // Higher depth draws later (on top).
    float depth = 0.f;

    // A box view instead of a perspective one: orthographicSize metres from
    // the centre to the top edge (top-down maps, the radar).
    bool orthographic = false;
    float orthographicSize = 5.f;
    // Only the disc inscribed in the viewport is drawn, ringed by rimColor
    // rimWidth pixels wide (at 720 lines; scaled with the window): a round
    // inset over the main view.
    bool round = false;
    Color rimColor{1, 1, 1, 0.85f};
    float rimWidth = 3.f;
    // Colours as they are, without sun, shade or fog: map views read by colour.
    bool unlit = false;

    // The culling mask by layer names: draw only these, or all but these.
    // Unknown names add nothing and are logged.
    std::vector<std::string> drawnLayers() const;
    void setDrawnLayers(const std::vector<std::string>& names);
    std::vector<std::string> hiddenLayers() const;
    void setHiddenLayers(const std::vector<std::string>& names);

    bool drawsLayer(int layer) const noexcept {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u);
    }

    // The enabled, active camera tagged "MainCamera" (first made wins), else
    // the enabled, active camera of highest depth; null when there is none.
    static Camera* main();

    std::string typeName() const override { return "Camera"; }
};

}  // namespace plat
