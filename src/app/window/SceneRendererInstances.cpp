// Instancing: every mesh renderer becomes one instance of its primitive;
// runs of the same primitive draw in one call.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "app/window/PrimitiveMesh.h"
#include "app/window/SceneRenderer.h"
#include "platform/render/Camera.h"
#include "platform/world/World.h"

namespace plat {
namespace {

// Turns the enabled mesh renderers into a flat array of 29-float records and draws neighbouring
// records that share a mesh together. The meshes and the instance buffer must exist before
// anything is uploaded or drawn. Once gather has filled items_ and classify has sorted them,
// uploadInstances copies them in that order, with the shadow casters behind. An index into items_
// is then also an index into the buffer, which drawRuns relies on, so items_ must not be reordered
// between upload and draw.
constexpr GLsizei kInstanceStride = sizeof(float) * 29;

// Points attributes 2 to 9 of the bound vertex array at record first of the bound array buffer.
// The start goes into the pointers because GL 3.3 has no base-instance draw. The offsets must
// match Instance: model at byte 0, normal at 64, color at 100, 116 bytes in all. With first = 10
// the base is 1160 and the colour starts at 1260.
void setInstanceAttribs(std::size_t first) {
    auto base = static_cast<std::uintptr_t>(first * kInstanceStride);
    for (int i = 0; i < 4; ++i)
        glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              reinterpret_cast<void*>(base + static_cast<std::uintptr_t>(i * 16)));
    for (int i = 0; i < 3; ++i)
        glVertexAttribPointer(6 + i, 3, GL_FLOAT, GL_FALSE, kInstanceStride,
                              reinterpret_cast<void*>(base + 64 + static_cast<std::uintptr_t>(i * 12)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kInstanceStride, reinterpret_cast<void*>(base + 100));
}

}  // namespace

void SceneRenderer::buildShapeMeshes() {
    glGenBuffers(1, &instanceVbo_);
    // Passes 0 to 5 build the full meshes, 6 to 11 the coarse ones: k = 8 is the coarse mesh of
    // shape 2.
    for (int k = 0; k < 12; ++k) {
        int s = k % 6;
        bool coarse = k >= 6;
        PrimitiveMesh m = PrimitiveMesh::build(static_cast<PrimitiveShape>(s), coarse);
        ShapeMesh& sm = (coarse ? shadowShapes_ : shapes_)[static_cast<std::size_t>(s)];
        glGenVertexArrays(1, &sm.vao);
        glGenBuffers(1, &sm.vbo);
        glGenBuffers(1, &sm.ebo);
        glBindVertexArray(sm.vao);
        glBindBuffer(GL_ARRAY_BUFFER, sm.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(float)), m.vertices.data(),
                     GL_STATIC_DRAW);
        // The vertex array records this binding, so it must already be bound here.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sm.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * 4), m.indices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        for (int a = 2; a <= 9; ++a) {
            glEnableVertexAttribArray(static_cast<GLuint>(a));
            glVertexAttribDivisor(static_cast<GLuint>(a), 1);
        }
        setInstanceAttribs(0);
        sm.indexCount = static_cast<GLsizei>(m.indices.size());
    }
    glBindVertexArray(0);
}

void SceneRenderer::gather(World& world) {
    items_.clear();
    for (MeshRenderer* r : world.findAll<MeshRenderer>()) {
        if (!r->enabled()) continue;
        Transform& t = r->transform();
        Item it{};
        it.shape = static_cast<int>(r->shape);
        it.layer = r->object().layer();
        Color c = r->drawnColor();
        it.transparent = c.a < 0.999f;
        Vec3 s = t.lossyScale();
        Quat q = t.rotation();
        Mat4 m = Mat4::trs(t.position(), q, s);
        std::copy(m.m, m.m + 16, it.inst.model);
        // Rotation times inverse scale keeps normals perpendicular under uneven scaling: a scale
        // of (2, 1, 1) halves the first column. A scale near zero gives 1e6 instead of a division
        // by zero.
        auto inv = [](float v) { return std::abs(v) < 1e-6f ? 1e6f : 1.f / v; };
        Vec3 cols[3] = {q * Vec3{inv(s.x), 0, 0}, q * Vec3{0, inv(s.y), 0}, q * Vec3{0, 0, inv(s.z)}};
        for (int i = 0; i < 3; ++i) {
            it.inst.normal[i * 3] = cols[i].x;
            it.inst.normal[i * 3 + 1] = cols[i].y;
            it.inst.normal[i * 3 + 2] = cols[i].z;
        }
        it.inst.color[0] = c.r;
        it.inst.color[1] = c.g;
        it.inst.color[2] = c.b;
        it.inst.color[3] = c.a;
        it.caster = r->castShadows && !it.transparent;
        // Half-extents of the unit shapes: box, sphere 0.5; cylinder, capsule 0.5 × 1 × 0.5; plane 5 × 0 × 5; cone 0.5.
        static constexpr float kHalf[6][3] = {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 1, 0.5f},
                                              {0.5f, 1, 0.5f},    {5, 0, 5},          {0.5f, 0.5f, 0.5f}};
        const float* hf = kHalf[it.shape];
        it.centre = t.position();
        // Half the diagonal of the scaled box, so it holds for any rotation: a box scaled by 2
        // gives the length of (1, 1, 1), about 1.73.
        it.radius = Vec3{hf[0] * s.x, hf[1] * s.y, hf[2] * s.z}.length();
        items_.push_back(it);
    }
}

// Reads shadowsOn_, lightView_ and shadowRadius_, so the shadow box must be placed first. Casters
// are copied again, grouped by shape, so that each shape's shadows are one contiguous range; a
// shape without casters gets a count of 0.
void SceneRenderer::uploadInstances() {
    uploaded_.clear();
    for (auto& it : items_) uploaded_.push_back(it.inst);
    casterStart_ = uploaded_.size();
    for (int s = 0; s < 6; ++s) {
        std::size_t first = uploaded_.size();
        for (auto& it : items_) {
            if (it.shape != s || !it.caster || !shadowsOn_) continue;
            // Outside the sun's box across its beam: casts nowhere we look.
            Vec3 l = lightView_.transformPoint(it.centre);
            if (std::abs(l.x) > shadowRadius_ + it.radius || std::abs(l.y) > shadowRadius_ + it.radius) continue;
            uploaded_.push_back(it.inst);
        }
        casterRanges_[static_cast<std::size_t>(s)] = {first, uploaded_.size() - first};
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    std::size_t bytes = uploaded_.size() * sizeof(Instance);
    // Reserves twice the need, so a slowly growing scene seldom reallocates: 100 records take
    // 11600 bytes and reserve 23200. The buffer keeps its name, so the vertex arrays still refer
    // to it.
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max<std::size_t>(bytes * 2, 64 * sizeof(Instance));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), uploaded_.data());
}

void SceneRenderer::drawRange(int shape, std::size_t first, std::size_t count, RenderStats& stats, bool coarse) {
    if (!count) return;
    const ShapeMesh& sm = (coarse ? shadowShapes_ : shapes_)[static_cast<std::size_t>(shape)];
    glBindVertexArray(sm.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    setInstanceAttribs(first);
    glDrawElementsInstanced(GL_TRIANGLES, sm.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    ++stats.drawCalls;
}

void SceneRenderer::drawRuns(const View& v, bool transparent, RenderStats& stats) {
    auto drawn = [&](int layer) { return !v.camera || v.camera->drawsLayer(layer); };
    std::size_t i = 0;
    while (i < items_.size()) {
        const Item& it = items_[i];
        std::size_t j = i;
        // Compares whether the layers are drawn, not the layers themselves, so layers 0 and 1
        // share a call when the camera draws both. The first item matches itself, so j ends past i
        // and the outer loop advances.
        while (j < items_.size() && items_[j].shape == it.shape && items_[j].transparent == it.transparent &&
               items_[j].hidden == it.hidden && items_[j].coarse == it.coarse &&
               drawn(items_[j].layer) == drawn(it.layer))
            ++j;
        if (drawn(it.layer) && it.transparent == transparent && !it.hidden) {
            drawRange(it.shape, i, j - i, stats, it.coarse);
            stats.objects += static_cast<int>(j - i);
        }
        i = j;
    }
}

}  // namespace plat
