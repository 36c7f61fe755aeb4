// Render scale: the 3D scene drawn into a smaller target and stretched over
// the window, for the levels that trade sharpness for fill rate.

#include <algorithm>
#include <cmath>

#include "app/window/SceneRenderer.h"
#include "app/window/SceneShaders.h"
#include "platform/core/Log.h"

namespace plat {
namespace {
// The whole window sampling the scene target.
const char* const kStretchFs = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";
}  // namespace

// True leaves the scene target bound, with w and h set to its size; false leaves them at the
// window's size with framebuffer 0 to draw into. A 1280x720 window at scale 0.75 gives 960x540.
// Only a true result should be followed by endScaled, which samples the texture made here.
bool SceneRenderer::beginScaled(int width, int height, float scale, int& w, int& h) {
    w = width;
    h = height;
    if (scale >= 0.999f || sceneFboBroken_) return false;
    // At least one pixel, so a tiny window or scale never asks for an empty texture.
    int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    if (!sceneFbo_) {
        // The program is built before any GL name is made, and a failure sets the flag tested
        // above, so a failed build is not tried again each frame.
        if (!stretch_.build("stretch", shaders::kFullScreenVs, kStretchFs)) {
            sceneFboBroken_ = true;
            return false;
        }
        glGenFramebuffers(1, &sceneFbo_);
        glGenTextures(1, &sceneColor_);
        glGenRenderbuffers(1, &sceneDepth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    // Storage is made anew only when the rounded size changes; other frames just bind the
    // framebuffer.
    if (sw != sceneW_ || sh != sceneH_) {
        sceneW_ = sw;
        sceneH_ = sh;
        glBindTexture(GL_TEXTURE_2D, sceneColor_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sw, sh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // There are no mipmaps, so the default minifying filter would leave the texture
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, sw, sh);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log("window: no scaled scene target, drawing at full size");
            sceneFboBroken_ = true;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    w = sw;
    h = sh;
    return true;
}

void SceneRenderer::endScaled(int width, int height) {
    // A textured triangle, not a framebuffer blit: the software rasteriser
    // stretches a plain texture draw several times faster.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // The screen triangle winds counter-clockwise while the scene's front faces are clockwise, so
    // culling would drop it.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    stretch_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    glUniform1i(stretch_.uniform("uScene"), 0);
    // The corners come from gl_VertexID, but a core profile still needs a vertex array bound to
    // draw.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Depth clears obey this mask, so it must be back on before the next frame.
    glDepthMask(GL_TRUE);
}

}  // namespace plat
