/*
 * Starts analytics if the world has the service, then schedules a timed load of the main menu. A
 * missing service is logged and does not stop the switch.
 */
#include "monetise/SceneSwitch_ZT.h"

#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Analytics.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

void SceneSwitch_ZT::onStart() {
    if (auto& analytics = World::current().services().analytics)
        analytics->initialize();
    else
        log("SceneSwitch_ZT: no analytics service");
    // The callback captures no object, since LoadMainMenu is static.
    scheduleCall([] { LoadMainMenu(); }, static_cast<float>(time), "LoadMainMenu");
}

void SceneSwitch_ZT::LoadMainMenu() { Scenes::load("MainMenu"); }

void SceneSwitch_ZT::describe(Schema<SceneSwitch_ZT>& s) {
    s.field("time", &SceneSwitch_ZT::time);
    s.staticOp("LoadMainMenu", &SceneSwitch_ZT::LoadMainMenu);
}
GB_COMPONENT(SceneSwitch_ZT);

}  // namespace game
