// Round insets and map marks: a camera flagged round draws only the disc
// inscribed in its viewport (the radar, the minimap) with a rim round it, and
// a minimap's markers are drawn as dots over its camera's view.

#include <algorithm>
#include <cmath>

#include "app/window/SceneRenderer.h"
#include "app/window/SceneShaders.h"
#include "platform/packages/Minimap.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/render/Camera.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {
namespace {

// uMode 0: outside the disc write the near depth (colour writes are off);
// 1: fill the disc with uColor; 2: the rim, uRim pixels wide inside the edge.
const char* const kInsetFs = R"(#version 330 core
uniform vec2 uCentre;
uniform float uRadius;
uniform float uRim;
uniform vec4 uColor;
uniform int uMode;
out vec4 fragColor;
void main() {
    float r = length(gl_FragCoord.xy - uCentre);
    if (uMode == 0) {
        if (r <= uRadius) discard;
        gl_FragDepth = 0.0;
        fragColor = vec4(0.0);
    } else if (uMode == 1) {
        if (r > uRadius) discard;
        gl_FragDepth = 1.0;
        fragColor = uColor;
    } else {
        float a = smoothstep(uRadius - uRim - 1.0, uRadius - uRim, r) * (1.0 - smoothstep(uRadius - 1.0, uRadius, r));
        if (a <= 0.0) discard;
        gl_FragDepth = 0.0;
        fragColor = vec4(uColor.rgb, uColor.a * a);
    }
}
)";

constexpr float kMarkPixels = 6.f;  // radius of a minimap marker's dot, at 720 lines

}  // namespace

bool SceneRenderer::buildInsetProgram() { return inset_.build("inset", shaders::kFullScreenVs, kInsetFs); }

void SceneRenderer::maskRound(const View& v) {
    inset_.use();
    glUniform2f(inset_.uniform("uCentre"), static_cast<float>(v.x) + static_cast<float>(v.w) * 0.5f,
                static_cast<float>(v.y) + static_cast<float>(v.h) * 0.5f);
    glUniform1f(inset_.uniform("uRadius"), static_cast<float>(std::min(v.w, v.h)) * 0.5f);
    glBindVertexArray(emptyVao_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glUniform1i(inset_.uniform("uMode"), 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (v.camera->clear == Camera::Clear::SolidColor) {
        Color c = v.camera->clearColor;
        glDepthMask(GL_FALSE);
        glUniform4f(inset_.uniform("uColor"), c.r, c.g, c.b, 1.f);
        glUniform1i(inset_.uniform("uMode"), 1);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
    }
    glDepthFunc(GL_LESS);
}

void SceneRenderer::drawRim(const View& v, RenderStats& stats) {
    const Camera& cam = *v.camera;
    if (cam.rimWidth <= 0.f || cam.rimColor.a <= 0.f) return;
    inset_.use();
    float scale = static_cast<float>(std::max(1, lastHeight_)) / 720.f;
    glUniform2f(inset_.uniform("uCentre"), static_cast<float>(v.x) + static_cast<float>(v.w) * 0.5f,
                static_cast<float>(v.y) + static_cast<float>(v.h) * 0.5f);
    glUniform1f(inset_.uniform("uRadius"), static_cast<float>(std::min(v.w, v.h)) * 0.5f);
    glUniform1f(inset_.uniform("uRim"), cam.rimWidth * scale);
    glUniform4f(inset_.uniform("uColor"), cam.rimColor.r, cam.rimColor.g, cam.rimColor.b, cam.rimColor.a);
    glUniform1i(inset_.uniform("uMode"), 2);
    glBindVertexArray(emptyVao_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // the marks may have left it on; the triangle winds either way
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void SceneRenderer::drawMapMarks(const View& v, RenderStats& stats) {
    if (!v.camera || v.h <= 0) return;
    const Minimap* map = v.camera->object().get<Minimap>();
    if (!map || !map->enabled()) return;
    std::vector<float> verts;
    Vec3 right = v.rotation * Vec3{1, 0, 0}, up = v.rotation * Vec3{0, 1, 0};
    float pixels = kMarkPixels * static_cast<float>(std::max(1, lastHeight_)) / 720.f;
    for (const MinimapMarker* m : map->markers()) {
        Vec3 p = m->transform().position();
        // Metres per pixel where the marker is: the same everywhere in a box view.
        float depth = std::max(v.nearClip, Vec3::dot(p - v.position, v.forward));
        float perPixel =
            v.ortho ? 2.f * v.halfY / static_cast<float>(v.h) : 2.f * depth * v.tanHalfY / static_cast<float>(v.h);
        float r = pixels * perPixel;
        Color c = m->color;
        Vec3 corner[8];
        for (int k = 0; k < 8; ++k) {
            float a = static_cast<float>(k) * 0.78539816f;  // 45 degrees
            corner[k] = p + right * (std::cos(a) * r) + up * (std::sin(a) * r);
        }
        for (int k = 0; k < 8; ++k)
            for (const Vec3& q : {p, corner[k], corner[(k + 1) % 8]})
                verts.insert(verts.end(), {q.x, q.y, q.z, c.r, c.g, c.b, c.a});
    }
    if (verts.empty()) return;
    // Over the ground whatever lies on top, but not outside a round view's
    // disc: at the nearest depth with the test on, the mask still holds them.
    glDepthRange(0.0, 0.0);
    glDepthMask(GL_FALSE);
    flushLines(v, verts, stats);
    glDepthMask(GL_TRUE);
    glDepthRange(0.0, 1.0);
}

}  // namespace plat
