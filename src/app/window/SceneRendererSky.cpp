// Sky and lighting: the sun from the scene's light, the lit program's
// uniforms, and the sky drawn behind everything.

#include "app/window/SceneRenderer.h"
#include "app/window/SkyPalette.h"
#include "platform/render/Light.h"
#include "platform/world/World.h"

namespace plat {
namespace {

constexpr GLint kShadowUnit = 1;

}  // namespace

void SceneRenderer::gatherLight(World& world) {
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

void SceneRenderer::setLitUniforms(const View& v, const float* fog) {
    lit_.use();
    glUniformMatrix4fv(lit_.uniform("uViewProj"), 1, GL_FALSE, v.viewProj.m);
    glUniformMatrix4fv(lit_.uniform("uLightViewProj"), 1, GL_FALSE, lightViewProj_.m);
    glUniform3f(lit_.uniform("uLightDir"), lightDir_.x, lightDir_.y, lightDir_.z);
    glUniform3f(lit_.uniform("uLightColor"), lightColor_.r, lightColor_.g, lightColor_.b);
    glUniform3fv(lit_.uniform("uSky"), 1, sky::kHorizon);
    glUniform3fv(lit_.uniform("uGround"), 1, sky::kGroundBounce);
    glUniform3fv(lit_.uniform("uFog"), 1, fog);
    glUniform1f(lit_.uniform("uFogDensity"), sky::kFogDensity);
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
}

// The sky after the opaque things, only on the pixels they left (it is
// the costliest shader per pixel, and most of a level's view is ground).
void SceneRenderer::drawSky(const View& v, RenderStats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    sky_.use();
    Mat4 inv = v.viewProj.inverse();
    glUniformMatrix4fv(sky_.uniform("uInvViewProj"), 1, GL_FALSE, inv.m);
    glUniform3f(sky_.uniform("uCamPos"), v.position.x, v.position.y, v.position.z);
    glUniform3fv(sky_.uniform("uHorizon"), 1, sky::kHorizon);
    glUniform3fv(sky_.uniform("uZenith"), 1, sky::kZenith);
    glUniform3f(sky_.uniform("uLightDir"), lightDir_.x, lightDir_.y, lightDir_.z);
    // The screen triangle winds the other way from the scene's front faces.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

}  // namespace plat
