#pragma once
#include <optional>

#include "platform/math/Vec2.h"
#include "platform/world/Behaviour.h"

namespace plat {

// Root of a UI tree. Layout works in reference pixels: the canvas is
// referenceResolution scaled to the screen by one factor, blended in log
// space between matching the width (matchWidthOrHeight 0) and the height (1),
// so a wider screen gets a wider canvas, not stretched widgets.
// Root canvases draw and take the pointer in sortOrder (higher on top; equal
// orders by creation). A canvas nested under another is part of that one's
// order. A disabled canvas hides its tree and takes no pointer input.
class Canvas : public Behaviour {
public:
    enum class RenderMode { Overlay, CameraSpace };

    RenderMode renderMode = RenderMode::Overlay;
    int sortOrder = 0;
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;

    // Screen pixels; follows Screen::width()/height() unless set.
    Vec2 screenSize() const;
    void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    void followScreen() { screenSize_.reset(); }

    // Screen pixels per reference pixel.
    float scaleFactor() const;
    // The canvas in reference pixels (1280×720 at the reference screen size).
    Vec2 size() const;
    // No enabled canvas above it.
    bool isRoot() const;

    std::string typeName() const override { return "Canvas"; }

private:
    std::optional<Vec2> screenSize_;
};

}  // namespace plat
