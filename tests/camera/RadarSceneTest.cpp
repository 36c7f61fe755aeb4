// The level scene's cameras and the radar: only the radar's camera draws the
// radar's layers, so its marks never show in the level's own views.
#include <gtest/gtest.h>

#include <functional>

#include "camera/RadarScript.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/testing/Harness.h"
#include "platform/world/Scene.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

using namespace plat;

TEST(RadarSceneTest, OnlyTheRadarsCameraDrawsTheRadarLayers) {
    plat::testing::Harness h;
    auto assets = Assets::create(GB_SOURCE_ASSETS);
    Assets::setCurrent(assets);
    SceneLoader::install(assets);
    h.load("GamePlay");
    h.frames(1);
    ASSERT_NE(h.world().findFirst<game::RadarScript>(), nullptr);
    const int radar = Layers::nameToLayer("Radar"), hidden = Layers::nameToLayer("Invisible");
    int cameras = 0, radarViews = 0;
    std::function<void(SceneObject&)> visit = [&](SceneObject& o) {
        for (Camera* c : o.getAll<Camera>()) {
            ++cameras;
            SCOPED_TRACE(o.name);
            EXPECT_FALSE(c->drawsLayer(hidden));
            if (c->drawsLayer(radar)) {
                ++radarViews;
                EXPECT_EQ(c->cullingMask, 1 << radar);  // the marks and nothing of the level
                EXPECT_TRUE(c->round);
            }
        }
        for (Transform* ch : o.transform().children()) visit(ch->object());
    };
    for (auto& scene : h.world().scenes())
        for (SceneObject* root : scene->roots()) visit(*root);
    EXPECT_GE(cameras, 4);  // the environment's, the vehicle's, the hero's, the minimap's and the radar's
    EXPECT_EQ(radarViews, 1);
}
