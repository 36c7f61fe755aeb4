// Shadows: one depth map from the sun over a box that follows the main camera.

#include <cmath>

#include "app/window/SceneRenderer.h"
#include "platform/core/Log.h"
#include "platform/render/Quality.h"

namespace plat {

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
    Quality::Detail q = Quality::detail();
    shadowsOn_ = false;
    if (q.shadowSize <= 0 || !lightShadows_) return false;
    setShadowSize(q.shadowSize);
    if (shadowSize_ <= 0) return false;
    Vec3 dir = lightDir_;
    // A box around what the main camera mostly sees, aligned to the sun.
    const float radius = q.shadowRadius;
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

}  // namespace plat
