/*
 * Computes UI rectangles on demand by recursing from an object up through its parent rects to the
 * canvas. Each level yields a frame: a rect around its own pivot plus the offset and scale into
 * canvas coordinates, y up. The public getters read that frame, and rect() alone flips it to a
 * top-left origin before screenRect() multiplies by the canvas scale. Nothing is cached, so
 * changes to anchors, scale, parents or screen size show on the next call, and each call walks the
 * ancestors again.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/world/SceneObject.h"

namespace plat {
namespace {
struct Preset {
    std::string_view name;
    Vec2 min, max, pivot;
};
// y up: 0 bottom, 1 top.
constexpr std::array kPresets = {
    Preset{"top-left", {0, 1}, {0, 1}, {0, 1}},
    Preset{"top-centre", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    Preset{"top-right", {1, 1}, {1, 1}, {1, 1}},
    Preset{"middle-left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    Preset{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    Preset{"middle-right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    Preset{"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    Preset{"bottom-centre", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    Preset{"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    Preset{"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    Preset{"top-stretch", {0, 1}, {1, 1}, {0.5f, 1}},
    Preset{"middle-stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    Preset{"bottom-stretch", {0, 0}, {1, 0}, {0.5f, 0}},
    Preset{"stretch-left", {0, 0}, {0, 1}, {0, 0.5f}},
    Preset{"stretch-centre", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
    Preset{"stretch-right", {1, 0}, {1, 1}, {1, 0.5f}},
};

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// The layout frame of a canvas that is not under any canvas.
constexpr Vec2 kLooseCanvas{1280, 720};
}  // namespace

// A laid-out rect: `inner` in the object's own coordinates (y up, origin at
// its pivot), and the map from those to canvas coordinates: canvas = origin + scale * p.
struct RectTransform::Frame {
    Rect inner;
    Vec2 origin;
    Vec2 scale{1, 1};
    const Canvas* root = nullptr;
};

// Built once, in table order. The views point at string literals, so they stay valid for the whole
// run.
const std::vector<std::string_view>& RectTransform::anchorPresetNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v;
        for (auto& p : kPresets) v.push_back(p.name);
        return v;
    }();
    return names;
}

bool RectTransform::setAnchorPreset(std::string_view name) {
    std::string n(name);
    // Ends because the replacement no longer contains the searched text; "top-center" becomes
    // "top-centre".
    for (auto pos = n.find("center"); pos != std::string::npos; pos = n.find("center")) n.replace(pos, 6, "centre");
    for (auto& p : kPresets) {
        if (p.name != n) continue;
        anchorMin = p.min;
        anchorMax = p.max;
        pivot = p.pivot;
        // Only the full stretch clears sizeDelta. The one-axis presets keep it, so "top-stretch"
        // with the default 100 x 100 under a 1280-wide parent is 1380 wide until sizeDelta.x is
        // set to 0.
        if (p.name == "stretch") sizeDelta = {};
        return true;
    }
    return false;
}

Vec2 RectTransform::scale() const {
    Vec3 s = transform().localScale();
    return {s.x, s.y};
}

void RectTransform::setScale(Vec2 s) {
    Vec3 old = transform().localScale();
    // Writes z back unchanged, since layout uses only x and y.
    transform().setLocalScale({s.x, s.y, old.z});
}

Canvas* RectTransform::canvas() const { return object().getInParent<Canvas>(); }

RectTransform* RectTransform::parentRect() const {
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        const SceneObject& o = t->object();
        // The canvas test comes before the rect test, so a root canvas that also has a
        // RectTransform still counts as the canvas itself. A nested canvas under an enabled one is
        // treated as an ordinary rect.
        if (auto* c = o.get<Canvas>(); c && c->isRoot()) return nullptr;
        if (auto* r = o.get<RectTransform>()) return r;
    }
    return nullptr;
}

RectTransform::Frame RectTransform::frame() const {
    // A root canvas fills the screen whatever its own fields say.
    if (auto* c = object().get<Canvas>(); c && c->isRoot()) {
        Vec2 s = c->size();
        // The local origin sits at the centre here: 1280x720 gives an inner rect from (-640, -360)
        // and an origin of (640, 360), which together still cover 0 to 1280 and 0 to 720.
        return {{-s.x * 0.5f, -s.y * 0.5f, s.x, s.y}, {s.x * 0.5f, s.y * 0.5f}, {1, 1}, c};
    }
    Frame parent;
    if (auto* p = parentRect()) {
        parent = p->frame();
    } else {
        const Canvas* c = canvas();
        Vec2 s = c ? c->size() : kLooseCanvas;
        // Laid out directly in the canvas: the parent frame starts at the bottom-left corner with
        // scale 1, so local and canvas coordinates coincide.
        parent = {{0, 0, s.x, s.y}, {0, 0}, {1, 1}, c};
    }
    const Rect& P = parent.inner;
    Vec2 aMin{P.x + anchorMin.x * P.width, P.y + anchorMin.y * P.height};
    Vec2 aMax{P.x + anchorMax.x * P.width, P.y + anchorMax.y * P.height};
    Vec2 span = aMax - aMin;
    Vec2 sz = span + sizeDelta;
    // Top-right anchors and pivot in a 1280x720 canvas, with anchoredPosition (-10, -20) and
    // sizeDelta (200, 50), give span 0, size 200 x 50 and the pivot at (1270, 700).
    Vec2 pivotPos = aMin + mul(span, pivot) + anchoredPosition;
    Frame f;
    f.inner = {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
    // The pivot's position is scaled by the parent only. The object's own scale enters in the next
    // step, which is why it grows about its pivot and passes on to its children.
    f.origin = parent.origin + mul(parent.scale, pivotPos);
    f.scale = mul(parent.scale, scale());
    f.root = parent.root;
    return f;
}

Vec2 RectTransform::size() const {
    Rect r = frame().inner;
    return {r.width, r.height};
}

// Size is the anchors' span plus sizeDelta, so adding the difference is enough: with a span of
// 1280 and sizeDelta 0, asking for 1000 stores -280.
void RectTransform::setSize(Vec2 s) { sizeDelta = sizeDelta + (s - size()); }

Rect RectTransform::rect() const {
    Frame f = frame();
    float x0 = f.origin.x + f.scale.x * f.inner.x;
    float x1 = f.origin.x + f.scale.x * (f.inner.x + f.inner.width);
    float y0 = f.origin.y + f.scale.y * f.inner.y;
    float y1 = f.origin.y + f.scale.y * (f.inner.y + f.inner.height);
    // Ordering the edges keeps width and height non-negative for the flip below.
    if (x1 < x0) std::swap(x0, x1);  // negative scale mirrors
    if (y1 < y0) std::swap(y0, y1);
    float h = f.root ? f.root->size().y : kLooseCanvas.y;
    // With y now down, the upper edge y1 becomes the top. The top-right example above spans x 1070
    // to 1270 and y 650 to 700, giving {1070, 20, 200, 50}.
    return {x0, h - y1, x1 - x0, y1 - y0};
}

Rect RectTransform::screenRect() const {
    Rect r = rect();
    const Canvas* c = frame().root;
    float k = c ? c->scaleFactor() : 1.f;
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

}  // namespace plat
