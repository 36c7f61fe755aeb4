#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "app/window/GlProgram.h"
#include "app/window/Mat4.h"
#include "app/window/TerrainMesh.h"
#include "platform/math/Color.h"
#include "platform/render/MeshRenderer.h"

namespace plat {
class Terrain;
class TerrainData;
}  // namespace plat

namespace plat {

class World;
class Camera;

struct RenderStats {
    int drawCalls = 0;
    int objects = 0;  // mesh renderers drawn (all cameras)
    int cameras = 0;
};

// Draws the world's render state with GL 3.3 core: a sky gradient, every
// active mesh renderer instanced per shape with one lit shader (directional
// sun, sky/ground ambient, shadow map, horizon fog), terrains, lines and
// trails and particles; translucent things last. One pass per enabled camera
// by depth. Terrain components get a mesh each, rebuilt when their data or
// size changes and patched row by row where their heights changed.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs a current GL context. False (logged) when the shaders fail.
    bool init();
    RenderStats draw(World& world, int width, int height);

    // The mesh drawn for a terrain, keyed by whatever owns the heights. Made
    // empty on first use; dropped by forgetTerrain.
    TerrainMesh& terrain(const void* key);
    void forgetTerrain(const void* key);

    // The view of the last camera pass (for picking and tests).
    const Mat4& lastViewProjection() const noexcept { return lastViewProj_; }
    // Terrain rows re-uploaded since the start (a full build counts every row).
    long terrainRowsUploaded() const noexcept { return terrainRows_; }

private:
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
    };
    struct Item {
        int shape;
        int layer;
        bool transparent;
        bool caster;
        Vec3 centre;  // bounding sphere, world
        float radius;
        bool coarse;     // far enough for the low-detail mesh
        bool hidden;     // outside the only camera's view
        float distance;  // from the top view's eye
        Instance inst;
    };
    struct ShapeMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei indexCount = 0;
    };
    struct View {
        Mat4 view, proj, viewProj;
        Vec3 position, forward;
        Quat rotation;
        float tanHalfY, aspect, nearClip, farClip;
        int x, y, w, h;
        const Camera* camera;  // null: the default view
        bool ortho;            // a box view: halfY metres from the centre to the top edge
        float halfY;
    };

    // --- instances (SceneRendererInstances.cpp) ---
    void buildShapeMeshes();
    // Every enabled mesh renderer as an item, in scene order.
    void gather(World& world);
    void uploadInstances();
    void drawRange(int shape, std::size_t first, std::size_t count, RenderStats& stats, bool coarse = false);
    // Runs of (shape, transparency) whose layers this camera draws.
    void drawRuns(const View& v, bool transparent, RenderStats& stats);

    // --- views and culling (SceneRendererCulling.cpp) ---
    static View makeView(const Camera* c, int width, int height);
    // Level of detail and view culling against the views, then the draw order.
    void classify(const std::vector<View>& views);

    // --- sky and lighting (SceneRendererSky.cpp) ---
    // The first enabled light is the sun; without one, a default sun.
    void gatherLight(World& world);
    void setLitUniforms(const View& v, const float* fog);
    void drawSky(const View& v, RenderStats& stats);

    // --- shadows (SceneRendererShadows.cpp) ---
    // The sun's box around what the main view mostly sees; false: no shadows this frame.
    bool placeShadowBox(const View& main);
    void shadowPass(RenderStats& stats);
    void setShadowSize(int size);

    // --- lines, trails and particles (SceneRendererLines.cpp) ---
    void drawLines(World& world, const View& v, RenderStats& stats);
    void flushLines(const View& v, const std::vector<float>& verts, RenderStats& stats);

    // --- terrains (SceneRendererTerrains.cpp) ---
    void syncTerrains(World& world);
    void drawTerrains(const View& v, RenderStats& stats);

    // --- round insets and map marks (SceneRendererInsets.cpp) ---
    bool buildInsetProgram();
    // Round camera: depth at the near plane outside the disc, so nothing
    // draws there, and the disc filled with the clear colour when solid.
    void maskRound(const View& v);
    void drawRim(const View& v, RenderStats& stats);
    // The markers of a minimap on the camera's object, as dots over its view.
    void drawMapMarks(const View& v, RenderStats& stats);

    void cameraPass(World& world, const View& v, RenderStats& stats);
    // Views a later one paints over whole (it clears or draws its sky on every pixel).
    static std::vector<View> visibleViews(const std::vector<View>& views);

    // --- render scale (SceneRendererScale.cpp) ---
    // Binds a scene target of scale × the window's pixels; false: draw straight to the window.
    bool beginScaled(int width, int height, float scale, int& w, int& h);
    // Stretches the scene target over the window.
    void endScaled(int width, int height);

    GlProgram lit_, depth_, sky_, unlit_;
    GlProgram inset_;  // round insets: mask, fill and rim
    std::array<ShapeMesh, 6> shapes_{};
    std::array<ShapeMesh, 6> shadowShapes_{};  // coarse, for the shadow pass
    GLuint instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;
    GLuint emptyVao_ = 0;
    GLuint lineVao_ = 0, lineVbo_ = 0;
    GLuint shadowFbo_ = 0, shadowTex_ = 0;
    int shadowSize_ = 0;
    Mat4 lightViewProj_, lightView_;
    float shadowRadius_ = 0;  // metres, half the box side
    Mat4 lastViewProj_;
    int lastHeight_ = 0;  // height of the target the frame is drawn into, pixels
    bool shadowsOn_ = false;
    GlProgram stretch_;                                      // the scene target over the window
    GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;  // colour: a texture; depth: a renderbuffer
    int sceneW_ = 0, sceneH_ = 0;
    bool sceneFboBroken_ = false;
    long framesDrawn_ = 0;

    std::vector<Item> items_;         // sorted: opaque first, then by shape, then layer
    std::vector<Instance> uploaded_;  // items_ then the shadow casters by shape
    std::size_t casterStart_ = 0;
    std::array<std::pair<std::size_t, std::size_t>, 6> casterRanges_{};
    Vec3 lightDir_{0.45f, -0.8f, 0.4f};
    Color lightColor_{1, 0.96f, 0.88f, 1};
    bool lightShadows_ = true;

    std::map<const void*, std::unique_ptr<TerrainMesh>> terrains_;  // set by hand
    // Meshes of the Terrain components, with the heights last uploaded.
    struct LiveTerrain {
        std::shared_ptr<TerrainData> data;
        std::uint64_t version = 0;
        Vec3 size{}, origin{};
        int layer = 0;
        std::vector<float> heights;
        TerrainMesh mesh;
        bool seen = false;
    };
    std::map<const Terrain*, std::unique_ptr<LiveTerrain>> liveTerrains_;
    long terrainRows_ = 0;
};

}  // namespace plat
