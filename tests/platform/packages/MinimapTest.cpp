#include "platform/packages/Minimap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/testing/Harness.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace plat {
namespace {

struct MapScene {
    testing::Harness h;
    SceneObject& player = h.object("Player");
    Minimap& map = h.spawn<Minimap>("MapCam", [](Minimap& m) {
        m.height = 60;
        m.range = 50;
    });
    MinimapMarker& marker(const char* name, Vec3 at) {
        auto& o = h.object(name);
        o.transform().setPosition(at);
        return o.add<MinimapMarker>();
    }
    bool lists(const MinimapMarker& m) {
        auto all = map.markers();
        return std::find(all.begin(), all.end(), &m) != all.end();
    }
};

TEST(MinimapTest, SitsAboveTheFollowedTransformLookingDownTurnedWithIt) {
    MapScene s;
    s.player.transform().setPosition({10, 1, -5});
    s.player.transform().setEulerAngles({0, 70, 0});
    s.map.follow(&s.player.transform());
    s.h.frames(1);
    EXPECT_LT((s.map.transform().position() - Vec3{10, 61, -5}).length(), 1e-4f);
    Vec3 down = s.map.transform().forward();
    EXPECT_NEAR(down.y, -1.f, 1e-5f);
    // The top of the map (the view's up) is the player's forward.
    Vec3 top = s.map.transform().up();
    EXPECT_LT((top - s.player.transform().forward()).length(), 1e-4f);
}

TEST(MinimapTest, MarkersThatTheTasksRemoveOrHideLeaveTheMap) {
    MapScene s;
    s.map.follow(&s.player.transform());
    auto& spot = s.marker("Spot", {0, 0, 30});
    auto& far = s.marker("Far", {0, 0, 80});  // beyond the range shown
    auto& hidden = s.marker("Hidden", {10, 0, 0});
    auto& planted = s.marker("Planted", {-10, 0, 0});
    s.h.frames(1);
    EXPECT_TRUE(s.lists(spot));
    EXPECT_FALSE(s.lists(far));
    EXPECT_TRUE(s.lists(hidden));
    EXPECT_TRUE(s.lists(planted));
    hidden.object().setActive(false);   // a spot the task deactivates
    World::current().destroy(planted);  // a marker component the task removes
    s.h.frames(1);
    EXPECT_FALSE(s.lists(hidden));
    EXPECT_EQ(s.map.markers().size(), 1u);  // only the spot is left
    // Without a followed transform every live marker shows.
    s.map.Clear();
    EXPECT_TRUE(s.lists(far));
}

}  // namespace
}  // namespace plat
