/*
 * Draws a world once per frame. draw() collects the objects and the light, turns the enabled
 * cameras into views sorted by depth, drops views that a later one hides, and runs one shadow pass
 * that the remaining views share; cameraPass() then paints each view over the earlier ones. When
 * scaling is on, fullW and fullH are window pixels and width and height the smaller target's, and
 * the two must not be mixed. init() comes first, and it, draw() and the destructor need the GL
 * context current.
 */
#include "app/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/window/SceneShaders.h"
#include "app/window/SkyPalette.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/world/World.h"

namespace plat {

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
    if (sceneFbo_) glDeleteFramebuffers(1, &sceneFbo_);
    if (sceneColor_) glDeleteTextures(1, &sceneColor_);
    if (sceneDepth_) glDeleteRenderbuffers(1, &sceneDepth_);
}

bool SceneRenderer::init() {
    using namespace shaders;
    if (!lit_.build("lit", kLitVs, kLitFs) || !depth_.build("depth", kDepthVs, kDepthFs) ||
        !sky_.build("sky", kSkyVs, kSkyFs) || !unlit_.build("unlit", kUnlitVs, kUnlitFs) || !buildInsetProgram())
        return false;
    buildShapeMeshes();
    // A core profile needs a vertex array bound for drawing, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineVbo_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glEnableVertexAttribArray(0);
    // A vertex is seven floats, three at offset 0 and four at offset 12, so 28 bytes in all.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 28, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 28, reinterpret_cast<void*>(12));
    glBindVertexArray(0);
    return true;
}

TerrainMesh& SceneRenderer::terrain(const void* key) {
    // operator[] leaves a null entry for a new key, filled just below. The mesh sits on the heap,
    // so the returned reference survives changes to the map until forgetTerrain() is called with
    // its key.
    auto& t = terrains_[key];
    if (!t) t = std::make_unique<TerrainMesh>();
    return *t;
}

void SceneRenderer::forgetTerrain(const void* key) { terrains_.erase(key); }

RenderStats SceneRenderer::draw(World& world, int width, int height) {
    RenderStats stats;
    if (!lit_.id() || width <= 0 || height <= 0) return stats;
    gather(world);
    gatherLight(world);
    syncTerrains(world);

    std::vector<Camera*> cams;
    for (Camera* c : world.findAll<Camera>())
        if (c->enabled()) cams.push_back(c);
    // A higher depth paints later and so on top; equal depths keep the order findAll() gave.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Low levels draw the 3D scene into a smaller target, stretched over the window.
    int fullW = width, fullH = height;
    // The first frame is drawn at full size: setting up the smaller target
    // costs the software rasteriser more than the frame itself, and the first
    // picture should not wait for it.
    float scale = framesDrawn_++ == 0 ? 1.f : Quality::detail().renderScale;
    bool scaled = beginScaled(fullW, fullH, scale, width, height);
    lastHeight_ = height;
    // Views in window pixels (HUD rectangles are), then in the target's.
    std::vector<View> views;
    for (Camera* c : cams) views.push_back(makeView(c, fullW, fullH));
    // A world with no enabled camera still gets one view; cameraPass() gives it the sky and the
    // horizon colour.
    if (views.empty()) views.push_back(makeView(nullptr, fullW, fullH));
    if (scaled)
        for (auto& v : views) {
            auto sx = [&](int px) { return static_cast<int>(std::lround(px * static_cast<double>(width) / fullW)); };
            auto sy = [&](int px) { return static_cast<int>(std::lround(px * static_cast<double>(height) / fullH)); };
            // Edges are scaled instead of sizes, and before v.x and v.y are overwritten, so
            // neighbours still meet. Halving a 1000 pixel window, a view at x = 333 and 667 wide
            // runs from 167 to 500; scaling its width alone would give 334 and end at 501.
            int x1 = sx(v.x + v.w), y1 = sy(v.y + v.h);
            v.x = sx(v.x);
            v.y = sy(v.y);
            v.w = x1 - v.x;
            v.h = y1 - v.y;
        }
    views = visibleViews(views);

    // The shadow box follows the main camera (else the first drawn one).
    Camera* mainCam = Camera::main();
    // visibleViews() never drops the last view, so back() exists. It stays the choice when the
    // main camera has no view in the list.
    const View* mainView = &views.back();
    for (auto& v : views)
        if (v.camera == mainCam) mainView = &v;
    classify(views);
    placeShadowBox(*mainView);
    uploadInstances();
    shadowPass(stats);
    // Bound again because the shadow pass has come in between since beginScaled().
    if (scaled) glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);

    glViewport(0, 0, width, height);
    // glClear obeys the scissor box; with it off, parts of the target that no view covers are
    // cleared too.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(sky::kHorizon[0], sky::kHorizon[1], sky::kHorizon[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (auto& v : views) {
        cameraPass(world, v, stats);
        ++stats.cameras;
    }
    glDisable(GL_SCISSOR_TEST);
    if (scaled) endScaled(fullW, fullH);
    glViewport(0, 0, fullW, fullH);
    glBindVertexArray(0);
    return stats;
}

// A view is dropped when a single later view covers it whole and repaints each pixel; two halves
// that cover it together do not count. A DepthOnly view on top drops nothing, since the picture
// below shows through it.
std::vector<SceneRenderer::View> SceneRenderer::visibleViews(const std::vector<View>& views) {
    std::vector<View> shown;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const View& a = views[i];
        bool covered = false;
        for (std::size_t j = i + 1; j < views.size() && !covered; ++j) {
            const View& b = views[j];
            // A round view paints only the circle inside its rectangle.
            bool paintsAll = !b.camera || (b.camera->clear != Camera::Clear::DepthOnly && !b.camera->round);
            covered = paintsAll && b.w > 0 && b.h > 0 && b.x <= a.x && b.y <= a.y && b.x + b.w >= a.x + a.w &&
                      b.y + b.h >= a.y + a.h;
        }
        if (!covered) shown.push_back(a);
    }
    return shown;
}

// Opaque things, terrains, the sky on what they left, lines and particles, then translucent things.
void SceneRenderer::cameraPass(World& world, const View& v, RenderStats& stats) {
    if (v.w <= 0 || v.h <= 0) return;
    lastViewProj_ = v.viewProj;
    glViewport(v.x, v.y, v.w, v.h);
    // The viewport does not limit glClear, but the scissor box does, so the clears below stay
    // inside this view.
    glScissor(v.x, v.y, v.w, v.h);
    glEnable(GL_SCISSOR_TEST);
    Camera::Clear clear = v.camera ? v.camera->clear : Camera::Clear::Sky;
    Color cc = v.camera ? v.camera->clearColor : Color{sky::kHorizon[0], sky::kHorizon[1], sky::kHorizon[2], 1};
    bool gradient = Quality::detail().skyGradient;
    // glClear leaves the depth buffer alone while the depth mask is off.
    glDepthMask(GL_TRUE);
    const bool round = v.camera && v.camera->round;
    if (round) {
        glClear(GL_DEPTH_BUFFER_BIT);
        maskRound(v);
    } else if (clear == Camera::Clear::Sky && !gradient) {
        // A plain horizon-coloured clear instead of the sky pass.
        glClearColor(sky::kHorizon[0], sky::kHorizon[1], sky::kHorizon[2], 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (clear == Camera::Clear::SolidColor) {
        glClearColor(cc.r, cc.g, cc.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Reached by DepthOnly, which keeps the picture below, and by the gradient sky, where
        // drawSky() comes later and makes a colour clear needless.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // A solid background is also the fog's colour, so far things fade into it.
    const float* fog = sky::kHorizon;
    float fogSolid[3] = {cc.r, cc.g, cc.b};
    if (clear == Camera::Clear::SolidColor) fog = fogSolid;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    setLitUniforms(v, fog);
    // A uniform keeps its value in the program, so it is written for each view; otherwise one
    // unlit camera would carry over to the next.
    glUniform1f(lit_.uniform("uUnlit"), v.camera && v.camera->unlit ? 1.f : 0.f);
    drawRuns(v, false, stats);
    drawTerrains(v, stats);
    if (clear == Camera::Clear::Sky && gradient) drawSky(v, stats);
    drawLines(world, v, stats);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent surfaces are still tested against the opaque depth but write none, so they do
    // not cut each other out.
    glDepthMask(GL_FALSE);
    // The passes in between may have bound other programs; lit_ still holds the uniforms set
    // above.
    lit_.use();
    drawRuns(v, true, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    drawMapMarks(v, stats);
    if (round) drawRim(v, stats);
}

}  // namespace plat
