/*
 * Makes one target current by writing the radar's static fields, then has the radar rebuild its
 * marks and switches it on. Later updates rewrite only the anchor.
 */
#include "camera/RadarObjectScript.h"

#include "camera/RadarScript.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Transform.h"

namespace game {
using namespace plat;

void RadarObjectScript::onStart() {
    log("RadarObjectScript");
    *RadarScript::helpTransform = helpTrans;
    *RadarScript::trackedObjects = targetObjs;
    RadarScript& radar = **RadarScript::instance;
    // Spawns the marks at the position of trackedObjects, so that static must already be set.
    radar.creatRadarObjects();
    radar.isRadarActive = true;
    targetObjs->setActive(true);
}

void RadarObjectScript::onUpdate() { *RadarScript::helpTransform = helpTrans; }

void RadarObjectScript::describe(Schema<RadarObjectScript>& s) {
    s.field("helpTrans", &RadarObjectScript::helpTrans);
    s.field("newobj", &RadarObjectScript::newobj);
    s.field("targetObjs", &RadarObjectScript::targetObjs);
}

GB_COMPONENT(RadarObjectScript);

}  // namespace game
