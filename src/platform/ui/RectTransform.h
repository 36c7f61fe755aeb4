#pragma once
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/world/Component.h"

namespace plat {

class Canvas;

// Layout of a UI object, beside its Transform. The parent rect is that of
// the nearest ancestor with a RectTransform (plain objects in between are
// looked through), or the whole canvas; so reparenting the object's
// Transform moves it under another rect.
//
// Inputs follow the usual UI convention, in reference pixels with y UP:
// anchors and pivot are fractions of the parent rect / own rect with (0, 0)
// bottom-left and (1, 1) top-right; anchoredPosition is the pivot's offset
// from the anchor point; sizeDelta is the size beyond the anchors' span (the
// size itself when both anchors coincide). Scale is the Transform's local
// scale (x, y), about the pivot, inherited by children. Rotation is ignored.
//
// Output rects (rect(), screenRect()) have their origin at the canvas's
// TOP-LEFT with y DOWN, like pointer positions and the renderer.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // Sets anchors and pivot together: "top-left", "top-centre", "top-right",
    // "middle-left", "centre", "middle-right", "bottom-left", "bottom-centre",
    // "bottom-right", "stretch" (fills the parent with sizeDelta 0), and
    // "top-stretch", "middle-stretch", "bottom-stretch" (full width),
    // "stretch-left", "stretch-centre", "stretch-right" (full height).
    // "center" is accepted for "centre". False (nothing changed) for an unknown name.
    bool setAnchorPreset(std::string_view name);
    static const std::vector<std::string_view>& anchorPresetNames();

    // Own size in reference pixels before scale (sizeDelta plus the anchors' span).
    Vec2 size() const;
    // Sets sizeDelta so size() becomes `s` under the current parent.
    void setSize(Vec2 s);
    Vec2 scale() const;
    void setScale(Vec2 s);

    // In the canvas's reference pixels, origin top-left, y down, scales applied.
    Rect rect() const;
    // In screen pixels (rect() × the canvas scale factor).
    Rect screenRect() const;
    bool containsScreenPoint(Vec2 p) const { return screenRect().contains(p); }

    // Nearest canvas on this object or above; nullptr when not on one.
    Canvas* canvas() const;
    // The rect this one is laid out in; nullptr when that is the canvas itself.
    RectTransform* parentRect() const;

    std::string typeName() const override { return "RectTransform"; }

private:
    struct Frame;
    Frame frame() const;
};

}  // namespace plat
