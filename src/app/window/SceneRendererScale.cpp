// Render scale: the 3D scene drawn into a smaller target and stretched over
// the window, for the levels that trade sharpness for fill rate.

#include <algorithm>
#include <cmath>

#include "app/window/SceneRenderer.h"
#include "platform/core/Log.h"

namespace plat {

bool SceneRenderer::beginScaled(int width, int height, float scale, int& w, int& h) {
    w = width;
    h = height;
    if (scale >= 0.999f || sceneFboBroken_) return false;
    int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    if (!sceneFbo_) {
        glGenFramebuffers(1, &sceneFbo_);
        glGenRenderbuffers(1, &sceneColor_);
        glGenRenderbuffers(1, &sceneDepth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    if (sw != sceneW_ || sh != sceneH_) {
        sceneW_ = sw;
        sceneH_ = sh;
        glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, sw, sh);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, sw, sh);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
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
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, sceneW_, sceneH_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace plat
