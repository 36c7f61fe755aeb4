// Views and culling: a view per camera, and which items each view sees and
// at what level of detail.

#include <algorithm>
#include <cmath>

#include "app/window/PrimitiveMesh.h"
#include "app/window/SceneRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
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
    v.proj = Mat4::perspective(std::clamp(fov, 1.f, 179.f), aspect, n, f);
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
            if (inside) it.hidden = false;
            float pixels = c.z > r ? r / (c.z * ty) * static_cast<float>(v.h) * 0.5f : 1e9f;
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
