// Lines, trails and particles: camera-facing triangles in one unlit,
// blended draw per view.

#include <algorithm>
#include <cmath>

#include "app/window/SceneRenderer.h"
#include "app/window/SkyPalette.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/world/World.h"

namespace plat {
namespace {

using Verts = std::vector<float>;  // x y z r g b a per vertex

// Without a camera, as in the default view, every layer is drawn.
bool drawnBy(const Camera* camera, const Component& c) { return !camera || camera->drawsLayer(c.object().layer()); }

// A strip of quads along the points, turned to face the eye.
void ribbon(Verts& verts, Vec3 eye, const std::vector<Vec3>& pts, const std::vector<float>& widths,
            const std::vector<float>& alphas, Color c) {
    // Written as i + 1 so that an empty list doesn't wrap the unsigned size. widths and alphas
    // need one entry per point.
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        Vec3 a = pts[i], b = pts[i + 1];
        Vec3 dir = (b - a).normalized();
        // Perpendicular to both the segment and the direction from its middle to the eye, so the
        // quad shows its full width. Each segment works out its own side.
        Vec3 side = Vec3::cross(dir, (eye - (a + b) * 0.5f).normalized()).normalized();
        Vec3 sa = side * (widths[i] * 0.5f), sb = side * (widths[i + 1] * 0.5f);
        // Two triangles sharing the diagonal from a - sa to b + sb; al below follows the same
        // corner order, so the fade runs from a to b.
        Vec3 quad[6] = {a - sa, a + sa, b + sb, a - sa, b + sb, b - sb};
        float al[6] = {alphas[i], alphas[i], alphas[i + 1], alphas[i], alphas[i + 1], alphas[i + 1]};
        for (int k = 0; k < 6; ++k)
            verts.insert(verts.end(), {quad[k].x, quad[k].y, quad[k].z, c.r, c.g, c.b, c.a * al[k]});
    }
}

void addLines(Verts& verts, World& world, const Camera* camera, Vec3 eye) {
    for (LineRenderer* l : world.findAll<LineRenderer>()) {
        if (!l->enabled() || l->pointCount() < 2) continue;
        if (!drawnBy(camera, *l)) continue;
        // A copy, so moving the points to world space leaves the component's own list as it was.
        std::vector<Vec3> pts = l->points();
        if (!l->useWorldSpace)
            for (auto& p : pts) p = l->transform().transformPoint(p);
        ribbon(verts, eye, pts, std::vector<float>(pts.size(), l->width), std::vector<float>(pts.size(), 1.f),
               l->drawnColor());
    }
}

// Trails thin and fade out along their age.
void addTrails(Verts& verts, World& world, const Camera* camera, Vec3 eye) {
    double now = world.simTime();
    for (TrailRenderer* t : world.findAll<TrailRenderer>()) {
        if (!t->enabled() || t->points().size() < 2) continue;
        if (!drawnBy(camera, *t)) continue;
        std::vector<Vec3> pts;
        std::vector<float> w, a;
        for (auto& p : t->points()) {
            // With time = 4, a point born 3 seconds ago has age 0.75, which leaves a quarter of
            // the width and alpha. A time of 0 or less counts as fully aged, which avoids the
            // division and makes the trail invisible.
            float age = t->time > 0 ? static_cast<float>((now - p.born) / t->time) : 1.f;
            float k = std::clamp(1.f - age, 0.f, 1.f);
            pts.push_back(p.position);
            w.push_back(t->width * k);
            a.push_back(k);
        }
        ribbon(verts, eye, pts, w, a, t->drawnColor());
    }
}

// Particles: small camera-facing hexagons, fading and shrinking with age.
void addParticles(Verts& verts, World& world, const Camera* camera, Quat viewRotation) {
    // Taken from the view's rotation rather than the eye position, so all hexagons lie parallel to
    // the image plane and share these two axes.
    Vec3 right = viewRotation * Vec3{1, 0, 0}, up = viewRotation * Vec3{0, 1, 0};
    for (ParticleSystem* ps : world.findAll<ParticleSystem>()) {
        if (!ps->enabled()) continue;
        if (!drawnBy(camera, *ps)) continue;
        for (const auto& p : ps->particles()) {
            if (!p.alive) continue;
            float r = ps->sizeOf(p) * 0.5f;
            if (r <= 0) continue;
            Color c = ps->colorOf(p);
            // About one step of an 8-bit channel, too faint to be worth 18 vertices.
            if (c.a <= 0.004f) continue;
            Vec3 corner[6];
            for (int k = 0; k < 6; ++k) {
                float a = static_cast<float>(k) * 1.0471976f;  // 60 degrees
                corner[k] = p.position + right * (std::cos(a) * r) + up * (std::sin(a) * r);
            }
            // A fan of six triangles round the centre; the modulo joins the last corner back to
            // the first.
            for (int k = 0; k < 6; ++k)
                for (const Vec3& q : {p.position, corner[k], corner[(k + 1) % 6]})
                    verts.insert(verts.end(), {q.x, q.y, q.z, c.r, c.g, c.b, c.a});
        }
    }
}

}  // namespace

// Gathers all three kinds into one list for a single draw. They blend in the order added, lines,
// then trails, then particles, not by distance.
void SceneRenderer::drawLines(World& world, const View& v, RenderStats& stats) {
    Verts verts;
    addLines(verts, world, v.camera, v.position);
    addTrails(verts, world, v.camera, v.position);
    addParticles(verts, world, v.camera, v.rotation);
    if (!verts.empty()) flushLines(v, verts, stats);
}

// Expects seven floats per vertex, three vertices per triangle. drawMapMarks calls this too, with
// its own depth range and depth writes off, so depth state must stay untouched here. Leaves
// blending off and culling on.
void SceneRenderer::flushLines(const View& v, const std::vector<float>& verts, RenderStats& stats) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The winding of a ribbon depends on where the eye is, so culling could drop visible quads.
    glDisable(GL_CULL_FACE);
    unlit_.use();
    glUniformMatrix4fv(unlit_.uniform("uViewProj"), 1, GL_FALSE, v.viewProj.m);
    glUniform3fv(unlit_.uniform("uFog"), 1, sky::kHorizon);
    glUniform1f(unlit_.uniform("uFogDensity"), v.camera && v.camera->unlit ? 0.f : sky::kFogDensity);
    glUniform3f(unlit_.uniform("uCamPos"), v.position.x, v.position.y, v.position.z);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    // Replaces the whole store on each call, so views and map marks can use the one buffer in
    // turn, whatever their sizes.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size() / 7));
    ++stats.drawCalls;
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

}  // namespace plat
