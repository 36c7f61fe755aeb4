// Views and culling: a view per camera, and which items each view sees and
// at what level of detail.

#include <algorithm>
#include <cmath>

#include "app/window/PrimitiveMesh.h"
#include "app/window/SceneRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {

SceneRenderer::View SceneRenderer::makeView(const Camera* c, int width, int height) {
    View v{};
    v.camera = c;
    float fov = 60.f, n = 0.3f, f = 1000.f;
    Quat rot;
    if (c) {
        v.position = c->transform().position();
        rot = c->transform().rotation();
        fov = c->fieldOfView;
        n = std::max(0.01f, c->nearClip);
        f = std::max(n + 0.1f, c->farClip);
        Rect vp = c->viewport;
        v.x = static_cast<int>(std::lround(vp.x * static_cast<float>(width)));
        v.y = static_cast<int>(std::lround(vp.y * static_cast<float>(height)));
        v.w = static_cast<int>(std::lround(vp.width * static_cast<float>(width)));
        v.h = static_cast<int>(std::lround(vp.height * static_cast<float>(height)));
        if (const RectTransform* rt = c->viewportRect.tryGet()) {
            // A HUD element's rectangle (screen pixels, y down); hidden with the element.
            Rect r = rt->object().activeInHierarchy() ? rt->screenRect() : Rect{};
            v.x = static_cast<int>(std::lround(r.x));
            v.y = static_cast<int>(std::lround(static_cast<float>(height) - r.y - r.height));
            v.w = static_cast<int>(std::lround(r.width));
            v.h = static_cast<int>(std::lround(r.height));
        }
        v.ortho = c->orthographic;
        v.halfY = std::max(0.01f, c->orthographicSize);
    } else {
        v.position = {0, 6, -10};
        rot = Quat::lookRotation(Vec3{0, -6, 10}.normalized());
        v.w = width;
        v.h = height;
    }
    v.forward = rot * Vec3::forward();
    v.rotation = rot;
    v.view = Mat4::view(v.position, rot);
    float aspect = v.h > 0 ? static_cast<float>(v.w) / static_cast<float>(v.h) : 1.f;
    v.proj = v.ortho ? Mat4::ortho(-v.halfY * aspect, v.halfY * aspect, -v.halfY, v.halfY, n, f)
                     : Mat4::perspective(std::clamp(fov, 1.f, 179.f), aspect, n, f);
    v.tanHalfY = std::tan(std::clamp(fov, 1.f, 179.f) * 0.5f * 3.14159265f / 180.f);
    v.aspect = aspect;
    v.nearClip = n;
    v.farClip = f;
    v.viewProj = v.proj * v.view;
    return v;
}

void SceneRenderer::classify(const std::vector<View>& views) {
    // Below this many pixels of radius on screen the coarse mesh looks the
    // same; the software rasteriser pays per triangle.
    const float coarseBelow = Quality::detail().coarseBelow;
    // Distances from the last (top) view: opaque things near to far, so the
    // depth test rejects hidden pixels before they are shaded.
    Vec3 eye = views.empty() ? Vec3{} : views.back().position;
    for (Item& it : items_) {
        it.distance = (it.centre - eye).length();
        it.coarse = true;
        it.hidden = views.size() == 1;
        for (const View& v : views) {
            Vec3 c = v.view.transformPoint(it.centre);
            float r = it.radius;
            float tx = v.tanHalfY * v.aspect, ty = v.tanHalfY;
            bool inside = c.z > v.nearClip - r && c.z < v.farClip + r &&
                          std::abs(c.x) - c.z * tx <= r * std::sqrt(1 + tx * tx) &&
                          std::abs(c.y) - c.z * ty <= r * std::sqrt(1 + ty * ty);
            float pixels = c.z > r ? r / (c.z * ty) * static_cast<float>(v.h) * 0.5f : 1e9f;
            if (v.ortho) {  // a box: the same size at every depth
                inside = c.z > v.nearClip - r && c.z < v.farClip + r && std::abs(c.x) <= v.halfY * v.aspect + r &&
                         std::abs(c.y) <= v.halfY + r;
                pixels = r / v.halfY * static_cast<float>(v.h) * 0.5f;
            }
            if (inside) it.hidden = false;
            if (pixels >= coarseBelow) it.coarse = false;
        }
        if (it.shape == static_cast<int>(PrimitiveShape::Box) || it.shape == static_cast<int>(PrimitiveShape::Plane))
            it.coarse = false;  // one mesh only
    }
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.hidden != b.hidden) return !a.hidden;
        if (a.shape != b.shape) return a.shape < b.shape;
        if (a.coarse != b.coarse) return !a.coarse;
        if (a.layer != b.layer) return a.layer < b.layer;
        // Translucent things far to near, so they blend over what is behind them.
        return a.transparent ? a.distance > b.distance : a.distance < b.distance;
    });
}

}  // namespace plat
