#include "app/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "app/window/PrimitiveMesh.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Quality.h"
#include "platform/render/TrailRenderer.h"
#include "platform/terrain/Terrain.h"
#include "platform/world/World.h"

namespace plat {
namespace {

// Sky and ambient (LOOK.md): horizon #87B5E0, zenith #3B6EA8; ground bounce a warm earth.
constexpr float kHorizon[3] = {0x87 / 255.f, 0xB5 / 255.f, 0xE0 / 255.f};
constexpr float kZenith[3] = {0x3B / 255.f, 0x6E / 255.f, 0xA8 / 255.f};
constexpr float kGroundBounce[3] = {0.42f, 0.36f, 0.30f};
constexpr float kFogDensity = 0.0045f;  // per metre: ~35 % at 150 m

const char* kLitVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
layout(location = 6) in vec3 iN0;
layout(location = 7) in vec3 iN1;
layout(location = 8) in vec3 iN2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vLight;
void main() {
    vec4 w = mat4(iM0, iM1, iM2, iM3) * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(iN0, iN1, iN2) * aNormal;
    vColor = iColor * aColor;
    vLight = uLightViewProj * w;
    gl_Position = uViewProj * w;
}
)";

const char* kLitFs = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vLight;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uFog;
uniform float uFogDensity;
uniform vec3 uCamPos;
uniform sampler2DShadow uShadow;
uniform float uShadowOn;
uniform float uShadowTexel;
out vec4 fragColor;
float shadow(vec3 n) {
    if (uShadowOn < 0.5) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = 0.0015 + 0.002 * (1.0 - abs(dot(n, uLightDir)));
    // One lookup: linear filtering of a depth-compare texture already blends
    // the 2×2 nearest results, which softens the edge enough at this size.
    return texture(uShadow, vec3(p.xy, p.z - bias));
}
void main() {
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, -uLightDir), 0.0);
    float lit = sun > 0.0 ? shadow(n) : 1.0;
    // Mostly white ambient with a hint of sky above and earth below, so the
    // palette's colours read true in the shade.
    vec3 ambient = mix(vec3(1.0), mix(uGround, uSky, n.y * 0.5 + 0.5), 0.35);
    vec3 c = vColor.rgb * (ambient * 0.5 + uLightColor * sun * lit * 0.7);
    float d = length(vWorld - uCamPos) * uFogDensity;
    c = mix(c, uFog, 1.0 - exp(-d * d));
    fragColor = vec4(c, vColor.a);
}
)";

const char* kDepthVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * mat4(iM0, iM1, iM2, iM3) * vec4(aPos, 1.0); }
)";

const char* kDepthFs = R"(#version 330 core
void main() {}
)";

const char* kSkyVs = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: drawn only where nothing else is
}
)";

const char* kSkyFs = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uLightDir;
out vec4 fragColor;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCamPos);
    float up = dir.y;
    vec3 c = mix(uHorizon, uZenith, smoothstep(-0.02, 0.75, up));
    float sun = max(dot(dir, -uLightDir), 0.0);
    c += vec3(1.0, 0.95, 0.8) * (pow(sun, 600.0) * 0.8 + pow(sun, 12.0) * 0.12);
    fragColor = vec4(c, 1.0);
}
)";

const char* kUnlitVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
out vec3 vWorld;
void main() { vColor = aColor; vWorld = aPos; gl_Position = uViewProj * vec4(aPos, 1.0); }
)";

const char* kUnlitFs = R"(#version 330 core
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uFog;
uniform float uFogDensity;
uniform vec3 uCamPos;
out vec4 fragColor;
void main() {
    float d = length(vWorld - uCamPos) * uFogDensity;
    fragColor = vec4(mix(vColor.rgb, uFog, 1.0 - exp(-d * d)), vColor.a);
}
)";

constexpr GLsizei kInstanceStride = sizeof(float) * 29;
constexpr GLint kShadowUnit = 1;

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

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
    for (auto* set : {&shapes_, &shadowShapes_})
        for (auto& s : *set) {
            if (s.vao) glDeleteVertexArrays(1, &s.vao);
            if (s.vbo) glDeleteBuffers(1, &s.vbo);
            if (s.ebo) glDeleteBuffers(1, &s.ebo);
        }
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    if (lineVao_) glDeleteVertexArrays(1, &lineVao_);
    if (lineVbo_) glDeleteBuffers(1, &lineVbo_);
    if (shadowTex_) glDeleteTextures(1, &shadowTex_);
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
}

bool SceneRenderer::init() {
    if (!lit_.build("lit", kLitVs, kLitFs) || !depth_.build("depth", kDepthVs, kDepthFs) ||
        !sky_.build("sky", kSkyVs, kSkyFs) || !unlit_.build("unlit", kUnlitVs, kUnlitFs))
        return false;
    glGenBuffers(1, &instanceVbo_);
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
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineVbo_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 28, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 28, reinterpret_cast<void*>(12));
    glBindVertexArray(0);
    return true;
}

TerrainMesh& SceneRenderer::terrain(const void* key) {
    auto& t = terrains_[key];
    if (!t) t = std::make_unique<TerrainMesh>();
    return *t;
}

void SceneRenderer::forgetTerrain(const void* key) { terrains_.erase(key); }

void SceneRenderer::syncTerrains(World& world) {
    for (auto& [t, live] : liveTerrains_) live->seen = false;
    for (Terrain* t : world.findAll<Terrain>()) {
        if (!t->data) continue;
        auto& slot = liveTerrains_[t];
        if (!slot) slot = std::make_unique<LiveTerrain>();
        LiveTerrain& lt = *slot;
        lt.seen = true;
        lt.layer = t->object().layer();
        const TerrainData& d = *t->data;
        const int n = d.resolution();
        const auto count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
        Vec3 origin = t->position();
        bool rebuild = lt.data != t->data || lt.heights.size() != count || !(lt.size == d.size()) ||
                       !(lt.origin == origin);
        if (rebuild) {
            lt.data = t->data;
            lt.size = d.size();
            lt.origin = origin;
            lt.version = d.version();
            lt.heights.assign(d.samples(), d.samples() + count);
            lt.mesh.setHeights(n, lt.size, origin, lt.heights);
            terrainRows_ += n;
            continue;
        }
        if (lt.version == d.version()) continue;
        lt.version = d.version();
        // The data tells that it changed, not where: compare with what was
        // uploaded and patch the box around the changed samples.
        int x0 = n, x1 = -1, z0 = n, z1 = -1;
        const float* now = d.samples();
        for (int z = 0; z < n; ++z) {
            const float* a = now + static_cast<std::size_t>(z) * static_cast<std::size_t>(n);
            float* b = lt.heights.data() + static_cast<std::size_t>(z) * static_cast<std::size_t>(n);
            if (std::equal(a, a + n, b)) continue;
            z0 = std::min(z0, z);
            z1 = std::max(z1, z);
            for (int x = 0; x < n; ++x)
                if (a[x] != b[x]) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                }
            std::copy(a, a + n, b);
        }
        if (z1 < 0) continue;
        lt.mesh.updateRegion(x0, z0, x1 - x0 + 1, z1 - z0 + 1, lt.heights);
        terrainRows_ += std::min(n, z1 + 2) - std::max(0, z0 - 1);  // the edit and a ring for the normals
    }
    std::erase_if(liveTerrains_, [](const auto& e) { return !e.second->seen; });
}

void SceneRenderer::drawTerrains(const View& v, RenderStats& stats) {
    if (terrains_.empty() && liveTerrains_.empty()) return;
    // One instance of identity, from constant attributes (the terrain's own
    // vertex array leaves the instance attributes off).
    auto draw = [&](const TerrainMesh& mesh) {
        if (mesh.empty()) return;
        const float cols[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        for (int i = 0; i < 4; ++i) glVertexAttrib4fv(static_cast<GLuint>(2 + i), cols[i]);
        glVertexAttrib3f(6, 1, 0, 0);
        glVertexAttrib3f(7, 0, 1, 0);
        glVertexAttrib3f(8, 0, 0, 1);
        glVertexAttrib4f(9, 1, 1, 1, 1);
        mesh.draw();
        ++stats.drawCalls;
    };
    for (auto& [key, mesh] : terrains_) draw(*mesh);
    for (auto& [t, lt] : liveTerrains_)
        if (!v.camera || v.camera->drawsLayer(lt->layer)) draw(lt->mesh);
    glVertexAttrib4f(10, 1, 1, 1, 1);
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
        it.radius = Vec3{hf[0] * s.x, hf[1] * s.y, hf[2] * s.z}.length();
        items_.push_back(it);
    }

    lightDir_ = Vec3{0.45f, -0.8f, 0.4f}.normalized();
    lightColor_ = {1, 0.96f, 0.88f, 1};
    lightShadows_ = true;
    for (Light* l : world.findAll<Light>()) {
        if (!l->enabled()) continue;
        lightDir_ = l->transform().forward().normalized();
        lightColor_ = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1};
        lightShadows_ = l->castShadows;
        break;
    }
}

void SceneRenderer::classify(const std::vector<View>& views) {
    // Below this many pixels of radius on screen the coarse mesh looks the
    // same; the software rasteriser pays per triangle.
    const float coarseBelow = Quality::level() >= 3 ? 12.f : 24.f;
    for (Item& it : items_) {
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
        return a.layer < b.layer;
    });
}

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

void SceneRenderer::setShadowSize(int size) {
    if (size == shadowSize_) return;
    shadowSize_ = size;
    if (!shadowTex_) {
        glGenTextures(1, &shadowTex_);
        glGenFramebuffers(1, &shadowFbo_);
    }
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log("window: shadow map unavailable, drawing without shadows");
        shadowSize_ = -1;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool SceneRenderer::placeShadowBox(const View& main) {
    int q = Quality::level();
    shadowsOn_ = false;
    if (q == 0 || !lightShadows_) return false;
    setShadowSize(q >= 3 ? 2048 : 1024);
    if (shadowSize_ <= 0) return false;
    Vec3 dir = lightDir_;
    // A box around what the main camera mostly sees, aligned to the sun.
    const float radius = q >= 3 ? 45.f : 35.f;
    Vec3 focus = main.position + main.forward * (radius * 0.6f);
    Vec3 up = std::abs(dir.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    Quat rot = Quat::lookRotation(dir, up);
    // Snap the focus to whole shadow texels so edges do not crawl as the camera moves.
    float texel = 2.f * radius / static_cast<float>(shadowSize_);
    Quat inv = rot.inverse();
    Vec3 f = inv * focus;
    f.x = std::floor(f.x / texel) * texel;
    f.y = std::floor(f.y / texel) * texel;
    focus = rot * f;
    lightView_ = Mat4::view(focus - dir * 150.f, rot);
    lightViewProj_ = Mat4::ortho(-radius, radius, -radius, radius, 1.f, 300.f) * lightView_;
    shadowRadius_ = radius;
    shadowsOn_ = true;
    return true;
}

void SceneRenderer::shadowPass(RenderStats& stats) {
    if (!shadowsOn_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    // Only faces towards the sun: half the triangles, which is what the
    // software rasteriser pays for (a plane faces up, so it still casts).
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    depth_.use();
    glUniformMatrix4fv(depth_.uniform("uLightViewProj"), 1, GL_FALSE, lightViewProj_.m);
    for (int s = 0; s < 6; ++s) {
        auto [first, count] = casterRanges_[static_cast<std::size_t>(s)];
        drawRange(s, first, count, stats, /*coarse=*/true);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderStats SceneRenderer::draw(World& world, int width, int height) {
    RenderStats stats;
    if (!lit_.id() || width <= 0 || height <= 0) return stats;
    gather(world);
    syncTerrains(world);

    std::vector<Camera*> cams;
    for (Camera* c : world.findAll<Camera>())
        if (c->enabled()) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    auto makeView = [&](const Camera* c) {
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
    };

    std::vector<View> views;
    for (Camera* c : cams) views.push_back(makeView(c));
    if (views.empty()) views.push_back(makeView(nullptr));

    // The shadow box follows the main camera (else the first drawn one).
    Camera* mainCam = Camera::main();
    const View* mainView = &views.back();
    for (auto& v : views)
        if (v.camera == mainCam) mainView = &v;
    classify(views);
    placeShadowBox(*mainView);
    uploadInstances();
    shadowPass(stats);

    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kHorizon[0], kHorizon[1], kHorizon[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (auto& v : views) {
        cameraPass(world, v, stats);
        ++stats.cameras;
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glBindVertexArray(0);
    return stats;
}

void SceneRenderer::cameraPass(World& world, const View& v, RenderStats& stats) {
    if (v.w <= 0 || v.h <= 0) return;
    lastViewProj_ = v.viewProj;
    glViewport(v.x, v.y, v.w, v.h);
    glScissor(v.x, v.y, v.w, v.h);
    glEnable(GL_SCISSOR_TEST);
    Camera::Clear clear = v.camera ? v.camera->clear : Camera::Clear::Sky;
    Color cc = v.camera ? v.camera->clearColor : Color{kHorizon[0], kHorizon[1], kHorizon[2], 1};
    glDepthMask(GL_TRUE);
    if (clear == Camera::Clear::SolidColor) {
        glClearColor(cc.r, cc.g, cc.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const float* fog = kHorizon;
    float fogSolid[3] = {cc.r, cc.g, cc.b};
    if (clear == Camera::Clear::SolidColor) fog = fogSolid;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    lit_.use();
    glUniformMatrix4fv(lit_.uniform("uViewProj"), 1, GL_FALSE, v.viewProj.m);
    glUniformMatrix4fv(lit_.uniform("uLightViewProj"), 1, GL_FALSE, lightViewProj_.m);
    glUniform3f(lit_.uniform("uLightDir"), lightDir_.x, lightDir_.y, lightDir_.z);
    glUniform3f(lit_.uniform("uLightColor"), lightColor_.r, lightColor_.g, lightColor_.b);
    glUniform3fv(lit_.uniform("uSky"), 1, kHorizon);
    glUniform3fv(lit_.uniform("uGround"), 1, kGroundBounce);
    glUniform3fv(lit_.uniform("uFog"), 1, fog);
    glUniform1f(lit_.uniform("uFogDensity"), kFogDensity);
    glUniform3f(lit_.uniform("uCamPos"), v.position.x, v.position.y, v.position.z);
    glUniform1f(lit_.uniform("uShadowOn"), shadowsOn_ ? 1.f : 0.f);
    glUniform1f(lit_.uniform("uShadowTexel"), shadowSize_ > 0 ? 1.f / static_cast<float>(shadowSize_) : 0.f);
    // The shadow map on a unit of its own: unit 0 belongs to the UI's
    // pictures and font, which bind there between frames.
    glUniform1i(lit_.uniform("uShadow"), kShadowUnit);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glActiveTexture(GL_TEXTURE0);
    glVertexAttrib4f(10, 1, 1, 1, 1);  // primitives have no vertex colour

    // Runs of (shape, transparency) whose layers this camera draws.
    auto drawRuns = [&](bool transparent) {
        std::size_t i = 0;
        while (i < items_.size()) {
            const Item& it = items_[i];
            std::size_t j = i;
            bool drawn = (!v.camera || v.camera->drawsLayer(it.layer)) && it.transparent == transparent && !it.hidden;
            while (j < items_.size() && items_[j].shape == it.shape && items_[j].transparent == it.transparent &&
                   items_[j].hidden == it.hidden && items_[j].coarse == it.coarse &&
                   (!v.camera || v.camera->drawsLayer(items_[j].layer)) ==
                       (!v.camera || v.camera->drawsLayer(it.layer)))
                ++j;
            if (drawn) {
                drawRange(it.shape, i, j - i, stats, it.coarse);
                stats.objects += static_cast<int>(j - i);
            }
            i = j;
        }
    };
    drawRuns(false);

    drawTerrains(v, stats);

    // The sky after the opaque things, only on the pixels they left (it is
    // the costliest shader per pixel, and most of a level's view is ground).
    if (clear == Camera::Clear::Sky) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        sky_.use();
        Mat4 inv = v.viewProj.inverse();
        glUniformMatrix4fv(sky_.uniform("uInvViewProj"), 1, GL_FALSE, inv.m);
        glUniform3f(sky_.uniform("uCamPos"), v.position.x, v.position.y, v.position.z);
        glUniform3fv(sky_.uniform("uHorizon"), 1, kHorizon);
        glUniform3fv(sky_.uniform("uZenith"), 1, kZenith);
        glUniform3f(sky_.uniform("uLightDir"), lightDir_.x, lightDir_.y, lightDir_.z);
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
    }

    drawLines(world, v, stats);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    lit_.use();
    drawRuns(true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::drawLines(World& world, const View& v, RenderStats& stats) {
    std::vector<float> verts;
    auto ribbon = [&](const std::vector<Vec3>& pts, const std::vector<float>& widths, const std::vector<float>& alphas,
                      Color c) {
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            Vec3 a = pts[i], b = pts[i + 1];
            Vec3 dir = (b - a).normalized();
            Vec3 side = Vec3::cross(dir, (v.position - (a + b) * 0.5f).normalized()).normalized();
            Vec3 sa = side * (widths[i] * 0.5f), sb = side * (widths[i + 1] * 0.5f);
            Vec3 quad[6] = {a - sa, a + sa, b + sb, a - sa, b + sb, b - sb};
            float al[6] = {alphas[i], alphas[i], alphas[i + 1], alphas[i], alphas[i + 1], alphas[i + 1]};
            for (int k = 0; k < 6; ++k)
                verts.insert(verts.end(), {quad[k].x, quad[k].y, quad[k].z, c.r, c.g, c.b, c.a * al[k]});
        }
    };
    for (LineRenderer* l : world.findAll<LineRenderer>()) {
        if (!l->enabled() || l->pointCount() < 2) continue;
        if (v.camera && !v.camera->drawsLayer(l->object().layer())) continue;
        std::vector<Vec3> pts = l->points();
        if (!l->useWorldSpace)
            for (auto& p : pts) p = l->transform().transformPoint(p);
        ribbon(pts, std::vector<float>(pts.size(), l->width), std::vector<float>(pts.size(), 1.f), l->drawnColor());
    }
    double now = world.simTime();
    for (TrailRenderer* t : world.findAll<TrailRenderer>()) {
        if (!t->enabled() || t->points().size() < 2) continue;
        if (v.camera && !v.camera->drawsLayer(t->object().layer())) continue;
        std::vector<Vec3> pts;
        std::vector<float> w, a;
        for (auto& p : t->points()) {
            float age = t->time > 0 ? static_cast<float>((now - p.born) / t->time) : 1.f;
            float k = std::clamp(1.f - age, 0.f, 1.f);
            pts.push_back(p.position);
            w.push_back(t->width * k);
            a.push_back(k);
        }
        ribbon(pts, w, a, t->drawnColor());
    }
    // Particles: small camera-facing hexagons, fading and shrinking with age.
    Vec3 right = v.rotation * Vec3{1, 0, 0}, up = v.rotation * Vec3{0, 1, 0};
    for (ParticleSystem* ps : world.findAll<ParticleSystem>()) {
        if (!ps->enabled()) continue;
        if (v.camera && !v.camera->drawsLayer(ps->object().layer())) continue;
        for (const auto& p : ps->particles()) {
            if (!p.alive) continue;
            float r = ps->sizeOf(p) * 0.5f;
            if (r <= 0) continue;
            Color c = ps->colorOf(p);
            if (c.a <= 0.004f) continue;
            Vec3 corner[6];
            for (int k = 0; k < 6; ++k) {
                float a = static_cast<float>(k) * 1.0471976f;  // 60 degrees
                corner[k] = p.position + right * (std::cos(a) * r) + up * (std::sin(a) * r);
            }
            for (int k = 0; k < 6; ++k)
                for (const Vec3& q : {p.position, corner[k], corner[(k + 1) % 6]})
                    verts.insert(verts.end(), {q.x, q.y, q.z, c.r, c.g, c.b, c.a});
        }
    }
    if (verts.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    unlit_.use();
    glUniformMatrix4fv(unlit_.uniform("uViewProj"), 1, GL_FALSE, v.viewProj.m);
    glUniform3fv(unlit_.uniform("uFog"), 1, kHorizon);
    glUniform1f(unlit_.uniform("uFogDensity"), kFogDensity);
    glUniform3f(unlit_.uniform("uCamPos"), v.position.x, v.position.y, v.position.z);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size() / 7));
    ++stats.drawCalls;
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

}  // namespace plat
